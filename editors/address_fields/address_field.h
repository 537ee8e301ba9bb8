#pragma once

// The address fields of every editor, in one of two forms.
//
// How an editor uses them
// -----------------------
// 1. Make one AddressFieldFactory for the project the dialog edits (the
//    dialog's working copy, if it has one):
//        AddressFieldFactory fields(project);
//    It picks the form from the project's tag-name mode: a text field where
//    the address is typed (address form), or a drop-down list of tag names
//    bound to the tag map of the project's current panel (tag-name form).
//    The project (and so its tag maps) must outlive the fields.
// 2. Create each field with its Qt parent and put widget() into a layout.
//    Make widget() the buddy of the field's label, so the field takes the
//    label's name; where several fields share a label text, also give each
//    widget() an accessible name that includes its group:
//        AddressField* line1 = fields.create(this);
//        label->setBuddy(line1->widget());
//    The widget belongs to its Qt parent; the AddressField lives as long.
// 3. Show what a record holds: line1->showRecord(panel.lineRegisters()[0]).
// 4. Store with storeAddress() (address_store.h) on OK or Accept: it checks
//    the address through the project's plug-in (with the driver host's own
//    checks and messages) and on success writes the normalised text (the
//    map's text, unchanged, in tag-name form), the tag name, the value kind
//    and the descriptor into the record. On failure the record is unchanged
//    and the user has seen why: call field->focus() and stay open.
// 5. onEdited() reports every change the user makes (typing or picking), for
//    editors that track a pending edit or draw a preview.
//
// Never branch on the form in an editor's logic: everything that behaves
// differently is here. (A label whose text differs by form may ask the
// factory's tagNameForm().)

#include <functional>
#include <string>

class QWidget;

namespace kalvo {
class TVyTag;
}

namespace kalvo::editors {

class AddressField {
  public:
    virtual ~AddressField() = default;

    // The control itself: the label's buddy, what the layout holds.
    virtual QWidget* widget() = 0;

    // Shows the record's address (address form) or selects its tag name
    // (tag-name form; no selection when the name is not in the list).
    virtual void showRecord(const TVyTag& record) = 0;

    // "tag name<TAB>address text": the tag name is empty in the address form;
    // a lone tab in the tag-name form when nothing or the blank entry is
    // selected.
    virtual std::string fieldText() const = 0;

    // Puts the keyboard focus on the field (the address form selects its
    // whole text, ready to be typed over).
    virtual void focus() = 0;

    // True when a valid address is stored exactly as the field gives it
    // rather than in the plug-in's normal form: tag-name records must keep
    // the map's text, which the tag-map check compares.
    virtual bool keepsText() const = 0;

    // Called after each change the user makes (not after showRecord).
    virtual void onEdited(std::function<void()> handler) = 0;
};

}  // namespace kalvo::editors
