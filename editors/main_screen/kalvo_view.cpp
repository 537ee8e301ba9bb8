/*
 * Runs the main screen: it shows the project's PLC, ports and current panel, and starts the
 * dialogs and editors that change them. initialUpdate() must follow construction, because it sets
 * up the document and opens the way for later refreshes. Editor runs, panel changes, imports and
 * PLC changes go through changeProject(), which names the step and tells the host; the screen is
 * then brought up to date from the project. selectedPort_, selectedModel_ and lastClickedPort_
 * repeat what the port table or the panel says and must be set together with it. plcState_ holds
 * the PLC's position among the drivers and whether the project is still untouched.
 */
#include "editors/main_screen/kalvo_view.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "arrow_overlay.h"
#include "bitmap_dlg.h"
#include "common/help_topics.h"
#include "common/install_paths.h"
#include "common/user_interaction.h"
#include "editors/editor_factory.h"
#include "editors/main_screen/main_screen_host.h"
#include "editors/widgets/address_log_dialog.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/korvo_conv_dlg.h"
#include "main_screen_texts.h"
#include "model/model_change.h"
#include "model/model_texts.h"
#include "model/project.h"
#include "model/project_document.h"
#include "panel_bitmap.h"
#include "panel_button.h"
#include "plc_list_setup.h"
#include "plchost/driver_catalog.h"
#include "plchost/host_texts.h"
#include "plchost/plc_manager.h"
#include "plchost/plugin_library.h"
#include "port_area.h"
#include "port_static.h"
#include "tag_map_line.h"
#include "tagmap/tag_map_conversion.h"

