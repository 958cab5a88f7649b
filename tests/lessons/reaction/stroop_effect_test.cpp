/*
 * Tests the Stroop effect lesson by driving the running program through its shared globals,
 * starting from the lesson's screen. The stimulus and click tests press colour buttons and read
 * gPopulation, gLabel, gOrder, gM and gMoves. The screen tests set gDPVar times with SetTimes and
 * a screen number in gWindow, then paint with paintStroop into a recording that checks where each
 * text lands. Times must be set before painting, since the test screen computes its table and F
 * text from them. The last test plays all 60 trials with a scripted clock and saves each screen to
 * the gallery.
 */
#include "lessons/reaction/stroop_effect.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/reaction/reaction_times.h"
#include "platform/system.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::Halves;
using testing::RecordingGraphics;
using testing::TextsAt;
using testing::TickHalves;

constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kRed = platform::RGB(237, 23, 31);

const String kPlusMinus = "\u00B1";

class StroopLesson : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(4);
    SkipSplash();
    // Passes both when Choose succeeds and when the program is already on the Stroop screen.
    ASSERT_TRUE(Choose("InferenceStroopEffect") || gResult == kStroopScreen);
  }

  // Group i fills gDPVar(20 i + 1) to gDPVar(20 i + 20), so groups[1][0] lands in gDPVar(21); each
  // group needs at least 20 times, which Halves and TickHalves give exactly.
  static void SetTimes(const std::array<std::vector<Double>, 3>& groups) {
    for (Integer i = 0; i < 3; ++i)
      for (Integer k = 1; k <= 20; ++k)
        gDPVar(20 * i + k) = groups[i][k - 1];
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintStroop); }

  // The right end of a text drawn at baseline y.
  static Integer RightEnd(RecordingGraphics& g, const String& text, Integer y) {
    // Takes the first string drawn with this text on this baseline; -1 when there is none, so a
    // column check fails instead of reading past the log.
    for (const testing::DrawCall& call : g.CallsOf(DrawOp::String))
      if (call.text == text && call.y1 == y)
        return call.x1 + static_cast<Integer>(g.StringWidth(text));
    return -1;
  }
};

TEST_F(StroopLesson, StimuliShareTheirInkAcrossTheCategoriesAndNoWordNamesItsInk) {
  // Indexed by ink code, with the empty entry at 0 so codes 1 to 5 line up with their names.
  const char* inkNames[] = {"", "YELLOW", "GREEN", "BLUE", "RED", "BLACK"};
  for (Integer k = 1; k <= 20; ++k) {
    // Four stimuli in a row share an ink, e.g. k = 9 gives 8 / 4 + 1 = 3, and each block of 20
    // repeats the pattern.
    const Integer ink = (k - 1) / 4 + 1;
    EXPECT_EQ(gPopulation(k), ink);
    EXPECT_EQ(gPopulation(20 + k), ink);
    EXPECT_EQ(gPopulation(40 + k), ink);
    EXPECT_EQ(gLabel(k), "OOOOO");
    EXPECT_NE(gLabel(40 + k), inkNames[ink]) << "stimulus " << 40 + k;
  }
  EXPECT_EQ(gLabel(21), "GRAPE");
  EXPECT_EQ(gLabel(34), "GRASS");
  EXPECT_EQ(gLabel(40), "BEET");
  EXPECT_EQ(gLabel(41), "GREEN");
  EXPECT_EQ(gLabel(48), "BLACK");
  EXPECT_EQ(gLabel(60), "RED");
}

TEST_F(StroopLesson, TheInkAnswersNeverTheWord) {
  int beeps = 0;
  platform::SetBeeper([&] { ++beeps; });
  // Button indices are ink codes minus one, so button 3 is ink 4, red.
  Window().ColorButton(3).Press();  // "Red" begins
  // Run to a colour word naming a colour that has a button of its own.
  while (gOrder(gMoves) <= 40) {
    Window().ColorButton(gM - 1).Press();
    ASSERT_LE(gMoves, 60);
  }
  const String named[] = {"YELLOW", "GREEN", "BLUE", "RED", "BLACK"};
  Integer namedButton = 0;
  // Finds the button of the colour the word names; named[] follows ink codes 1 to 5.
  while (named[namedButton] != gName)
    ++namedButton;
  const Integer moves = gMoves;
  // Since no colour word names its own ink, this is a wrong answer: it beeps once and leaves
  // gMoves unchanged.
  Window().ColorButton(namedButton).Press();
  EXPECT_EQ(beeps, 1) << gName << " in ink " << gM;
  EXPECT_EQ(gMoves, moves);
  Window().ColorButton(gM - 1).Press();
  EXPECT_EQ(gMoves, moves + 1);
  // Clears the beeper so it no longer holds a reference to the local count after the test ends.
  platform::SetBeeper({});
}

