/*
 * A report's name becomes a PDF path in the temporary folder, the report writer fills that file,
 * and only then is it copied to the optional outside folder, because the copy reads the finished
 * file.
 */
#include "report_test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "gui_application.h"
#include "model/project.h"

namespace kalvo::test {

ReportFiles::ReportFiles() {
    guiApplication();
}

std::string ReportFiles::path(const std::string& name) const {
    return folder_.filePath(QString::fromStdString(name + ".pdf")).toStdString();
}

std::string ReportFiles::writeReport(const TVyProject& project, const std::string& name,
                                     report::PdfReportOptions options) {
    if (options.report.documentTitle.isEmpty()) {
        options.report.documentTitle = QString::fromStdString(project.fileName());
    }
    std::string error;
    const std::string file = path(name);
    EXPECT_TRUE(report::writeReportPdf(project, options, file, error)) << error;
    keep(name);
    return file;
}

void ReportFiles::keep(const std::string& name) const {
    const QString screens = qEnvironmentVariable("KALVO_SCREENS_DIR");
    if (screens.isEmpty()) return;
    QDir().mkpath(screens);
    const QString target = QDir(screens).filePath(QString::fromStdString(name + ".pdf"));
    // QFile::copy refuses to overwrite, so a copy left by an earlier run has to go first or the
    // old report would stay.
    QFile::remove(target);
    QFile::copy(QString::fromStdString(path(name)), target);
}

}  // namespace kalvo::test
