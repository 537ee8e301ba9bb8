/*
 * Works out where the parts of a panel lie and draws them. Each model first gets a layout in
 * millimetres, which panelLayout scales and centres into the caller's area. The key, LED, lamp and
 * click rectangles are all derived from that scaled layout, and paintPanel draws from the same
 * functions callers can query, so picture and click regions agree. What the display shows is
 * prepared separately, by sampleContent or displayContentOf.
 */
#include "panel_picture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <map>

#include "model/panel.h"

namespace kalvo::editors {
namespace {

using panel_model::VyDuoP;
using panel_model::VySP;

// Housing measures, in millimetres.
constexpr double kMargin = 7.0;
constexpr double kBrandHeight = 6.0;
constexpr double kDisplayToKeys = 5.0;
// The strip for the LEDs is part of the function keys' rectangle. An LED 2.6 mm across, centred in
// these 5 mm, leaves 1.2 mm free above and below.
constexpr double kLedZone = 5.0;
constexpr double kLedRadius = 1.3;
constexpr double kKeyHeight = 9.0;
constexpr double kRowGap = 3.0;
constexpr double kKeypadGap = 8.0;
constexpr double kKeypadKey = 9.0;
constexpr double kKeypadKeyHeight = 7.0;
constexpr double kKeypadSpacing = 2.0;
constexpr int kKeypadColumns = 4;
constexpr int kKeypadRows = 4;
constexpr int kFunctionKeys = 5;

struct KeyLabel {
    const char* name;     // as the runtime names the key; empty: no function
    const char* caption;  // printed on the key
};

// The keypad of VyDuoP, row by row.
constexpr std::array<KeyLabel, kKeypadColumns * kKeypadRows> kKeypadLabels = {{
    {"7", "7"}, {"8", "8"}, {"9", "9"}, {"UP", "\u25B2"},
    {"4", "4"}, {"5", "5"}, {"6", "6"}, {"DOWN", "\u25BC"},
    {"1", "1"}, {"2", "2"}, {"3", "3"}, {"CLR", "CLR"},
    {"", "-"}, {"0", "0"}, {".", "."}, {"ENTER", "ENT"},
}};
// Every model's navigation keys (the set-point panel has no others).
constexpr std::array<KeyLabel, 4> kNavigationKeys = {{
    {"UP", "\u25B2"}, {"DOWN", "\u25BC"}, {"BACK", "BACK"}, {"ENTER", "ENTER"},
}};

// Gaps lie only between keys, so there is one fewer than there are columns: 4 * 9 + 3 * 2 = 42 mm.
double keypadWidth() {
    return kKeypadColumns * kKeypadKey + (kKeypadColumns - 1) * kKeypadSpacing;
}
// By the same count, 4 * 7 + 3 * 2 = 34 mm.
double keypadHeight() {
    return kKeypadRows * kKeypadKeyHeight + (kKeypadRows - 1) * kKeypadSpacing;
}

// The housing and its parts in millimetres, the housing's top left at 0,0.
PanelLayout naturalLayout(PANEL_TYPE model) {
    PanelLayout layout;
    layout.model = model;
    layout.scale = 1;
    const QSizeF display = displayNaturalSize(model);
    layout.display = QRectF(kMargin, kMargin + kBrandHeight, display.width(), display.height());
    // The set-point panel's keys have no LEDs above them, and are its
    // navigation keys.
    const double keysHeight = model == VySP ? kKeyHeight : kLedZone + kKeyHeight;
    // Positions build downwards from the display. With a display 40 mm high, it spans 13 to 53 and
    // the keys start at 58; on a text model they end at 72, on VySP at 67.
    layout.keys = QRectF(kMargin, layout.display.bottom() + kDisplayToKeys, display.width(),
                         keysHeight);
    // On VySP both names share one rectangle, so the height below counts that row once. For the 40
    // mm display the housing is 74 mm high there and 91 mm on a text model.
    layout.navigation = model == VySP ? layout.keys
                                      : QRectF(kMargin, layout.keys.bottom() + kRowGap,
                                               display.width(), kKeyHeight);
    double width = layout.display.right() + kMargin;
    double height = layout.navigation.bottom() + kMargin;
    if (model == VyDuoP) {
        layout.keypad = QRectF(layout.display.right() + kKeypadGap, layout.display.top(),
                               keypadWidth(), keypadHeight());
        // The lamps line up with the navigation row unless the keypad reaches further down. With a
        // 40 mm display the keypad ends at 47, so the navigation row's 75 wins over 50; a much
        // shorter display would push the lamps below the keypad instead.
        layout.lamps = QRectF(layout.keypad.left(),
                              std::max(layout.navigation.top(), layout.keypad.bottom() + kRowGap),
                              keypadWidth(), kKeyHeight);
        width = layout.keypad.right() + kMargin;
        // Lamps pushed down by the keypad may end below the navigation row, and the housing must
        // then grow to hold them.
        height = std::max(height, layout.lamps.bottom() + kMargin);
    }
    layout.body = QRectF(0, 0, width, height);
    return layout;
}

// Scales position and size about the housing's top left, then shifts by `origin`. A part the model
// lacks stays a null rectangle, which hotSpotRect, keyCaps and lampRects test for.
QRectF placed(const QRectF& natural, double scale, QPointF origin) {
    return natural.isNull() ? QRectF()
                            : QRectF(origin.x() + natural.x() * scale, origin.y() + natural.y() * scale,
                                     natural.width() * scale, natural.height() * scale);
}

// `count` keys of `width` centred in equal parts of `row`, `height` tall
// from `top`.
std::vector<QRectF> keysInRow(const QRectF& row, int count, double width, double top,
                              double height) {
    std::vector<QRectF> keys;
    // A row 100 wide with five keys of 14.4 has a pitch of 20: the centres lie at 10, 30, 50, 70
    // and 90, and the first key runs from 2.8 to 17.2.
    const double pitch = row.width() / count;
    for (int i = 0; i < count; ++i) {
        const double centreX = row.left() + pitch * (i + 0.5);
        keys.emplace_back(centreX - width / 2, top, width, height);
    }
    return keys;
}

// The keys take 72 % of their share of the row but at most 16 mm: a 100 mm row gives 14.4 mm, and
// the cap holds from about 111 mm. They start below the LED strip, so ledRects can centre each LED
// over its key.
std::vector<QRectF> functionKeyRects(const PanelLayout& layout) {
    const double s = layout.scale;
    const double width = std::min(layout.keys.width() / kFunctionKeys * 0.72, 16.0 * s);
    return keysInRow(layout.keys, kFunctionKeys, width, layout.keys.top() + kLedZone * s,
                     kKeyHeight * s);
}

// Must be painted before the other parts, as it fills the whole body. The strip for the names is
// measured from the body rather than the display, so on VyDuoP the model name ends above the right
// edge of the keypad.
void paintHousing(QPainter& painter, const PanelLayout& layout) {
    const double radius = 3.0 * layout.scale;
    QLinearGradient shade(layout.body.topLeft(), layout.body.bottomLeft());
    shade.setColorAt(0, QColor(74, 78, 86));
    shade.setColorAt(1, QColor(44, 47, 53));
    painter.setPen(QPen(QColor(24, 26, 30), std::max(1.0, 0.4 * layout.scale)));
    painter.setBrush(shade);
    painter.drawRoundedRect(layout.body, radius, radius);
    // The face plate, a shade lighter than the rim.
    const double inset = 1.6 * layout.scale;
    QLinearGradient face(layout.body.topLeft(), layout.body.bottomLeft());
    face.setColorAt(0, QColor(92, 97, 106));
    face.setColorAt(1, QColor(62, 66, 74));
    painter.setPen(Qt::NoPen);
    painter.setBrush(face);
    painter.drawRoundedRect(layout.body.adjusted(inset, inset, -inset, -inset), radius * 0.7,
                            radius * 0.7);

    // Maker's mark on the left, model name on the right of the strip above
    // the display.
    const QRectF strip(layout.display.left(), layout.body.top() + inset,
                       layout.body.width() - 2 * (layout.display.left() - layout.body.left()),
                       layout.display.top() - layout.body.top() - inset);
    QFont font = painter.font();
    font.setPixelSize(std::max(1, int(3.2 * layout.scale)));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 120);
    painter.setFont(font);
    painter.setPen(QColor(226, 230, 236));
    painter.drawText(strip, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("KALVO"));
    font.setBold(false);
    // The same font object draws the model name next, so the wide spacing of the mark has to be
    // undone.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    painter.setFont(font);
    painter.setPen(QColor(190, 196, 204));
    painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(panelModelName(layout.model)));
}

