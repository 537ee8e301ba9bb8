#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "comm/link/trace_log.h"

namespace kalvo::test {

// A trace opened in a fresh folder for one test and closed after it.
class TraceFile {
  public:
    TraceFile() : path_(dir_.filePath("Write.txt").toStdString()) { TVyTrace::open(path_); }
    ~TraceFile() { TVyTrace::close(); }

    const std::string& path() const { return path_; }
    // Closes the trace and returns all it holds.
    std::string text() const {
        TVyTrace::close();
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

  private:
    QTemporaryDir dir_;
    std::string path_;
};

}  // namespace kalvo::test
