#include "editors/address_fields/address_line_edit.h"

#include "model/vy_tag.h"

namespace kalvo::editors {

AddressLineEdit::AddressLineEdit(QWidget* parent) : QLineEdit(parent) {
    // Room for the longest usual address ("N100:255" or a Koyo "V40000"),
    // without letting a long one stretch the dialog.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 10);
}

void AddressLineEdit::showRecord(const TVyTag& record) {
    setText(QString::fromLatin1(record.address().c_str()));
}

std::string AddressLineEdit::fieldText() const {
    return '\t' + text().toLatin1().toStdString();
}

void AddressLineEdit::focus() {
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void AddressLineEdit::onEdited(std::function<void()> handler) {
    connect(this, &QLineEdit::textEdited, this, [handler = std::move(handler)] { handler(); });
}

}  // namespace kalvo::editors
