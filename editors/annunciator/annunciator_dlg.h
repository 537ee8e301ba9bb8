#pragma once

#include <QDialog>
#include <QString>

#include "model/vy_tag.h"

class QLabel;

namespace kalvo {
struct ProjectPlace;
class TVyPanel;
class TVyProject;
}  // namespace kalvo

namespace kalvo::editors {

class AddressField;

// The label of one coloured box: which bit pattern of the annunciator word
// shows `colour` (0 off, 1 red, 2 amber, 3 green) on `lamp` (0 to 2).
QString lampBoxLabel(int lamp, int colour);

// "Annunciator Setup": the PLC word whose bit pairs light the three lamps of
// the keypad model, and which pattern gives which colour. OK checks the word
// and stores it in the panel; Cancel leaves the panel as it was.
class CAnnunciatorDlg : public QDialog {
    Q_OBJECT
  public:
    CAnnunciatorDlg(TVyProject& project, TVyPanel& panel, QWidget* parent = nullptr);

    AddressField& wordField() const { return *word_; }

  public slots:
    void accept() override;

  private:
    QWidget* makeLamps();

    TVyPanel& panel_;
    TVyTag working_;
    AddressField* word_ = nullptr;
};

// Opens the dialog modally on `panel` (the focus on its word when a `place`
// is given); true when it closed with OK.
bool runAnnunciatorSetup(TVyProject& project, TVyPanel& panel, QWidget* parent,
                         const ProjectPlace* place = nullptr);

}  // namespace kalvo::editors
