// The print commands of the windows, driven as a user would: the print
// dialog with its "All panels" choice, the preview paging through the
// largest project, the address listing's Print button.
#include "report/print_commands.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "common/scripted_interaction.h"
#include "gui_application.h"
#include "maximal_project.h"
#include "modal_dialog.h"
#include "model/project.h"
#include "pdf_probe.h"
#include "report_projects.h"
#include "screen_grab.h"

namespace kalvo::test {
namespace {

// Gtest builds a new fixture for each test, so the folder and the scripted interaction start
// fresh. A test has to read its PDF before it returns, because the temporary folder is removed
// with the fixture.
class PrintCommands : public ::testing::Test {
  protected:
    // QPrinter and the dialogs need an application object, so it is set up before a test body
    // creates its first printer.
    PrintCommands() { guiApplication(); }

    // A printer that writes `name`.pdf, as the print dialog's file printer does.
    void printToFile(QPrinter& printer, const QString& name) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder_.filePath(name + ".pdf"));
    }
    std::string file(const QString& name) const {
        return folder_.filePath(name + ".pdf").toStdString();
    }

    QTemporaryDir folder_;
    ScriptedInteraction ui_;
};

TEST_F(PrintCommands, PrintOffersAllPanelsForAMultiPanelProject) {
    const auto project = multiPanelProject({{1, panel_model::VyDuo}, {2, panel_model::VyQuad}});
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, "all");
    bool offered = false;
    // The handler is registered before the print call because the dialog opens inside that call.
    // It may capture locals by reference, as they outlive the call.
    whenModalShown<QDialog>([&](QDialog& dialog) {
        for (auto* box : dialog.findChildren<QCheckBox*>()) {
            // The label is compared in full: a reworded one leaves the box unticked and `offered`
            // false.
            if (box->text() != "All panels") continue;
            offered = true;
            box->setChecked(true);
        }
        grabScreen(&dialog, "print-dialog");
        dialog.accept();
    });
    report::printProject(nullptr, *project, printer, ui_, "plant.kvx");
    EXPECT_TRUE(offered);
    // Each of the two panels takes a header page and one table page, so 2 * 2 = 4. A report of one
    // panel would have 2.
    EXPECT_EQ(PdfProbe(file("all")).pageCount(), 4);
    EXPECT_TRUE(ui_.texts().empty());
}

TEST_F(PrintCommands, PrintOfASinglePanelProjectPrintsItsReport) {
    const auto project = documentedProject(panel_model::VyDuo);
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, "single");
    bool offered = false;
    whenModalShown<QDialog>([&](QDialog& dialog) {
        for (auto* box : dialog.findChildren<QCheckBox*>()) offered |= box->text() == "All panels";
        dialog.accept();
    });
    report::printProject(nullptr, *project, printer, ui_, "line-3.kvx");
    EXPECT_FALSE(offered);
    const PdfProbe pdf(file("single"));
    EXPECT_EQ(pdf.pageCount(), 2);
    // The builder names the project itself plant.kvx, so finding line-3.kvx shows that the printed
    // name is the one passed to printProject.
    EXPECT_NE(pdf.layoutText(1).find("line-3.kvx"), std::string::npos);
}

TEST_F(PrintCommands, CancellingThePrintDialogPrintsNothing) {
    const auto project = documentedProject(panel_model::VyDuo);
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, "cancelled");
    whenModalShown<QDialog>([](QDialog& dialog) { dialog.reject(); });
    report::printProject(nullptr, *project, printer, ui_);
    // The printer already has its file name, so a print job that had begun would leave
    // cancelled.pdf in the folder.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file("cancelled"))));
}

TEST_F(PrintCommands, PreviewPagesThroughTheLargestProject) {
    TVyProject project;
    bench::fillMaximalProject(project, kPlcName, "Orvane", 1, 9);
    QPrinter printer(QPrinter::HighResolution);
    // Both counts start at 0, so a preview that never opened fails the check for more than 5
    // pages. The second check alone would accept it, since 0 == 5 * 0.
    int firstPanelPages = 0;
    int allPanelsPages = 0;
    whenModalShown<QDialog>([&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        firstPanelPages = preview->pageCount();
        for (int page = 1; page <= preview->pageCount(); ++page) {
            preview->setCurrentPage(page);
            EXPECT_EQ(preview->currentPage(), page);
        }
        grabScreen(&dialog, "print-preview-last-page");
        QAction* allPanels = nullptr;
        for (auto* action : dialog.findChild<QToolBar*>()->actions()) {
            if (action->text() == "All panels") allPanels = action;
        }
        ASSERT_NE(allPanels, nullptr);
        allPanels->trigger();
        // The count is read straight after the trigger, so the action has to lay the preview out
        // again before it returns.
        allPanelsPages = preview->pageCount();
        preview->setCurrentPage(allPanelsPages);
        EXPECT_EQ(preview->currentPage(), allPanelsPages);
        dialog.reject();
    });
    report::previewProject(nullptr, project, printer, ui_, "maximal.kvx");
    EXPECT_GT(firstPanelPages, 5);
    // This holds when the project has five panels that each fill as many pages as the first: 7
    // pages for one panel would mean 35 for all.
    EXPECT_EQ(allPanelsPages, 5 * firstPanelPages);
    EXPECT_TRUE(ui_.texts().empty());
}

TEST_F(PrintCommands, PrintSetupTurnsThePagesOfTheNextPrint) {
    const auto project = documentedProject(panel_model::VyDuo);
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, "landscape");
    bool turned = false;
    whenModalShown<QDialog>([&](QDialog& setup) {
        // The button is found by its object name, not its label. If there is none, `turned` stays
        // false and the test stops after the setup dialog.
        if (auto* landscape = setup.findChild<QRadioButton*>("landscape")) {
            landscape->click();
            turned = true;
        }
        grabScreen(&setup, "print-setup");
        setup.accept();
    });
    report::pageSetup(nullptr, printer);
    ASSERT_TRUE(turned) << "the page setup offers landscape";
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // The print dialog needs a handler of its own. The same printer object goes through both
    // dialogs, which is how the orientation reaches the printed page.
    whenModalShown<QDialog>([](QDialog& dialog) { dialog.accept(); });
    report::printProject(nullptr, *project, printer, ui_, "plant.kvx");
    const auto page = PdfProbe(file("landscape")).words(1);
    EXPECT_GT(page.width, page.height);
}

TEST_F(PrintCommands, TheAddressListingPrintsFromItsPrintDialog) {
    // VyDuoP is the one model that setPanelAddresses gives a local password, so it is the one that
    // has something to mask.
    const auto project = documentedProject(panel_model::VyDuoP);
    QPrinter printer(QPrinter::HighResolution);
    printToFile(printer, "listing");
    whenModalShown<QDialog>([](QDialog& dialog) { dialog.accept(); });
    report::printAddressListing(nullptr, *project, *project->panels().front(), printer, ui_);
    const std::string text = PdfProbe(file("listing")).layoutText();
    EXPECT_NE(text.find("Local Password :"), std::string::npos);
    EXPECT_NE(text.find("*****"), std::string::npos);
    // layoutText was called without a page, so the plain password must be absent from the whole
    // listing, not just from the line with the asterisks.
    EXPECT_EQ(text.find("4711"), std::string::npos);
    EXPECT_TRUE(ui_.texts().empty());
}

}  // namespace
}  // namespace kalvo::test
