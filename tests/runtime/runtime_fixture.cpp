/*
 * Builds one-panel projects and runs them beside a virtual PLC. PanelBuilder tracks message
 * numbers while a test adds messages, and take() turns them into the first local number and gives
 * the project away, after which the builder is spent. TestRun makes the program and attaches a PLC
 * and a panel to it, resolving names through the program's lookup.
 */
#include "runtime_fixture.h"

#include <QDir>
#include <QFile>
#include <sstream>

#include "runtime/plc_value.h"

namespace kalvo::test {

// panel_ points into the project, so project_ must be declared, and thus initialized, first.
PanelBuilder::PanelBuilder(TestProjects& projects, PANEL_TYPE model, const std::string& plc)
    : project_(projects.emptyProject(testPlc(plc))), panel_(&project_->addPanel(model)) {}

TVyMessage& PanelBuilder::plcMessage(std::int32_t number, std::string text) {
    TVyMessage& message = panel_->addMessage();
    message.setNumber(number);
    message.setText(std::move(text));
    message.setPlcMessage(true);
    if (panel_->isSetPointModel()) message.setSetPointValue(true);
    // Keeps the highest number, so messages may be added in any order.
    lastPlc_ = std::max(lastPlc_, number);
    return message;
}

TVyMessage& PanelBuilder::local(std::uint16_t level, std::string text, bool folder) {
    TVyMessage& message = panel_->addMessage();
    message.setNumber(nextLocal_--);
    message.setText(std::move(text));
    message.setLevel(level);
    message.setFolder(folder);
    return message;
}

TVyReadWriteTag& PanelBuilder::item1(TVyMessage& message, const std::string& address,
                                     std::int32_t kind) {
    assignAddress(message.dataItem1(), address, kind);
    return message.dataItem1();
}

std::unique_ptr<TVyProject> PanelBuilder::take() {
    if (panel_->isSetPointModel()) {
        // Zero means no message seen yet. A set point panel takes the lowest number of all its
        // messages; other panels take the one after the last PLC message, so messages 1 and 2 give
        // 3.
        std::int32_t lowest = 0;
        for (const TVyMessage& message : panel_->messages()) {
            if (lowest == 0 || message.number() < lowest) lowest = message.number();
        }
        panel_->setFirstLocalMessageNumber(lowest);
    } else {
        panel_->setFirstLocalMessageNumber(lastPlc_ + 1);
    }
    return std::move(project_);
}

TestRun::TestRun(const TVyProject& project, UserInteraction& ui, std::optional<int> panelPort) {
    RunProgram::Made made = RunProgram::make(project, panelPort, ui);
    program_ = std::move(made.program);
    error_ = made.error;
    if (program_) restart();
}

void TestRun::restart() {
    // The old panel was built on a reference to the old PLC, so it has to go first.
    panel_.reset();
    plc_ = std::make_unique<VirtualPlc>(program_->points());
    panel_ = std::make_unique<PanelRuntime>(program_, *plc_);
}

PointId TestRun::point(const std::string& name) {
    const PointLookup found = program_->lookUp(name);
    EXPECT_TRUE(found.point) << found.error;
    // Falls back to id 0 so that the test can go on after the recorded failure.
    return found.point.value_or(0);
}

void TestRun::set(const std::string& name, const std::string& value) {
    const PointId id = point(name);
    const auto parsed = plc_value::parse(value, program_->points()[id].valueKind, name);
    // Leaves only this method; the PLC keeps its former value.
    ASSERT_TRUE(parsed.raw) << parsed.error;
    plc_->set(id, *parsed.raw);
    panel_->refresh();
}

std::string TestRun::value(const std::string& name) {
    const PointId id = point(name);
    return plc_value::reading(plc_->read(id).value_or(0), program_->points()[id].valueKind);
}

std::string TestRun::line(int n) const {
    std::string text = panel_->view().lines.at(static_cast<std::size_t>(n - 1));
    // On an all-blank line the search returns npos, and adding 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void TestRun::keys(const std::string& names) {
    for (PanelKey key : keysNamed(names)) panel_->tap(key);
}

std::vector<PanelKey> keysNamed(const std::string& names) {
    std::vector<PanelKey> keys;
    std::istringstream in(names);
    for (std::string name; in >> name;) {
        const auto key = keyFromName(name);
        EXPECT_TRUE(key) << name;
        // Unknown names are reported and skipped; the remaining keys are still returned.
        if (key) keys.push_back(*key);
    }
    return keys;
}

void RuntimeTest::SetUp() {
    ASSERT_TRUE(installDir_.isValid());
    const QDir staged(QString::fromStdString(stageDir() + "/driver"));
    // QFile::copy does not create folders, so the target must exist before the loop.
    ASSERT_TRUE(QDir(installDir_.path()).mkpath("driver"));
    for (const QString& image : staged.entryList({"*.plx"}, QDir::Files)) {
        ASSERT_TRUE(QFile::copy(staged.filePath(image), installDir_.filePath("driver/" + image)));
    }
    projects_ = std::make_unique<TestProjects>(installDir_.path().toStdString());
}

}  // namespace kalvo::test
