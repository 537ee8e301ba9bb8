// The program's first start on a virtual screen: ctest runs this program once
// per screen (QT_QPA_PLATFORM=offscreen:configfile=..., QT_SCALE_FACTOR for
// 200 %) and names the screen and what should happen in KALVO_TEST_SCREEN:
// "1280x1024 whole" (the window shows a project's main screen whole, centred)
// or "800x600 maximised".
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "app/document/child_frame.h"
#include "app/frame/main_frame.h"
#include "app_test_support.h"
#include "common/settings_store.h"
#include "screen_grab.h"
#include "sequence_projects.h"

namespace kalvo::test {
namespace {

struct ScreenUnderTest {
    QSize physical;
    bool whole = false;
};

ScreenUnderTest screenUnderTest() {
    const QStringList parts = QString::fromLocal8Bit(qgetenv("KALVO_TEST_SCREEN")).split(' ');
    const QStringList size = parts.value(0).split('x');
    return {QSize(size.value(0).toInt(), size.value(1).toInt()), parts.value(1) == "whole"};
}

class FirstStartTest : public AppTest {};

TEST_F(FirstStartTest, TheMainWindowShowsANewProjectsMainScreenWholeOrIsMaximised) {
    const ScreenUnderTest expected = screenUnderTest();
    ASSERT_FALSE(expected.physical.isEmpty()) << "KALVO_TEST_SCREEN names no screen";
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry().size() * screen->devicePixelRatio(), expected.physical)
        << "the platform does not run on the screen named";
    ASSERT_EQ(UserSettings().integer("Window", "Left", -1), -1) << "a first start";

    // The program as it starts, with a new project made in "Create Project".
    ScriptedInteraction ui;
    ui.queueFile(workPath("first.kvx"));
    RunningApp app(ui);
    app::CMainFrame& frame = *app->mainFrame();
    ASSERT_EQ(frame.projectWindows().size(), 1u) << shownTexts(ui);
    app::CChildFrame& child = *frame.projectWindows().front();
    ASSERT_TRUE(waitUntil([&] { return child.isMaximized() && frame.isVisible(); }));
    QTest::qWait(50);
    grabScreen(&frame, "first-start-" + QString::number(expected.physical.width()));

    const QRect available = screen->availableGeometry();
    EXPECT_TRUE(available.contains(frame.frameGeometry()))
        << "window " << frame.frameGeometry().x() << "," << frame.frameGeometry().y() << " "
        << frame.frameGeometry().width() << "x" << frame.frameGeometry().height();
    if (!expected.whole) {
        EXPECT_TRUE(frame.isMaximized());
        return;
    }
    EXPECT_FALSE(frame.isMaximized());
    // Centred; the room kept for a title bar the platform may not draw
    // (this one does not) may stand above it.
    const QRect outer = frame.frameGeometry();
    EXPECT_LE(std::abs(outer.center().x() - available.center().x()), 1);
    const int above = outer.top() - available.top();
    const int below = available.bottom() - outer.bottom();
    const int titleBar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    EXPECT_GE(above, below - 1);
    EXPECT_LE(above, below + titleBar + 1);

    // No scroll bar around the main screen, nor in the area of the windows.
    auto* scroller = qobject_cast<QScrollArea*>(child.widget());
    ASSERT_NE(scroller, nullptr);
    for (const QAbstractScrollArea* area :
         {static_cast<const QAbstractScrollArea*>(scroller),
          static_cast<const QAbstractScrollArea*>(frame.mdiArea())}) {
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    }
    // The bottom row, Exit to Help, wholly inside the window.
    const QRect inside = frame.rect();
    for (const char* name : {"exitButton", "addressDatabaseButton", "writeButton", "readButton",
                             "verifyButton", "helpButton"}) {
        const auto* button = child.view()->widget()->findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        const QRect where(button->mapTo(&frame, QPoint(0, 0)), button->size());
        EXPECT_TRUE(inside.contains(where)) << name << " at " << where.y() << "+"
                                            << where.height() << " in " << inside.height();
        EXPECT_TRUE(button->isVisible()) << name;
    }
}

// Whatever model a project has, its main screen shows whole in the window
// the first start made: the navigation row and the lamps make some pictures
// taller and wider than a new project's.
TEST_F(FirstStartTest, EveryModelsMainScreenShowsWholeInTheFirstWindow) {
    const ScreenUnderTest expected = screenUnderTest();
    if (!expected.whole) GTEST_SKIP() << "the window is maximised on this screen";
    ScriptedInteraction ui;  // "Create Project" cancelled
    RunningApp app(ui);
    app::CMainFrame& frame = *app->mainFrame();
    ASSERT_TRUE(waitUntil([&] { return frame.isVisible(); }));
    for (PANEL_TYPE model : kAllModels) {
        const std::string name = panelModelName(model);
        SCOPED_TRACE(name);
        const std::string path = workPath(name + ".kvx");
        saveTypicalProject(path, model, "Orvane");
        app->openRecent(path);
        app::CChildFrame* child = frame.activeProject();
        ASSERT_NE(child, nullptr) << shownTexts(ui);
        ASSERT_TRUE(waitUntil([child] { return child->isMaximized(); }, 5000));
        QTest::qWait(20);
        grabScreen(&frame, QString::fromStdString("first-window-" + name + "-") +
                               QString::number(expected.physical.width()));
        auto* scroller = qobject_cast<QScrollArea*>(child->widget());
        ASSERT_NE(scroller, nullptr);
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(scroller->verticalScrollBar()->isVisible());
        child->close();
    }
}

}  // namespace
}  // namespace kalvo::test
