#pragma once

// What the set-point dialog's tests share beyond the editors' test world:
// set-point projects on the Koyo plug-in (address form) or on the Korvo
// runtime with this folder's map file (tag-name form), and small helpers to
// drive the controls from the keyboard.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <memory>
#include <string>

#include "common/scripted_interaction.h"
#include "model/project.h"

class QWidget;

namespace kalvo::test {

enum class Form { Address, TagName };

class SetPointBench {
  public:
    SetPointBench();

    // The editors' test world's interaction, emptied for each test.
    ScriptedInteraction& ui;

    // A project with one VySP panel on port 1.
    std::shared_ptr<TVyProject> project(Form form);
};

// A set-point message as the editor stores it (range 10 to 500).
TVyMessage& addSetPoint(TVyPanel& panel, int number, const std::string& text,
                        const std::string& address, std::int32_t valueKind = 0);

// Oven_Temp D,5,12,0, Line_Speed D,7,9,0 (a set-point tag), Speed_Decimals
// D,5,20,0, Recipe_No D,5,3,0 and Bad_Index D,5,2048,0 (an index the Korvo
// plug-in refuses).
std::string setPointMap();

// Controls of a dialog by object name or button text.
template <class Widget>
Widget* child(QWidget* parent, const char* name) {
    return parent->findChild<Widget*>(QString::fromLatin1(name));
}
QAbstractButton* button(QWidget* parent, const QString& text);

// Picks `row` of a closed list with the keyboard, as a user would.
void chooseRow(QComboBox* list, int row);
void chooseText(QComboBox* list, const QString& text);
// Replaces a field's text by typing.
void typeInto(QLineEdit* field, const QString& text);

}  // namespace kalvo::test
