#include "panel_not_conf_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/help_topics.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/log_window.h"
#include "main_screen_texts.h"

namespace kalvo::editors {

CPanelNotConfDlg::CPanelNotConfDlg(std::vector<std::string> missing, UserInteraction& ui,
                                   QWidget* parent)
    : QDialog(parent), missing_(std::move(missing)), ui_(ui) {
    using namespace main_screen_texts;
    setObjectName("incompleteDataDialog");
    setWindowTitle(kIncompleteDataTitle);
    setHelpTopic(this, help::kIncompleteData);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this)
                        .pixmap(iconSize, iconSize));
    auto* text = new QLabel(kIncompleteData, this);
    text->setObjectName("noticeText");
    text->setTextFormat(Qt::PlainText);

    auto* ok = new QPushButton(kOk, this);
    ok->setObjectName("okButton");
    ok->setDefault(true);
    auto* details = new QPushButton(kDetails, this);
    details->setObjectName("detailsButton");
    details->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(8);
    top->addWidget(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(details);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(details, &QPushButton::clicked, this, [this] {
        CLog log(missing_, false, ui_, this);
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
