#pragma once

#include <QWidget>

#include "model/project_place.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvo {
class TVyMessage;
class UserInteraction;
}  // namespace kalvo

namespace kalvo::editors {

class AddressFieldFactory;
class CParsedRichEdit;
class MessageLists;
class MessagePreview;
class ReadOnlyItemGroup;
class ReadWriteItemGroup;

// The right-hand pane of Message edit: the current message's number, its
// text with the data-item positions, the three data item groups and the
// display preview. Nothing reaches the message before the edit is accepted.
class MessageTextPane : public QWidget {
    Q_OBJECT
  public:
    MessageTextPane(MessageLists& lists, const AddressFieldFactory& fields, UserInteraction& ui,
                    QWidget* parent = nullptr);

    // Shows `message` (null: nothing current); the edit is no longer pending.
    void load(TVyMessage* message);
    TVyMessage* message() const { return message_; }
    bool isPending() const { return pending_; }

    // Runs every check of an edit in order; on the first refusal the user is
    // told, the focus goes to the field concerned and the message stays as
    // it was. True when there was nothing to accept or the edit is stored.
    bool acceptEdit();

    CParsedRichEdit& textField() { return *text_; }
    // Puts the focus on the text (any field that is no data item's) or on
    // the address field of a data item.
    void focusField(ProjectPlace::Field field);

  signals:
    void editPending();
    // Enter in the text field.
    void acceptRequested();
    // The message holds the accepted edit (its number may have changed).
    void accepted(TVyMessage* message);

  private:
    void markPending();
    void followDecimalPoint(bool on);
    void showPreview();
    bool readNumbers(int& number, int& minimum, int& maximum);
    bool checkNumber(int number);
    bool storeItems(TVyMessage& candidate);

    MessageLists& lists_;
    UserInteraction& ui_;
    TVyMessage* message_ = nullptr;
    bool pending_ = false;
    bool loading_ = false;

    QLineEdit* number_;
    CParsedRichEdit* text_;
    QLabel* length_;
    QPushButton* accept_;
    MessagePreview* preview_;
    ReadWriteItemGroup* item1_;
    ReadOnlyItemGroup* item2_;
    ReadOnlyItemGroup* item3_;
};

}  // namespace kalvo::editors
