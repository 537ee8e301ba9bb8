#include "panel_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "model/panel.h"

namespace kalvo::editors {
namespace {

using panel_model::VyDuoP;
using panel_model::VySP;

// Housing measures, in millimetres.
constexpr double kMargin = 7.0;
constexpr double kBrandHeight = 6.0;
constexpr double kDisplayToKeys = 5.0;
constexpr double kLedZone = 5.0;
constexpr double kKeyHeight = 9.0;
constexpr double kKeypadGap = 8.0;
constexpr double kKeypadKey = 9.0;
constexpr double kKeypadKeyHeight = 7.0;
constexpr double kKeypadSpacing = 2.0;
constexpr int kKeypadColumns = 4;
constexpr int kKeypadRows = 4;
constexpr int kFunctionKeys = 5;
// The annunciator lamps under the keypad.
constexpr double kKeypadToLamps = 4.0;
constexpr double kLampRowHeight = 6.0;
constexpr double kLampRadius = 2.0;

// The keypad of VyDuoP, row by row.
constexpr std::array<const char*, kKeypadColumns * kKeypadRows> kKeypadLabels = {
    "7", "8", "9", "\u25B2", "4", "5", "6", "\u25BC", "1", "2", "3", "CLR", "-", "0", ".", "ENT"};
// The set-point panel's own keys.
constexpr std::array<const char*, 3> kSetPointKeys = {"\u25B2", "\u25BC", "ENTER"};

double keypadWidth() {
    return kKeypadColumns * kKeypadKey + (kKeypadColumns - 1) * kKeypadSpacing;
}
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
    // The set-point panel's keys have no LEDs above them.
    const double keysHeight = model == VySP ? kKeyHeight : kLedZone + kKeyHeight;
    layout.keys = QRectF(kMargin, layout.display.bottom() + kDisplayToKeys, display.width(),
                         keysHeight);
    double width = layout.display.right() + kMargin;
    double height = layout.keys.bottom() + kMargin;
    if (model == VyDuoP) {
        layout.keypad = QRectF(layout.display.right() + kKeypadGap, layout.display.top(),
                               keypadWidth(), keypadHeight());
        layout.lamps = QRectF(layout.keypad.left(), layout.keypad.bottom() + kKeypadToLamps,
                              keypadWidth(), kLampRowHeight);
        width = layout.keypad.right() + kMargin;
        height = std::max(height, layout.lamps.bottom() + kMargin);
    }
    layout.body = QRectF(0, 0, width, height);
    return layout;
}

QRectF placed(const QRectF& natural, double scale, QPointF origin) {
    return natural.isNull() ? QRectF()
                            : QRectF(origin.x() + natural.x() * scale, origin.y() + natural.y() * scale,
                                     natural.width() * scale, natural.height() * scale);
}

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
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    painter.setFont(font);
    painter.setPen(QColor(190, 196, 204));
    painter.drawText(strip, Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(panelModelName(layout.model)));
}

void paintKey(QPainter& painter, const QRectF& key, const QString& label, double scale) {
    QLinearGradient shade(key.topLeft(), key.bottomLeft());
    shade.setColorAt(0, QColor(236, 238, 241));
    shade.setColorAt(1, QColor(196, 200, 207));
    painter.setPen(QPen(QColor(30, 32, 36), std::max(1.0, 0.3 * scale)));
    painter.setBrush(shade);
    painter.drawRoundedRect(key, 1.2 * scale, 1.2 * scale);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(1, int(std::min(key.height() * 0.42, key.width() * 0.3))));
    painter.setFont(font);
    painter.setPen(QColor(40, 44, 52));
    painter.drawText(key, Qt::AlignCenter, label);
}

