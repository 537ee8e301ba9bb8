#pragma once

// Opens Message edit on a project of the editor test world and finds its
// controls as a user does: by their label or caption.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "editor_test_world.h"
#include "editors/messages/message_dlg.h"
#include "gui_application.h"
#include "model/project.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace kalvo::editors::test {

using kalvo::test::EditorWorld;

class MessageDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kalvo::test::guiApplication();
        ui().clear();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override { dialog_.reset(); }

    static ScriptedInteraction& ui() { return EditorWorld::get().ui(); }
    std::vector<std::string> shown() const { return ui().texts(); }

    std::shared_ptr<TVyProject> project(PANEL_TYPE model = panel_model::VyQuad) {
        project_ = EditorWorld::get().newProject("Orvane", model);
        return project_;
    }
    TVyPanel& panel() { return *project_->panels().front(); }
    TVyMessage& addPlc(int number, std::string text = "Msg") {
        TVyMessage& message = panel().addMessage();
        message.setNumber(number);
        message.setPlcMessage(true);
        message.setText(std::move(text));
        return message;
    }
    TVyMessage& addLocal(int level, bool folder, std::string text = "Local") {
        TVyMessage& message = panel().addMessage();
        message.setLevel(static_cast<std::uint16_t>(level));
        message.setFolder(folder);
        message.setText(std::move(text));
        return message;
    }

    CMessageDlg& open() {
        dialog_ = std::make_unique<CMessageDlg>(*project_, 1, ui());
        dialog_->show();
        // Keys reach the lists' shortcuts only in the active window.
        dialog_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        return *dialog_;
    }
    CMessageDlg& dialog() { return *dialog_; }

    // The control a label with exactly `text` names.
    template <typename Control = QWidget>
    Control* byLabel(const char* text) {
        for (QLabel* label : dialog_->findChildren<QLabel*>()) {
            if (label->text() == QString::fromLatin1(text)) {
                if (auto* control = qobject_cast<Control*>(label->buddy())) return control;
            }
        }
        ADD_FAILURE() << "no control labelled " << text;
        return nullptr;
    }
    QPushButton* button(const char* caption) {
        for (QPushButton* candidate : dialog_->findChildren<QPushButton*>()) {
            if (candidate->text() == QString::fromLatin1(caption)) return candidate;
        }
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }

    // Selects a row or node as a click would.
    void selectPlcRow(int row);
    void selectLocal(int flat);
    std::vector<int> plcNumbers();
    std::vector<std::string> treeTexts();  // "depth:text", root first

    // Runs `step` on the modal dialog that opens next (the Insert Message
    // question), from the event loop it runs.
    template <typename Dialog, typename Step>
    static void onNextModal(Step step) {
        QTimer::singleShot(0, [step] {
            auto* modal = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (!modal) {
                ADD_FAILURE() << "no modal dialog of the expected kind";
                if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
                return;
            }
            step(*modal);
        });
    }

    std::shared_ptr<TVyProject> project_;
    std::unique_ptr<CMessageDlg> dialog_;
};

}  // namespace kalvo::editors::test
