/*
 * Collects every addressed tag of a panel into points keyed by encoded address. The walk goes
 * through the messages first, then the annunciator, LED and button words, the display lines and
 * the PLC password. PointTable merges while the tags arrive, so this walk fixes both the order of
 * the points and the order of the uses inside each.
 */
#include "panel_points.h"

#include <algorithm>
#include <string>

#include "model/panel.h"

namespace kalvo::test {
namespace {

class PointTable {
  public:
    void add(const TVyTag& tag, std::string use) {
        if (!tag.hasAddress()) return;
        const std::vector<std::uint8_t> encoded = tag.descriptor().encoded();
        // Comparing encoded bytes lets two spellings of one address share a point, which keeps the
        // address text and tag name of the first.
        auto same = std::find_if(points_.begin(), points_.end(),
                                 [&](const PlcPoint& point) { return point.encoded == encoded; });
        if (same == points_.end()) {
            points_.push_back({tag.address(), tag.tagName(), encoded, tag.valueKind(), {}});
            // push_back may reallocate, so the old iterator is no longer usable.
            same = points_.end() - 1;
        } else if (value_kind::byteWidth(tag.valueKind()) >
                   value_kind::byteWidth(same->valueKind)) {
            // Only a strictly wider kind replaces the stored one: a BCD word followed by a binary
            // word stays BCD.
            same->valueKind = tag.valueKind();
        }
        same->uses.push_back(std::move(use));
    }
    // Moves the points out, so the table is spent afterwards.
    std::vector<PlcPoint> take() { return std::move(points_); }

  private:
    std::vector<PlcPoint> points_;
};

}  // namespace

std::vector<PlcPoint> panelPoints(const TVyPanel& panel) {
    PointTable table;
    for (const TVyMessage& message : panel.messages()) {
        const std::string item = "Message " + std::to_string(message.number()) + " item ";
        if (message.dataItem1Present()) {
            table.add(message.dataItem1(), item + "1");
            if (message.dataItem1().options().plcControlledDecimalPoint) {
                table.add(message.dataItem1().decimalPointAddress(), item + "1 decimal point");
            }
        }
        if (message.dataItem2Present()) table.add(message.dataItem2(), item + "2");
        if (message.dataItem3Present()) table.add(message.dataItem3(), item + "3");
    }
    if (panel.model() == panel_model::VyDuoP)
        table.add(panel.annunciatorWord(), "Annunciator word");
    if (!panel.isSetPointModel()) {
        table.add(panel.buttonsLeds().ledWord(), "LED word");
        table.add(panel.buttonsLeds().buttonWord(), "Button word");
    }
    for (int line = 0; line < panel.displayLines(); ++line) {
        table.add(panel.lineRegisters()[line], "Line " + std::to_string(line + 1));
    }
    table.add(panel.plcPasswordRegister(), "PLC password");
    return table.take();
}

}  // namespace kalvo::test
