/*
 * Lets the user pick a panel model from a list, with a drawn preview and a description of the
 * selected one. kModels supplies the order, the icons and the descriptions, and each list row
 * carries its model number as item data. A change of row leads to showSelected(), which reads the
 * number through selectedModel() and updates both views. The dialog changes no project: the caller
 * runs it, checks for Accepted and then asks selectedModel().
 */
#include "bitmap_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <array>

#include "common/help_topics.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/panel_picture_widget.h"
#include "editors/widgets/read_only_field.h"
#include "main_screen_texts.h"

namespace kalvo::editors {
namespace {

using namespace main_screen_texts;

// `description` only points at a text constant; nothing here owns or frees it.
struct ModelChoice {
    PANEL_TYPE model;
    const char* description;
};

// In the order the list shows them.
constexpr std::array<ModelChoice, 5> kModels = {{
    {panel_model::VyDuo, kDescriptionVyDuo},
    {panel_model::VyDuoL, kDescriptionVyDuoL},
    {panel_model::VyDuoP, kDescriptionVyDuoP},
    {panel_model::VyQuad, kDescriptionVyQuad},
    {panel_model::VySP, kDescriptionVySP},
}};

// A small drawing of the model for its list row, sharp at any pixel ratio.
QIcon modelIcon(PANEL_TYPE model, QSize size, double pixelRatio) {
    // The pixmap is sized in device pixels while the painting below uses logical units: 48 by 24
    // at ratio 2 makes 96 by 48 pixels.
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined content, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintPanel(painter, panelLayout(model, QRectF(QPointF(0, 0), QSizeF(size))),
               sampleContent(model));
    return QIcon(pixmap);
}

}  // namespace

// A model that is not in the list, 0 included, gives an empty text and never null, so the result
// can go straight into the description field.
const char* panelDescription(PANEL_TYPE model) {
    for (const ModelChoice& choice : kModels) {
        if (choice.model == model) return choice.description;
    }
    return "";
}

CBitmapDlg::CBitmapDlg(PANEL_TYPE current, QWidget* parent)
    : QDialog(parent),
      list_(new QListWidget(this)),
      preview_(new PanelPictureWidget(this)),
      description_(new QPlainTextEdit(this)) {
    setObjectName("selectPanelDialog");
    setWindowTitle(kSelectPanelTitle);
    setHelpTopic(this, help::kSelectPanel);

    auto* typeLabel = new QLabel(kPanelTypeLabel, this);
    typeLabel->setBuddy(list_);
    auto* previewLabel = new QLabel(kPanelPreviewLabel, this);
    auto* attributesLabel = new QLabel(kPanelAttributesLabel, this);
    attributesLabel->setBuddy(description_);

    const QFontMetrics metrics(font());
    const QSize iconSize(metrics.height() * 3, metrics.height() * 3 / 2);
    // The dialog is still being built and has no native window of its own, so the ratio comes from
    // the parent's window when that exists.
    const double ratio = parent && parent->window()->windowHandle()
                             ? parent->window()->windowHandle()->devicePixelRatio()
                             : devicePixelRatioF();
    list_->setObjectName("panelTypeList");
    // A list takes no name from its label by itself.
    list_->setAccessibleName(QString(kPanelTypeLabel).remove(u'&'));
    list_->setIconSize(iconSize);
    for (const ModelChoice& choice : kModels) {
        auto* item = new QListWidgetItem(modelIcon(choice.model, iconSize, ratio),
                                         QString::fromStdString(panelModelName(choice.model)));
        // The model travels with its row, so selectedModel() does not depend on the order of
        // kModels.
        item->setData(Qt::UserRole, choice.model);
        list_->addItem(item);
    }
    list_->setMinimumWidth(iconSize.width() + metrics.horizontalAdvance("VyQuad") +
                           metrics.averageCharWidth() * 6);
    // Room for every row: with icons 24 high, (24 + 6) * 5 + 8 = 158.
    list_->setMinimumHeight((iconSize.height() + 6) * int(kModels.size()) + 8);

    preview_->setObjectName("panelPreview");
    preview_->setAccessibleName(QString(kPanelPreviewLabel).remove(u':'));
    // Wide enough that the descriptions of the text models do not wrap.
    const int descriptionWidth =
        metrics.horizontalAdvance("  * EMI filtered Power Supply to reduce communication problems") +
        metrics.averageCharWidth() * 6;
    // The column is as wide as its widest minimum, so this width serves the description below the
    // preview as well.
    preview_->setMinimumSize(descriptionWidth, metrics.lineSpacing() * 11);

    description_->setObjectName("panelAttributes");
    description_->setReadOnly(true);
    showAsReadOnly(description_);
    description_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    description_->setMinimumHeight(metrics.lineSpacing() * 6 + 12);

    auto* ok = new QPushButton(kOk, this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton(kCancel, this);
    cancel->setObjectName("cancelButton");
    // Otherwise Cancel would become the default button on getting the focus, and Enter would no
    // longer mean OK.
    cancel->setAutoDefault(false);
    auto* help = makeHelpButton(kPlainHelp, help::kSelectPanel, this);
    help->setObjectName("helpButton");

    auto* grid = new QGridLayout;
    grid->addWidget(typeLabel, 0, 0);
    // The list spans the three rows that hold the preview, the attributes label and the
    // description.
    grid->addWidget(list_, 1, 0, 3, 1);
    grid->addWidget(previewLabel, 0, 1);
    grid->addWidget(preview_, 1, 1);
    grid->addWidget(attributesLabel, 2, 1);
    grid->addWidget(description_, 3, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &CBitmapDlg::showSelected);
    // A double click selects the row and confirms it in one go.
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    // Row 0 remains when `current` is 0 or not in the list.
    int row = 0;
    for (std::size_t i = 0; i < kModels.size(); ++i) {
        if (kModels[i].model == current) row = int(i);
    }
    // Comes after the connections, so the row change already reaches showSelected(). The direct
    // call below fills the views even if the row did not count as changed.
    list_->setCurrentRow(row);
    showSelected();
    list_->setFocus();
}

PANEL_TYPE CBitmapDlg::selectedModel() const {
    const QListWidgetItem* item = list_->currentItem();
    // No current item gives 0, the same value the main screen uses for "no panel".
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Takes no row number: it is connected to currentRowChanged but reads the current item, so the
// constructor can call it too.
void CBitmapDlg::showSelected() {
    const PANEL_TYPE model = selectedModel();
    preview_->setModel(model);
    description_->setPlainText(panelDescription(model));
}

}  // namespace kalvo::editors
