/*
 * Pins down the properties tied to each panel model and the rules of the port table. The catalog
 * test builds a panel from a bare model code and reads its properties back, for known codes and
 * for codes outside 1 to 5. The port tests change the table and check the models, the count of
 * occupied ports and the selected port, which clearing leaves alone.
 */
#include <gtest/gtest.h>

#include "model/panel.h"
#include "model/panel_catalog.h"
#include "model/port_table.h"

namespace kalvo {
namespace {

struct CatalogRow {
    PANEL_TYPE model;
    const char* name;
    int lines;
    int characters;
    int fixed;
    int depth;
    bool setPoint;
    bool keypad;
    std::int32_t upper0, upper1, upper2, upper3;
};

// The fixed count follows from the records a model uses: LED word, button word and two line
// registers make 4 for model 1, the annunciator makes 5 for model 3, and four line registers make
// 6 for model 4.
TEST(PanelCatalogTest, EveryModelAndAnUnknownCode) {
    const CatalogRow rows[] = {
        {1, "VyDuo", 2, 20, 4, 4, false, false, 9999, 65535, 65535, 65535},
        {2, "VyDuoL", 2, 20, 4, 4, false, false, 9999, 65535, 65535, 65535},
        {3, "VyDuoP", 2, 20, 5, 4, false, true, 9999, 65535, 65535, 65535},
        {4, "VyQuad", 4, 20, 6, 4, false, false, 9999, 65535, 65535, 65535},
        {5, "VySP", 1, 16, 1, 1, true, false, 9999, 65535, 99999999, 99999999},
        {0, "", 0, 0, 0, 0, false, false, 0, 0, 0, 0},
        {6, "", 0, 0, 0, 0, false, false, 0, 0, 0, 0},
        {-1, "", 0, 0, 0, 0, false, false, 0, 0, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.model);
        // There is no project behind this panel, so the expected values have to come from the
        // model code alone.
        const TVyPanel panel(nullptr, row.model);
        EXPECT_EQ(panel.modelName(), row.name);
        EXPECT_EQ(panel.displayLines(), row.lines);
        EXPECT_EQ(panel.charactersPerLine(), row.characters);
        EXPECT_EQ(panel.fixedAddressCount(), row.fixed);
        EXPECT_EQ(panel.deepestFolderLevel(), row.depth);
        EXPECT_EQ(panel.isSetPointModel(), row.setPoint);
        EXPECT_EQ(panel.isKeypadModel(), row.keypad);
        EXPECT_EQ(panel.defaultUpperLimit(0), row.upper0);
        EXPECT_EQ(panel.defaultUpperLimit(1), row.upper1);
        EXPECT_EQ(panel.defaultUpperLimit(2), row.upper2);
        EXPECT_EQ(panel.defaultUpperLimit(3), row.upper3);
        // Any other kind counts as "any other kind".
        EXPECT_EQ(panel.defaultUpperLimit(9), row.upper3);
        // An empty panel holds exactly its fixed addresses.
        EXPECT_EQ(panel.addressCount(), row.fixed);
    }
}

TEST(PortTableTest, StartsWithModel1OnPort1AndKeepsTheSelectionOnClearAll) {
    TVyPortTable ports;
    EXPECT_EQ(ports.selectedPort(), 1);
    EXPECT_EQ(ports.model(1), panel_model::VyDuo);
    EXPECT_EQ(ports.occupiedCount(), 1);

    ports.setModel(4, panel_model::VyQuad);
    ports.setSelectedPort(4);
    EXPECT_TRUE(ports.holdsPanel(4));
    EXPECT_FALSE(ports.holdsPanel(2));
    // Port 1, occupied from the start, and port 4 make two.
    EXPECT_EQ(ports.occupiedCount(), 2);
    ports.clear(1);
    EXPECT_FALSE(ports.holdsPanel(1));

    ports.setModel(2, 3);
    ports.clearAll();
    EXPECT_EQ(ports.occupiedCount(), 0);
    // Port 4 is still selected although it no longer holds a panel.
    EXPECT_EQ(ports.selectedPort(), 4);
}

TEST(PortTableTest, PortsOutsideOneToFiveHoldNothing) {
    TVyPortTable ports;
    for (int port : {0, 6, -1, 1000}) {
        ports.setModel(port, 4);
        EXPECT_EQ(ports.model(port), 0) << port;
        EXPECT_FALSE(ports.holdsPanel(port)) << port;
    }
    // Still the one panel that a new table has on port 1: the calls with bad ports neither added
    // nor removed anything.
    EXPECT_EQ(ports.occupiedCount(), 1);
}

}  // namespace
}  // namespace kalvo
