// The main screen reaches the dialog through the editor factory: it runs
// modally on the panel of the selected port and reports a change on OK only.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

#include "editors/factory/standard_editor_factory.h"
#include "editors/setpoints/sp_config_dlg.h"
#include "model/panel.h"
#include "setpoint_test_bench.h"

namespace kalvo::test {
namespace {

// Runs the editor and, once its dialog is up, does `close` to it.
bool runAndClose(editors::EditorContext& context, std::function<void(QDialog*)> close,
                 QString* title = nullptr) {
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (title) *title = dialog->windowTitle();
        close(dialog);
    });
    closer.start(0);
    return editors::StandardEditorFactory().run(editors::EditorKind::SetPoints, context);
}

TEST(SetPointFactoryCase, RunsModallyAndReportsAChangeOnOkOnly) {
    SetPointBench bench;
    auto project = bench.project(Form::Address);
    addSetPoint(*project->panels().front(), 1, "Flow", "V02000");
    editors::EditorContext context{project, 1, bench.ui, nullptr};
    EXPECT_TRUE(editors::StandardEditorFactory().isAvailable(editors::EditorKind::SetPoints));

    QString title;
    EXPECT_FALSE(runAndClose(
        context, [](QDialog* d) { d->reject(); }, &title));
    EXPECT_EQ(title, "Vy-SP Configuration");
    EXPECT_FALSE(project->isChanged());

    EXPECT_TRUE(runAndClose(context, [](QDialog* d) { d->accept(); }));
    EXPECT_TRUE(project->isChanged());
}

}  // namespace
}  // namespace kalvo::test
