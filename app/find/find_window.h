#pragma once

#include <QDialog>
#include <QPointer>

#include "model/project_place.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace kalvo::app {

class CKalvoDoc;
class FindResultsModel;

// "Find in Project": one field and the places of the project where its
// text occurs, found again as the user types and whenever the project
// changes. Double-click or Enter on a place opens the editor there. It stays
// open beside the project windows and searches the active one's project.
class FindWindow : public QDialog {
    Q_OBJECT
  public:
    explicit FindWindow(QWidget* parent = nullptr);
    ~FindWindow() override;

    // Searches `document`'s project from now on (null: no project open).
    void setDocument(CKalvoDoc* document);
    // Brings the window up with its field ready for a new text.
    void present();

    QLineEdit& field() const { return *field_; }
    QTreeView& results() const { return *results_; }
    QLabel& summary() const { return *summary_; }

  signals:
    // The user chose a place of `document`'s project.
    void placeChosen(CKalvoDoc* document, const kalvo::ProjectPlace& place);

  private:
    // The places of the field's text, `row` highlighted (or the last one).
    void search(int row);
    // The project changed: the same text, the highlighted row kept.
    void searchAgain();
    void openCurrent();

    QPointer<CKalvoDoc> document_;
    QLineEdit* field_ = nullptr;
    QTreeView* results_ = nullptr;
    FindResultsModel* model_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* goTo_ = nullptr;
};

}  // namespace kalvo::app
