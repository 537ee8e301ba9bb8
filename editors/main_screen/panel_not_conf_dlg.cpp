/*
 * Builds the modal notice that a panel's data is incomplete. OK accepts it; Details runs the log
 * window on the stored list of texts and then rejects the notice. The dialog keeps its own list
 * but only a reference to the UserInteraction, which must outlive it.
 */
#include "panel_not_conf_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "common/help_topics.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/log_window.h"
#include "editors/widgets/notice_layout.h"
#include "main_screen_texts.h"

namespace kalvo::editors {

CPanelNotConfDlg::CPanelNotConfDlg(std::vector<std::string> missing, UserInteraction& ui,
                                   QWidget* parent)
    : QDialog(parent), missing_(std::move(missing)), ui_(ui) {
    using namespace main_screen_texts;
    setObjectName("incompleteDataDialog");
    setWindowTitle(kIncompleteDataTitle);
    setHelpTopic(this, help::kIncompleteData);

    auto* text = new QLabel(kIncompleteData, this);
    text->setObjectName("noticeText");
    text->setTextFormat(Qt::PlainText);

    auto* ok = new QPushButton(kOk, this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* details = new QPushButton(kDetails, this);
    details->setObjectName("detailsButton");
    // Otherwise Details would become the default button on gaining the focus, and Enter would open
    // the log instead of pressing OK.
    details->setAutoDefault(false);

    layOutNotice(*this, QStyle::SP_MessageBoxWarning, text, {ok, details});

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(details, &QPushButton::clicked, this, [this] {
        CLog log(missing_, false, ui_, this);
        // Blocks until the log is closed, so the notice stays open beneath it and is rejected
        // afterwards.
        log.exec();
        reject();
    });
}

void showIncompleteData(const std::vector<std::string>& missing, UserInteraction& ui,
                        QWidget* parent) {
    CPanelNotConfDlg notice(missing, ui, parent);
    notice.exec();
}

}  // namespace kalvo::editors
