// "Incomplete data", as Write to Panel shows it for a panel without local
// messages.
#include <QLabel>

#include "dialog_driver.h"
#include "editors/main_screen/panel_not_conf_dlg.h"
#include "editors/widgets/log_window.h"
#include "gui_application.h"
#include "host_test_support.h"
#include "main_screen_fixture.h"
#include "model/project_document.h"

namespace kalvo::editors {
namespace {

using test::DialogDriver;

using IncompleteDataTest = MainScreenTest;

// A new project has a panel without local messages, which is enough for the completeness check to
// fail. The text is compared with its trailing space.
TEST_F(IncompleteDataTest, OkClosesTheNotice) {
    newProject();
    const CompletenessReport report = document->checkCompleteness();
    ASSERT_FALSE(report.complete);
    QString title;
    QString text;
    DialogDriver driver;
    // The step is registered before the notice opens because the call below returns only once the
    // notice is closed. Title and text are copied out inside the step, while the dialog still
    // exists.
    driver.then([&](QDialog& notice) {
        title = notice.windowTitle();
        text = notice.findChild<QLabel*>("noticeText")->text();
        test::pressOk(notice);
    });
    showIncompleteData(report.texts, test::hostUi(), view.get());
    EXPECT_EQ(driver.stepsRun(), 1);
    EXPECT_EQ(title, "Incomplete data");
    EXPECT_EQ(text, "Panel program can not be uploaded as it has incomplete data. ");
}

TEST_F(IncompleteDataTest, DetailsListsWhatIsMissingAndClosesTheNoticeAsCancelled) {
    newProject();
    const CompletenessReport report = document->checkCompleteness();
    QString logTitle;
    QString logText;
    // The start value is neither Rejected (0) nor Accepted (1), so the comparison below cannot
    // pass on a result that was never set.
    int noticeResult = -1;
    CPanelNotConfDlg notice(report.texts, test::hostUi(), view.get());
    DialogDriver driver;
    // The press is queued so that this step ends before the log opens; the second step then
    // receives the log as the next dialog. Closing the log also ends the notice, so no third step
    // is needed.
    driver.then([](QDialog& d) { pressLater(d, "detailsButton"); })
        .then([&](QDialog& log) {
            logTitle = log.windowTitle();
            logText = static_cast<CLog&>(log).logText();
            test::pressOk(log);
        });
    noticeResult = notice.exec();
    EXPECT_EQ(driver.stepsRun(), 2);
    EXPECT_EQ(noticeResult, QDialog::Rejected);
    EXPECT_EQ(logTitle, "Unable to download");
    EXPECT_EQ(logText,
              "The following items have not been configured:\n\nNo Local Messages configured\n");
}

}  // namespace
}  // namespace kalvo::editors
