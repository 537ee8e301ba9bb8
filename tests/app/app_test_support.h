#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QString>
#include <QTimer>
#include <ostream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modal_dialog.h"
#include "app/kalvo_app.h"
#include "common/scripted_interaction.h"
#include "model/panel_catalog.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace kalvo::app {
class CChildFrame;
class CMainFrame;
}

namespace kalvo::test {

// Every test gets settings folders and a working folder of its own, and the
// staged install folder with its plug-ins and driver images.
class AppTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::string workPath(const std::string& name) const;
    std::string configPath(const std::string& name) const;

    QTemporaryDir work_;
    QTemporaryDir config_;
    QString previousFolder_;
};

// The program as it starts, without its splash, answering from a script.
class RunningApp {
  public:
    explicit RunningApp(ScriptedInteraction& ui, std::vector<std::string> parameters = {});
    ~RunningApp();
    app::CKalvoApp& operator*() { return *app_; }
    app::CKalvoApp* operator->() { return app_.get(); }

  private:
    std::unique_ptr<app::CKalvoApp> app_;
};

// The program started for each test, "Create Project" cancelled (and
// forgotten by the script), to be driven through its main window.
class StartedAppTest : public AppTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    app::CMainFrame& frame();
    // File Open of `path` through the menu: its project window.
    app::CChildFrame& open(const std::string& path);

    ScriptedInteraction ui_;
    std::unique_ptr<RunningApp> app_;
};

// Waits, the event loop running, until `done` holds; false on time-out.
bool waitUntil(const std::function<bool()>& done, int milliseconds = 30000);

// Saves a project of `model` on `plugin` with PLC and local messages, data
// items and every fixed address (as the editors would make it) at `path`.
void saveTypicalProject(const std::string& path, PANEL_TYPE model, const std::string& plugin);
// A multiplexer project on Orvane: a typical VyQuad on port 1 and a typical
// VyDuo on port 3, port 1 selected.
void saveMultiPanelProject(const std::string& path);
// A project in tag-name mode (Korvo) whose map file is `mapPath`, at `path`.
void saveTagNameProject(const std::string& path, const std::string& mapPath);
// The Korvo map file the tag-name project was made with.
std::string plantMapPath();

// A change of the window's project as the screens make one (a step of its
// document): the current panel's beeper switched.
void changeProject(app::CChildFrame& child);

// Every text the script was shown, joined for failure messages.
std::string shownTexts(const ScriptedInteraction& ui);

}  // namespace kalvo::test
