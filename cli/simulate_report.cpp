/*
 * Turns the state of a simulated panel and its PLC memory into lines of text, without changing
 * either. panelLines frames the display and lists what the model has below it; plcLines makes a
 * table with one row per point, laid out by appendTable. panelReport puts the two together, panel
 * first. The texts come from tables indexed by enum values, so those tables have to follow the
 * order of their enums.
 */
#include "simulate_report.h"

#include <algorithm>

#include "runtime/panel_runtime.h"
#include "runtime/plc_value.h"
#include "runtime/run_program.h"
#include "simulate_script.h"
#include "simulate_texts.h"
#include "tagmap/fill_in_order.h"

namespace kalvo::cli {
namespace {

namespace texts = simulate_texts;

// Columns separated by two blanks, each as wide as its widest cell.
void appendTable(std::vector<std::string>& lines, const std::vector<std::vector<std::string>>& rows) {
    // The first pass finds the widths, the second writes the lines. Rows may differ in length; a
    // column first met in a later row starts at width 0.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
    }
    for (const auto& row : rows) {
        std::string line = "  ";
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            // The last cell gets no padding, so lines do not end in blanks. In a column 5 wide,
            // "Tag" is followed by 5 - 3 + 2 = 4 blanks.
            if (i + 1 < row.size()) line += std::string(widths[i] - row[i].size() + 2, ' ');
        }
        lines.push_back(line);
    }
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += between;
        text += part;
    }
    return text;
}

}  // namespace

std::vector<std::string> panelLines(const PanelRuntime& panel) {
    const RunProgram& program = panel.program();
    const PanelView& view = panel.view();
    std::vector<std::string> lines{texts::kShowDisplay};
    // As wide as a display line plus its two bars. The lines below are not padded here, so the
    // frame closes evenly only if the view fills them to charactersPerLine().
    const std::string rule =
        "  +" + std::string(static_cast<std::size_t>(program.charactersPerLine()), '-') + "+";
    lines.push_back(rule);
    for (const std::string& line : view.lines) lines.push_back("  |" + panelTextToUtf8(line) + "|");
    lines.push_back(rule);
    if (panel.entering()) lines.push_back(std::string("  ") + texts::kShowEntering);

    // Set point models show their digits where the others show LEDs.
    if (program.isSetPointModel()) {
        lines.push_back(fillInOrder(texts::kShowDigits, {view.digits}));
    } else {
        std::vector<std::string> leds;
        for (std::size_t led = 0; led < view.leds.size(); ++led) {
            // Numbered from 1 for the reader, while the view counts from 0: leds[0] is shown as
            // LED 1.
            std::string state = std::to_string(led + 1) + " " +
                                texts::kLedStates[static_cast<int>(view.leds[led])];
            // Only a flashing LED needs the addition, which tells whether it is in the lit half of
            // its flash at this moment; the state text alone would not show that.
            if (view.leds[led] == LedState::Flash && view.ledsLit[led]) state += texts::kShowLit;
            leds.push_back(state);
        }
        lines.push_back(std::string(texts::kShowLeds) + " " + joined(leds, "  "));
    }
    if (program.isKeypadModel()) {
        std::vector<std::string> lamps;
        for (std::size_t lamp = 0; lamp < view.lamps.size(); ++lamp) {
            lamps.push_back(std::to_string(lamp + 1) + " " +
                            texts::kLampColours[static_cast<int>(view.lamps[lamp])]);
        }
        lines.push_back(std::string(texts::kShowLamps) + " " + joined(lamps, "  "));
    }
    lines.push_back(fillInOrder(texts::kShowBeeps, {std::to_string(panel.beeps())}));
    return lines;
}

std::vector<std::string> plcLines(const PanelRuntime& panel, const PlcMemory& memory) {
    const RunProgram& program = panel.program();
    std::vector<std::string> lines{texts::kShowPlc};
    const auto& points = program.points();
    // Returns early so that a program without points gives a sentence rather than a table of
    // headings alone.
    if (points.empty()) {
        lines.push_back(texts::kShowNoPoints);
        return lines;
    }
    const bool tags = program.tagNameMode();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> headings;
    // The tag column depends on the same flag here and in the rows below. If the two differed,
    // each cell would stand under the wrong heading.
    if (tags) headings.push_back(texts::kShowTagHeading);
    headings.insert(headings.end(), std::begin(texts::kShowHeadings), std::end(texts::kShowHeadings));
    // The headings are an ordinary first row, so they count towards the column widths.
    rows.push_back(headings);
    // A PointId is the index into points(), and the same number reads the point's value from
    // memory.
    for (PointId id = 0; id < points.size(); ++id) {
        const PlcPoint& point = points[id];
        const auto raw = memory.read(id);
        std::vector<std::string> row;
        if (tags) row.push_back(point.tagName);
        row.push_back(panelTextToUtf8(point.address));
        row.push_back(std::string(plc_value::kindName(point.valueKind)));
        // A point that memory has no value for shows "-", which keeps it apart from one that reads
        // 0.
        row.push_back(raw ? plc_value::reading(*raw, point.valueKind) : "-");
        row.push_back(joined(point.uses, ", "));
        rows.push_back(std::move(row));
    }
    appendTable(lines, rows);
    return lines;
}

std::vector<std::string> panelReport(const PanelRuntime& panel, const PlcMemory& memory) {
    std::vector<std::string> lines = panelLines(panel);
    // The lines can be moved out because plcLines returns a temporary that lives until the loop
    // ends.
    for (std::string& line : plcLines(panel, memory)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace kalvo::cli