// ---- The test screen -------------------------------------------------------------

struct AnovaCase {
  const char* name;
  std::array<std::vector<Double>, 3> groups;
  std::array<const char*, 3> means;
  const char* sd;
  const char* halfWidth;
  // The F text's fragments, none when it is infinite.
  std::vector<String> fTest;
};

// Lets gtest name the parameter in failure messages.
void PrintTo(const AnovaCase& c, std::ostream* os) {
  *os << c.name;
}

class StroopTestScreen : public StroopLesson, public ::testing::WithParamInterface<AnovaCase> {};

TEST_P(StroopTestScreen, TableIntervalsAndTheFTest) {
  const AnovaCase c = GetParam();
  SetTimes(c.groups);
  gWindow = 4;
  auto log = Paint();
  // Matches the 57 degrees of freedom the F text reports for 60 times in 3 groups.
  EXPECT_EQ(gK, 57);
  const char* labels[] = {"Neutral", "Related", "Color"};
  for (Integer row = 0; row < 3; ++row) {
    // Rows at baselines 144, 160 and 176; size, mean, sd and interval are right-aligned at 215,
    // 305, 405 and 545.
    const Integer y = 144 + 16 * row;
    ASSERT_FALSE(TextsAt(*log, y).empty()) << "row " << row;
    EXPECT_EQ(TextsAt(*log, y)[0], labels[row]);
    EXPECT_EQ(log->FindString(labels[row])->x1, 95);
    EXPECT_EQ(RightEnd(*log, "20", y), 215) << "size, row " << row;
    EXPECT_EQ(RightEnd(*log, c.means[row], y), 305) << "mean, row " << row;
    EXPECT_EQ(RightEnd(*log, c.sd, y), 405) << "sd, row " << row;
    const String interval = String(c.means[row]) + " " + kPlusMinus + " " + c.halfWidth;
    EXPECT_EQ(RightEnd(*log, interval, y), 545) << interval;
  }
  if (c.fTest.empty()) {
    EXPECT_EQ(TextsAt(*log, 206),
              std::vector<String>{
                  "Because each of the sample variances is zero, the F value is infinite."});
    EXPECT_TRUE(TextsAt(*log, 226).empty()) << "and nothing more";
  } else {
    ASSERT_EQ(gNumMsgs, static_cast<Integer>(c.fTest.size()));
    for (Integer i = 1; i <= gNumMsgs; ++i)
      EXPECT_EQ(gMsg(i), c.fTest[i - 1]);
    EXPECT_FALSE(TextsAt(*log, 206).empty());
  }
}

// Shared by the first case below and TestScreenTexts.
const char kFirstOf19[] =
    "The F value is 19.00.  With 2 and 57 degrees of freedom, the probability";

