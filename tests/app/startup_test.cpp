// Start-up: launch values, the body font, the random warm-up and window centring.
#include <gtest/gtest.h>

#include <QWidget>

#include "app/application.h"
#include "platform/fonts.h"
#include "platform/random.h"
#include "platform/system.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::ProgramTest;

// After writes to several globals, ResetLessonState brings each back to zero or empty. Indexes at
// the edges (0, 1000, 50) are read without counting a bounds violation.
TEST(LessonStateTest, StartsAtZeroWithEveryArrayReadable) {
  ResetLessonState();
  platform::ResetBoundsViolations();
  gResult = 5;
  gPopulation(1000) = 7;
  gMsg1(50) = "x";
  ResetLessonState();
  EXPECT_EQ(gResult, 0);
  EXPECT_EQ(gPopulation(1000), 0);
  EXPECT_EQ(gPopulation(0), 0);
  EXPECT_EQ(gXToGraph(1000, 3), 0.0);
  EXPECT_EQ(gMsg1(50), "");
  EXPECT_EQ(gFont, "");
  EXPECT_EQ(gRoshUser(3, 3), 0);
  EXPECT_EQ(platform::BoundsViolations(), 0);
}

// Five accesses fall outside the bounds, one write and four reads, and each of them is counted.
TEST(LessonStateTest, IndexOutsideBoundsIsCountedAndHarmless) {
  ResetLessonState();
  platform::ResetBoundsViolations();
  gPopulation(1001) = 5;  // dropped
  EXPECT_EQ(gPopulation(1001), 0);
  EXPECT_EQ(gPopulation(-1), 0);
  EXPECT_EQ(gXToGraph(5, 4), 0.0);
  EXPECT_EQ(gMsg(16), "");
  EXPECT_EQ(platform::BoundsViolations(), 5);
  EXPECT_EQ(gPopulation(1000), 0) << "a dropped write must not land in the last element";
  // The count is global, so it is reset to keep it out of later tests.
  platform::ResetBoundsViolations();
}

// The draw count is the seconds modulo 1000, kept non-negative, plus 1: 1766000123 gives 123 + 1 =
// 124, and -1 gives 999 + 1 = 1000.
TEST(StartupTest, WarmUpDrawsBetweenOneAndAThousand) {
  struct Case {
    Integer seconds;
    Integer draws;
  };
  for (const Case& c :
       {Case{0, 1}, Case{999, 1000}, Case{1000, 1}, Case{1766000123, 124}, Case{-1, 1000}}) {
    EXPECT_EQ(WarmUpDraws(c.seconds), c.draws) << c.seconds;
  }
}

// The origin is (outer - inner) / 2, floored: (901 - 306) / 2 = 297.5 gives 297, and a window
// wider than the screen gives (300 - 306) / 2 = -3.
TEST(StartupTest, WindowIsCentredWithFloor) {
  EXPECT_EQ(CentredOrigin(1440, 640), 400);
  EXPECT_EQ(CentredOrigin(900, 306), 297);
  EXPECT_EQ(CentredOrigin(901, 306), 297);
  EXPECT_EQ(CentredOrigin(300, 306), -3);
}

// Left and Top report the content's position, not the frame's.
TEST_F(ProgramTest, WindowOpensWithItsContentCentredOnTheMainScreen) {
  Start();
  const platform::ScreenSize screen = platform::MainScreenSize();
  // The menu bar lies above the content inside the frame; the content is centred.
  const QPoint content = MainWindow().ContentWidget()->mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(content.x(), CentredOrigin(screen.width, kWindowWidth));
  EXPECT_EQ(content.y(), CentredOrigin(screen.height, kWindowHeight));
  EXPECT_EQ(MainWindow().Left(), content.x());
  EXPECT_EQ(MainWindow().Top(), content.y());
}

class FontChoiceTest : public ProgramTest {
 protected:
  // Clears the installed-font override so that later tests see the real list.
  void TearDown() override {
    platform::SetInstalledFontNamesForTests(std::nullopt);
    ProgramTest::TearDown();
  }
};

// Preference runs Geneva, then Arial, then Palatino, matched ignoring case and stored in lower
// case. So {"Palatino", "ARIAL"} gives "arial", and no match gives "roman".
TEST_F(FontChoiceTest, FirstInstalledOfGenevaArialPalatinoElseRoman) {
  struct Case {
    std::vector<String> installed;
    String font;
  };
  const std::vector<Case> cases = {
      {{"Geneva", "Arial"}, "geneva"},
      {{"Palatino", "ARIAL"}, "arial"},
      {{"palatino"}, "palatino"},
      {{"Helvetica"}, "roman"},
      {{}, "roman"},
  };
  for (const Case& c : cases) {
    platform::SetInstalledFontNamesForTests(c.installed);
    Start();
    EXPECT_EQ(gFont, c.font);
  }
}

TEST_F(FontChoiceTest, MetricCompatibleArialCountsAsInstalled) {
  // The set-up installs Liberation fonts; "arial" resolves to a compatible family.
  Start();
  EXPECT_TRUE(app().fontAvailable("ARIAL"));
  EXPECT_EQ(gFont, "arial");
  EXPECT_FALSE(app().fontAvailable("no such font"));
}

// The date is set before Start, so start-up reads it. gBeginTime(1) takes the clock's tick at
// launch, and the timer starts in mode 2.
TEST_F(ProgramTest, OpenEventSetsLaunchValues) {
  clock_.SetDateSeconds(1234567);
  Start();
  EXPECT_EQ(gResult, kSplashScreen);
  EXPECT_EQ(gXpixel, 270);
  EXPECT_EQ(gSpeed, 2.5);
  EXPECT_EQ(gGraphTextHeight(0), 0);
  for (Integer j = 1; j <= 3; ++j)
    EXPECT_EQ(gGraphTextHeight(j), 9);
  EXPECT_EQ(gK, 0);
  EXPECT_EQ(gN, 0);
  EXPECT_EQ(gBeginTime(1), clock_.Ticks());
  EXPECT_EQ(MainWindow().Title(), "Quillomat");
  EXPECT_EQ(MainWindow().splashTimer().Mode(), 2);
}

// 2041 modulo 1000 is 41, plus 1 makes 42 draws. The program is stopped and started again so that
// the scripted source is in place before start-up warms it up.
TEST_F(ProgramTest, WarmUpConsumesDrawsFromTheClock) {
  clock_.SetDateSeconds(2041);  // 41 + 1 draws
  auto scripted = std::make_unique<platform::ScriptedRandom>(std::vector<Double>(100, 0.25));
  platform::ScriptedRandom* source = scripted.get();
  StopProgram();
  platform::SetRandomSource(source);
  StartProgram();
  EXPECT_EQ(source->Used(), 42u);
  // scripted is freed when the test ends, so the source is unset first.
  platform::SetRandomSource(nullptr);
}

}  // namespace
}  // namespace quillomat