namespace kalvo::editors {

using namespace main_screen_texts;

// Document, drivers, editors, host and ui are kept as references, so they must outlive the view.
// The project is not read yet; that waits for initialUpdate().
CKalvoView::CKalvoView(ProjectDocument& document, const DriverCatalog& drivers,
                       EditorFactory& editors, MainScreenHost& host, UserInteraction& ui,
                       QWidget* parent)
    : QWidget(parent),
      document_(document),
      drivers_(drivers),
      editors_(editors),
      host_(host),
      ui_(ui),
      logView_(std::make_unique<DialogConversionLogView>(ui, this)),
      conversionPrompt_(std::make_unique<DialogKorvoConversionPrompt>(ui, this)) {
    setObjectName("mainScreen");
    setHelpTopic(this, help::kMainScreen);
    buildControls();
    connectControls();
    // Filled before the first layout: the list's width sets step 2's, which
    // then stays the same for every project.
    fillPlcList();
}

// Defined here, where the included headers make the types behind logView_ and conversionPrompt_
// complete; std::unique_ptr needs that to delete them.
CKalvoView::~CKalvoView() = default;

// The order matters: the document is set up before it is shown, and ready_ is set only once both
// parts are on screen. The arrows come last, when it is settled which of their ends are visible.
void CKalvoView::initialUpdate(bool firstWindowOfDocument) {
    picture_->showHotSpot(PanelArea::Display, false);
    picture_->showHotSpot(PanelArea::FunctionKeys, false);
    picture_->showHotSpot(PanelArea::Keypad, false);
    annunciatorButton_->hide();

    if (firstWindowOfDocument) {
        // Only the document's first window may add the default panel or settle the PLC; further
        // windows just read what the project holds.
        setUpDocument();
    } else {
        // The first window may have changed anything already: a PLC change
        // here asks first.
        plcState_.nothingEdited = false;
        // If the stored PLC matches no driver, the position is left as it was.
        if (const auto position = storedPlcPosition(document_.project()->plc(), drivers_)) {
            plcState_.currentPosition = *position;
        }
    }
    showProjectPlc();
    showProject(true);
    ready_ = true;
    arrows_->setDrawing(true);
}

void CKalvoView::setUpDocument() {
    TVyProject& project = *document_.project();
    const bool newProject = document_.isNewProject();
    if (newProject && project.panels().empty()) {
        // The panel list and the port table each record the model, so a new project's first panel
        // is entered in both, on port 1.
        project.addPanel(panel_model::VyDuo);
        project.portTable().setSelectedPort(1);
        project.portTable().setModel(1, panel_model::VyDuo);
    }
    // Only a new project counts as untouched; one opened from a file does not.
    plcState_.nothingEdited = newProject;

    // The project file keeps only the file name; the screen knows the path.
    if (!document_.pathName().empty()) {
        // A path such as "/work/press.prj" leaves "press.prj". A document without a path keeps the
        // name it has.
        project.setFileName(QFileInfo(QString::fromStdString(document_.pathName()))
                                .fileName()
                                .toStdString());
    }
    if (const auto position = setUpProjectPlc(project, drivers_, newProject, ui_)) {
        plcState_.currentPosition = *position;
    }
}

void CKalvoView::refreshFromProject() {
    // A project read from a panel or replaced otherwise has been changed.
    plcState_.nothingEdited = false;
    showProjectAgain();
}

// Brings the screen in line with a project that changed elsewhere. The project and the PLC
// position are both looked up anew, since either may differ from what was shown before.
void CKalvoView::showProjectAgain() {
    if (!ready_) return;  // initialUpdate shows it the first time
    const TVyProject& project = *document_.project();
    if (const auto position = storedPlcPosition(project.plc(), drivers_)) {
        plcState_.currentPosition = *position;
    }
    showProjectPlc();
    showProject(false);
}

// The system kind, the selected port and its model, from the project.
void CKalvoView::showProject(bool opening) {
    // `opening` is true only for the first display. It decides whether a selected port without a
    // panel is replaced by port 1 or left alone.
    TVyProject& project = *document_.project();
    TVyPortTable& ports = project.portTable();
    if (project.isMultiPanel()) {
        // A stored selection of a port without a panel opens on port 1;
        // shown again (after Undo, or from another window), the empty port
        // the user was on stays.
        if (opening && !ports.holdsPanel(ports.selectedPort())) ports.setSelectedPort(1);
        selectedPort_ = ports.selectedPort();
        selectedModel_ = ports.model(selectedPort_);
    } else {
        ports.setSelectedPort(1);
        selectedPort_ = 1;
        // Without a multiplexer the model comes from the first panel itself, not from the port
        // table; 0 means there is none.
        selectedModel_ = project.panels().empty() ? 0 : project.panels().front()->model();
    }
    // Counts as clicked, so a click on the port already shown does nothing in selectPort().
    lastClickedPort_ = selectedPort_;
    portArea_->setVisible(project.isMultiPanel());
    multiplexerButton_->setVisible(project.isMultiPanel());
    refreshPorts();
    applyLayout(selectedModel_);
}

// A shown button whose editor is not available stays visible but disabled, with a tooltip giving
// the reason. An available editor clears the tooltip, so no old reason remains.
void CKalvoView::showEditorButton(QPushButton* button, EditorKind kind, bool shown) {
    button->setVisible(shown);
    const bool available = editors_.isAvailable(kind);
    button->setEnabled(shown && available);
    button->setToolTip(available ? QString() : QString(kEditorNotAvailable));
}

// Decides from the model alone which controls apply. VySP edits set points instead of messages and
// has neither the Buttons / LEDs nor the system addresses button, but shows a label. VyDuoP is the
// one model with the annunciator. Model 0 or a missing panel hides the lot, except for the
// database button.
void CKalvoView::applyLayout(PANEL_TYPE model) {
    const TVyPanel* panel = document_.project()->currentPanel();
    const bool hasPanel = model != 0 && panel;
    const bool setPoint = model == panel_model::VySP;
    const bool keypad = model == panel_model::VyDuoP;
    const EditorKind messagesKind = setPoint ? EditorKind::SetPoints : EditorKind::Messages;

    picture_->setModel(hasPanel ? model : 0);
    // Needs the check: `panel` is null on an empty port and would be dereferenced here.
    if (hasPanel) picture_->setContent(displayContentOf(*panel));
    modelField_->setText(hasPanel ? QString::fromStdString(panelModelName(model)) : QString());

    showEditorButton(messagesButton_, messagesKind, hasPanel);
    showEditorButton(buttonsLedsButton_, EditorKind::ButtonsLeds, hasPanel && !setPoint);
    showEditorButton(annunciatorButton_, EditorKind::Annunciator, hasPanel && keypad);
    showEditorButton(systemAddressesButton_, EditorKind::SystemAddresses, hasPanel && !setPoint);
    configurePanelLabel_->setVisible(hasPanel && setPoint);
    showEditorButton(databaseButton_, EditorKind::AddressDatabase, true);
    // Must follow showEditorButton(), which would otherwise enable the button again and replace
    // this tooltip. The button stays visible but disabled.
    if (!hasPanel) {
        databaseButton_->setEnabled(false);
        databaseButton_->setToolTip(kNoPanelOnPort);
    }

    // The hot spots on the picture follow the same conditions as the buttons above, so a new rule
    // for one belongs in the other as well.
    const struct {
        PanelArea area;
        EditorKind kind;
        bool shown;
    } spots[] = {{PanelArea::Display, messagesKind, hasPanel},
                 {PanelArea::FunctionKeys, EditorKind::ButtonsLeds, hasPanel && !setPoint},
                 {PanelArea::Keypad, EditorKind::Annunciator, hasPanel && keypad}};
    for (const auto& spot : spots) {
        CPanelButton* button = picture_->hotSpot(spot.area);
        const bool available = editors_.isAvailable(spot.kind);
        button->setEnabled(available);
        button->setToolTip(available ? QString() : QString(kEditorNotAvailable));
        picture_->showHotSpot(spot.area, spot.shown);
    }
    // The buttons the arrows start from may just have appeared or gone.
    arrows_->update();
}

void CKalvoView::refreshPorts() {
    portArea_->refresh(document_.project()->portTable());
}

// The way in for edits that form a named step. The host hears of a modification only when the
// document reports that the step changed something; callers use the same result to decide what to
// update.
bool CKalvoView::changeProject(const std::string& stepName, const std::function<bool()>& edit) {
    if (!document_.change(stepName, edit)) return false;
    host_.documentModified();
    return true;
}

// Runs one editor as one step. Without a current panel or an available editor nothing happens, so
// callers need not check first.
void CKalvoView::runEditor(EditorKind kind, std::optional<ProjectPlace> place) {
    if (!document_.project()->currentPanel()) return;
    if (!editors_.isAvailable(kind)) return;
    // The editor's owner keeps the focus, not a hot spot under the pointer.
    picture_->setFocus(Qt::OtherFocusReason);
    // Built before the step starts and still alive after it, because the editor may leave the next
    // place to open in it.
    EditorContext context{document_.project(), selectedPort_, ui_, this, std::move(place), {}};
    if (changeProject(editors_.title(kind).toStdString(),
                      [&] { return editors_.run(kind, context); })) {
        plcState_.nothingEdited = false;
    }
    // Done after a cancelled editor too; it takes the picture's content from the panel again.
    applyLayout(selectedModel_);
    // Opened only after the first editor's step has ended, so two editors form two steps and not
    // one inside the other. The two methods call each other until an editor names no further
    // place.
    if (context.openNext) openEditorAt(*context.openNext);
}

void CKalvoView::openEditorAt(const ProjectPlace& place) {
    // Comes first, because it updates selectedModel_, from which the editor is chosen below. In a
    // project with a single panel the place's port is ignored.
    if (document_.project()->isMultiPanel()) selectPort(place.port);
    if (!document_.project()->currentPanel()) return;
    runEditor(editorFor(place, selectedModel_), place);
}

void CKalvoView::selectPanelType() {
    const PANEL_TYPE current = selectedModel_;
    CBitmapDlg dialog(current, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const PANEL_TYPE chosen = dialog.selectedModel();
    // Choosing the model already shown is no change and makes no step.
    if (chosen == 0 || chosen == current) return;

    TVyProject& project = *document_.project();
    // Noted before the edit, which itself fills the port. It selects the step's name as well as
    // the way the model is set.
    const bool emptyPort = !project.currentPanel();
    const bool changed = changeProject(emptyPort ? kStepAddPanel : kStepPanelType, [&] {
        if (!emptyPort) return changeCurrentPanelModel(project, chosen, ui_);
        // An empty port of the multiplexer gets a fresh panel.
        project.putPanel(std::make_unique<TVyPanel>(&project, chosen));
        project.portTable().setModel(selectedPort_, chosen);
        return true;
    });
    // When the change did not go through, selectedModel_ still matches the panel, so nothing needs
    // to be shown again.
    if (!changed) return;
    selectedModel_ = chosen;
    applyLayout(chosen);
    refreshPorts();
}

void CKalvoView::deletePanel() {
    TVyProject& project = *document_.project();
    if (!project.currentPanel()) return;
    // The preset answer is No, so confirming without reading deletes nothing.
    const Message question{model_texts::kModelChangeQuestion, MessageIcon::Exclamation,
                           MessageButtons::YesNo, kDeleteCaption, MessageAnswer::No};
    if (ui_.show(question) != MessageAnswer::Yes) return;
    changeProject(kStepDeletePanel, [&] {
        // Port table and panel list both drop the panel within the one step, so they keep
        // agreeing.
        project.portTable().clear(selectedPort_);
        project.removeCurrentPanel();
        return true;
    });
    // 0 stands for an empty port. The port itself stays selected, so choosing a panel type next
    // puts a fresh panel there.
    selectedModel_ = 0;
    refreshPorts();
    applyLayout(0);
}

void CKalvoView::importConfiguration() {
    FileChoice choice;
    choice.mode = FileChoice::Mode::Open;
    choice.filter = model_texts::kExportFilter;
    const auto path = ui_.chooseFile(choice);
    if (!path) return;
    // An import that reports failure leaves the screen and plcState_ as they were.
    if (!changeProject(kStepImport, [&] { return document_.importConfiguration(*path); })) return;
    plcState_.nothingEdited = false;
    const TVyPanel* panel = document_.project()->currentPanel();
    // The imported panel may be of another model than the one shown, so the model is read back
    // before the layout is applied.
    selectedModel_ = panel ? panel->model() : 0;
    applyLayout(selectedModel_);
    refreshPorts();
}

// Runs outside changeProject(), so it makes no step and does not report the document as modified.
void CKalvoView::exportConfiguration() {
    document_.exportConfiguration();
}

// Selecting a port is not a named step. The port table is set first, because applyLayout() asks
// the project for its current panel; the members here then follow the table.
void CKalvoView::selectPort(int port) {
    if (port == lastClickedPort_) return;
    lastClickedPort_ = port;
    TVyPortTable& ports = document_.project()->portTable();
    ports.setSelectedPort(port);
    selectedPort_ = port;
    selectedModel_ = ports.model(port);
    applyLayout(selectedModel_);
    refreshPorts();
}

// The port is selected first, because the panel type dialog works on the selected one.
void CKalvoView::portPanelType(int port) {
    selectPort(port);
    selectPanelType();
}

void CKalvoView::portDeleteKey(int port) {
    // The key acts on the port that has the focus; port 1 keeps its panel.
    if (port == 1 || !document_.project()->portTable().holdsPanel(port)) return;
    // Needed before deletePanel(), which acts on the selected port and not on a port passed to it.
    selectPort(port);
    deletePanel();
}

void CKalvoView::openPortMenu(int port, const QPoint& where) {
    // The menu's actions work on the selected port, so it opens only there.
    if (port != selectedPort_) return;
    const bool holdsPanel = document_.project()->portTable().holdsPanel(port);
    QMenu menu(this);
    menu.setObjectName("portMenu");
    menu.addAction(kSelectPanel, this, &CKalvoView::selectPanelType);
    // Deleting and exporting need a panel. Selecting and importing are offered on an empty port as
    // well, as ways to fill it.
    menu.addAction(kDeletePanel, this, &CKalvoView::deletePanel)->setEnabled(holdsPanel);
    menu.addAction(kImportConfiguration, this, &CKalvoView::importConfiguration);
    menu.addAction(kExportConfiguration, this, &CKalvoView::exportConfiguration)
        ->setEnabled(holdsPanel);
    menu.exec(where);
}

void CKalvoView::fillPlcList() {
    plcList_->clear();
    for (const PlcListEntry& entry : sortedPlcList(drivers_)) {
        // The list is sorted, so its rows differ from the driver positions; each row carries its
        // position as data. The driver at position 7 may well stand in row 2.
        plcList_->addItem(QString::fromLatin1(entry.name), QVariant::fromValue(entry.position));
    }
    const bool any = plcList_->count() > 0;
    // Without any driver both controls are off, and the placeholder and tooltips say why.
    plcList_->setEnabled(any);
    communicationButton_->setEnabled(any);
    if (!any) {
        plcList_->setPlaceholderText(kNoPlcInstalled);
        plcList_->setToolTip(kNoPlcInstalled);
        communicationButton_->setToolTip(kNoPlcInstalled);
    }
}

void CKalvoView::showProjectPlc() {
    selectProjectPlc();
    // A project that left tag-name mode keeps its maps, but shows no map.
    const TVyProject& project = *document_.project();
    static_cast<TagMapLabel*>(tagMapLine_)
        ->show(project.tagNameMode() ? project.tagMapPath() : std::string());
}

void CKalvoView::selectProjectPlc() {
    // The value must have the same type as the one stored by fillPlcList(), or the lookup finds
    // nothing. A position that is not in the list gives -1, which leaves the list without a
    // selection.
    const int index = plcList_->findData(QVariant::fromValue(plcState_.currentPosition));
    plcList_->setCurrentIndex(index);
}

// The combo box already shows the new choice when this runs, but the project still has the old
// PLC. Only the result Changed makes the step count.
void CKalvoView::plcChosen(int index) {
    const auto position = plcList_->itemData(index).value<std::size_t>();
    TVyPlcChange change(drivers_.entries(), ui_, *tagMapLine_, *logView_);
    changeProject(kStepPlcChange, [&] {
        return change.select(document_, plcState_, position) == PlcChangeResult::Changed;
    });
    // Whatever stopped the change, the list shows the PLC the project has.
    selectProjectPlc();
}

void CKalvoView::communicationSettings() {
    TVyProjectPlc& plc = document_.project()->plc();
    TVyPlcManager2 manager(plc.path, ui_);
    // Checked before the step begins, so a plugin that cannot be loaded ends in an error message
    // and not in a project change.
    if (!manager.isLoaded()) {
        ui_.showError(host_texts::pluginNotLoaded(withoutPluginSuffix(plc.path),
                                                  InstallPaths::pluginSuffix()));
        return;
    }
    if (changeProject(kStepCommunication, [&] { return manager.settingsDialog(plc, true); })) {
        plcState_.nothingEdited = false;
    }
}

void CKalvoView::changeTagMap() {
    TVyProject& project = *document_.project();
    // A copy is needed: the path inside the project may be replaced during the conversion and
    // could not be compared afterwards.
    const std::string mapBefore = project.tagMapPath();
    TagMapConversion conversion(ui_, *conversionPrompt_, tagMapLine_);
    // A new map file or renamed tags are part of the project; closing it
    // without the save question would lose them.
    changeProject(kStepTagMap, [&] {
        const bool converted = conversion.changeMapFile(project);
        // The conversion runs before the path is compared. Going from no map to a map file counts
        // as a change even when no tag was converted; the same path without a conversion does not.
        return converted || project.tagMapPath() != mapBefore;
    });
    applyLayout(selectedModel_);
}

}  // namespace kalvo::editors
