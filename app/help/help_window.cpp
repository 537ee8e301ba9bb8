/*
 * Shows local help pages in a text browser with its own history buttons. showTopic() turns a topic
 * into a file in the help folder, or into a built-in notice if there is no such file. Links, Back
 * and Forward change the page inside the browser without passing through showTopic(), so the
 * window title follows the browser's sourceChanged signal as well.
 */
#include "app/help/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help/help_texts.h"
#include "common/help_topics.h"

namespace kalvo::help_window {
namespace {

namespace texts = help_texts;

constexpr QSize kInitialSize(780, 640);

QString topicString(std::string_view topic) {
    return QString::fromLatin1(topic.data(), static_cast<qsizetype>(topic.size()));
}

}  // namespace

HelpWindow::HelpWindow(QString helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), helpFolder_(std::move(helpFolder)) {
    setObjectName("helpWindow");
    setWindowTitle(texts::kWindowTitle);
    // F1 here explains the window itself.
    setProperty(help::kTopicProperty, topicString(help::kHelpWindow));
    buildControls();
    resize(kInitialSize);
}

QToolButton* HelpWindow::addButton(const QString& text, const QString& tip,
                                   const QKeySequence& keys) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    button->setAccessibleDescription(tip);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Tool buttons skip the Tab chain by default; these must not.
    button->setFocusPolicy(Qt::StrongFocus);
    auto* shortcut = new QShortcut(keys, this);
    // The shortcut clicks the button instead of calling the action, so a disabled button also
    // turns off its key: Alt+Left does nothing while there is no page to go back to.
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    return button;
}

void HelpWindow::buildControls() {
    back_ = addButton(texts::kBack, texts::kBackTip, QKeySequence(Qt::ALT | Qt::Key_Left));
    back_->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    back_->setObjectName("helpBack");
    forward_ =
        addButton(texts::kForward, texts::kForwardTip, QKeySequence(Qt::ALT | Qt::Key_Right));
    forward_->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward_->setObjectName("helpForward");
    contents_ =
        addButton(texts::kContents, texts::kContentsTip, QKeySequence(Qt::ALT | Qt::Key_Home));
    contents_->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    contents_->setObjectName("helpContents");

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("helpBrowser");
    browser_->setAccessibleName(texts::kPageName);
    // Relative names that have no current page to resolve against are looked up here, such as the
    // Contents link of the missing-page notice in a fresh window.
    browser_->setSearchPaths({helpFolder_});
    browser_->setOpenExternalLinks(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents_);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    setTabOrder(back_, forward_);
    setTabOrder(forward_, contents_);
    setTabOrder(contents_, browser_);

    // The browser reports only changes in its history, so the empty history at the start has to be
    // set by hand.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // Goes through showTopic(), so a missing contents page gets the same notice as any other.
    connect(contents_, &QToolButton::clicked, this,
            [this] { showTopic(topicString(help::kContents)); });
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::updateTitle);

    // The window is not set to delete itself on close, so this only hides it; page and history are
    // still there when it is shown again.
    auto* close = new QShortcut(QKeySequence::Cancel, this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
}

bool HelpWindow::showTopic(const QString& topic) {
    // In "messages.html#insert-message" the hash is at 13: the first 13 characters are the page,
    // and the text from 14 on is the anchor. A topic with only an anchor leaves an empty page and
    // counts as missing.
    const qsizetype hash = topic.indexOf('#');
    const QString page = hash < 0 ? topic : topic.left(hash);
    const QFileInfo file(QDir(helpFolder_), page);
    if (page.isEmpty() || !file.isFile()) {
        // Both names are escaped so that they appear as text, not markup. They go in with one
        // arg() call, so a "%2" inside the topic is not taken for the second placeholder.
        browser_->setHtml(
            QString(texts::kMissingPage).arg(page.toHtmlEscaped(), helpFolder_.toHtmlEscaped()));
        // setHtml() does not emit sourceChanged, so the title is updated here.
        updateTitle();
        return false;
    }
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (hash >= 0) url.setFragment(topic.mid(hash + 1));
    browser_->setSource(url);
    // The same page again with another anchor does not count as a new source.
    if (hash >= 0) browser_->scrollToAnchor(url.fragment());
    updateTitle();
    return true;
}

void HelpWindow::updateTitle() {
    // A page without a title of its own, such as the missing-page notice, gets the plain window
    // title.
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? QString(texts::kWindowTitle)
                                  : QString(texts::kWindowTitleWithPage).arg(page));
}

}  // namespace kalvo::help_window
