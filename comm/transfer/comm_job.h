#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

namespace kalvo {

class TVyProject;
class TVyPanel;

// What a transfer job does: write a project, read one (also for Verify), or
// load new panel firmware.
enum class TVyJobMode : std::int32_t { Write = 0, Read = 1, Firmware = 2 };

// The steps a sequence announces; the progress display reacts to them.
namespace job_stage {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t ClearingMemory = 1;
inline constexpr std::int32_t MemoryCleared = 2;
inline constexpr std::int32_t WritingSystemAttributes = 3;
inline constexpr std::int32_t SystemAttributesWritten = 4;
inline constexpr std::int32_t WritingPlcAttributes = 5;
inline constexpr std::int32_t WriteComplete = 6;
inline constexpr std::int32_t Addresses = 7;
inline constexpr std::int32_t AddressesDone = 8;
inline constexpr std::int32_t WritingDriver = 9;
inline constexpr std::int32_t DriverWritten = 10;
inline constexpr std::int32_t WritingMessages = 11;
inline constexpr std::int32_t MessagesDone = 12;
inline constexpr std::int32_t ReadingSystemAttributes = 13;
inline constexpr std::int32_t ReadingMessages = 14;
inline constexpr std::int32_t ReadingPlcAttributes = 15;
inline constexpr std::int32_t ReadComplete = 16;
inline constexpr std::int32_t MessageRead = 17;
}  // namespace job_stage

// The fields a notification announces, as one consistent copy.
struct TVyJobState {
    std::int32_t stage = job_stage::None;
    std::int32_t percentage = 0;
    std::string statusText;
    bool success = false;

    bool operator==(const TVyJobState&) const = default;
};

// Where a running job reports. Both calls come on the worker thread; a
// window copies the state and hands it to its own thread.
class TVyCommObserver {
  public:
    virtual ~TVyCommObserver();
    virtual void progress(const TVyJobState& state) = 0;
    // state.statusText holds the error text.
    virtual void error(const TVyJobState& state) = 0;
};

// One transfer shared by whoever started it (the progress dialog, kalvoctl)
// and the worker running it. The worker writes the state and then notifies;
// the starter only sets the cancel flag, which the sequence polls between
// frames.
class TVyCommJob {
  public:
    // `project` is written from, or read into (a scratch project); a
    // firmware job may have none.
    TVyCommJob(TVyJobMode mode, TVyProject* project, std::string firmwarePath = {});
    TVyCommJob(const TVyCommJob&) = delete;
    TVyCommJob& operator=(const TVyCommJob&) = delete;

    TVyJobMode mode() const { return mode_; }
    TVyProject* project() const { return project_; }
    // The project's panel on its selected port (a read replaces it).
    TVyPanel* currentPanel() const;
    const std::string& firmwarePath() const { return firmwarePath_; }

    // Set before the worker starts.
    const std::string& portName() const { return portName_; }
    void setPortName(std::string name) { portName_ = std::move(name); }
    std::int32_t linkSpeed() const { return linkSpeed_; }
    void setLinkSpeed(std::int32_t speed) { linkSpeed_ = speed; }
    void setObserver(TVyCommObserver* observer) { observer_ = observer; }

    TVyJobState state() const;

    // The worker's side: fields first, then a notification.
    void setStage(std::int32_t stage);
    void setPercentage(std::int32_t percentage);
    void setStatusText(std::string text);
    void appendStatusText(const std::string& text);
    void setSuccess();
    void postProgress();
    // Sets the status text to `text` and posts the error notification.
    void postError(std::string text);

    // The firmware revision the panel named in its status ID ("A.3"), once
    // a sequence has asked; empty before.
    std::string panelFirmwareRevision() const;
    void setPanelFirmwareRevision(std::string revision);

    // From any thread, a signal handler included (the flag is lock-free).
    void cancel() { cancel_.store(true); }
    bool cancelled() const { return cancel_.load(); }
    // Before the same job is started again.
    void clearCancel() { cancel_.store(false); }

  private:
    TVyJobMode mode_;
    TVyProject* project_;
    std::string firmwarePath_;
    std::string portName_;
    std::int32_t linkSpeed_ = 9600;
    TVyCommObserver* observer_ = nullptr;
    mutable std::mutex lock_;
    TVyJobState state_;
    std::string panelFirmwareRevision_;
    std::atomic<bool> cancel_{false};
};

}  // namespace kalvo
