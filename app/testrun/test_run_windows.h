#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QWidget;

namespace kalvo {
class UserInteraction;
}

namespace kalvo::app {

class CKalvoDoc;
class TestRunWindow;

// The open Test Run windows, one per project: Panel > Test Run opens one
// beside the main window, or brings the project's open one to the front.
class TestRunWindows : public QObject {
    Q_OBJECT
  public:
    explicit TestRunWindows(UserInteraction& ui, QObject* parent = nullptr);
    ~TestRunWindows() override;

    // The test run of `document`'s selected panel, shown and active. An open
    // one switches to the selected panel when another port was chosen since.
    TestRunWindow* open(CKalvoDoc& document, QWidget* mainWindow);
    // The open window of `document`, or null.
    TestRunWindow* windowOf(const CKalvoDoc& document) const;

  private:
    UserInteraction& ui_;
    std::vector<QPointer<TestRunWindow>> windows_;
};

}  // namespace kalvo::app
