/*
 * Builds the dialog that shows what a panel reported about itself. The constructor does all the
 * work: a read-only field for each label and value of the status, then the picture and description
 * if the look supplies both, then the OK button. The status is already read when it gets here, so
 * the dialog does not talk to the panel.
 */
#include "app/transfer/panel_status_dlg.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/help_keys.h"
#include "app/interaction/program_text.h"
#include "app/transfer/transfer_texts.h"
#include "comm/protocol/status_id.h"
#include "comm/transfer/panel_maintenance.h"
#include "common/help_topics.h"
#include "editors/widgets/read_only_field.h"

namespace kalvo::app {
namespace {

namespace texts = transfer_texts;

QLabel* buddyLabel(const QString& text, QWidget* field, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The buddy lets a mnemonic in the label move the focus to its field.
    label->setBuddy(field);
    return label;
}

}  // namespace

CPanelStatusDlg::CPanelStatusDlg(const TVyStatusId& status, const DriverCatalog& drivers,
                                 const PanelLook& look, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(texts::kStatusTitle);
    setUpHelp(this, nullptr, help::kPanelStatus);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (const auto& [label, value] : panelStatusFields(status, drivers)) {
        QLineEdit* field = editors::makeReadOnlyField(programText(value), this);
        // Wide enough for the longest driver name without scrolling.
        const QFontMetrics metrics = field->fontMetrics();
        // The larger of 32 average characters and the text plus 16 pixels: at 7 pixels a character
        // the floor is 224, so a text 300 pixels wide gets 316 and one of 100 gets 224.
        field->setMinimumWidth(std::max(metrics.averageCharWidth() * 32,
                                        metrics.horizontalAdvance(field->text()) + 16));
        form->addRow(buddyLabel(programText(label), field, this), field);
    }

    const PANEL_TYPE model = status.panelModel();
    // Both functions must be set, since both are called below; otherwise the two rows are left
    // out.
    if (look.available()) {
        // An unknown model has no picture and no description.
        QWidget* picture = model != 0 ? look.picture(model, this) : new QWidget(this);
        if (model != 0) picture->setMinimumSize(300, 170);
        // The label's colon is punctuation for the eye and is dropped from the name a screen
        // reader speaks.
        picture->setAccessibleName(QString(texts::kPanelPreview).remove(':'));
        form->addRow(buddyLabel(texts::kPanelPreview, picture, this), picture);

        auto* description = new QPlainTextEdit(this);
        description->setReadOnly(true);
        editors::showAsReadOnly(description);
        description->setPlainText(model != 0 ? look.description(model) : QString());
        description->setMinimumHeight(description->fontMetrics().lineSpacing() * 7);
        description->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab moves on to the next widget instead of being taken by the text field.
        description->setTabChangesFocus(true);
        form->addRow(buddyLabel(texts::kPanelAttributes, description, this), description);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(texts::kOk, QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

}  // namespace kalvo::app
