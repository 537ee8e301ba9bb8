#include "report/print_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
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

ReportOptions reportOptions(const TVyProject& project, const QPrinter& printer, bool allPanels) {
    return {QString::fromLatin1(project.fileName()), allPanels,
            printer.colorMode() == QPrinter::Color};
}

// The pages the printer's settings ask for: all, or the chosen range.
bool printReport(const TVyProject& project, QPrinter& printer, bool allPanels) {
    ReportBook book(project, printer, reportOptions(project, printer, allPanels));
    if (printer.printRange() == QPrinter::PageRange) {
        return book.print(printer.fromPage(), printer.toPage());
    }
    return book.print();
}

// The print dialog's own tab with the one choice a multi-panel project adds.
class PanelsTab : public QWidget {
  public:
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

void printProject(QWidget* parent, TVyProject& project, QPrinter& printer, UserInteraction& ui) {
    printer.setDocName(report_texts::kPrintJobName);
    QPrintDialog dialog(&printer, parent);
    PanelsTab* panels = nullptr;
    if (project.isMultiPanel()) {
        panels = new PanelsTab;
        dialog.setOptionTabs({panels});
    }
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    WaitCursor wait(ui);
    if (!printReport(project, printer, panels && panels->allPanels())) {
        ui.showError(report_texts::kPrintPageError);
    }
}

void previewProject(QWidget* parent, TVyProject& project, QPrinter& printer,
                    UserInteraction& ui) {
    printer.setDocName(report_texts::kPrintJobName);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(report_texts::kPreviewTitle);
    bool allPanels = false;
    bool failed = false;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         if (!printReport(project, *target, allPanels)) failed = true;
                     });
    if (project.isMultiPanel()) {
        if (auto* toolBar = preview.findChild<QToolBar*>()) {
            QAction* action = toolBar->addAction(report_texts::kAllPanels);
            action->setCheckable(true);
            action->setToolTip(report_texts::kAllPanelsTip);
            QObject::connect(action, &QAction::toggled, &preview, [&](bool on) {
                allPanels = on;
                for (auto* widget : preview.findChildren<QPrintPreviewWidget*>()) {
                    widget->updatePreview();
                }
            });
        }
    }
    preview.exec();
    if (failed) ui.showError(report_texts::kPrintPageError);
}

void pageSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

void printAddressListing(QWidget* parent, const TVyProject& project, const TVyPanel& panel,
                         UserInteraction& ui) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(report_texts::kPrintJobName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    WaitCursor wait(ui);
    AddressListingPrinter pagePrinter(printer);
    if (!pagePrinter.print(addressListing(project, panel))) ui.showError(pagePrinter.error());
}

}  // namespace kalvo::report
