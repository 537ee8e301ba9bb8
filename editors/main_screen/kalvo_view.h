#pragma once

#include <QWidget>

namespace kalvo {
class DriverCatalog;
class ProjectDocument;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class EditorFactory;
class MainScreenHost;

// The main configuration screen: the one view of a project document.
// (Public surface agreed between the desktop program and the screen; the
// screen's implementation fills in the rest.)
class CKalvoView : public QWidget {
    Q_OBJECT
  public:
    // `drivers` is the finished driver catalog (the caller has waited for
    // discovery). Nothing here owns the document, the host or the factory.
    CKalvoView(ProjectDocument& document, const DriverCatalog& drivers, EditorFactory& editors,
               MainScreenHost& host, UserInteraction& ui, QWidget* parent = nullptr);
    ~CKalvoView() override;

    // Run once after construction: a new project gets its first panel and the
    // default PLC; an opened one is shown as stored.
    void initialUpdate();
    // After the document's project was replaced (Read from Panel) or changed
    // outside the screen: show it again.
    void refreshFromProject();
    // Import Configuration, also reachable from the port pop-up menu.
    void importConfiguration();
};

}  // namespace kalvo::editors
