/*
 * Builds the welcome form and the MDI window that holds it. The form carries out nothing itself:
 * each button's click is passed on as one of the form's signals, which the owner connects to
 * through the frame's form(). The picture is painted on demand and gets its role for screen
 * readers from a factory that finds it by object name.
 */
#include "app/frame/welcome_window.h"

#include <QAccessibleWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/frame/brand_art.h"
#include "common/help_topics.h"

namespace kalvo::app {
namespace {

// The program's picture, scaled with the window.
class EmblemPicture : public QWidget {
  public:
    explicit EmblemPicture(QWidget* parent) : QWidget(parent) {
        // pictureAccessible() recognises the picture by this name; if only one of the two is
        // changed, the picture loses its graphic role.
        setObjectName(QStringLiteral("welcomePicture"));
        setAccessibleName(app_texts::kWelcomePicture);
        setMinimumSize(200, 125);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The preferred 320 x 200 and the minimum 200 x 125 have the same 8:5 shape.
    QSize sizeHint() const override { return {320, 200}; }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintPanelEmblem(painter, QRectF(rect()).adjusted(8, 8, -8, -8));
    }
};

// Screen readers take the drawn picture for what it is.
QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
    // Qt offers objects of many kinds to an installed factory. Returning null for the rest leaves
    // them to Qt's usual accessibility support.
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && object->objectName() == QLatin1String("welcomePicture")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

CWelcomView::CWelcomView(QWidget* parent) : QWidget(parent) {
    // The static initialiser runs once per process, however many welcome views are made.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)installed;
    // Length and data are passed together, so the topic needs no terminating zero.
    setProperty(help::kTopicProperty,
                QString::fromLatin1(help::kWelcome.data(), help::kWelcome.size()));
    setAutoFillBackground(true);

    auto* title = new QLabel(app_texts::kWelcomeTitle, this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setWordWrap(true);
    auto* subtitle = new QLabel(app_texts::kWelcomeSubtitle, this);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSizeF(subtitleFont.pointSizeF() * 1.2);
    subtitle->setFont(subtitleFont);
    auto* version = new QLabel(app_texts::kVersion, this);

    auto* heading = new QVBoxLayout;
    heading->addWidget(title);
    heading->addWidget(subtitle);
    heading->addWidget(version);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(10);
    // A braced list is evaluated from left to right, so the buttons are created in the order
    // shown. The Tab key follows creation order and therefore matches the layout.
    for (QPushButton* button :
         {addButton(app_texts::kWelcomeNew, &CWelcomView::newSystem),
          addButton(app_texts::kWelcomeExisting, &CWelcomView::existingSystem),
          addButton(app_texts::kWelcomeConnect, &CWelcomView::connectToPanel),
          addButton(app_texts::kWelcomeExit, &CWelcomView::exitProgram)}) {
        buttons->addWidget(button);
    }
    // Takes up the spare height below, so the buttons stay together at the top.
    buttons->addStretch(1);

    auto* body = new QGridLayout;
    body->addWidget(new EmblemPicture(this), 0, 0);
    body->addLayout(buttons, 0, 1);
    // Where the minimum sizes allow it, width is shared 3 to 2: of 1000 pixels the picture column
    // gets about 600 and the buttons about 400.
    body->setColumnStretch(0, 3);
    body->setColumnStretch(1, 2);
    body->setHorizontalSpacing(32);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->addLayout(heading);
    layout->addSpacing(24);
    layout->addLayout(body, 1);
}

// Creates a button whose click directly emits the given signal of this form; the click's checked
// argument is dropped, as the signal takes none. The caller still has to put the button into a
// layout.
QPushButton* CWelcomView::addButton(const char* text, void (CWelcomView::*signal)()) {
    auto* button = new QPushButton(text, this);
    button->setMinimumHeight(button->sizeHint().height() + 8);
    button->setMinimumWidth(220);
    connect(button, &QPushButton::clicked, this, signal);
    return button;
}

CWelcomeFrame::CWelcomeFrame(QWidget* parent)
    : QMdiSubWindow(parent), form_(new CWelcomView(this)) {
    // Closing deletes the frame and the form it owns, so a pointer obtained from form() must not
    // be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(programIcon());
    setWidget(form_);
    setWindowTitle(app_texts::kAppName);
}

}  // namespace kalvo::app
