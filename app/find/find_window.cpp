/*
 * Searches one project as the user types and offers the places found. Typing, a change of document
 * and the document's own signals all lead to search(), which refills the model, picks the current
 * row and sets Go To and the summary line. openCurrent() then sends the current row's place out
 * through placeChosen; opening the editor is left to the receiver. A null document_ means that no
 * project is open, and both functions check for it first.
 */
#include "app/find/find_window.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/document/kalvo_doc.h"
#include "app/find/find_results_model.h"
#include "app/find/find_texts.h"
#include "app/interaction/program_text.h"
#include "common/help_topics.h"
#include "editors/widgets/help_button.h"
#include "model/project.h"

namespace kalvo::app {
namespace {

namespace texts = find_texts;

QString latin(const char* text) { return QString::fromLatin1(text); }

}  // namespace

FindWindow::FindWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(latin(texts::kTitle));
    setObjectName(QStringLiteral("findWindow"));
    setModal(false);
    editors::setHelpTopic(this, help::kFindInProject);

    auto* fieldLabel = new QLabel(latin(texts::kFindLabel), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("findField"));
    field_->setClearButtonEnabled(true);
    // The field's clear button is drawn by the field; it needs a name too.
    for (auto* clear : field_->findChildren<QToolButton*>()) {
        clear->setAccessibleName(latin(texts::kClearField));
    }
    field_->setToolTip(latin(texts::kFieldTip));
    // The buddy makes the label's mnemonic, Alt+F, move the focus to the field.
    fieldLabel->setBuddy(field_);

    auto* resultsLabel = new QLabel(latin(texts::kResultsLabel), this);
    model_ = new FindResultsModel(this);
    results_ = new QTreeView(this);
    results_->setObjectName(QStringLiteral("findResults"));
    results_->setModel(model_);
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setAllColumnsShowFocus(true);
    results_->setSelectionBehavior(QAbstractItemView::SelectRows);
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    resultsLabel->setBuddy(results_);
    const QFontMetrics metrics(font());
    // Column widths and the minimum size are counted in average characters and text lines, so they
    // grow with the font.
    const int character = metrics.averageCharWidth();
    results_->header()->resizeSection(FindResultsModel::PanelColumn, character * 16);
    results_->header()->resizeSection(FindResultsModel::MessageColumn, character * 10);
    results_->header()->resizeSection(FindResultsModel::WhereColumn, character * 34);
    results_->header()->setStretchLastSection(true);
    results_->setMinimumSize(character * 90, metrics.lineSpacing() * 14);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("findSummary"));

    auto* buttons = new QDialogButtonBox(this);
    goTo_ = buttons->addButton(latin(texts::kGoTo), QDialogButtonBox::ActionRole);
    goTo_->setObjectName(QStringLiteral("goToButton"));
    auto* close = buttons->addButton(latin(texts::kClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeButton"));
    QPushButton* helpButton =
        editors::makeHelpButton(latin(texts::kHelp), help::kFindInProject, this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    buttons->addButton(helpButton, QDialogButtonBox::HelpRole);
    // Push buttons in a dialog are auto-default unless told otherwise. Enter in the field would
    // then also click one of them, instead of only moving to the results.
    for (QPushButton* button : {goTo_, close, helpButton}) button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fieldLabel);
    layout->addWidget(field_);
    layout->addSpacing(metrics.lineSpacing() / 2);
    layout->addWidget(resultsLabel);
    layout->addWidget(results_, 1);
    layout->addWidget(summary_);
    layout->addWidget(buttons);

    // A new text brings a new list, so the highlight starts at the top again.
    connect(field_, &QLineEdit::textChanged, this, [this] { search(0); });
    // Enter in the field goes to the places found.
    connect(field_, &QLineEdit::returnPressed, this, [this] {
        if (model_->rowCount() > 0) results_->setFocus(Qt::TabFocusReason);
    });
    connect(results_, &QTreeView::activated, this, &FindWindow::openCurrent);
    connect(goTo_, &QPushButton::clicked, this, &FindWindow::openCurrent);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Must come after the widgets and the model are made, since search() uses them. With no
    // document yet, it shows the "no project" state.
    search(0);
}

FindWindow::~FindWindow() = default;

void FindWindow::searchAgain() {
    // The row is read before the search, because refilling the model clears the current index.
    const QModelIndex current = results_->currentIndex();
    search(current.isValid() ? current.row() : 0);
}

void FindWindow::setDocument(CKalvoDoc* document) {
    // Setting the same document again changes nothing, so the highlighted row stays.
    if (document_ == document) return;
    // Cuts every connection from the old document to this window, including the one for its
    // destruction. Otherwise edits in the old project would still start searches here, and closing
    // it would clear the new document.
    if (document_) document_->disconnect(this);
    document_ = document;
    if (document_) {
        // Every step done or taken back, and a project read from the panel:
        // the places found again, the highlighted row kept where it can be.
        connect(document_, &CKalvoDoc::projectChanged, this, &FindWindow::searchAgain);
        connect(document_, &CKalvoDoc::projectReplaced, this, &FindWindow::searchAgain);
        connect(document_, &CKalvoDoc::titleChanged, this, &FindWindow::searchAgain);
        // Its last window closed: nothing to search any more.
        connect(document_, &QObject::destroyed, this, [this] {
            // By the time destroyed is emitted, the CKalvoDoc part of the object is gone. The
            // pointer must be null before search() runs, so that the project is not touched.
            document_ = nullptr;
            search(0);
        });
    }
    search(0);
}

void FindWindow::present() {
    show();
    raise();
    activateWindow();
    field_->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, the first key typed replaces it, while Enter alone still goes to
    // the places already found.
    field_->selectAll();
}

void FindWindow::search(int row) {
    if (!document_) {
        model_->setHits({}, false);
        summary_->setText(latin(texts::kNoProject));
        goTo_->setEnabled(false);
        return;
    }
    TVyProject& project = *document_->project();
    // Latin-1 matches the way the results list decodes the message texts it found.
    const std::string text = field_->text().toLatin1().toStdString();
    model_->setHits(searchProject(project, text), project.isMultiPanel());
    const QString title = document_->title();
    const int found = model_->rowCount();
    // Where Go To and Enter in the list take the user.
    if (found > 0) results_->setCurrentIndex(model_->index(std::min(row, found - 1), 0));
    goTo_->setEnabled(found > 0);
    // Tested before the count, so an empty field asks for a text instead of reporting a result.
    if (text.empty()) {
        summary_->setText(latin(texts::kTypeToFind).arg(title));
    } else if (found == 0) {
        summary_->setText(latin(texts::kNothingFound).arg(title));
    } else if (found == 1) {
        summary_->setText(latin(texts::kOnePlace).arg(title));
    } else {
        // The count fills %1 and the title %2. The title goes in last, so a percent sign in it is
        // not taken for a placeholder.
        summary_->setText(latin(texts::kPlaces).arg(found).arg(title));
    }
}

void FindWindow::openCurrent() {
    const QModelIndex current = results_->currentIndex();
    // Go To and activating a row both arrive here, and the model may have no current row to read.
    if (!document_ || !current.isValid()) return;
    emit placeChosen(document_, model_->hit(current.row()).place);
}

}  // namespace kalvo::app
