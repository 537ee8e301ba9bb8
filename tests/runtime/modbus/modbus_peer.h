#pragma once

#include <QProcess>
#include <QStringList>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kalvo::test {

// One run of modbus_server.py, the test's Modbus peer (pymodbus) or the
// line it sits on; started and stopped by process id, spoken to a line at
// a time on its standard input and output.
class PeerScript {
  public:
    PeerScript() = default;
    ~PeerScript();
    PeerScript(const PeerScript&) = delete;
    PeerScript& operator=(const PeerScript&) = delete;

    // Starts the script and waits for its "ready" line; returns that line's
    // words after "ready" (empty, and a test failure, when none came).
    std::vector<std::string> start(const QStringList& arguments);
    // Sends one command and returns its answer line.
    std::string ask(const std::string& command);
    // SIGTERM to its process id, then waits for it to end.
    void stop();
    bool running() const { return process_.state() != QProcess::NotRunning; }

  private:
    std::string readLine();
    QProcess process_;
};

// A pair of linked pseudo-terminals and a pymodbus RTU server on one end
// (slaves 1 and 2 by default, every table 0 at start); the memory under test
// opens panelEnd(). The server can be stopped and started again while the
// line stays.
class ModbusPeer {
  public:
    // With `paceBaud`, each direction carries no more than that many baud
    // would.
    explicit ModbusPeer(int paceBaud = 0);

    const std::string& panelEnd() const { return panelEnd_; }
    void startServer(const std::string& slaves = "1,2");
    void stopServer();

    // Tables by their pymodbus names: "co", "di", "ir", "hr"; addresses as
    // on the wire, from 0.
    void set(const std::string& table, int address, const std::vector<int>& values, int slave = 1);
    std::vector<int> get(const std::string& table, int address, int count = 1, int slave = 1);
    void refuse(const std::string& table, bool on);
    void garbage(bool on);
    // Bytes carried since the line was made: to the PLC, to the panel.
    std::pair<std::int64_t, std::int64_t> lineBytes();
    // The panel end's speed and stop bits as its user set them.
    std::pair<int, int> panelEndSettings();

  private:
    int paceBaud_;
    PeerScript line_;
    PeerScript server_;
    std::string plcEnd_;
    std::string panelEnd_;
};

// Asks `condition` until it holds or `limit` has passed; whether it held.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds limit = std::chrono::seconds(15));

}  // namespace kalvo::test
