/*
 * Builds the dialog that asks for a firmware file, and keeps the folder last browsed to in the
 * user settings. The path field is the only result: Browse writes the chosen file into it, typing
 * changes it directly, and firmwarePath() reads it once the dialog has been accepted. File
 * choosing goes through UserInteraction, so this code opens no file dialog of its own. Loading the
 * firmware is left to the caller.
 */
#include "app/transfer/upgrade_firmware_dlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/frame/help_keys.h"
#include "app/interaction/program_text.h"
#include "app/startup/working_folder.h"
#include "app/transfer/transfer_texts.h"
#include "common/help_topics.h"
#include "common/install_paths.h"
#include "common/settings_store.h"
#include "common/user_interaction.h"

namespace kalvo::app {
namespace {

namespace texts = transfer_texts;

// A wrapped text of a fixed width in characters, as tall as that width
// needs, so no line is cut off at any scale.
QLabel* wrappedText(const char* text, QWidget* parent) {
    constexpr int kCharacters = 72;
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With an average character width of 7 pixels this gives 7 * 72 = 504 pixels.
    const int width = label->fontMetrics().averageCharWidth() * kCharacters;
    label->setMinimumWidth(width);
    // A layout may give a wrapped label less height than its text needs. The height is worked out
    // for the minimum width, and a wider label needs no more lines than that.
    label->setMinimumHeight(label->heightForWidth(width));
    return label;
}

}  // namespace

CUpgdeFirmDlg::CUpgdeFirmDlg(UserInteraction& ui, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      path_(new QLineEdit(this)),
      browse_(new QPushButton(texts::kBrowse, this)) {
    setWindowTitle(texts::kFirmwareDialogTitle);

    auto* select = new QGroupBox(texts::kSelectFirmwareGroup, this);
    // The field has no label of its own, so it takes the group's title as its name for screen
    // readers.
    path_->setAccessibleName(texts::kSelectFirmwareGroup);
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 40);
    auto* pathRow = new QHBoxLayout;
    // The stretch of 1 gives the field all the extra width, while the button keeps its size.
    pathRow->addWidget(path_, 1);
    pathRow->addWidget(browse_);
    auto* selectLayout = new QVBoxLayout(select);
    selectLayout->addWidget(wrappedText(texts::kSelectFirmwareText, select));
    selectLayout->addWidget(wrappedText(texts::kFirmwareFolderText, select));
    selectLayout->addLayout(pathRow);

    auto* caution = new QGroupBox(texts::kCautionGroup, this);
    auto* cautionLayout = new QVBoxLayout(caution);
    cautionLayout->addWidget(wrappedText(texts::kCautionText, caution));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(texts::kOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(texts::kCancel, QDialogButtonBox::RejectRole);
    QPushButton* help = buttons->addButton(texts::kHelp, QDialogButtonBox::HelpRole);
    // Enter accepts the dialog with whatever path the field holds.
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &CUpgdeFirmDlg::browse);
    setUpHelp(this, help, help::kFirmware);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(select);
    layout->addWidget(caution);
    layout->addWidget(buttons);
    setMinimumWidth(560);
}

std::string CUpgdeFirmDlg::firmwarePath() const { return pathText(path_->text()); }

// A stored folder is returned as it is, without a look at the disk. Only the fallback folder is
// created, so that the file choice has a place to open in on the first use.
std::string CUpgdeFirmDlg::browseFolder() {
    const std::string stored =
        UserSettings().text(texts::kFirmwarePathSection, texts::kFirmwarePathEntry);
    if (!stored.empty()) return stored;
    const std::string firmware = InstallPaths::firmwareDir();
    QDir().mkpath(QString::fromStdString(firmware));
    return firmware;
}

void CUpgdeFirmDlg::browse() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.filter = texts::kFirmwareFilter;
    choice.initialPath = browseFolder();
    const auto chosen = ui_.chooseFile(choice);
    // A cancelled choice leaves both the field and the remembered folder as they were.
    if (!chosen) return;
    path_->setText(programText(*chosen));
    // Only the folder is stored, and at once, so it is remembered even if the dialog is cancelled
    // afterwards. A path typed by hand never gets here and changes no setting.
    UserSettings().setText(texts::kFirmwarePathSection, texts::kFirmwarePathEntry,
                           WorkingFolder::folderOf(*chosen));
}

}  // namespace kalvo::app
