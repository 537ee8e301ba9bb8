#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "model/panel_catalog.h"
#include "model/project_place.h"
#include "plchost/plc_change.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvo {
class DriverCatalog;
class ProjectDocument;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class ArrowOverlay;
class CPanelBitmap;
class DialogConversionLogView;
class DialogKorvoConversionPrompt;
class EditorFactory;
class MainScreenHost;
class PortArea;
class TagMapLine;
enum class EditorKind;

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

    // Run once after construction. The document's first window sets the
    // project up (a new project gets its first panel and the default PLC);
    // another window on it (Window > New Window) only shows it as it is.
    void initialUpdate(bool firstWindowOfDocument = true);
    // After the document's project was replaced (Read from Panel) or changed
    // outside the screen: show it again.
    void refreshFromProject();
    // Another window on the same project may have changed it: show it again,
    // keeping what this screen remembers (its nothing-edited flag).
    void showProjectAgain();
    // Import Configuration, also reachable from the port pop-up menu.
    void importConfiguration();

    // The commands behind the screen's controls, for the window's menus.
    void selectPanelType();
    void deletePanel();
    void exportConfiguration();
    // A click on a port label.
    void selectPort(int port);
    // Opens the editor that shows `place` (Find in Project), its port
    // selected first.
    void openEditorAt(const ProjectPlace& place);

    int selectedPort() const { return selectedPort_; }
    PANEL_TYPE selectedModel() const { return selectedModel_; }
    // True for a new project nothing has been changed in through the screen:
    // a change of PLC then asks no question.
    bool nothingEdited() const { return plcState_.nothingEdited; }

  private:
    void buildControls();
    QWidget* buildStepsColumn();
    QLayout* buildBottomRow();
    void connectControls();

    void setUpDocument();
    void fillPlcList();
    void showProjectPlc();
    void selectProjectPlc();
    void plcChosen(int index);
    void communicationSettings();
    void changeTagMap();

    // `opening`: the first time the screen shows the project.
    void showProject(bool opening);
    void applyLayout(PANEL_TYPE model);
    void showEditorButton(QPushButton* button, EditorKind kind, bool shown);
    void refreshPorts();
    void runEditor(EditorKind kind, std::optional<ProjectPlace> place = std::nullopt);
    // `edit` as one step of the document named `stepName`; true when it
    // changed the project (the host has been told).
    bool changeProject(const std::string& stepName, const std::function<bool()>& edit);
    void openPortMenu(int port, const QPoint& where);
    void portDeleteKey(int port);
    void portPanelType(int port);

    ProjectDocument& document_;
    const DriverCatalog& drivers_;
    EditorFactory& editors_;
    MainScreenHost& host_;
    UserInteraction& ui_;
    std::unique_ptr<DialogConversionLogView> logView_;
    std::unique_ptr<DialogKorvoConversionPrompt> conversionPrompt_;

    PlcListState plcState_;
    bool ready_ = false;
    int selectedPort_ = 1;
    int lastClickedPort_ = 1;
    PANEL_TYPE selectedModel_ = panel_model::VyDuo;

    QLineEdit* modelField_ = nullptr;
    QComboBox* plcList_ = nullptr;
    QPushButton* communicationButton_ = nullptr;
    TagMapLine* tagMapLine_ = nullptr;
    QPushButton* selectPanelButton_ = nullptr;
    QPushButton* messagesButton_ = nullptr;
    QPushButton* annunciatorButton_ = nullptr;
    QPushButton* buttonsLedsButton_ = nullptr;
    QPushButton* systemAddressesButton_ = nullptr;
    QLabel* configurePanelLabel_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QPushButton* databaseButton_ = nullptr;
    QPushButton* multiplexerButton_ = nullptr;
    QPushButton* writeButton_ = nullptr;
    QPushButton* readButton_ = nullptr;
    QPushButton* verifyButton_ = nullptr;
    CPanelBitmap* picture_ = nullptr;
    PortArea* portArea_ = nullptr;
    ArrowOverlay* arrows_ = nullptr;
};

// The size the main configuration screen asks for at its largest (the
// tallest panel picture, the multiplexer's ports shown): a window that
// offers it shows the screen whole, whichever project it holds.
QSize largestMainScreenSize(const DriverCatalog& drivers, EditorFactory& editors,
                            UserInteraction& ui);

}  // namespace kalvo::editors
