// The menu bar: its menus and items, and which items can be chosen on each screen.
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/menu_bar.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::ProgramTest;

// Checks the bar's menu and item names in order, the shown text of several items, the separator's
// role and the count of lesson items.
TEST_F(ProgramTest, MenusHoldTheirItemsInOrder) {
  Start();
  platform::MenuBar& bar = MenuBar1();
  EXPECT_EQ(bar.MenuNames(), (std::vector<String>{"DescribingData", "Uncertainty",
                                                  "StatisticalInference", "HelpMenu"}));
  EXPECT_EQ(bar.MenuText("StatisticalInference"), "Statistical Inference");
  EXPECT_EQ(bar.ItemNames("DescribingData"),
            (std::vector<String>{"DescribingMean", "DescribingMedian", "DescribingStandardDev",
                                 "DescribingBoxplots"}));
  EXPECT_EQ(bar.ItemNames("HelpMenu"),
            (std::vector<String>{"HelpwithWindow", "UntitledSeparator", "AppleAboutQuillomat"}));
  EXPECT_EQ(bar.Item("UncertaintyCardMonte")->Text(), "3-Card Monte");
  EXPECT_EQ(bar.Item("UncertaintyGaltonsApparatus")->Text(), "Galton's Apparatus");
  EXPECT_EQ(bar.Item("AppleAboutQuillomat")->Text(), "About Quillomat ...");
  EXPECT_EQ(bar.Item("UntitledSeparator")->Role(), platform::MenuRole::Separator);
  // These 20 names are the items whose enabling the next test checks on each screen.
  EXPECT_EQ(LessonItemNames().size(), 20u);
  // MenuBar1 hands back the same bar on every call, so the reference taken above is the one the
  // program uses.
  EXPECT_EQ(&MenuBar1(), &bar);
}

// In the expected cases Help is enabled only on lesson screens and kNoScreen, and About is
// disabled on the About and Help screens themselves.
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
  for (const Case& c : cases) {
    gResult = c.screen;
    // Enabling is worked out again from gResult by this call after each change of screen.
    MenuBar1().EnableMenuItems();
    for (const String& name : LessonItemNames())
      EXPECT_EQ(MenuBar1().Item(name)->Enabled(), c.lessons) << c.screen << " " << name;
    EXPECT_EQ(MenuBar1().Item("AppleAboutQuillomat")->Enabled(), c.about) << c.screen;
    EXPECT_EQ(MenuBar1().Item("HelpwithWindow")->Enabled(), c.help) << c.screen;
  }
}

// Ending the splash lands on the home screen with lessons and About enabled and no separate
// EnableMenuItems call; Help stays disabled, as in the home case above.
TEST_F(ProgramTest, SplashEndEnablesMenusAtOnce) {
  Start();
  EXPECT_FALSE(MenuBar1().Item("DescribingMean")->Enabled());
  SkipSplash();
  EXPECT_EQ(gResult, kHomeScreen);
  EXPECT_TRUE(MenuBar1().Item("DescribingMean")->Enabled());
  EXPECT_TRUE(MenuBar1().Item("AppleAboutQuillomat")->Enabled());
  EXPECT_FALSE(MenuBar1().Item("HelpwithWindow")->Enabled());
}

TEST_F(ProgramTest, DisabledItemIsNotChosen) {
  Start();
  // Choose returns false for a disabled item, and the screen stays the splash.
  EXPECT_FALSE(Choose("HelpwithWindow"));  // disabled on the splash
  EXPECT_EQ(gResult, kSplashScreen);
}

}  // namespace
}  // namespace quillomat