void paintLed(QPainter& painter, QPointF centre, double scale) {
    const double radius = 1.3 * scale;
    QRadialGradient glow(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.2);
    glow.setColorAt(0, QColor(255, 150, 140));
    glow.setColorAt(1, QColor(150, 20, 16));
    painter.setPen(QPen(QColor(30, 10, 10), std::max(1.0, 0.25 * scale)));
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// Five keys F1..F5 in a row, each with its LED above it.
void paintFunctionKeys(QPainter& painter, const PanelLayout& layout) {
    const double s = layout.scale;
    const double pitch = layout.keys.width() / kFunctionKeys;
    const double keyWidth = std::min(pitch * 0.72, 16.0 * s);
    for (int i = 0; i < kFunctionKeys; ++i) {
        const double centreX = layout.keys.left() + pitch * (i + 0.5);
        paintLed(painter, QPointF(centreX, layout.keys.top() + kLedZone * s / 2), s);
        const QRectF key(centreX - keyWidth / 2, layout.keys.top() + kLedZone * s, keyWidth,
                         kKeyHeight * s);
        paintKey(painter, key, QStringLiteral("F%1").arg(i + 1), s);
    }
}

void paintSetPointKeys(QPainter& painter, const PanelLayout& layout) {
    const double s = layout.scale;
    const double pitch = layout.keys.width() / double(kSetPointKeys.size());
    const double keyWidth = std::min(pitch * 0.7, 20.0 * s);
    for (std::size_t i = 0; i < kSetPointKeys.size(); ++i) {
        const double centreX = layout.keys.left() + pitch * (double(i) + 0.5);
        const QRectF key(centreX - keyWidth / 2, layout.keys.top(), keyWidth, kKeyHeight * s);
        paintKey(painter, key, QString::fromUtf8(kSetPointKeys[i]), s);
    }
}

void paintKeypad(QPainter& painter, const PanelLayout& layout) {
    const double s = layout.scale;
    for (int row = 0; row < kKeypadRows; ++row) {
        for (int column = 0; column < kKeypadColumns; ++column) {
            const QRectF key(layout.keypad.left() + column * (kKeypadKey + kKeypadSpacing) * s,
                             layout.keypad.top() + row * (kKeypadKeyHeight + kKeypadSpacing) * s,
                             kKeypadKey * s, kKeypadKeyHeight * s);
            paintKey(painter, key,
                     QString::fromUtf8(kKeypadLabels[std::size_t(row * kKeypadColumns + column)]), s);
        }
    }
}

// An unlit lamp is dark glass; a lit one glows in its colour.
void paintLamps(QPainter& painter, const PanelLayout& layout, const PanelLights& lights) {
    const double radius = lampRadius(layout);
    for (int lamp = 0; lamp < kAnnunciatorLamps; ++lamp) {
        const QPointF centre = lampCentre(layout, lamp);
        const LampColour state = lights.annunciator[std::size_t(lamp)];
        QRadialGradient glass(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
        if (state == LampColour::Off) {
            glass.setColorAt(0, QColor(120, 124, 132));
            glass.setColorAt(1, QColor(36, 38, 43));
        } else {
            const QColor lit = litColour(state);
            glass.setColorAt(0, lit.lighter(170));
            glass.setColorAt(1, lit.darker(130));
        }
        painter.setPen(QPen(QColor(20, 21, 24), std::max(1.0, 0.35 * layout.scale)));
        painter.setBrush(glass);
        painter.drawEllipse(centre, radius, radius);
    }
}

std::string centred(const std::string& text, int width) {
    const int pad = std::max(0, (width - int(text.size())) / 2);
    return std::string(std::size_t(pad), ' ') + text;
}

}  // namespace

QSizeF panelNaturalSize(PANEL_TYPE model) {
    return naturalLayout(model).body.size();
}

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
            if (layout.model == VySP) return std::nullopt;
            return layout.keys.marginsAdded(around);
        case PanelArea::Keypad:
            if (layout.keypad.isNull()) return std::nullopt;
            return layout.keypad.united(layout.lamps).marginsAdded(around);
    }
    return std::nullopt;
}

QPointF lampCentre(const PanelLayout& layout, int lamp) {
    const double pitch = layout.lamps.width() / kAnnunciatorLamps;
    return QPointF(layout.lamps.left() + pitch * (lamp + 0.5), layout.lamps.center().y());
}

double lampRadius(const PanelLayout& layout) {
    return kLampRadius * layout.scale;
}

void paintPanel(QPainter& painter, const PanelLayout& layout, const DisplayContent& content,
                const PanelLights& lights) {
    if (layout.body.isEmpty()) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHousing(painter, layout);
    paintDisplay(painter, layout.display, layout.model, content);
    if (layout.model == VySP) {
        paintSetPointKeys(painter, layout);
    } else {
        paintFunctionKeys(painter, layout);
    }
    if (!layout.keypad.isNull()) paintKeypad(painter, layout);
    if (!layout.lamps.isNull()) paintLamps(painter, layout, lights);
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
    content.lines.assign(std::size_t(std::max(1, info.displayLines)), std::string());
    content.lines[0] = centred(panelModelName(model), info.charactersPerLine);
    return content;
}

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
    lines.resize(std::size_t(wanted));
    content.lines = std::move(lines);
    return content;
}

}  // namespace kalvo::editors
