/*
 * Builds the program's single menu bar from a static table of four menus, each with a name, a
 * caption and ordered items carrying a menu role. MenuBar1 creates the bar on its first call by
 * walking the table in order through BuildMenu. Later calls return that same bar until
 * DestroyMenuBar releases it; the next call then builds a new one. LessonItemNames reads the first
 * three menus of the same table, so reordering or inserting menus changes which items it lists.
 */
#include "shell/menu_bar.h"

#include <memory>

namespace quillomat {

namespace {

using platform::MenuRole;
using platform::String;

struct ItemEntry {
  const char* name;
  const char* text;
  MenuRole role;
};

struct MenuEntry {
  const char* name;
  const char* text;
  std::vector<ItemEntry> items;
};

// Built once on first use; its order is the order in which menus and items appear on the bar.
const std::vector<MenuEntry>& Menus() {
  static const std::vector<MenuEntry> menus = {
      {"DescribingData",
       "Describing Data",
       {{"DescribingMean", "Mean", MenuRole::Normal},
        {"DescribingMedian", "Median", MenuRole::Normal},
        {"DescribingStandardDev", "Standard Deviation", MenuRole::Normal},
        {"DescribingBoxplots", "Boxplots", MenuRole::Normal}}},
      {"Uncertainty",
       "Uncertainty",
       {{"UncertaintySelectingaSample", "Selecting a Sample", MenuRole::Normal},
        {"UncertaintySampleMeans", "Sample Means", MenuRole::Normal},
        {"UncertaintyPickaDoor", "Pick a Door", MenuRole::Normal},
        {"UncertaintyCardMonte", "3-Card Monte", MenuRole::Normal},
        {"UncertaintyTankFight", "Tank Fight", MenuRole::Normal},
        {"UncertaintyCoinFlips", "Coin Flips", MenuRole::Normal},
        {"UncertaintyDiceRolls", "Dice Rolls", MenuRole::Normal},
        {"UncertaintyGaltonsApparatus", "Galton's Apparatus", MenuRole::Normal}}},
      {"StatisticalInference",
       "Statistical Inference",
       {{"InferenceBattingPractice", "Batting Practice", MenuRole::Normal},
        {"InferenceESPTest", "ESP Test", MenuRole::Normal},
        {"InferenceTechnicalAnalysis", "Technical Analysis", MenuRole::Normal},
        {"InferenceColors", "Colors", MenuRole::Normal},
        {"InferenceStroopEffect", "Stroop Effect", MenuRole::Normal},
        {"InferenceRoshambo", "Roshambo", MenuRole::Normal},
        {"InferenceEvasiveBalloons", "Evasive Balloons", MenuRole::Normal},
        {"InferenceCorrelation", "Correlation", MenuRole::Normal}}},
      {"HelpMenu",
       "Help",
       {{"HelpwithWindow", "Help with this Window", MenuRole::Normal},
        {"UntitledSeparator", "-", MenuRole::Separator},
        {"AppleAboutQuillomat", "About Quillomat ...", MenuRole::ApplicationMenu}}},
  };
  return menus;
}

// Builds menu number `index` of the table: the menu, then its items in order.
void BuildMenu(platform::MenuBar& bar, std::size_t index) {
  // The lookup is unchecked, so index must be below Menus().size().
  const MenuEntry& menu = Menus()[index];
  bar.AddMenu(menu.name, menu.text);
  for (const ItemEntry& item : menu.items)
    bar.AddItem(menu.name, item.name, item.text, item.role);
}

// An empty slot means no bar exists, which lets DestroyMenuBar reset it and MenuBar1 build it
// again.
std::unique_ptr<platform::MenuBar>& BarSlot() {
  static std::unique_ptr<platform::MenuBar> bar;
  return bar;
}

}  // namespace

platform::MenuBar& MenuBar1() {
  auto& bar = BarSlot();
  if (!bar) {
    bar = std::make_unique<platform::MenuBar>();
    for (std::size_t i = 0; i < Menus().size(); ++i)
      BuildMenu(*bar, i);
  }
  return *bar;
}

bool MenuBarExists() {
  return BarSlot() != nullptr;
}

void DestroyMenuBar() {
  BarSlot().reset();
}

const std::vector<String>& LessonItemNames() {
  static const std::vector<String> names = [] {
    std::vector<String> result;
    // Entries 0 to 2 are the lesson menus (4 + 8 + 8 = 20 names); Help is left out, and the list
    // is built only once.
    for (std::size_t i = 0; i < 3; ++i)
      for (const ItemEntry& item : Menus()[i].items)
        result.push_back(item.name);
    return result;
  }();
  return names;
}

}  // namespace quillomat
