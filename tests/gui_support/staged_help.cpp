/*
 * Checks requests for help against the pages staged for the tests. A press of a Help button
 * reaches showTopic through the installed viewer; it records the topic and then looks for the page
 * on disk. One shared recorder serves the whole test program, so expectHelpOpens empties its list
 * right before the click.
 */
#include "staged_help.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QWidget>

#include "accessibility_probe.h"

namespace kalvo::test {

bool StagedHelp::hasPage(const std::string& topic) {
    // Without a "#" this is npos, and the substr below then takes the whole topic as the page
    // name.
    const std::size_t hash = topic.find('#');
    QFile page(QString::fromStdString(std::string(KALVO_TEST_STAGE_DIR) + "/help/" +
                                      topic.substr(0, hash)));
    if (!page.open(QIODevice::ReadOnly)) return false;
    if (hash == std::string::npos) return true;
    const QByteArray anchor = QByteArray::fromStdString(topic.substr(hash + 1));
    const QByteArray html = page.readAll();
    return html.contains("id=\"" + anchor + "\"") || html.contains("name=\"" + anchor + "\"");
}

void StagedHelp::showTopic(const std::string& topic) {
    topics.push_back(topic);
    EXPECT_TRUE(hasPage(topic)) << "the staged help has no page " << topic;
}

StagedHelp& stagedHelp() {
    static StagedHelp help;
    return help;
}

void expectHelpOpens(QWidget* window, const std::string& topic) {
    QAbstractButton* help = nullptr;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (withoutAccessKey(button->text()) == QStringLiteral("Help") && button->isEnabled()) {
            help = button;
        }
    }
    // A missing button ends the check here, before the viewer is swapped, so there is nothing to
    // restore.
    ASSERT_NE(help, nullptr) << window->windowTitle().toStdString() << " has no live Help button";
    // The program's own help window may be the viewer: the staged help
    // records this one press.
    HelpViewer* installed = helpViewer();
    setHelpViewer(&stagedHelp());
    stagedHelp().topics.clear();
    help->click();
    setHelpViewer(installed);
    EXPECT_EQ(stagedHelp().topics, std::vector<std::string>{topic})
        << window->windowTitle().toStdString();
}

}  // namespace kalvo::test
