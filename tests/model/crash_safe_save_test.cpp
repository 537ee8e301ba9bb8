// Saves that cannot be half done: a child process saves over and over and is
// killed with SIGKILL at many points of its saves. Every time, the file under
// the real name must be one complete version, whatever lies beside it must
// be a temporary of the save, and the next save must work as if nothing had
// happened.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/user_interaction.h"
#include "model/message.h"
#include "model/panel.h"
#include "model/project.h"
#include "model/project_document.h"
#include "model/project_file.h"
#include "tagmap/korvo_log.h"

#if !defined(_WIN32)
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kalvo {
namespace {

namespace fs = std::filesystem;

// Answers every file choice with one path and nothing else.
class SavesTo : public UserInteraction {
  public:
    explicit SavesTo(std::string path) : path_(std::move(path)) {}
    MessageAnswer show(const Message& message) override { return defaultAnswer(message); }
    std::optional<std::string> chooseFile(const FileChoice&) override { return path_; }

  private:
    std::string path_;
};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A full panel: 256 messages with their data items, on a PLC with
// addresses; `version` shows in every text, so two versions differ all
// through the file.
void fillProject(TVyProject& project, char version) {
    project.plc().name = "PLC";
    project.plc().path = "plc";
    project.plc().encodedAddressLength = 7;
    project.plc().attributes.assign(41, 3);
    TVyPanel& panel = project.addPanel(1);
    for (int number = 1; number <= 256; ++number) {
        TVyMessage& message = panel.addMessage();
        message.setNumber(number);
        message.setText(std::string("Msg ") + version + " \xFF\xFF\xFF \xFE\xFE \xFD\xFD");
        message.setPlcMessage(true);
        const std::string tag = std::string("\tTank_") + version + std::to_string(number);
        message.dataItem1().setAddressText("N7:" + std::to_string(number) + tag + "_level");
        message.dataItem2().setAddressText("N8:" + std::to_string(number) + tag + "_limit");
        message.dataItem3().setAddressText("N9:" + std::to_string(number) + tag + "_flow");
    }
}

std::string logText(char version) {
    std::vector<std::string> lines;
    for (int i = 0; i < 4000; ++i) {
        lines.push_back(std::string("Tag ") + version + std::to_string(i) + " is not in the map");
    }
    return korvoLogText(lines);
}

// One kind of save: what it writes for each of two versions.
struct SaveKind {
    const char* name;
    std::function<bool(int version, const std::string& path)> save;
};

class CrashSafeSave : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("kalvo-crash-save-" + std::to_string(::testing::UnitTest::GetInstance()
                                                             ->random_seed()) +
                   "-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
        for (int v = 0; v < 2; ++v) {
            documents_[v] = std::make_unique<ProjectDocument>(ui_, nullptr);
            fillProject(*documents_[v]->project(), static_cast<char>('A' + v));
        }
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::vector<SaveKind> kinds() {
        return {
            {"project save", [this](int v, const std::string& path) { return documents_[v]->save(path); }},
            {"export",
             [this](int v, const std::string& path) {
                 return documents_[v]->exportConfiguration(path);
             }},
            {"tag-map log save",
             [](int v, const std::string& path) {
                 SavesTo ui(path);
                 return saveKorvoLog(ui, logText(static_cast<char>('A' + v)));
             }},
        };
    }

    fs::path folder_;
    SavesTo ui_{""};
    std::unique_ptr<ProjectDocument> documents_[2];
};

#if !defined(_WIN32)

// The child saves version 0, 1, 0, 1 ... until it is killed; it says once on
// `ready` that it has started.
pid_t startSaving(const SaveKind& kind, const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        const char started = 1;
        if (::write(ready[1], &started, 1) != 1) ::_exit(2);
        for (int round = 0;; ++round) {
            if (!kind.save(round % 2, path)) ::_exit(1);
        }
    }
    ::close(ready[1]);
    char started = 0;
    if (child > 0 && ::read(ready[0], &started, 1) != 1) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        return -1;
    }
    ::close(ready[0]);
    return child;
}

TEST_F(CrashSafeSave, AKilledSaveLeavesOneWholeVersionAndTheNextSaveWorks) {
    constexpr int kKills = 40;
    for (const SaveKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const std::string path = (folder_ / (std::string(kind.name) + ".out")).string();
        std::string versions[2];
        for (int v = 1; v >= 0; --v) {
            ASSERT_TRUE(kind.save(v, path));
            versions[v] = readBytes(path);
        }
        ASSERT_NE(versions[0], versions[1]);
        ASSERT_GT(versions[0].size(), 30000u);

        // How long one save takes here, to spread the kills over a few of them.
        const auto begin = std::chrono::steady_clock::now();
        ASSERT_TRUE(kind.save(0, path));
        const auto oneSave = std::chrono::steady_clock::now() - begin;

        std::set<std::string> leftovers;
        for (int kill = 0; kill < kKills; ++kill) {
            const pid_t child = startSaving(kind, path);
            ASSERT_GT(child, 0);
            std::this_thread::sleep_for(oneSave * 3 * kill / kKills);
            ASSERT_EQ(::kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving by itself";

            const std::string onDisk = readBytes(path);
            EXPECT_TRUE(onDisk == versions[0] || onDisk == versions[1])
                << "kill " << kill << ": " << onDisk.size() << " bytes of neither version";
            for (const auto& entry : fs::directory_iterator(folder_)) {
                const std::string name = entry.path().filename().string();
                if (entry.path() == fs::path(path)) continue;
                const std::string temporary = fs::path(path).filename().string() + ".tmp";
                if (name.rfind(temporary, 0) == 0) {
                    leftovers.insert(name);  // stays, for the next save to face
                } else if (name.find(kind.name) == 0) {
                    ADD_FAILURE() << "kill " << kill << " left " << name;
                }
            }
            // The next save neither trips over what the killed one left nor
            // needs it.
            ASSERT_TRUE(kind.save(1, path));
            EXPECT_EQ(readBytes(path), versions[1]);
        }
        RecordProperty(std::string(kind.name) + " temporaries left by kills",
                       std::to_string(leftovers.size()));
    }
}

#else

TEST_F(CrashSafeSave, AKilledSaveLeavesOneWholeVersionAndTheNextSaveWorks) {
    GTEST_SKIP() << "needs fork and SIGKILL";
}

#endif

}  // namespace
}  // namespace kalvo