// First case: between-group squares 20 × (0.0625 + 0 + 0.0625) = 2.5 over 2 df give 1.25; within 3
// × 1.25 = 3.75 over 57 df; F = 1.25 × 57 / 3.75 = 19; sd √(3.75 / 57) ≈ 0.2565 prints as 0.26.
INSTANTIATE_TEST_SUITE_P(
    Samples, StroopTestScreen,
    ::testing::Values(
        AnovaCase{"MeansAQuarterApart",
                  {Halves(0.5, 1.0), Halves(0.75, 1.25), Halves(1.0, 1.5)},
                  {"0.75", "1.00", "1.25"},
                  "0.26",
                  "0.11",
                  {kFirstOf19, "of an F value greater than 19.00 is 0.0000004."}},
        // Means of 40, 45 and 50 ticks: F = 28.5 * 1000 / 13500 = 19 / 9.
        AnovaCase{"MeansCloseTogether",
                  {TickHalves(25, 55), TickHalves(30, 60), TickHalves(35, 65)},
                  {"0.67", "0.75", "0.83"},
                  "0.26",
                  "0.11",
                  {"The F value is 2.11.  With 2 and 57 degrees of freedom, the probability",
                   "of an F value greater than 2.11 is 0.128.  These results are suggestive",
                   "and might be made persuasive by a larger sample."}},
        AnovaCase{"EqualMeans",
                  {Halves(0.5, 1.0), Halves(0.5, 1.0), Halves(0.5, 1.0)},
                  {"0.75", "0.75", "0.75"},
                  "0.26",
                  "0.11",
                  {"The F value is 0.00.  With 2 and 57 degrees of freedom, the probability",
                   "of an F value greater than 0.00 is 1.000."}},
        // Whole ticks: the sum of twenty equal times is not exactly twenty of them,
        // yet there is no variation within the groups.
        AnovaCase{"EqualTimesInEachGroup",
                  {std::vector<Double>(20, 47.0 / 60.0), std::vector<Double>(20, 53.0 / 60.0),
                   std::vector<Double>(20, 59.0 / 60.0)},
                  {"0.78", "0.88", "0.98"},
                  "0.00",
                  "0.00",
                  {}}),
    [](const ::testing::TestParamInfo<AnovaCase>& info) { return info.param.name; });

// Running stroopAnova also leaves its probability in gProb. Equal means give F = 0 and a
// probability of exactly 1; F = 19/9 falls between 0.05 and 0.25, and the screen prints 0.128.
TEST_F(StroopLesson, TestLeavesTheProbabilityOfF) {
  SetTimes({Halves(0.5, 1.0), Halves(0.5, 1.0), Halves(0.5, 1.0)});
  EXPECT_EQ(stroopAnova().prob, 1.0);
  EXPECT_EQ(gProb, 1.0);
  SetTimes({TickHalves(25, 55), TickHalves(30, 60), TickHalves(35, 65)});
  const StroopAnova anova = stroopAnova();
  EXPECT_NEAR(anova.F, 19.0 / 9.0, 1e-12);
  EXPECT_GT(gProb, 0.05);
  EXPECT_LT(gProb, 0.25);
}

// The multiplier at 56 and 1000 degrees of freedom, each within 0.001.
TEST(StroopInterval, MultiplierIsTheNinetyFivePercentPointOfT) {
  EXPECT_NEAR(tStar95(56.0), 2.003, 0.001);
  EXPECT_NEAR(tStar95(1000.0), 1.962, 0.001);
}

TEST_F(StroopLesson, TestScreenTexts) {
  SetTimes({Halves(0.5, 1.0), Halves(0.75, 1.25), Halves(1.0, 1.5)});
  gWindow = 4;
  auto log = Paint();
  // rfind(prefix, 0) == 0 checks only that the line starts with the prefix.
  EXPECT_EQ(TextsAt(*log, 22)[0].rfind("We can use an ANOVA test to determine", 0), 0u);
  ASSERT_EQ(TextsAt(*log, 62).size(), 1u);
  EXPECT_EQ(TextsAt(*log, 62)[0].rfind("Here are the sample means and standard deviations", 0), 0u);
  EXPECT_EQ(log->FindString(TextsAt(*log, 62)[0])->x1, 25);
  EXPECT_EQ(TextsAt(*log, 112), (std::vector<String>{"Sample", "Sample", "Standard", "95%"}));
  EXPECT_EQ(TextsAt(*log, 128),
            (std::vector<String>{"Size", "Mean", "Deviation", "Confidence Interval"}));
  EXPECT_EQ(TextsAt(*log, 206)[0].rfind(kFirstOf19, 0), 0u);
}

// ---- The other screens -------------------------------------------------------------

TEST_F(StroopLesson, IntroShowsTheGoalTheInvitationAndARedPreview) {
  // With gWindow left as the lesson starts, this paints the intro screen.
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 22), std::vector<String>{"Your goal: quickly click the button that "
                                                   "matches the color of the letters"});
  EXPECT_EQ(TextsAt(*log, 52),
            std::vector<String>{"You will have a total of 60 trials.  Click Red to begin."});
  ASSERT_EQ(TextsAt(*log, 116), std::vector<String>{"ABCDE"});
  const testing::DrawCall preview = *log->FindString("ABCDE");
  // "ABCDE" is 5 × 7 = 35 pixels wide, so (264 + 375 − 35) / 2 = 302.
  EXPECT_EQ(preview.x1, 302) << "centred between 264 and 375";
  EXPECT_EQ(preview.state.color, kRed);
  EXPECT_TRUE(preview.state.bold);
  EXPECT_EQ(preview.state.size, 16);
  // Bold is reset after the preview, so later text is plain.
  EXPECT_FALSE(log->State().bold);
}

