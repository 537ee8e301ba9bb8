#include "editors/address_fields/tag_name_list.h"

#include <QAbstractItemView>

#include "model/vy_tag.h"

namespace kalvo::editors {

TagNameList::TagNameList(const TVyTagMap& tagMap, QWidget* parent)
    : QComboBox(parent), model_(tagMap) {
    setEditable(false);
    for (const std::string& name : model_.entries()) addItem(QString::fromLatin1(name.c_str()));
    // Tag names can be long; the list opens wide enough to read them while
    // the closed field keeps the dialog's proportions.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(16);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    setCurrentIndex(-1);
}

void TagNameList::showRecord(const TVyTag& record) {
    model_.selectName(record.tagName());
    setCurrentIndex(model_.selectedIndex());
}

std::string TagNameList::fieldText() const {
    syncModel();
    return model_.fieldText();
}

void TagNameList::focus() {
    setFocus(Qt::OtherFocusReason);
}

void TagNameList::onEdited(std::function<void()> handler) {
    connect(this, &QComboBox::activated, this, [handler = std::move(handler)] { handler(); });
}

void TagNameList::syncModel() const {
    model_.selectIndex(currentIndex());
}

}  // namespace kalvo::editors
