#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/address_list.h"
#include "model/read_write_tag.h"
#include "model/vy_tag.h"

namespace kalvo {

class TVyPanel;
class LineReader;
class LineWriter;
class UserInteraction;

using AddressVisitor = std::function<void(TVyTag&)>;

// One PLC message, local message or local folder of a panel. The text is
// 8-bit and carries the data-item marker bytes raw.
class TVyMessage {
  public:
    explicit TVyMessage(TVyPanel& panel);
    // A copy of `source` that belongs to `panel`.
    TVyMessage(TVyPanel& panel, const TVyMessage& source);
    TVyMessage(const TVyMessage& other) = default;
    // Copies every field but the owning panel.
    TVyMessage& operator=(const TVyMessage& other);

    TVyPanel& panel() const { return *panel_; }

    std::int32_t number() const { return number_; }
    void setNumber(std::int32_t number) { number_ = number; }
    bool isFolder() const { return folder_ != 0; }
    std::int32_t folderFlag() const { return folder_; }
    void setFolder(bool folder) { folder_ = folder ? 1 : 0; }
    std::uint16_t level() const { return level_; }
    void setLevel(std::uint16_t level) { level_ = level; }
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    bool isPlcMessage() const { return plcMessage_ != 0; }
    void setPlcMessage(bool plc) { plcMessage_ = plc ? 1 : 0; }
    bool setPointValue() const { return setPointValue_; }
    void setSetPointValue(bool value) { setPointValue_ = value; }

    TVyReadWriteTag& dataItem1() { return item1_; }
    const TVyReadWriteTag& dataItem1() const { return item1_; }
    TVyTag& dataItem2() { return item2_; }
    const TVyTag& dataItem2() const { return item2_; }
    TVyTag& dataItem3() { return item3_; }
    const TVyTag& dataItem3() const { return item3_; }

    bool dataItem1Present() const;
    bool dataItem2Present() const;
    bool dataItem3Present() const;
    int addressCount() const;

    // Data item 1 (then its decimal point address when the PLC controls it),
    // data item 2, data item 3: each only while present.
    void visitAddresses(const AddressVisitor& visit);
    void addToAddressList(AddressList& list);
    void resolveFromAddressList(const AddressList& list);
    void resetAddresses();

    void write(LineWriter& out) const;
    // False when a data item's lines are bad; Z006 arrives as TVyException.
    bool read(LineReader& in, UserInteraction& ui);
    void appendTextForm(std::string& text) const;
    bool readTextForm(std::string& text, UserInteraction& ui);

    // Verify's comparison of the PC's message (this) with the panel's: not
    // symmetric, since only this text loses its trailing blanks and the
    // other's markers decide which data items count.
    bool equals(const TVyMessage& other) const;

  private:
    bool onSetPointPanel() const;

    TVyPanel* panel_;
    std::int32_t number_ = 0;
    std::int32_t folder_ = 0;
    std::uint16_t level_ = 0;
    std::string text_;
    TVyReadWriteTag item1_;
    TVyTag item2_;
    TVyTag item3_;
    std::int32_t plcMessage_ = 0;
    bool setPointValue_ = false;
};

}  // namespace kalvo
