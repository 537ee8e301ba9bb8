#pragma once

class QApplication;

namespace kalvo::test {

// The one QApplication of a widget-test program, made on first use (tests run
// under QT_QPA_PLATFORM=offscreen, set by ctest).
QApplication& guiApplication();

}  // namespace kalvo::test
