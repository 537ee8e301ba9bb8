// The desktop program's side of the interaction seam: what a message box
// and a file dialog look like, and a transfer worker waiting for the user's
// answer while the box is shown on the GUI thread.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>
#include <thread>

#include "app/interaction/gui_interaction.h"
#include "app/interaction/program_text.h"
#include "app_test_support.h"

namespace kalvo::test {
namespace {

using app::GuiInteraction;

// Checks how a Message and a FileChoice become real Qt dialogs, and how program text and old-style
// filter strings become QStrings and dialog filters. The dialog tests register a callback with
// whenModalShown before the call that opens the dialog, because that call returns after the dialog
// has closed. The callback copies what it sees into locals and closes the dialog, and the
// expectations then run on the copies. One test opens its box from a second thread while the GUI
// thread waits for the result.
class GuiInteractionTest : public AppTest {};

TEST_F(GuiInteractionTest, AWorkerWaitsForTheAnswerGivenOnTheGuiThread) {
    GuiInteraction gui;
    // Atomic because the worker sets it while the GUI thread polls it. The plain answer needs no
    // such care, since it is read after join().
    std::atomic<bool> answered = false;
    // Starts as Ok, which a Yes/No box cannot give, so the No checked below must have come from
    // show().
    MessageAnswer answer = MessageAnswer::Ok;
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesIsDefault = false;
    bool workerWaited = false;
    whenModalShown<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        icon = box.icon();
        yesIsDefault = box.defaultButton() == box.button(QMessageBox::Yes);
        // Must be read before the click: once a button is pressed the worker may return from
        // show() at any moment and set the flag.
        workerWaited = !answered;
        box.button(QMessageBox::No)->click();
    });
    std::thread worker([&] {
        answer = gui.show(Message{"Error Z008:  Invalid Device Type\nProceed?",
                                  MessageIcon::Question, MessageButtons::YesNo, {}, {}});
        answered = true;
    });
    // The box needs this thread's event loop, so a bare join() here would leave the worker waiting
    // for a box that cannot be shown or answered.
    ASSERT_TRUE(waitUntil([&] { return answered.load(); }));
    worker.join();
    EXPECT_TRUE(workerWaited);
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(text, "Error Z008:  Invalid Device Type\nProceed?");
    EXPECT_EQ(title, "Kalvo");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_TRUE(yesIsDefault);
}

TEST_F(GuiInteractionTest, BoxesTakeTheirTitleIconAndDefaultButton) {
    GuiInteraction gui;
    // The last two fields of each message are its title and default answer. Left empty, they give
    // the title "Kalvo" and the first button as default: Yes for YesNoCancel, Ok for OkCancel.
    const struct {
        Message message;
        QMessageBox::Icon icon;
        QString title;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButtons buttons;
    } cases[] = {
        {{"Error Z002", MessageIcon::Stop, MessageButtons::Ok, "Error", {}},
         QMessageBox::Critical, "Error", QMessageBox::Ok, QMessageBox::Ok},
        {{"Continue?", MessageIcon::Exclamation, MessageButtons::YesNo, "Warning",
          MessageAnswer::No},
         QMessageBox::Warning, "Warning", QMessageBox::No, QMessageBox::Yes | QMessageBox::No},
        {{"Save?", MessageIcon::Exclamation, MessageButtons::YesNoCancel, {}, {}},
         QMessageBox::Warning, "Kalvo", QMessageBox::Yes,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel},
        {{"Done", MessageIcon::Information, MessageButtons::OkCancel, {}, {}},
         QMessageBox::Information, "Kalvo", QMessageBox::Ok, QMessageBox::Ok | QMessageBox::Cancel},
    };
    for (const auto& entry : cases) {
        // Fresh locals for each row, so a callback that did not run shows up as NoIcon and an
        // empty title instead of passing on the previous row's values.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QMessageBox::StandardButtons buttons;
        bool defaultMatches = false;
        whenModalShown<QMessageBox>([&](QMessageBox& box) {
            icon = box.icon();
            title = box.windowTitle();
            buttons = box.standardButtons();
            defaultMatches = box.defaultButton() == box.button(entry.defaultButton);
            box.reject();  // closed without a button
        });
        const MessageAnswer answer = gui.show(entry.message);
        EXPECT_EQ(icon, entry.icon) << entry.message.text;
        EXPECT_EQ(title, entry.title) << entry.message.text;
        EXPECT_EQ(buttons, entry.buttons) << entry.message.text;
        EXPECT_TRUE(defaultMatches) << entry.message.text;
        // Closing the box answers as Escape would: the cautious answer.
        EXPECT_EQ(answer, defaultAnswer({{}, MessageIcon::None, entry.message.buttons, {}, {}}))
            << entry.message.text;
    }
}

// (Cancelled: what the dialog does with a typed name is the toolkit's.)
TEST_F(GuiInteractionTest, FileDialogsTakeTheClassicFilterAndDefaultExtension) {
    GuiInteraction gui;
    QStringList filters;
    QString suffix, title;
    // Starts as the opposite of what is expected, so AcceptSave below must have been read from the
    // dialog.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    whenModalShown<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        suffix = dialog.defaultSuffix();
        title = dialog.windowTitle();
        mode = dialog.acceptMode();
        dialog.reject();
    });
    FileChoice choice;
    choice.mode = FileChoice::Mode::Save;
    choice.title = "Create Project";
    // Labels and patterns alternate between bars, and a double bar ends the list. The first label
    // has no pattern in parentheses, so it becomes "*.kvx (*.kvx)"; "All Files (*.*)" already has
    // one and stays as it is.
    choice.filter = "*.kvx|*.kvx|All Files (*.*)|*.*||";
    choice.defaultExtension = "kvx";
    const auto path = gui.chooseFile(choice);
    EXPECT_EQ(filters, (QStringList{"*.kvx (*.kvx)", "All Files (*.*)"}));
    EXPECT_EQ(suffix, "kvx");
    EXPECT_EQ(title, "Create Project");
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_EQ(path, std::nullopt);
}

TEST(ProgramTextTest, UtfEightPathsAndLatinOneMarkerBytesBothReadRight) {
    // The byte FF cannot occur in UTF-8, so the whole text is read as Latin-1, one character for
    // each byte: six for "Motor " and three markers.
    EXPECT_EQ(app::programText("Motor \xFF\xFF\xFF"), QString::fromLatin1("Motor \xFF\xFF\xFF"));
    // C3 B6 is valid UTF-8, so the two bytes become the single character ö.
    EXPECT_EQ(app::programText("/home/j\xC3\xB6rg/plant.kvx"), QString::fromUtf8("/home/jörg/plant.kvx"));
    EXPECT_EQ(app::programText(""), QString());
}

TEST(ProgramTextTest, ClassicFiltersBecomeDialogFilters) {
    EXPECT_EQ(app::dialogFilters("Firmware Files (*.hex)|*.hex|All Files (*.*)|*.*||"),
              (QStringList{"Firmware Files (*.hex)", "All Files (*.*)"}));
    // A semicolon separates patterns in the old form and a space does in Qt's, so "*.txt;*.log"
    // turns into "(*.txt *.log)" after the label.
    EXPECT_EQ(app::dialogFilters("Text Files|*.txt;*.log||"),
              (QStringList{"Text Files (*.txt *.log)"}));
    // With no bar at all, the whole text is taken as one filter.
    EXPECT_EQ(app::dialogFilters("Maps (*.map)"), (QStringList{"Maps (*.map)"}));
    EXPECT_TRUE(app::dialogFilters("").isEmpty());
}

}  // namespace
}  // namespace kalvo::test