// The caption's type size on `key`: as large as the key allows, smaller for a
// long caption ("ENTER") rather than losing letters.
int captionPixelSize(const QFont& base, const QRectF& key, const QString& caption) {
    QFont font = base;
    font.setBold(true);
    // Height and width both limit the size: a key 60 wide and 36 high gives min(15.1, 18), so 15
    // pixels. The floor of 1 matters on tiny pictures, because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, int(std::min(key.height() * 0.42, key.width() * 0.3))));
    const double room = key.width() * 0.86;
    const double wide = QFontMetricsF(font).horizontalAdvance(caption);
    // Shrinks in proportion to the excess. On that key the room is 51.6, so a caption 60 wide at
    // 15 pixels drops to 12; rounding down keeps it from growing past the room.
    if (wide > room) return std::max(1, int(font.pixelSize() * room / wide));
    return font.pixelSize();
}

// A held key looks pressed in: its shading runs from dark to light instead of light to dark, its
// outline is thicker and its caption sits 0.3 mm lower. `pixelSize` comes from the caller because
// a row shares one size.
void paintKey(QPainter& painter, const QRectF& key, const QString& caption, int pixelSize,
              double scale, bool down) {
    QLinearGradient shade(key.topLeft(), key.bottomLeft());
    shade.setColorAt(0, down ? QColor(168, 172, 180) : QColor(236, 238, 241));
    shade.setColorAt(1, down ? QColor(200, 204, 211) : QColor(196, 200, 207));
    painter.setPen(QPen(QColor(30, 32, 36), std::max(1.0, (down ? 0.5 : 0.3) * scale)));
    painter.setBrush(shade);
    painter.drawRoundedRect(key, 1.2 * scale, 1.2 * scale);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(40, 44, 52));
    painter.drawText(down ? key.translated(0, 0.3 * scale) : key, Qt::AlignCenter, caption);
}

