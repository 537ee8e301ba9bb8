#pragma once

#include <QTemporaryDir>
#include <string>

#include "report/pdf_output.h"

namespace kalvo {
class TVyProject;
}

namespace kalvo::test {

// Writes reports into a temporary folder and, when KALVO_SCREENS_DIR is set,
// leaves a copy there to look at.
class ReportFiles {
  public:
    ReportFiles();

    // The report of `project` as `name`.pdf; fails the test on an error.
    std::string writeReport(const TVyProject& project, const std::string& name,
                            report::PdfReportOptions options = {});
    std::string path(const std::string& name) const;
    void keep(const std::string& name) const;

  private:
    QTemporaryDir folder_;
};

}  // namespace kalvo::test
