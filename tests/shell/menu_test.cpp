// The menu bar: its menus and items, and which items can be chosen on each screen.
#include <gtest/gtest.h>

#include <QAction>

#include "app/application.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "window/screen_routes.h"

namespace quillomat {
namespace {

using testing::ProgramTest;

TEST_F(ProgramTest, MenusHoldTheirItemsInOrder) {
  Start();
  platform::MenuBar& bar = MenuBar1();
  // A menu's name, its shown text and its items in order.
  struct Menu {
    String name;
    String text;
    std::vector<std::pair<String, String>> items;  // name, text
  };
  const std::vector<Menu> menus = {
      {"DescribingData",
       "Describing Data",
       {{"DescribingMean", "Mean"},
        {"DescribingMedian", "Median"},
        {"DescribingStandardDev", "Standard Deviation"},
        {"DescribingBoxplots", "Boxplots"}}},
      {"Uncertainty",
       "Uncertainty",
       {{"UncertaintySelectingaSample", "Selecting a Sample"},
        {"UncertaintySampleMeans", "Sample Means"},
        {"UncertaintyPickaDoor", "Pick a Door"},
        {"UncertaintyCardMonte", "3-Card Monte"},
        {"UncertaintyTankFight", "Tank Fight"},
        {"UncertaintyCoinFlips", "Coin Flips"},
        {"UncertaintyDiceRolls", "Dice Rolls"},
        {"UncertaintyGaltonsApparatus", "Galton's Apparatus"}}},
      {"StatisticalInference",
       "Statistical Inference",
       {{"InferenceBattingPractice", "Batting Practice"},
        {"InferenceESPTest", "ESP Test"},
        {"InferenceTechnicalAnalysis", "Technical Analysis"},
        {"InferenceColors", "Colors"},
        {"InferenceStroopEffect", "Stroop Effect"},
        {"InferenceRoshambo", "Roshambo"},
        {"InferenceEvasiveBalloons", "Evasive Balloons"},
        {"InferenceCorrelation", "Correlation"}}},
      {"HelpMenu",
       "Help",
       {{"HelpwithWindow", "Help with this Window"},
        {"UntitledSeparator", "-"},
        {"AppleAboutQuillomat", "About Quillomat ..."}}},
  };
  std::vector<String> menuNames;
  for (const Menu& menu : menus) {
    menuNames.push_back(menu.name);
    EXPECT_EQ(bar.MenuText(menu.name), menu.text);
    std::vector<String> itemNames;
    for (const auto& [name, text] : menu.items) {
      itemNames.push_back(name);
      ASSERT_NE(bar.Item(name), nullptr) << name;
      EXPECT_EQ(bar.Item(name)->Text(), text) << name;
      // No item has a keyboard shortcut, and every item is visible.
      EXPECT_TRUE(bar.Item(name)->Action()->shortcut().isEmpty()) << name;
      EXPECT_TRUE(bar.Item(name)->Action()->isVisible()) << name;
    }
    EXPECT_EQ(bar.ItemNames(menu.name), itemNames) << menu.name;
  }
  EXPECT_EQ(bar.MenuNames(), menuNames);
  // The "-" item is a separator, and About carries the application-menu role.
  EXPECT_EQ(bar.Item("UntitledSeparator")->Role(), platform::MenuRole::Separator);
  EXPECT_EQ(bar.Item("AppleAboutQuillomat")->Role(), platform::MenuRole::ApplicationMenu);

  // The lesson items are those of the first three menus, in menu order; the Help menu's items are
  // not among them.
  std::vector<String> lessons;
  for (std::size_t m = 0; m < 3; ++m)
    for (const auto& [name, text] : menus[m].items)
      lessons.push_back(name);
  EXPECT_EQ(LessonItemNames(), lessons);
  EXPECT_EQ(&MenuBar1(), &bar);
}

TEST_F(ProgramTest, EnablingFollowsTheScreen) {
  Start();
  struct Case {
    Integer screen;
    bool lessons;
    bool about;
    bool help;
  };
  // The splash leaves lessons and About as start-up set them: disabled.
  const std::vector<Case> cases = {
      {kSplashScreen, false, false, false},  {kHomeScreen, true, true, false},
      {kAboutScreen, true, false, false},    {kHelpScreen, true, false, false},
      {kDescribingScreen, true, true, true}, {kCorrelationScreen, true, true, true},
      {kNoScreen, true, true, true},
  };
  // Each screen is set directly and the enabling is rerun, so no case depends on how its screen
  // was reached.
  for (const Case& c : cases) {
    gResult = c.screen;
    MenuBar1().EnableMenuItems();
    // Only a lesson that has registered its menu handler has its item enabled.
    for (const String& name : LessonItemNames())
      EXPECT_EQ(MenuBar1().Item(name)->Enabled(), c.lessons && HasMenuHandler(name))
          << c.screen << " " << name;
    // About is enabled on the home screen, on the lesson screens and with no screen, but not on
    // the splash, the About screen or the help screen.
    EXPECT_EQ(MenuBar1().Item("AppleAboutQuillomat")->Enabled(), c.about) << c.screen;
    // Of these cases, Help with this Window is enabled only on the lesson screens and with no
    // screen.
    EXPECT_EQ(MenuBar1().Item("HelpwithWindow")->Enabled(), c.help) << c.screen;
  }
}

TEST_F(ProgramTest, SplashEndEnablesMenusAtOnce) {
  Start();
  // Start leaves the lessons disabled while the splash shows.
  EXPECT_FALSE(MenuBar1().Item("DescribingMean")->Enabled());
  SkipSplash();
  // Ending the splash moves to the home screen and, by the checks below, enables the lessons and
  // About but not Help.
  EXPECT_EQ(gResult, kHomeScreen);
  EXPECT_TRUE(MenuBar1().Item("DescribingMean")->Enabled());
  EXPECT_TRUE(MenuBar1().Item("AppleAboutQuillomat")->Enabled());
  EXPECT_FALSE(MenuBar1().Item("HelpwithWindow")->Enabled());
}

TEST_F(ProgramTest, OnlyRegisteredLessonsHaveTheirItemsEnabled) {
  Start();
  SkipSplash();
  Integer enabled = 0;
  for (const String& name : LessonItemNames()) {
    const bool registered = HasMenuHandler(name);
    EXPECT_EQ(MenuBar1().Item(name)->Enabled(), registered) << name;
    if (registered) ++enabled;
  }
  // At least one lesson has a handler, so the check cannot pass just because every item is
  // disabled.
  EXPECT_GT(enabled, 0);
  EXPECT_TRUE(MenuBar1().Item("DescribingMean")->Enabled());
}

TEST_F(ProgramTest, DisabledItemIsNotChosen) {
  Start();
  // Choose returns false for a disabled item and leaves the screen unchanged.
  EXPECT_FALSE(Choose("HelpwithWindow"));  // disabled on the splash
  EXPECT_EQ(gResult, kSplashScreen);
}

}  // namespace
}  // namespace quillomat
