// The drawn panels: which parts each model has, where they lie, and that the
// picture follows the space it is given.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "editors/widgets/panel_picture.h"
#include "editors/widgets/panel_picture_widget.h"
#include "gui_application.h"
#include "model/panel.h"
#include "screen_grab.h"

namespace kalvo::editors {
namespace {

using namespace panel_model;

// The optional parts expected of one model. The display has no flag because the tests demand it of
// each model.
struct ModelParts {
    PANEL_TYPE model;
    bool functionKeys;
    bool keypad;
};

// Only VyDuoP has a keypad, and VySP has neither keypad nor function keys. The tests that loop
// over this table cover a new model once it has a row here.
const ModelParts kModels[] = {
    {VyDuo, true, false}, {VyDuoL, true, false}, {VyDuoP, true, true},
    {VyQuad, true, false}, {VySP, false, false},
};

TEST(PanelPictureTest, EachModelHasTheHotSpotsOfItsParts) {
    for (const ModelParts& m : kModels) {
        SCOPED_TRACE(panelModelName(m.model));
        const PanelLayout layout = panelLayout(m.model, QRectF(0, 0, 600, 400));
        const auto display = hotSpotRect(layout, PanelArea::Display);
        const auto keys = hotSpotRect(layout, PanelArea::FunctionKeys);
        const auto keypad = hotSpotRect(layout, PanelArea::Keypad);
        // The display is dereferenced below, so its absence has to end the test here.
        ASSERT_TRUE(display);
        EXPECT_EQ(keys.has_value(), m.functionKeys);
        EXPECT_EQ(keypad.has_value(), m.keypad);
        // The parts lie on the housing and never on one another.
        EXPECT_TRUE(layout.body.contains(*display));
        // intersects() is false for rectangles that merely share an edge, so parts may touch but
        // not overlap.
        if (keys) {
            EXPECT_TRUE(layout.body.contains(*keys));
            EXPECT_FALSE(display->intersects(*keys));
        }
        if (keypad) {
            EXPECT_TRUE(layout.body.contains(*keypad));
            EXPECT_FALSE(display->intersects(*keypad));
            // The one keypad model in the table also has function keys, so keys holds a value
            // here. A row with a keypad alone would break that precondition.
            EXPECT_FALSE(keys->intersects(*keypad));
        }
    }
}

TEST(PanelPictureTest, EachModelHasItsKeysLedsAndLampsApart) {
    const struct {
        PANEL_TYPE model;
        // Five function keys and four navigation keys make 9; VyDuoP adds 15 on its keypad for 24,
        // and VySP keeps just the four navigation keys.
        int keys;  // named keys: F1..F5, the four navigation keys, the keypad
        std::size_t leds;
        std::size_t lamps;
    } cases[] = {
        {VyDuo, 9, 5, 0}, {VyDuoL, 9, 5, 0}, {VyDuoP, 9 + 15, 5, 3}, {VyQuad, 9, 5, 0},
        {VySP, 4, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(panelModelName(c.model));
        const PanelLayout layout = panelLayout(c.model, QRectF(0, 0, 800, 500));
        const std::vector<PanelKeyCap> keys = keyCaps(layout);
        // Collects the rectangles for the overlap check in the order LEDs, lamps, keys. For VyDuoP
        // a failure index of 0 to 4 is thus an LED, 5 to 7 a lamp and 8 or more a key.
        std::vector<QRectF> parts = ledRects(layout);
        const std::vector<QRectF> lamps = lampRects(layout);
        // Counted before the lamps and keys are appended, while the list still holds nothing but
        // LEDs.
        EXPECT_EQ(parts.size(), c.leds);
        EXPECT_EQ(lamps.size(), c.lamps);
        // A model without lamps must have a null lamp area, which the row check further down
        // relies on to skip it.
        EXPECT_EQ(layout.lamps.isNull(), c.lamps == 0);
        parts.insert(parts.end(), lamps.begin(), lamps.end());
        QStringList names;
        for (const PanelKeyCap& key : keys) {
            parts.push_back(key.rect);
            // A cap without a name still takes part in the overlap check but is left out of the
            // key count.
            if (!key.name.isEmpty()) names.append(key.name);
        }
        EXPECT_EQ(names.size(), c.keys);
        for (const char* navigation : {"UP", "DOWN", "BACK", "ENTER"}) {
            EXPECT_TRUE(names.contains(navigation)) << navigation;
        }
        EXPECT_EQ(names.contains("F1"), c.model != VySP);
        EXPECT_EQ(names.contains("CLR"), c.model == VyDuoP);
        // Every part on the housing, off the display, and none on another.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(layout.body.contains(parts[i])) << i;
            EXPECT_FALSE(parts[i].intersects(layout.display)) << i;
            // Starting at i + 1 tests each pair once and keeps a part from being compared with
            // itself.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " and " << j;
            }
        }
        // The lamps lie in a row under the keypad.
        if (!layout.lamps.isNull()) {
            EXPECT_TRUE(layout.body.contains(layout.lamps));
            // The y axis points down, so a top at or beyond the keypad's bottom means lying below
            // it.
            EXPECT_GE(layout.lamps.top(), layout.keypad.bottom());
            for (const QRectF& lamp : lamps) {
                EXPECT_TRUE(layout.lamps.contains(lamp));
                EXPECT_DOUBLE_EQ(lamp.center().y(), lamps.front().center().y());
            }
        }
    }
}

// The colour at the centre of `rect` once `lights` are painted.
QColor paintedAt(const PanelLayout& layout, const PanelLights& lights, const QRectF& rect) {
    // The image has the size of the area the callers lay their panel out in, 800 by 500, so layout
    // coordinates are pixel coordinates.
    QImage image(800, 500, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the fill makes the result depend on the painting alone.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPanel(painter, layout, sampleContent(layout.model), lights);
    // Painting is finished before a pixel is read back from the image.
    painter.end();
    return image.pixelColor(rect.center().toPoint());
}

// VyDuoP's three annunciator lamps show off (dark, grey glass) until told
// otherwise, then each its own colour.
TEST(PanelPictureTest, TheAnnunciatorLampsShowWhatThePainterIsTold) {
    test::guiApplication();
    const PanelLayout layout = panelLayout(VyDuoP, QRectF(0, 0, 800, 500));
    const std::vector<QRectF> lamps = lampRects(layout);
    // The lamps are indexed up to kAnnunciatorLamps below, so a wrong count must stop the test.
    ASSERT_EQ(lamps.size(), std::size_t(kAnnunciatorLamps));

    // Judges a pixel by how its channels relate, not by an exact value, so a slightly different
    // shade still passes.
    const auto looksLike = [](const QColor& c, LampColour state) {
        const int highest = std::max({c.red(), c.green(), c.blue()});
        const int lowest = std::min({c.red(), c.green(), c.blue()});
        switch (state) {
            case LampColour::Off:  // dark glass, no colour standing out
                // For (60, 62, 64) the highest channel is 64 and the spread 4, which counts as
                // off.
                return highest < 150 && highest - lowest < 30;
            case LampColour::Red:
                // The factor of two keeps amber out: (255, 170, 0) passes both differences, 255 >
                // 250 and 255 > 80, but 255 > 340 fails.
                return c.red() > c.green() + 80 && c.red() > c.blue() + 80 &&
                       c.red() > 2 * c.green();
            case LampColour::Amber:
                return c.red() > c.blue() + 100 && c.green() > c.blue() + 60 &&
                       c.red() >= c.green();
            case LampColour::Green:
                // For (40, 180, 70) the tests are 180 > 90, 180 > 100 and 180 > 80, so it counts
                // as green.
                return c.green() > c.red() + 50 && c.green() > c.blue() + 30 &&
                       c.green() > 2 * c.red();
        }
        // Reached only for a value outside the enumerators; it then matches no state.
        return false;
    };
    // The mixed rows give neighbouring lamps different states, so a lamp that takes its state from
    // the wrong position is noticed.
    const std::array<LampColour, kAnnunciatorLamps> cases[] = {
        {LampColour::Off, LampColour::Off, LampColour::Off},
        {LampColour::Red, LampColour::Amber, LampColour::Green},
        {LampColour::Green, LampColour::Off, LampColour::Red},
        {LampColour::Amber, LampColour::Amber, LampColour::Off},
    };
    for (const auto& states : cases) {
        PanelLights lights;
        lights.lamps = states;
        for (int lamp = 0; lamp < kAnnunciatorLamps; ++lamp) {
            // Each lamp is read from a fresh picture, painted with the states of the whole row.
            const QColor c = paintedAt(layout, lights, lamps[std::size_t(lamp)]);
            EXPECT_TRUE(looksLike(c, states[std::size_t(lamp)]))
                << "lamp " << lamp + 1 << " state " << int(states[std::size_t(lamp)]) << " drawn "
                << c.name().toStdString();
        }
    }
    // The main screen's picture, drawn without lights, shows them off.
    QImage image(800, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPanel(painter, layout, sampleContent(VyDuoP));
    painter.end();
    for (const QRectF& lamp : lamps) {
        EXPECT_TRUE(looksLike(image.pixelColor(lamp.center().toPoint()), LampColour::Off));
    }
}

TEST(PanelPictureTest, LedsAndKeysAreDrawnAsTheyAreLit) {
    test::guiApplication();
    const PanelLayout layout = panelLayout(VyDuoP, QRectF(0, 0, 800, 500));
    PanelLights lights;
    // Alternating states make LED 0 lit and LED 1 dark, the pair compared next.
    lights.ledsLit = {true, false, true, false, true};
    const auto leds = ledRects(layout);
    EXPECT_GT(paintedAt(layout, lights, leds[0]).lightness(),
              paintedAt(layout, lights, leds[1]).lightness() + 60);
    // A key held down is drawn darker than when it is up.
    const PanelKeyCap f1 = keyCaps(layout).front();
    lights.keysDown = {"F1"};
    // A point 15% across and 20% down the cap instead of its centre. On a cap of 100 by 50 that is
    // 15 right and 10 below the top left corner.
    const QPointF face = f1.rect.topLeft() + QPointF(f1.rect.width() * 0.15, f1.rect.height() * 0.2);
    // The same pixel is compared in two pictures that differ in the pressed key and the LEDs; the
    // 1 by 1 rectangle fits the point to paintedAt(), which samples a centre.
    EXPECT_LT(paintedAt(layout, lights, QRectF(face, QSizeF(1, 1))).lightness(),
              paintedAt(layout, PanelLights{}, QRectF(face, QSizeF(1, 1))).lightness());
}

TEST(PanelPictureTest, ThePanelFitsItsAreaWithItsProportions) {
    // A square, a wide and a tall area, so that the limit comes from the height in some cases and
    // from the width in others. The second also has an origin other than 0, 0.
    const QRectF areas[] = {{0, 0, 300, 300}, {10, 20, 900, 150}, {0, 0, 200, 900}};
    for (const ModelParts& m : kModels) {
        const QSizeF natural = panelNaturalSize(m.model);
        for (const QRectF& area : areas) {
            const PanelLayout layout = panelLayout(m.model, area);
            EXPECT_NEAR(layout.body.width() / layout.body.height(),
                        natural.width() / natural.height(), 0.01);
            // The small margin allows for rounding, as the body may reach exactly to the edge of
            // the area.
            EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(layout.body));
            // Touches the area on one side at least: as large as it can be.
            EXPECT_TRUE(qFuzzyCompare(layout.body.width(), area.width()) ||
                        qFuzzyCompare(layout.body.height(), area.height()));
            // The scale is the factor from natural to drawn size: a body twice its natural width
            // has scale 2.
            EXPECT_NEAR(layout.scale, layout.body.width() / natural.width(), 1e-9);
        }
    }
}

TEST(PanelPictureTest, TheDisplayShowsThePanelsFirstMessages) {
    TVyPanel panel(nullptr, VyQuad);
    // A panel without messages shows its model name, set in by seven spaces.
    EXPECT_EQ(displayContentOf(panel).lines[0], "       VyQuad");
    const char* texts[] = {"Line one", "Folder", "Line two", "Line three", "Line four", "Five"};
    for (const char* text : texts) {
        TVyMessage& message = panel.addMessage();
        message.setText(text);
        // Only the second entry becomes a folder. It takes up no display line, and "Five" drops
        // out because the four lines are already filled.
        message.setFolder(std::string(text) == "Folder");
    }
    EXPECT_EQ(displayContentOf(panel).lines,
              (std::vector<std::string>{"Line one", "Line two", "Line three", "Line four"}));
}

TEST(PanelPictureTest, PicturesOfEveryModel) {
    test::guiApplication();
    for (const ModelParts& m : kModels) {
        PanelPictureWidget picture;
        picture.setModel(m.model);
        picture.resize(picture.sizeHint());
        EXPECT_GT(picture.heightForWidth(600), 0);
        // Something is drawn: the housing is dark, the glass light.
        QImage image(picture.size(), QImage::Format_ARGB32);
        // White has lightness 255, so a housing that was not drawn would fail the darkness check
        // below.
        image.fill(Qt::white);
        picture.render(&image);
        // The image has the widget's own size, so this layout's coordinates can be used on it
        // directly.
        const PanelLayout layout = picture.currentLayout();
        // Samples the housing in the middle of its width, 0.8 natural units below its top edge.
        const QColor housing = image.pixelColor(layout.body.center().toPoint().x(),
                                                int(layout.body.top() + layout.scale * 0.8));
        EXPECT_LT(housing.lightness(), 110) << panelModelName(m.model);
        test::grabScreen(&picture, QString("panel-%1").arg(QString::fromStdString(
                                       panelModelName(m.model))));
    }
}

}  // namespace
}  // namespace kalvo::editors