void paintLed(QPainter& painter, const QRectF& led, double scale, bool lit) {
    const QPointF centre = led.center();
    const double radius = led.width() / 2;
    if (lit) {
        // A lit LED glows onto the face around it.
        QRadialGradient halo(centre, radius * 2.4);
        halo.setColorAt(0, QColor(255, 70, 50, 150));
        halo.setColorAt(1, QColor(255, 70, 50, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawEllipse(centre, radius * 2.4, radius * 2.4);
    }
    // The gradient's centre lies up and to the left of the LED's, which gives a highlight as on a
    // rounded lens. It is painted after the halo so that the lens stays crisp on top.
    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    glow.setColorAt(0, lit ? QColor(255, 214, 200) : QColor(104, 38, 36));
    glow.setColorAt(1, lit ? QColor(236, 34, 22) : QColor(46, 12, 10));
    painter.setPen(QPen(QColor(30, 10, 10), std::max(1.0, 0.25 * scale)));
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// An unlit lamp is dark glass; a lit one glows in the colour Annunciator
// Setup shows for it. Its number stands under it.
void paintLamp(QPainter& painter, const QRectF& lamp, int number, double scale, LampColour state) {
    const QPointF centre = lamp.center();
    const double radius = lamp.width() / 2;
    QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    // Off has its own glass colours, so litColour is asked only for states that are lit.
    if (state == LampColour::Off) {
        glass.setColorAt(0, QColor(120, 124, 132));
        glass.setColorAt(1, QColor(36, 38, 43));
    } else {
        const QColor lit = litColour(state);
        glass.setColorAt(0, lit.lighter(170));
        glass.setColorAt(1, lit.darker(130));
    }
    painter.setPen(QPen(QColor(20, 21, 24), std::max(1.0, 0.35 * scale)));
    painter.setBrush(glass);
    painter.drawEllipse(centre, radius, radius);
    QFont font = painter.font();
    font.setBold(false);
    font.setPixelSize(std::max(1, int(2.4 * scale)));
    painter.setFont(font);
    painter.setPen(QColor(206, 210, 216));
    // Twice as wide as the lamp and centred on it, so the number has room on both sides.
    const QRectF caption(lamp.left() - radius, lamp.bottom() + 0.3 * scale, lamp.width() + 2 * radius,
                         2.8 * scale);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, QString::number(number));
}

// Pads on the left only, as the display needs no trailing blanks to centre a text. Six characters
// in a width of 20 get 7 spaces; an odd space is left over on the right, and a text longer than
// the width is returned unchanged. The width counts bytes.
std::string centred(const std::string& text, int width) {
    const int pad = std::max(0, (width - int(text.size())) / 2);
    return std::string(std::size_t(pad), ' ') + text;
}

}  // namespace

QSizeF panelNaturalSize(PANEL_TYPE model) {
    return naturalLayout(model).body.size();
}

// The tighter side of the area decides the scale. A housing of 100 by 50 mm in an area of 400 by
// 300 becomes 400 by 200 at scale 4, with 50 left free above and below.
PanelLayout panelLayout(PANEL_TYPE model, const QRectF& area) {
    PanelLayout natural = naturalLayout(model);
    const QSizeF size = natural.body.size().scaled(area.size(), Qt::KeepAspectRatio);
    const double scale = size.width() / natural.body.width();
    const QPointF origin(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    PanelLayout layout;
    layout.model = model;
    layout.scale = scale;
    layout.body = placed(natural.body, scale, origin);
    layout.display = placed(natural.display, scale, origin);
    layout.keys = placed(natural.keys, scale, origin);
    layout.navigation = placed(natural.navigation, scale, origin);
    layout.keypad = placed(natural.keypad, scale, origin);
    layout.lamps = placed(natural.lamps, scale, origin);
    return layout;
}

std::optional<QRectF> hotSpotRect(const PanelLayout& layout, PanelArea area) {
    // A little beyond the part itself, so the highlight frames it.
    const double grow = 1.6 * layout.scale;
    const QMarginsF around(grow, grow, grow, grow);
    switch (area) {
        case PanelArea::Display:
            return layout.display.marginsAdded(around);
        case PanelArea::FunctionKeys:
            // The `keys` rectangle is not empty on VySP, but holds the navigation keys, so the
            // model has to be checked rather than the rectangle.
            if (layout.model == VySP) return std::nullopt;
            return layout.keys.marginsAdded(around);
        case PanelArea::Keypad:
            if (layout.keypad.isNull()) return std::nullopt;
            return layout.keypad.united(layout.lamps).marginsAdded(around);
    }
    return std::nullopt;
}

// The rectangles are in the layout's scaled coordinates, ready for painting or for hit tests. A
// layout with an empty body, such as a default one, yields no keys.
std::vector<PanelKeyCap> keyCaps(const PanelLayout& layout) {
    std::vector<PanelKeyCap> caps;
    if (layout.body.isEmpty()) return caps;
    const double s = layout.scale;
    if (layout.model != VySP) {
        const std::vector<QRectF> keys = functionKeyRects(layout);
        for (int i = 0; i < kFunctionKeys; ++i) {
            const QString name = QStringLiteral("F%1").arg(i + 1);
            caps.push_back({name, name, keys[std::size_t(i)]});
        }
    }
    // Same scheme as the function keys, with 78 % of a quarter of the row and a cap of 20 mm: a
    // 100 mm row gives keys of 19.5 mm.
    const double width =
        std::min(layout.navigation.width() / double(kNavigationKeys.size()) * 0.78, 20.0 * s);
    const std::vector<QRectF> navigation = keysInRow(
        layout.navigation, int(kNavigationKeys.size()), width, layout.navigation.top(), kKeyHeight * s);
    for (std::size_t i = 0; i < kNavigationKeys.size(); ++i) {
        caps.push_back({QString::fromLatin1(kNavigationKeys[i].name),
                        QString::fromUtf8(kNavigationKeys[i].caption), navigation[i]});
    }
    if (layout.keypad.isNull()) return caps;
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            // The table is read row by row, so its order must match the keys' places. Captions go
            // through fromUtf8 because the arrows are not Latin-1; names are plain ASCII.
            const KeyLabel& label = kKeypadLabels[std::size_t(row * kKeypadColumns + column)];
            const QRectF key(layout.keypad.left() + column * (kKeypadKey + kKeypadSpacing) * s,
                             layout.keypad.top() + row * (kKeypadKeyHeight + kKeypadSpacing) * s,
                             kKeypadKey * s, kKeypadKeyHeight * s);
            caps.push_back({QString::fromLatin1(label.name), QString::fromUtf8(label.caption), key});
        }
    }
    return caps;
}

