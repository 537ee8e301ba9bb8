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

struct ModelParts {
    PANEL_TYPE model;
    bool functionKeys;
    bool keypad;
};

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
        ASSERT_TRUE(display);
        EXPECT_EQ(keys.has_value(), m.functionKeys);
        EXPECT_EQ(keypad.has_value(), m.keypad);
        // The parts lie on the housing and never on one another.
        EXPECT_TRUE(layout.body.contains(*display));
        if (keys) {
            EXPECT_TRUE(layout.body.contains(*keys));
            EXPECT_FALSE(display->intersects(*keys));
        }
        if (keypad) {
            EXPECT_TRUE(layout.body.contains(*keypad));
            EXPECT_FALSE(display->intersects(*keypad));
            EXPECT_FALSE(keys->intersects(*keypad));
        }
    }
}

// VyDuoP's three annunciator lamps sit in a row under the keypad, on the
// housing; they show off until told otherwise, then each its own colour.
TEST(PanelPictureTest, TheAnnunciatorLampsShowWhatThePainterIsTold) {
    test::guiApplication();
    const PanelLayout layout = panelLayout(VyDuoP, QRectF(0, 0, 600, 400));
    ASSERT_FALSE(layout.lamps.isEmpty());
    EXPECT_TRUE(layout.body.contains(layout.lamps));
    EXPECT_GE(layout.lamps.top(), layout.keypad.bottom());
    for (PANEL_TYPE other : {VyDuo, VyDuoL, VyQuad, VySP}) {
        EXPECT_TRUE(panelLayout(other, QRectF(0, 0, 600, 400)).lamps.isNull()) << int(other);
    }

    const auto drawn = [&](const PanelLights& lights) {
        QImage image(600, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (lights.annunciator == PanelLights{}.annunciator) {
            paintPanel(painter, layout, sampleContent(VyDuoP));  // as the main screen draws it
        } else {
            paintPanel(painter, layout, sampleContent(VyDuoP), lights);
        }
        painter.end();
        std::array<QColor, kAnnunciatorLamps> colours;
        for (int lamp = 0; lamp < kAnnunciatorLamps; ++lamp) {
            colours[std::size_t(lamp)] = image.pixelColor(lampCentre(layout, lamp).toPoint());
        }
        return colours;
    };
    const auto looksLike = [](const QColor& c, LampColour state) {
        switch (state) {
            case LampColour::Off:  // dark glass
                return std::max({c.red(), c.green(), c.blue()}) < 150 &&
                       std::abs(c.red() - c.blue()) < 30;
            case LampColour::Red:
                return c.red() > c.green() + 80 && c.red() > c.blue() + 80;
            case LampColour::Amber:
                return c.red() > c.blue() + 80 && c.green() > c.blue() + 50 && c.red() >= c.green();
            case LampColour::Green:
                return c.green() > c.red() + 50 && c.green() > c.blue() + 30;
        }
        return false;
    };
    const std::array<LampColour, kAnnunciatorLamps> cases[] = {
        {LampColour::Off, LampColour::Off, LampColour::Off},
        {LampColour::Red, LampColour::Amber, LampColour::Green},
        {LampColour::Green, LampColour::Off, LampColour::Red},
        {LampColour::Amber, LampColour::Amber, LampColour::Off},
    };
    for (const auto& states : cases) {
        const auto colours = drawn(PanelLights{states});
        for (int lamp = 0; lamp < kAnnunciatorLamps; ++lamp) {
            const QColor& c = colours[std::size_t(lamp)];
            EXPECT_TRUE(looksLike(c, states[std::size_t(lamp)]))
                << "lamp " << lamp + 1 << " state " << int(states[std::size_t(lamp)]) << " drawn "
                << c.name().toStdString();
        }
    }
}

TEST(PanelPictureTest, ThePanelFitsItsAreaWithItsProportions) {
    const QRectF areas[] = {{0, 0, 300, 300}, {10, 20, 900, 150}, {0, 0, 200, 900}};
    for (const ModelParts& m : kModels) {
        const QSizeF natural = panelNaturalSize(m.model);
        for (const QRectF& area : areas) {
            const PanelLayout layout = panelLayout(m.model, area);
            EXPECT_NEAR(layout.body.width() / layout.body.height(),
                        natural.width() / natural.height(), 0.01);
            EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(layout.body));
            // Touches the area on one side at least: as large as it can be.
            EXPECT_TRUE(qFuzzyCompare(layout.body.width(), area.width()) ||
                        qFuzzyCompare(layout.body.height(), area.height()));
            EXPECT_NEAR(layout.scale, layout.body.width() / natural.width(), 1e-9);
        }
    }
}

TEST(PanelPictureTest, TheDisplayShowsThePanelsFirstMessages) {
    TVyPanel panel(nullptr, VyQuad);
    EXPECT_EQ(displayContentOf(panel).lines[0], "       VyQuad");
    const char* texts[] = {"Line one", "Folder", "Line two", "Line three", "Line four", "Five"};
    for (const char* text : texts) {
        TVyMessage& message = panel.addMessage();
        message.setText(text);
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
        image.fill(Qt::white);
        picture.render(&image);
        const PanelLayout layout = picture.currentLayout();
        const QColor housing = image.pixelColor(layout.body.center().toPoint().x(),
                                                int(layout.body.top() + layout.scale * 0.8));
        EXPECT_LT(housing.lightness(), 110) << panelModelName(m.model);
        test::grabScreen(&picture, QString("panel-%1").arg(QString::fromStdString(
                                       panelModelName(m.model))));
    }
}

}  // namespace
}  // namespace kalvo::editors
