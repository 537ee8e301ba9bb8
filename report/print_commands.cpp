/*
 * Runs the modal dialogs for printing, previewing and page setup, and sends the accepted result to
 * a printer. Printing and preview share printReport, which builds a fresh ReportBook for each run,
 * so changed printer settings take effect the next time. The dialogs write their choices into the
 * QPrinter they are given, and printReport reads colour mode and page range back from it. Failures
 * come back as false and are shown through `ui`.
 */
#include "report/print_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/user_interaction.h"
#include "model/project.h"
#include "report/address_listing.h"
#include "report/address_listing_printer.h"
#include "report/report_book.h"
#include "report/report_texts.h"

namespace kalvo::report {
namespace {

// Falls back to the project's own file name when the caller passes no title. The bytes are read as
// Latin-1.
QString titleOf(const TVyProject& project, const std::string& documentTitle) {
    return QString::fromLatin1(documentTitle.empty() ? project.fileName() : documentTitle);
}

// The pages the printer's settings ask for: all, or the chosen range.
bool printReport(const TVyProject& project, const QString& title, QPrinter& printer,
                 bool allPanels) {
    // The book lays out its pages for this device and is discarded after the run. Page numbers in
    // a range count through the whole job, across panels.
    ReportBook book(project, printer, {title, allPanels, printer.colorMode() == QPrinter::Color});
    if (printer.printRange() == QPrinter::PageRange) {
        return book.print(printer.fromPage(), printer.toPage());
    }
    return book.print();
}

// The print dialog's own tab with the one choice a multi-panel project adds.
class PanelsTab : public QWidget {
  public:
    // The print dialog labels the tab with the widget's window title.
    PanelsTab() {
        setWindowTitle(report_texts::kPanelsTab);
        auto* layout = new QVBoxLayout(this);
        allPanels_ = new QCheckBox(report_texts::kAllPanels, this);
        allPanels_->setToolTip(report_texts::kAllPanelsTip);
        layout->addWidget(allPanels_);
        layout->addStretch();
    }
    bool allPanels() const { return allPanels_->isChecked(); }

  private:
    QCheckBox* allPanels_;
};

}  // namespace

void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                  const std::string& documentTitle) {
    printer.setDocName(report_texts::kPrintJobName);
    QPrintDialog dialog(&printer, parent);
    PanelsTab* panels = nullptr;
    if (project.isMultiPanel()) {
        // Created without a parent because setOptionTabs() hands ownership to the dialog. The
        // dialog lives until this function returns, so `panels` can still be read after exec().
        panels = new PanelsTab;
        dialog.setOptionTabs({panels});
    }
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    WaitCursor wait(ui);
    if (!printReport(project, titleOf(project, documentTitle), printer,
                     panels && panels->allPanels())) {
        ui.showError(report_texts::kPrintPageError);
    }
}

void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui,
                    const std::string& documentTitle) {
    printer.setDocName(report_texts::kPrintJobName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(report_texts::kPreviewTitle);
    // Big enough to read a page and show the whole tool bar.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        // Four fifths of the free desktop in each direction: 1920 by 1040 gives 1536 by 832.
        // Without a screen the dialog keeps its default size.
        preview.resize(screen->availableGeometry().size() * 0.8);
    }
    const QString title = titleOf(project, documentTitle);
    bool allPanels = false;
    bool failed = false;
    // The signal comes for the first showing and again for each refresh, so the lambda reads
    // `allPanels` anew every time. It captures locals by reference, which works because exec()
    // below blocks until the preview closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         if (!printReport(project, title, *target, allPanels)) failed = true;
                     });
    if (project.isMultiPanel()) {
        // The dialog has no accessor for its tool bar, so it is looked up among the children. If
        // none is found, the choice is not offered and the preview stays with the first panel.
        if (auto* toolBar = preview.findChild<QToolBar*>()) {
            QAction* action = toolBar->addAction(report_texts::kAllPanels);
            action->setCheckable(true);
            action->setToolTip(report_texts::kAllPanelsTip);
            QObject::connect(action, &QAction::toggled, &preview, [&](bool on) {
                // Must be set before updatePreview(), which requests the repaint that reads it.
                allPanels = on;
                for (auto* widget : preview.findChildren<QPrintPreviewWidget*>()) {
                    widget->updatePreview();
                }
            });
        }
    }
    preview.exec();
    // Shown once after closing, since one preview may paint many times. A later successful paint
    // does not clear the flag.
    if (failed) ui.showError(report_texts::kPrintPageError);
}

void pageSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

// Uses a printer of its own, so choices made here do not reach the printer the other commands
// share.
void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         UserInteraction& ui) {
    QPrinter printer(QPrinter::HighResolution);
    printAddressListing(parent, project, panel, printer, ui);
}

void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         QPrinter& printer, UserInteraction& ui) {
    printer.setDocName(report_texts::kPrintJobName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    WaitCursor wait(ui);
    AddressListingPrinter pagePrinter(printer);
    // The listing is built only after the dialog is accepted, so cancelling costs nothing.
    if (!pagePrinter.print(addressListing(project, panel))) ui.showError(pagePrinter.error());
}

}  // namespace kalvo::report