struct InkCase {
  const char* name;
  // Ink code as stored in gM, 1 to 5.
  Integer code;
  platform::Color ink;
};

void PrintTo(const InkCase& c, std::ostream* os) {
  *os << c.name;
}

class StroopTrialScreen : public StroopLesson, public ::testing::WithParamInterface<InkCase> {};

TEST_P(StroopTrialScreen, TheWordInItsInk) {
  // Screen 2 shows one trial; gM gives the word's ink and gMoves the trial number.
  gWindow = 2, gMoves = 12, gName = "GRASS", gM = GetParam().code;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 52),
            std::vector<String>{"You will have a total of 60 trials.  This is trial 12"});
  ASSERT_EQ(TextsAt(*log, 116), std::vector<String>{"GRASS"});
  const testing::DrawCall word = *log->FindString("GRASS");
  // (265 + 376 − 35) / 2 = 303, one pixel right of the intro preview's centring.
  EXPECT_EQ(word.x1, 303) << "centred between 265 and 376";
  EXPECT_EQ(word.state.color, GetParam().ink);
  EXPECT_TRUE(word.state.bold);
  EXPECT_EQ(word.state.size, 16);
}

INSTANTIATE_TEST_SUITE_P(Inks, StroopTrialScreen,
                         ::testing::Values(InkCase{"Yellow", 1, platform::RGB(255, 235, 23)},
                                           InkCase{"Green", 2, platform::RGB(46, 140, 33)},
                                           InkCase{"Blue", 3, platform::RGB(23, 33, 204)},
                                           InkCase{"Red", 4, kRed}, InkCase{"Black", 5, kBlack}),
                         [](const ::testing::TestParamInfo<InkCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(StroopLesson, TimesScreenListsTheThreeCategoriesByStimulus) {
  for (Integer k = 1; k <= 60; ++k)
    gDPVar(k) = static_cast<Double>(k + 44) / 60.0;
  gWindow = 3;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 18)[0].rfind("The Stroop effect demonstrates that", 0), 0u);
  EXPECT_EQ(log->FindString(TextsAt(*log, 18)[0])->x1, 10);
  EXPECT_EQ(TextsAt(*log, 117), (std::vector<String>{"Neutral", "Related", "Color"}));
  EXPECT_EQ(RightEnd(*log, "0.75", 132), 153);  // stimulus 1
  EXPECT_EQ(RightEnd(*log, "1.73", 267), 463);  // stimulus 60: 104 ticks
  Integer times = 0;
  // Ten rows 15 pixels apart hold all 60 times.
  for (Integer row = 0; row < 10; ++row)
    times += static_cast<Integer>(TextsAt(*log, 132 + 15 * row).size());
  EXPECT_EQ(times, 60);
}

// ---- The whole lesson, for the gallery -------------------------------------------------

TEST_F(StroopLesson, PlayedToTheTest) {
  SaveToGallery("stroop_effect_1_intro");
  // A fixed starting clock, so every trial's time comes from the ticks set below.
  clock_.SetTicks(8000);
  Window().ColorButton(3).Press();  // "Red"
  bool wordSaved = false;
  while (gMoves <= gNumPop) {
    const Integer stimulus = gOrder(gMoves);
    // Saves the first colour word trial, not the first trial.
    if (!wordSaved && stimulus > 40) {
      SaveToGallery("stroop_effect_2_trial");
      wordSaved = true;
    }
    // Colour words take longest, related words a little less.
    clock_.SetTicks(gK + 35 + stimulus % 9 + 4 * ((stimulus - 1) / 20));
    Window().ColorButton(gM - 1).Press();
  }
  // After the last trial the lesson shows the times screen.
  EXPECT_EQ(gWindow, 3);
  SaveToGallery("stroop_effect_3_times");
  Window().PlayButton().Press();
  EXPECT_EQ(gWindow, 4);
  // The category delays are large enough that the ANOVA finds the means differ.
  EXPECT_LT(gProb, 0.05);
  SaveToGallery("stroop_effect_4_test");
}

}  // namespace
}  // namespace quillomat
