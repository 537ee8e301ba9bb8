// The tag-name list of the address screens as a model: its entries, the
// selection by name and the field text it hands to the store step.
#include "tagmap/korvo_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvo {
namespace {

class KorvoCombo : public ::testing::Test {
  protected:
    KorvoCombo() {
        map.entries = {{"Pump", "A,5,12,0"},
                       {"Pump2", "A,5,13,0"},
                       {"alarm", "A,5,1,0"},
                       {"Valve", "A,5,20,0"}};
    }
    TVyTagMap map;
};

TEST_F(KorvoCombo, ListsABlankEntryThenTheNamesWithLetterCaseIgnored) {
    KorvoComboModel combo(map);
    EXPECT_EQ(combo.entries(), (std::vector<std::string>{"", "alarm", "Pump", "Pump2", "Valve"}));
    EXPECT_EQ(combo.selectedIndex(), KorvoComboModel::kNoSelection);
    EXPECT_EQ(combo.fieldText(), "\t");
}

TEST_F(KorvoCombo, SelectsTheFirstNameThatBeginsWithTheGivenOne) {
    struct {
        std::string name;
        std::string selected;
        std::string fieldText;
    } const cases[] = {
        {"Pump", "Pump", "Pump\tA,5,12,0"},
        {"PUMP2", "Pump2", "Pump2\tA,5,13,0"},
        {"pu", "Pump", "Pump\tA,5,12,0"},
        {"ALARM", "alarm", "alarm\tA,5,1,0"},
        {"", "", "\t"},       // the blank entry
        {"Pumps", "", "\t"},  // nothing matches: nothing selected
        {"Valve ", "", "\t"},
    };
    for (const auto& c : cases) {
        KorvoComboModel combo(map);
        combo.selectName(c.name);
        EXPECT_EQ(combo.selectedName(), c.selected) << c.name;
        EXPECT_EQ(combo.fieldText(), c.fieldText) << c.name;
    }
    KorvoComboModel combo(map);
    combo.selectName("");
    EXPECT_EQ(combo.selectedIndex(), 0);
    combo.selectName("zzz");
    EXPECT_EQ(combo.selectedIndex(), KorvoComboModel::kNoSelection);
}

TEST_F(KorvoCombo, TheAddressLookupIsExact) {
    // Two names that differ only in letter case are separate map entries.
    map.entries["PUMP"] = "B,5,9,0";
    KorvoComboModel combo(map);
    ASSERT_EQ(combo.entries(),
              (std::vector<std::string>{"", "alarm", "PUMP", "Pump", "Pump2", "Valve"}));
    combo.selectIndex(3);
    EXPECT_EQ(combo.selectedAddress(), "A,5,12,0");
    combo.selectIndex(2);
    EXPECT_EQ(combo.selectedAddress(), "B,5,9,0");
    combo.selectIndex(99);
    EXPECT_EQ(combo.selectedIndex(), KorvoComboModel::kNoSelection);
    EXPECT_EQ(combo.selectedAddress(), "");
}

TEST(KorvoComboEmpty, AnEmptyMapListsOnlyTheBlankEntry) {
    TVyTagMap empty;
    KorvoComboModel combo(empty);
    EXPECT_EQ(combo.entries(), std::vector<std::string>{""});
    combo.selectName("x");
    EXPECT_EQ(combo.fieldText(), "\t");
}

}  // namespace
}  // namespace kalvo
