/*
 * Prepares the shared test application and builds the projects, messages and key strokes that the
 * set-point tests use. Constructing a SetPointBench settles the settings folder, starts the
 * application and empties the world's interaction, in that order; project() then takes its project
 * from the same world. The control helpers send key events instead of calling setters, so the
 * dialog reacts as it does to a user.
 */
#include "setpoint_test_bench.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "editor_test_world.h"
#include "gui_application.h"
#include "model/panel.h"

namespace kalvo::test {
namespace {

ScriptedInteraction& preparedUi() {
    // Run outside ctest, the tests still keep away from the user's settings.
    static const QTemporaryDir settings;
    // A folder already given by the environment wins. Otherwise the temporary one is used; it is
    // static, so it lasts until the program ends.
    if (qEnvironmentVariableIsEmpty("KALVO_CONFIG_DIR"))
        qputenv("KALVO_CONFIG_DIR", settings.path().toLocal8Bit());
    guiApplication();
    ScriptedInteraction& ui = EditorWorld::get().ui();
    // The interaction belongs to the shared world, so messages from the previous test would still
    // be in it.
    ui.clear();
    return ui;
}

}  // namespace

std::string setPointMap() {
    return std::string(KALVO_TEST_SOURCE_DIR) + "/tests/editors/setpoints/fixtures/setpoints.map";
}

SetPointBench::SetPointBench() : ui(preparedUi()) {}

std::shared_ptr<TVyProject> SetPointBench::project(Form form) {
    return form == Form::TagName ? EditorWorld::get().korvoProject(panel_model::VySP, setPointMap())
                                 : EditorWorld::get().newProject("Tavlin", panel_model::VySP);
}

TVyMessage& addSetPoint(TVyPanel& panel, int number, const std::string& text,
                        const std::string& address, std::int32_t valueKind) {
    TVyMessage& message = panel.addMessage();
    message.setNumber(number);
    message.setText(text);
    message.setPlcMessage(true);
    message.setSetPointValue(true);
    TVyReadWriteTag& item = message.dataItem1();
    item.setValueKind(valueKind);
    item.setAddressText(address);
    item.options().rangeGiven = true;
    item.options().upperLimit = 500;
    item.options().lowerLimit = 10;
    return message;
}

QAbstractButton* button(QWidget* parent, const QString& text) {
    for (QAbstractButton* candidate : parent->findChildren<QAbstractButton*>()) {
        // The whole text must match, ampersand and line breaks included.
        if (candidate->text() == text) return candidate;
    }
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

void chooseRow(QComboBox* list, int row) {
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    // Home puts the list on row 0, so `row` presses of Down land on the wanted entry. The check
    // below catches a list that did not take the keys.
    for (int i = 0; i < row; ++i) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex(), row);
}

void chooseText(QComboBox* list, const QString& text) {
    const int row = list->findText(text);
    // Ends only this helper when the text is missing; the calling test goes on with a recorded
    // failure.
    ASSERT_GE(row, 0) << text.toStdString();
    chooseRow(list, row);
}

void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    // Deleting with a key emits textEdited, which setText() and clear() do not.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

}  // namespace kalvo::test
