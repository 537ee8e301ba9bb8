/*
 * Paints panel displays into off-screen images and judges them by the colours found in the pixels.
 * render() draws one display for a model and its content, and contains() scans the result for a
 * colour. The colour tests work in pairs: an image without the marker or value must lack the
 * colour, so that finding it in the second image means something. Proportions are checked through
 * the size functions alone, without painting.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "editors/widgets/display_painter.h"
#include "editors/widgets/marker_colours.h"
#include "gui_application.h"

namespace kalvo::editors {
namespace {

using namespace kalvo::panel_model;

QImage render(PANEL_TYPE model, const DisplayContent& content, QSize size = {640, 200}) {
    kalvo::test::guiApplication();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintDisplay(painter, QRectF(QPointF(0, 0), size), model, content);
    // Painting has to be finished before the image is saved and handed back.
    painter.end();
    const QString folder = qEnvironmentVariable("KALVO_SCREENS_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        // The file name holds the model alone, so a later render of the same model replaces the
        // earlier picture.
        image.save(QDir(folder).filePath(
            QStringLiteral("display-%1.png").arg(QString::fromStdString(panelModelName(model)))));
    }
    return image;
}

// Whether any pixel is close to `colour` (antialiasing blends the edges).
bool contains(const QImage& image, const QColor& colour) {
    // Each channel must differ by less than 24: for 255,40,30 a pixel of 240,50,30 matches, while
    // 231,40,30 is just outside.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 24 && std::abs(pixel.green() - colour.green()) < 24 &&
                std::abs(pixel.blue() - colour.blue()) < 24)
                return true;
        }
    }
    return false;
}

TEST(DisplayPainter, MarkerPositionsShowInTheirItemColours) {
    struct Case {
        PANEL_TYPE model;
        std::string line;
        QColor expected;
    };
    // The space after the last marker byte also ends the escape; in the Temp line the C would
    // otherwise be read as a further hex digit.
    const Case cases[] = {
        {VyDuo, "Speed \xFF\xFF\xFF rpm", markerLook(0xFF)->colour},
        {VyQuad, "Level \xFE\xFE %", markerLook(0xFE)->colour},
        {VyDuoL, "Temp \xFD\xFD\xFD C", markerLook(0xFD)->colour},
    };
    for (const Case& c : cases) {
        const QImage plain = render(c.model, {{"Plain text only"}, {}, -1, -1});
        EXPECT_FALSE(contains(plain, c.expected)) << panelModelName(c.model);
        const QImage marked = render(c.model, {{c.line, "second line"}, {}, 0, 3});
        EXPECT_TRUE(contains(marked, c.expected)) << panelModelName(c.model);
    }
}

TEST(DisplayPainter, DisplaysKeepTheirProportions) {
    // Four lines are taller than two; the larger display is larger than the
    // normal one with the same lines and columns.
    EXPECT_GT(displayAspect(VyDuo), displayAspect(VyQuad));
    EXPECT_GT(displayNaturalSize(VyDuoL).width(), displayNaturalSize(VyDuo).width());
    EXPECT_NEAR(displayAspect(VyDuo), displayAspect(VyDuoP), 1e-9);
}

TEST(DisplayPainter, SetPointValueLightsTheDigits) {
    const QColor lit(255, 40, 30);
    const QImage blank = render(VySP, {{"Oven setpoint"}, QString(), -1, -1});
    EXPECT_FALSE(contains(blank, lit));
    const QImage value = render(VySP, {{"Oven setpoint"}, QStringLiteral("1234.5"), -1, -1});
    EXPECT_TRUE(contains(value, lit));
}

}  // namespace
}  // namespace kalvo::editors
