/*
 * Runs the Python script as child processes and turns calls from the tests into one-line commands
 * on its standard input, each answered by one line. One process makes the linked pair of terminals
 * and another serves Modbus on the PLC end, so the server can go away while the line stays. The
 * line has to start first, because its ready line names the ends that the server and the memory
 * under test open. Failures are recorded as test failures, and callers get empty or negative
 * results.
 */
#include "modbus_peer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace kalvo::test {
namespace {

const QString kPython = "/usr/bin/python3";
const QString kScript = KALVO_MODBUS_SERVER_SCRIPT;
// Generous: pymodbus takes a while to import on a busy machine.
constexpr int kStartWaitMs = 30000;
constexpr int kAnswerWaitMs = 10000;
// Short enough that a wait ends soon after its condition holds, without spinning.
constexpr auto kAskAgain = std::chrono::milliseconds(5);

// Splits at any run of white space; an empty line gives an empty list, which callers take as no
// answer.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

}  // namespace

// Keeps the child from outliving its test, also when an assertion ends the test early.
PeerScript::~PeerScript() {
    stop();
}

std::vector<std::string> PeerScript::start(const QStringList& arguments) {
    // The script's error output goes to the test's own, while standard output stays reserved for
    // the answers that readLine() takes.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(kPython, QStringList{kScript} + arguments);
    if (!process_.waitForStarted(kStartWaitMs)) {
        ADD_FAILURE() << "modbus_server.py did not start: " << process_.errorString().toStdString();
        return {};
    }
    std::vector<std::string> ready = words(readLine());
    if (ready.empty() || ready.front() != "ready") {
        ADD_FAILURE() << "modbus_server.py " << arguments.join(' ').toStdString()
                      << " did not get ready";
        return {};
    }
    ready.erase(ready.begin());
    return ready;
}

// Commands and answers are paired only by order, so each command must have its answer read before
// the next is sent. A missing answer comes back as an empty string, which is not an error here;
// callers notice it by comparing or counting words.
std::string PeerScript::ask(const std::string& command) {
    process_.write((command + "\n").c_str());
    process_.waitForBytesWritten(kAnswerWaitMs);
    const std::string answer = readLine();
    EXPECT_FALSE(answer.starts_with("error")) << command;
    return answer;
}

std::string PeerScript::readLine() {
    // A line may arrive in pieces, so this waits until a whole one is there. The limit applies to
    // each wait, not to the line as a whole.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(kStartWaitMs)) return {};
    }
    return process_.readLine().trimmed().toStdString();
}

void PeerScript::stop() {
    // Makes a second call harmless, such as the destructor's after stopServer().
    if (!running()) return;
    process_.terminate();
    if (!process_.waitForFinished(kAnswerWaitMs)) {
        process_.kill();
        // Waits once more after the kill so that the process has ended before this returns.
        process_.waitForFinished(kAnswerWaitMs);
    }
}

ModbusPeer::ModbusPeer(int paceBaud) : paceBaud_(paceBaud) {
    QStringList arguments{"line"};
    if (paceBaud_ > 0)
        arguments << "--pace"
                  << "--baud" << QString::number(paceBaud_);
    const std::vector<std::string> ends = line_.start(arguments);
    // Without exactly two names both ends stay empty, which the fixture's SetUp checks.
    if (ends.size() == 2) {
        plcEnd_ = ends[0];
        panelEnd_ = ends[1];
    }
}

void ModbusPeer::startServer(const std::string& slaves) {
    QStringList arguments{"serve", "--port", QString::fromStdString(plcEnd_), "--slaves",
                          QString::fromStdString(slaves)};
    if (paceBaud_ > 0) arguments << "--baud" << QString::number(paceBaud_);
    server_.start(arguments);
}

void ModbusPeer::stopServer() {
    server_.stop();
}

// Values go out in decimal: {0x5678, 0x1234} at 1026 becomes "slave 1 set hr 1026 22136 4660".
void ModbusPeer::set(const std::string& table, int address, const std::vector<int>& values,
                     int slave) {
    std::string command =
        "slave " + std::to_string(slave) + " set " + table + " " + std::to_string(address);
    for (int value : values) command += " " + std::to_string(value);
    EXPECT_EQ(server_.ask(command), "ok");
}

std::vector<int> ModbusPeer::get(const std::string& table, int address, int count, int slave) {
    const std::vector<std::string> answer =
        words(server_.ask("slave " + std::to_string(slave) + " get " + table + " " +
                          std::to_string(address) + " " + std::to_string(count)));
    std::vector<int> values;
    // The first word of the answer is not a value and is skipped. No answer gives an empty list,
    // which equals no expected registers.
    for (std::size_t i = 1; i < answer.size(); ++i) values.push_back(std::stoi(answer[i]));
    return values;
}

void ModbusPeer::refuse(const std::string& table, bool on) {
    EXPECT_EQ(server_.ask("refuse " + table + (on ? " on" : " off")), "ok");
}

void ModbusPeer::garbage(bool on) {
    EXPECT_EQ(line_.ask(on ? "garbage on" : "garbage off"), "ok");
}

std::pair<std::int64_t, std::int64_t> ModbusPeer::lineBytes() {
    const std::vector<std::string> answer = words(line_.ask("bytes"));
    // -1 cannot be a byte count, so a test waiting for more than 0 bytes does not take a failed
    // answer for traffic.
    if (answer.size() != 3) return {-1, -1};
    return {std::stoll(answer[1]), std::stoll(answer[2])};
}

std::pair<int, int> ModbusPeer::panelEndSettings() {
    const std::vector<std::string> answer = words(line_.ask("settings"));
    if (answer.size() != 3) return {-1, -1};
    return {std::stoi(answer[1]), std::stoi(answer[2])};
}

// The condition is asked before the clock is looked at, so it gets at least one try however small
// the limit is. Time spent inside the condition is not cut short.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(kAskAgain);
    }
    return true;
}

}  // namespace kalvo::test
