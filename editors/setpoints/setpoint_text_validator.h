#pragma once

#include <QValidator>

namespace kalvo::editors {

// A set-point message text: characters the panel's 8-bit character set
// holds, and no new data-item marker bytes (0xFC..0xFF), which would turn
// a typed character into a data item. Markers already in a stored text may
// stay, so such a text remains editable.
class SetPointTextValidator : public QValidator {
  public:
    explicit SetPointTextValidator(QObject* parent = nullptr);

    // The text just loaded into the field, whose markers are allowed.
    void setLoadedText(const QString& text);

    State validate(QString& input, int& position) const override;

  private:
    int allowedMarkers_ = 0;
};

}  // namespace kalvo::editors
