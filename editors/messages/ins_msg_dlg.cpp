/*
 * Asks for a whole number between two exclusive bounds. The Ok button leads to accept, which
 * either stores the entry and closes or shows an error and refills the field. The caller reads the
 * number once the dialog has been accepted.
 */
#include "editors/messages/ins_msg_dlg.h"

#include <QDialogButtonBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/help_topics.h"
#include "common/user_interaction.h"
#include "editors/messages/message_texts.h"
#include "editors/widgets/help_button.h"

namespace kalvo::editors {

CInsMsgDlg::CInsMsgDlg(int lo, int hi, UserInteraction& ui, QWidget* parent)
    : QDialog(parent), lo_(lo), hi_(hi), number_(hi - 1), ui_(ui) {
    setWindowTitle(message_texts::kInsertTitle);
    setHelpTopic(this, help::kInsertMessage);
    auto* prompt = new QLabel(QString::asprintf(message_texts::kInsertPrompt, lo, hi), this);
    field_ = new QLineEdit(this);
    // The validator limits what can be typed but does not know lo and hi, so accept still has to
    // check them.
    field_->setValidator(new QIntValidator(0, 99999, field_));
    field_->setMaxLength(5);
    prompt->setBuddy(field_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(
        makeHelpButton(QString::fromLatin1(message_texts::kInsertHelp), help::kInsertMessage, this),
        QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CInsMsgDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CInsMsgDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(field_);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    resetField();
}

void CInsMsgDlg::resetField() {
    field_->setText(QString::number(hi_ - 1));
    field_->selectAll();
    field_->setFocus();
}

void CInsMsgDlg::accept() {
    bool whole = false;
    const int typed = field_->text().trimmed().toInt(&whole);
    // Both bounds are excluded, so with 10 and 14 only 11, 12 and 13 pass, and 13 is offered again
    // after an error. An empty field gives no whole number and is refused too.
    if (!whole || typed <= lo_ || typed >= hi_) {
        ui_.showError(message_texts::kM005);
        resetField();
        return;
    }
    number_ = typed;
    QDialog::accept();
}

}  // namespace kalvo::editors