// Entry i belongs to function key i + 1, the order in which paintPanel reads `ledsLit`.
std::vector<QRectF> ledRects(const PanelLayout& layout) {
    std::vector<QRectF> leds;
    if (layout.body.isEmpty() || layout.model == VySP) return leds;
    const double radius = kLedRadius * layout.scale;
    for (const QRectF& key : functionKeyRects(layout)) {
        const QPointF centre(key.center().x(), layout.keys.top() + kLedZone * layout.scale / 2);
        leds.emplace_back(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    }
    return leds;
}

std::vector<QRectF> lampRects(const PanelLayout& layout) {
    std::vector<QRectF> lamps;
    if (layout.lamps.isNull()) return lamps;
    // For three lamps the 42 mm give a pitch of 14, and the radius is min(4.2, 2.7) = 2.7 mm. A
    // lamp then spans 0.4 to 5.8 mm of the 9 mm row, and the number paintLamp puts under it ends
    // at 8.9, still inside.
    const double pitch = layout.lamps.width() / kAnnunciatorLamps;
    const double radius = std::min(pitch * 0.3, layout.lamps.height() * 0.3);
    for (int i = 0; i < kAnnunciatorLamps; ++i) {
        const QPointF centre(layout.lamps.left() + pitch * (i + 0.5),
                             layout.lamps.top() + radius + 0.4 * layout.scale);
        lamps.emplace_back(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    }
    return lamps;
}

// Draws from the back to the front. The keys come after the LEDs because a lit LED's halo reaches
// 3.12 mm from its centre while the key starts 2.5 mm away, so the key covers the overlap. The
// painter's state is saved and restored around it all, and an empty layout draws nothing.
void paintPanel(QPainter& painter, const PanelLayout& layout, const DisplayContent& content,
                const PanelLights& lights) {
    if (layout.body.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHousing(painter, layout);
    paintDisplay(painter, layout.display, layout.model, content);
    const std::vector<QRectF> leds = ledRects(layout);
    for (std::size_t i = 0; i < leds.size() && i < lights.ledsLit.size(); ++i) {
        paintLed(painter, leds[i], layout.scale, lights.ledsLit[i]);
    }
    // Keys of one row share one type size, the size its longest caption fits.
    const std::vector<PanelKeyCap> keys = keyCaps(layout);
    // Rows are told apart by the exact top coordinate, which works because all keys of a row get
    // their top from the same expression. This pass must finish before the first key is drawn,
    // since a later key may still lower the row's size.
    std::map<double, int> rowSize;
    for (const PanelKeyCap& key : keys) {
        const int size = captionPixelSize(painter.font(), key.rect, key.caption);
        const auto [row, added] = rowSize.emplace(key.rect.top(), size);
        if (!added) row->second = std::min(row->second, size);
    }
    for (const PanelKeyCap& key : keys) {
        // A key without a name has no function and is never drawn as held, even if the list
        // contains an empty string.
        const bool down = !key.name.isEmpty() && lights.keysDown.contains(key.name);
        paintKey(painter, key.rect, key.caption, rowSize[key.rect.top()], layout.scale, down);
    }
    const std::vector<QRectF> lamps = lampRects(layout);
    for (std::size_t i = 0; i < lamps.size() && i < lights.lamps.size(); ++i) {
        paintLamp(painter, lamps[i], int(i) + 1, layout.scale, lights.lamps[i]);
    }
    painter.restore();
}

DisplayContent sampleContent(PANEL_TYPE model) {
    const PanelModelInfo& info = panelModelInfo(model);
    DisplayContent content;
    if (info.isSetPoint) {
        content.lines = {"Set point"};
        content.setPointValue = QStringLiteral("1234.5");
        return content;
    }
    // At least one line is made, because the next statement writes to the first.
    content.lines.assign(std::size_t(std::max(1, info.displayLines)), std::string());
    content.lines[0] = centred(panelModelName(model), info.charactersPerLine);
    return content;
}

// Starts from the sample, so a set-point panel keeps the sample value and only its text line is
// replaced. Folders are skipped, and a panel with nothing but folders counts as empty.
DisplayContent displayContentOf(const TVyPanel& panel) {
    const PanelModelInfo& info = panelModelInfo(panel.model());
    DisplayContent content = sampleContent(panel.model());
    const int wanted = info.isSetPoint ? 1 : std::max(1, info.displayLines);
    std::vector<std::string> lines;
    for (const TVyMessage& message : panel.messages()) {
        if (int(lines.size()) == wanted) break;
        if (!message.isFolder()) lines.push_back(message.text());
    }
    if (lines.empty()) return content;
    // Fills up with blank lines: two messages on a four-line display leave the last two lines
    // empty.
    lines.resize(std::size_t(wanted));
    content.lines = std::move(lines);
    return content;
}

}  // namespace kalvo::editors
