#pragma once

#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace kalvo::app {

class CChildFrame;
struct AppServices;

// File > "Export Messages...", "Import Messages..." (the selected panel's
// messages as a spreadsheet) and "Compare with File..." for the active
// project window. The actions are enabled while a project window is active.
class InterchangeMenu : public QObject {
    Q_OBJECT
  public:
    InterchangeMenu(AppServices& services, std::function<CChildFrame*()> activeProject,
                    QWidget* parent);

    // Adds the three actions to `menu`; they follow its opening.
    void addTo(QMenu* menu);

    QAction* exportAction() const { return export_; }
    QAction* importAction() const { return import_; }
    QAction* compareAction() const { return compare_; }

    // Enabled while a project window is active (export and import: while it
    // shows a panel).
    void updateEnabled();

    void exportMessages(CChildFrame& child);
    void importMessages(CChildFrame& child);
    void compareWithFile(CChildFrame& child);

  private:
    AppServices& services_;
    std::function<CChildFrame*()> activeProject_;
    QWidget* parent_;
    QAction* export_;
    QAction* import_;
    QAction* compare_;
};

}  // namespace kalvo::app
