// The main screen's controls and how they are laid out: the three numbered
// steps on the left, the panel picture (and the multiplexer of a
// multi-panel system) on the right, the commands along the bottom.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <QVBoxLayout>

#include "arrow_overlay.h"
#include "common/help_topics.h"
#include "editors/editor_factory.h"
#include "editors/main_screen/kalvo_view.h"
#include "editors/main_screen/main_screen_host.h"
#include "editors/widgets/help_button.h"
#include "editors/widgets/read_only_field.h"
#include "main_screen_texts.h"
#include "panel_bitmap.h"
#include "panel_button.h"
#include "port_area.h"
#include "port_static.h"
#include "step_marker.h"
#include "tag_map_line.h"

namespace kalvo::editors {
namespace {

using namespace main_screen_texts;

// The object name is a fixed handle for lookups and style sheets, independent of the visible text.
// Auto-default is switched off so that, inside a dialog, Enter does not press whichever button
// happens to have the focus.
QPushButton* makeButton(const char* text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

// One numbered step: its marker beside a column of controls, in a frame.
QFrame* stepFrame(const char* digit, QLayout* controls, QWidget* parent) {
    // The controls are created as children of the column, but adding their layout to this frame's
    // layout makes Qt reparent them to the frame. The caller may therefore fill `controls` first
    // and hand it over without a parent; the frame owns it from then on.
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(frame);
    auto* marker = new StepMarker(digit, frame);
    // Top-aligned without a stretch, which would make the frame grow.
    layout->addWidget(marker, 0, Qt::AlignTop);
    // The gap is a third of the marker's width, so it grows with the marker: a marker 30 pixels
    // wide leaves 10 pixels.
    layout->addSpacing(marker->sizeHint().width() / 3);
    layout->addLayout(controls, 1);
    return frame;
}

// Qt normally closes the gap a hidden widget leaves in its layout; the retain flag keeps the gap
// open. sizePolicy() returns a copy, so the changed policy has to be set back to take effect.
void keepPlaceWhenHidden(QWidget* control) {
    QSizePolicy policy = control->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    control->setSizePolicy(policy);
}

}  // namespace

// Builds the screen from top to bottom and fills in the control pointers on the way. It has to run
// before connectControls(), which dereferences them. The arrows come last because each one joins a
// button from buildStepsColumn() to a hot spot of the picture, so both must exist by then.
void CKalvoView::buildControls() {
    auto* title = new QLabel(kTitle, this);
    title->setObjectName("screenTitle");
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // Scaled from the inherited font, so the title follows the user's font size: 10 points become
    // 13.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    title->setFont(titleFont);

    // Created in the order Tab visits them: the steps, the picture's hot
    // spots, the ports, the commands.
    QWidget* steps = buildStepsColumn();
    picture_ = new CPanelBitmap(this);
    portArea_ = new PortArea(this);
    auto* pictureColumn = new QVBoxLayout;
    // Only the picture has a stretch factor, so spare height goes to it and the port area below
    // keeps the height it asks for.
    pictureColumn->addWidget(picture_, 1);
    pictureColumn->addWidget(portArea_);

    auto* body = new QHBoxLayout;
    body->addWidget(steps);
    // Measured in characters so that the gap follows the font: with an average width of 6 pixels
    // it is 48 pixels wide.
    body->addSpacing(fontMetrics().averageCharWidth() * 8);
    body->addLayout(pictureColumn, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body, 1);
    layout->addSpacing(fontMetrics().lineSpacing() / 2);
    layout->addLayout(buildBottomRow());

    arrows_ = new ArrowOverlay(this);
    // These pairs match the ones in connectControls(): a button and the hot spot its arrow points
    // to open the same editor. Change both places together.
    arrows_->addArrow(messagesButton_, picture_->hotSpot(PanelArea::Display),
                      ArrowOverlay::Entry::FromLeft);
    arrows_->addArrow(buttonsLedsButton_, picture_->hotSpot(PanelArea::FunctionKeys),
                      ArrowOverlay::Entry::FromLeft);
    // Under the panel and up to the annunciator lamps (the keypad's hot
    // spot takes them in).
    const auto onScreen = [this](const QRectF& part) {
        // The picture's layout is in the picture's own coordinates, while the arrows are drawn in
        // the screen's. With the picture at (300, 40), a part at (10, 20) lands at (310, 60).
        return part.translated(picture_->mapTo(this, QPoint(0, 0)));
    };
    // The last two arguments are functions rather than rectangles because the picture has no final
    // place or size yet; the values are worked out when they are called. They capture `onScreen`
    // by copy, since the local is gone once this method returns.
    arrows_->addArrow(
        annunciatorButton_, picture_->hotSpot(PanelArea::Keypad), ArrowOverlay::Entry::FromBelow,
        [this, onScreen] { return onScreen(picture_->currentLayout().body); },
        [this, onScreen] { return onScreen(picture_->currentLayout().lamps); });
}

// Creates the three step frames and sets the button pointers that buildControls() then needs for
// the arrows. Each step's controls go into a layout without a parent, which stepFrame() takes
// over.
QWidget* CKalvoView::buildStepsColumn() {
    auto* column = new QWidget(this);
    auto* steps = new QVBoxLayout(column);
    steps->setContentsMargins(0, 0, 0, 0);

    selectPanelButton_ = makeButton(kSelectPanelType, "selectPanelTypeButton", column);
    modelField_ = makeReadOnlyField(QString(), column);
    modelField_->setObjectName("modelField");
    modelField_->setAccessibleName(kModelFieldName);
    auto* step1 = new QVBoxLayout;
    step1->addWidget(selectPanelButton_);
    step1->addWidget(modelField_);
    steps->addWidget(stepFrame(kStep1, step1, column));

    auto* plcLabel = new QLabel(kSelectPlc, column);
    plcList_ = new QComboBox(column);
    plcList_->setObjectName("plcList");
    // The list is filled after it is built, so its width has to follow its entries rather than be
    // fixed here.
    plcList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A label's access key works only through a buddy: Alt+L on this label moves the focus to the
    // list.
    plcLabel->setBuddy(plcList_);
    // The drop-down is a widget of its own, so a screen reader needs a separate name for it.
    plcList_->view()->setAccessibleName(kPlcListPopupName);
    communicationButton_ = makeButton(kCommunicationSettings, "communicationButton", column);
    tagMapLine_ = new TagMapLine(column);
    auto* step2 = new QVBoxLayout;
    step2->addWidget(plcLabel);
    step2->addWidget(plcList_);
    step2->addWidget(communicationButton_);
    step2->addWidget(tagMapLine_);
    steps->addWidget(stepFrame(kStep2, step2, column));

    // Each control of step 3 has its own place, kept while the model hides
    // it: nothing moves when the model or the port changes. "Configure
    // Panel" of the set-point model stands in the place of the system
    // address button; the annunciator, VyDuoP's alone, comes last.
    messagesButton_ = makeButton(kMessages, "messagesButton", column);
    buttonsLedsButton_ = makeButton(kButtonsLeds, "buttonsLedsButton", column);
    systemAddressesButton_ = makeButton(kSystemAddresses, "systemAddressesButton", column);
    configurePanelLabel_ = new QLabel(kConfigurePanel, column);
    configurePanelLabel_->setObjectName("configurePanelLabel");
    annunciatorButton_ = makeButton(kAnnunciator, "annunciatorButton", column);
    // A grid is used because one cell can hold two widgets, as row 2 does. At most one of those
    // two may be visible at a time, or they are drawn over each other.
    auto* step3 = new QGridLayout;
    step3->addWidget(messagesButton_, 0, 0);
    step3->addWidget(buttonsLedsButton_, 1, 0);
    step3->addWidget(systemAddressesButton_, 2, 0);
    step3->addWidget(configurePanelLabel_, 2, 0);
    step3->addWidget(annunciatorButton_, 3, 0);
    // The element type is spelled out because buttons, a label and the tag map line have no common
    // type to deduce. The tag map line belongs to step 2 but needs the same treatment.
    for (QWidget* control : std::initializer_list<QWidget*>{
             messagesButton_, buttonsLedsButton_, systemAddressesButton_, configurePanelLabel_,
             annunciatorButton_, tagMapLine_}) {
        keepPlaceWhenHidden(control);
    }
    steps->addWidget(stepFrame(kStep3, step3, column));
    // Takes up the spare height below step 3, so the three frames are not pulled apart on a tall
    // window.
    steps->addStretch(1);
    // Maximum stops the column from growing beyond its size hint, which leaves extra width to the
    // picture.
    column->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return column;
}

// Returns a layout without a parent; buildControls() adds it to the screen's layout, which then
// owns it. The buttons are created in the order they stand in, so Tab runs from left to right.
QLayout* CKalvoView::buildBottomRow() {
    exitButton_ = makeButton(kExit, "exitButton", this);
    databaseButton_ = makeButton(kAddressDatabase, "addressDatabaseButton", this);
    multiplexerButton_ = makeButton(kMultiplexer, "multiplexerButton", this);
    multiplexerButton_->setEnabled(false);
    // Qt shows tooltips on disabled buttons too, so the reason can still be read by hovering.
    multiplexerButton_->setToolTip(kMultiplexerNotAvailable);
    writeButton_ = makeButton(kWriteToPanel, "writeButton", this);
    readButton_ = makeButton(kReadFromPanel, "readButton", this);
    verifyButton_ = makeButton(kVerify, "verifyButton", this);
    auto* help = makeHelpButton(kHelp, help::kMainScreen, this);
    help->setObjectName("helpButton");

    auto* row = new QHBoxLayout;
    for (QPushButton* button : {exitButton_, databaseButton_, multiplexerButton_, writeButton_,
                                readButton_, verifyButton_, help}) {
        // Two-line labels: every button as tall as the tallest.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        // Room for two lines of text plus 12 pixels: a line spacing of 16 gives at least 44.
        button->setMinimumHeight(fontMetrics().lineSpacing() * 2 + 12);
        row->addWidget(button);
        // The extra gaps split the row into four groups: exit, then database and multiplexer, then
        // the three panel transfers, then help.
        if (button == exitButton_ || button == multiplexerButton_ || button == verifyButton_) {
            row->addSpacing(fontMetrics().averageCharWidth() * 3);
        }
    }
    return row;
}

// Call it once, after buildControls(); a second call would connect everything twice and run each
// command twice per click.
void CKalvoView::connectControls() {
    connect(selectPanelButton_, &QPushButton::clicked, this, &CKalvoView::selectPanelType);
    // `activated` fires only when the user picks an entry, so filling the list or setting its
    // index from code does not call plcChosen(). It also fires when the current entry is picked
    // again.
    connect(plcList_, &QComboBox::activated, this, &CKalvoView::plcChosen);
    connect(communicationButton_, &QPushButton::clicked, this, &CKalvoView::communicationSettings);
    connect(tagMapLine_, &TagMapLine::changeRequested, this, &CKalvoView::changeTagMap);

    // The model is read at the moment of the click, not when connecting, so one connection serves
    // every model: VySP opens the set points, the others the messages.
    const auto messages = [this] {
        runEditor(selectedModel_ == panel_model::VySP ? EditorKind::SetPoints
                                                      : EditorKind::Messages);
    };
    connect(messagesButton_, &QPushButton::clicked, this, messages);
    connect(picture_->hotSpot(PanelArea::Display), &CPanelButton::clicked, this, messages);
    const auto annunciator = [this] { runEditor(EditorKind::Annunciator); };
    connect(annunciatorButton_, &QPushButton::clicked, this, annunciator);
    connect(picture_->hotSpot(PanelArea::Keypad), &CPanelButton::clicked, this, annunciator);
    const auto buttonsLeds = [this] { runEditor(EditorKind::ButtonsLeds); };
    connect(buttonsLedsButton_, &QPushButton::clicked, this, buttonsLeds);
    connect(picture_->hotSpot(PanelArea::FunctionKeys), &CPanelButton::clicked, this, buttonsLeds);
    connect(systemAddressesButton_, &QPushButton::clicked, this,
            [this] { runEditor(EditorKind::SystemAddresses); });
    connect(databaseButton_, &QPushButton::clicked, this,
            [this] { runEditor(EditorKind::AddressDatabase); });

    // MainScreenHost is not a QObject and has no slots, so lambdas forward the clicks. They use
    // the reference held by the screen, so the host has to outlive it.
    connect(exitButton_, &QPushButton::clicked, this, [this] { host_.closeProject(); });
    connect(writeButton_, &QPushButton::clicked, this, [this] { host_.writeToPanel(); });
    connect(readButton_, &QPushButton::clicked, this, [this] { host_.readFromPanel(); });
    connect(verifyButton_, &QPushButton::clicked, this, [this] { host_.verifyPanel(); });

    // Ports count from 1 up to and including kMaxPanels. One set of slots serves them all, because
    // each slot is given the port number as its argument.
    for (int number = 1; number <= kMaxPanels; ++number) {
        CPortStatic* port = portArea_->port(number);
        connect(port, &CPortStatic::selectRequested, this, &CKalvoView::selectPort);
        connect(port, &CPortStatic::panelTypeRequested, this, &CKalvoView::portPanelType);
        connect(port, &CPortStatic::menuRequested, this, &CKalvoView::openPortMenu);
        connect(port, &CPortStatic::deleteRequested, this, &CKalvoView::portDeleteKey);
    }
}

}  // namespace kalvo::editors
