// Every topic the program opens exists among the installed help pages, as
// the help window finds it: the screens' topics, the plug-ins' topics named
// by the installed plug-ins themselves, and every link between the pages.
#include "common/help_topics.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <set>

#include "app/help/help_window.h"
#include "common/scripted_interaction.h"
#include "gui_application.h"
#include "help_pages.h"
#include "plchost/driver_discovery.h"
#include "plchost/plc_manager.h"

namespace kalvo::test {
namespace {

using help_window::HelpWindow;

// The anchor names of the page the window shows, as QTextBrowser knows them.
std::set<QString> anchorsOf(const QTextDocument& document) {
    std::set<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames()) {
                anchors.insert(name);
            }
        }
    }
    return anchors;
}

// Opens `topic` in a help window; fails the test when the page or its
// anchor is missing.
void expectTopic(const std::string& topic) {
    HelpWindow window(stagedHelpFolder());
    const QString text = QString::fromStdString(topic);
    ASSERT_TRUE(window.showTopic(text)) << topic << ": no such page";
    const qsizetype hash = text.indexOf('#');
    if (hash < 0) return;
    const auto anchors = anchorsOf(*window.browser()->document());
    EXPECT_TRUE(anchors.count(text.mid(hash + 1))) << topic << ": no such anchor";
}

class HelpTopics : public ::testing::Test {
  protected:
    HelpTopics() { guiApplication(); }
};

TEST_F(HelpTopics, EveryTopicOfTheProgramIsInstalled) {
    for (std::string_view topic : help::kAllTopics) {
        SCOPED_TRACE(std::string(topic));
        expectTopic(std::string(topic));
    }
}

TEST_F(HelpTopics, EveryInstalledPlugInsHelpTopicsAreInstalled) {
    ScriptedInteraction ui;
    DriverDiscovery discovery(KALVO_TEST_STAGE_DIR "/dll/");
    const auto& drivers = discovery.catalog().entries();
    ASSERT_EQ(drivers.size(), 5u);
    for (const auto& driver : drivers) {
        SCOPED_TRACE(driver.name);
        TVyPlcManager2 plc(driver.path, ui);
        const PLC_DETAILS details = plc.details();
        ASSERT_STRNE(details.helpFileName, "");
        expectTopic(help::pluginTopic(details.helpFileName, details.addressHelpContext));
        expectTopic(help::pluginTopic(details.helpFileName, details.dialogHelpContext));
    }
}

TEST(PluginTopic, NamesOurPageAfterTheHelpFileWithAnAnchorPerTopic) {
    EXPECT_EQ(help::pluginTopic("abPlcs.hlp", 0x30045), "abPlcs.html#topic-30045");
    EXPECT_EQ(help::pluginTopic("Korvo.hlp", 0x30000), "Korvo.html#topic-30000");
    EXPECT_EQ(help::pluginTopic("C:\\Kalvo\\dll\\Veltro.hlp", 0x3002a), "Veltro.html#topic-3002a");
}

TEST_F(HelpTopics, EveryLinkBetweenThePagesLeadsSomewhere) {
    const QStringList pages = helpPages();
    ASSERT_GE(pages.size(), 20);
    const QRegularExpression link("href=\"([^\"]+)\"");
    for (const QString& page : pages) {
        auto links = link.globalMatch(readPage(page));
        while (links.hasNext()) {
            QString target = links.next().captured(1);
            if (target.endsWith(".css")) continue;
            EXPECT_FALSE(target.contains("://"))
                << page.toStdString() << ": " << target.toStdString() << " needs a network";
            if (target.startsWith('#')) target.prepend(page);
            SCOPED_TRACE(page.toStdString() + " links to " + target.toStdString());
            expectTopic(target.toStdString());
        }
    }
}

}  // namespace
}  // namespace kalvo::test
