/*
 * Tests the Colors lesson's screens by setting the shared state globals (the times in gDPVar,
 * gWindow, gMoves, gName and gM) and then recording what paintColors draws, with every character
 * taken as 7 pixels wide. Before each test, the ColorsLesson fixture starts the program, skips the
 * splash and chooses the lesson. Positions are checked by the right ends of right-aligned texts at
 * given baselines. The statistics screen (window 4) is driven by a table of samples through
 * colorsTest and colorsTestParagraph. A last test plays the whole lesson through the window on the
 * fake clock and saves a gallery picture of each screen.
 */
#include "lessons/reaction/colors.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "lessons/reaction/reaction_times.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawOp;
using testing::Drew;
using testing::Halves;
using testing::RecordingGraphics;
using testing::TextsAt;
using testing::TickHalves;

// Colours compared with the recorded fills and text state: blue for the intro banner and patch,
// yellow for a trial patch, black for a trial word.
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);
constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kYellow = platform::RGB(255, 235, 23);

// Patch times that vary about a mean of 72 ticks (1.2 seconds): five each of
// 41, 42, 102 and 103 ticks.
std::vector<Double> PatchesThatVary() {
  // Tick counts become seconds by dividing by 60, so 41 ticks is about 0.683 s; the four counts
  // average (41 + 42 + 102 + 103) / 4 = 72 ticks.
  std::vector<Double> times;
  for (Integer ticks : {41, 42, 102, 103})
    times.insert(times.end(), 5, static_cast<Double>(ticks) / 60.0);
  return times;
}

class ColorsLesson : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Each test begins from a freshly started program that has the Colors lesson chosen.
    Start(3);
    SkipSplash();
    // The assertion passes either when Choose succeeds or when gResult already equals
    // kColorsScreen.
    ASSERT_TRUE(Choose("InferenceColors") || gResult == kColorsScreen);
  }

  // Patch times go to gDPVar slots 1 to 20 and name times to slots 21 to 40. Both vectors must
  // hold at least 20 entries, because index k - 1 is read unchecked.
  static void SetTimes(const std::vector<Double>& patches, const std::vector<Double>& names) {
    for (Integer k = 1; k <= 20; ++k) {
      gDPVar(k) = patches[k - 1];
      gDPVar(20 + k) = names[k - 1];
    }
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintColors); }

  // The right end of a text drawn right-aligned at baseline y (7 pixels a character).
  static Integer RightEnd(const RecordingGraphics& g, const String& text, Integer y) {
    // A call matches only on the exact text and baseline. Its left x plus 7 pixels per character
    // gives the right end, so "20" drawn at x 231 ends at 245.
    for (const testing::DrawCall& call : g.CallsOf(DrawOp::String))
      if (call.text == text && call.y1 == y) return call.x1 + 7 * static_cast<Integer>(text.size());
    // The -1 for a text that was not drawn never equals a real screen position, so the expectation
    // fails.
    return -1;
  }

  // Whether a line of the drawing begins with `start`.
  static bool HasLineStarting(const RecordingGraphics& g, const String& start) {
    // rfind from position 0 can only match at the start, which makes this a prefix test.
    for (const String& text : g.Texts())
      if (text.rfind(start, 0) == 0) return true;
    return false;
  }
};

// ---- The test screen -------------------------------------------------------------

enum Remark { kNoRemark, kLargerSample, kTryStroop };

// One sample set for the test screen. Index 0 of means and sds is the patch row and index 1 the
// name row. tW and dfW are the Welch t and degrees-of-freedom texts, tPt the pooled t text, and
// remark names the closing line that must appear.
struct TestCase {
  const char* name;
  std::vector<Double> patches, names;
  const char* means[2];
  const char* sds[2];
  const char* tW;
  const char* dfW;
  const char* tPt;
  Remark remark;
};

// Gives gtest the case name to print, instead of a byte dump of the struct.
void PrintTo(const TestCase& c, std::ostream* os) {
  *os << c.name;
}

class ColorsTestScreen : public ColorsLesson, public ::testing::WithParamInterface<TestCase> {};

TEST_P(ColorsTestScreen, TableTestsAndRemark) {
  const TestCase c = GetParam();
  SetTimes(c.patches, c.names);
  // Window 4 is the test screen with the table and the t tests.
  gWindow = 4;
  auto log = Paint();
  for (Integer row = 0; row < 2; ++row) {
    // Rows sit 16 pixels apart: the patch row at baseline 113 and the name row at 129.
    const Integer y = 113 + 16 * row;
    // The size, mean and sd columns are right-aligned to x 245, 340 and 435. The size is "20" on
    // both rows.
    EXPECT_EQ(RightEnd(*log, "20", y), 245) << "size, row " << row;
    EXPECT_EQ(RightEnd(*log, c.means[row], y), 340) << "mean, row " << row;
    EXPECT_EQ(RightEnd(*log, c.sds[row], y), 435) << "sd, row " << row;
  }

  // The same colorsTest result feeds the paragraph, so the texts follow from the times set above.
  const ColorsTest test = colorsTest();
  const auto paragraph = colorsTestParagraph(test);
  // The first paragraph line must end with the Welch degrees of freedom, right after "with ".
  EXPECT_EQ(paragraph[0], String("If the population variances can differ, the t value is ") + c.tW +
                              "; with " + c.dfW);
  // Only the tail from ") and obtain" is compared, since the text before it in that line is not
  // fixed by the case.
  EXPECT_EQ(paragraph[3].substr(paragraph[3].find(") and obtain")),
            String(") and obtain a t value of ") + c.tPt + "; with 38 degrees of");
  // The pooled probability shows as many decimals as the Welch one.
  const auto decimals = [](const String& fragment) {
    // The number is taken as the last space-separated word. Counting from its '.' to the end
    // includes the dot, so "0.196" gives 4.
    const String number = fragment.substr(fragment.rfind(' ') + 1);
    return number.size() - number.find('.');
  };
  // Entries 1 and 4 of the paragraph end with the Welch and the pooled probability.
  EXPECT_EQ(decimals(paragraph[1]), decimals(paragraph[4]))
      << paragraph[1] << " / " << paragraph[4];

  // Each remark is checked both ways, so a kNoRemark case fails if either line is drawn.
  EXPECT_EQ(
      HasLineStarting(*log, "This difference might be made more persuasive by a larger sample."),
      c.remark == kLargerSample);
  // Only the start of the line is checked, because the rest of the Stroop suggestion may wrap.
  EXPECT_EQ(HasLineStarting(*log, "The differences in reaction times were not"),
            c.remark == kTryStroop);
}

// With equal sample sizes both tests have the same t; they differ in their degrees of freedom.
INSTANTIATE_TEST_SUITE_P(
    Samples, ColorsTestScreen,
    ::testing::Values(
        TestCase{"NamesHalfASecondSlower",
                 Halves(0.5, 1.0),
                 Halves(1.0, 1.5),
                 {"0.75", "1.25"},
                 {"0.26", "0.26"},
                 "6.16",
                 "38.0",
                 "6.16",
                 kNoRemark},
        TestCase{"NamesATenthSlower",
                 Halves(0.5, 1.0),
                 Halves(0.6, 1.1),
                 {"0.75", "0.85"},
                 {"0.26", "0.26"},
                 "1.23",
                 "38.0",
                 "1.23",
                 kLargerSample},
        TestCase{"NamesATwentiethSlower",
                 Halves(0.5, 1.0),
                 Halves(0.55, 1.05),
                 {"0.75", "0.80"},
                 {"0.26", "0.26"},
                 "0.62",
                 "38.0",
                 "0.62",
                 kTryStroop},
        // Only the patches vary: Welch has 19 degrees of freedom and stays above 0.05
        // while the pooled test falls below it, and the remark follows the pooled test.
        TestCase{"OnlyThePatchesVary",
                 PatchesThatVary(),
                 std::vector<Double>(20, 1.0),
                 {"1.20", "1.00"},
                 {"0.52", "0.00"},
                 "1.71",
                 "19.0",
                 "1.71",
                 kNoRemark},
        // Equal times of whole ticks: no spread at all, so the t values are infinite.
        TestCase{"EqualTimesInEachSample",
                 std::vector<Double>(20, 47.0 / 60.0),
                 std::vector<Double>(20, 53.0 / 60.0),
                 {"0.78", "0.88"},
                 {"0.00", "0.00"},
                 "infinite",
                 "38.0",
                 "infinite",
                 kNoRemark},
        TestCase{"OneTimeForAll",
                 std::vector<Double>(20, 0.75),
                 std::vector<Double>(20, 0.75),
                 {"0.75", "0.75"},
                 {"0.00", "0.00"},
                 "0.0000000000",
                 "38.0",
                 "0.0000000000",
                 kTryStroop}),
    [](const ::testing::TestParamInfo<TestCase>& info) { return info.param.name; });

// Checks the numbers behind the OnlyThePatchesVary case rather than its text: the Welch p is at or
// above 0.05 and the pooled p below it.
TEST_F(ColorsLesson, WhenOnlyThePatchesVaryTheTwoTestsFallEitherSideOfFivePercent) {
  SetTimes(PatchesThatVary(), std::vector<Double>(20, 1.0));
  const ColorsTest test = colorsTest();
  EXPECT_GE(test.welchP, 0.05);
  EXPECT_LT(test.pooledP, 0.05);
}

// Ten patch times of 20 ticks and ten of 55 make 750 ticks, a mean of exactly
// 0.625 seconds: it shows as 0.63, however the twenty fractions of a second add up.
TEST_F(ColorsLesson, AMeanOfExactlyAHalfHundredthRoundsUp) {
  // By the same split, the names average (30 + 60) / 2 = 45 ticks, which is 0.75 seconds.
  SetTimes(TickHalves(20, 55), TickHalves(30, 60));
  gWindow = 4;
  auto log = Paint();
  // The patch mean is on the baseline 113 row and the name mean on the 129 row, both in the mean
  // column ending at 340.
  EXPECT_EQ(RightEnd(*log, "0.63", 113), 340);
  EXPECT_EQ(RightEnd(*log, "0.75", 129), 340);
}

TEST_F(ColorsLesson, TestScreenTextsAndHeadings) {
  SetTimes(Halves(0.5, 1.0), Halves(1.0, 1.5));
  gWindow = 4;
  auto log = Paint();
  // The first text on baseline 22 must begin with the test's introduction; its continuation is not
  // checked.
  EXPECT_EQ(TextsAt(*log, 22)[0].rfind("We can use a difference-in-means test", 0), 0u);
  EXPECT_EQ(TextsAt(*log, 62),
            std::vector<String>{"Here are the sample means and standard deviations:"});
  // The table heading starts at the 25-pixel left margin.
  EXPECT_EQ(log->FindString("Here are the sample means and standard deviations:")->x1, 25);
  // Column headings take two lines, at baselines 81 and 97. The size column has no heading on the
  // first line.
  EXPECT_EQ(TextsAt(*log, 81), (std::vector<String>{"Sample", "Sample", "Standard"}));
  EXPECT_EQ(TextsAt(*log, 97), (std::vector<String>{"Size", "Mean", "Deviation"}));
  // Row labels: "Color" starts at x 125, and "Name" sits on the second row's baseline, 129.
  EXPECT_EQ(log->FindString("Color")->x1, 125);
  EXPECT_EQ(log->FindString("Name")->y1, 129);
  // Asserted first, so that [0] below is never read from an empty vector.
  ASSERT_FALSE(TextsAt(*log, 147).empty());
  EXPECT_EQ(TextsAt(*log, 147)[0].rfind(
                "If the population variances can differ, the t value is 6.16;", 0),
            0u);
}

// ---- The other screens -------------------------------------------------------------

TEST_F(ColorsLesson, IntroShowsTheGoalTheInvitationAndABluePatch) {
  // Without setting gWindow, this paints the screen the lesson opens on, the intro.
  auto log = Paint();
  // The blue banner spans the full 640-pixel width and the top 34 pixels.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 0, 0, 640, 34, kBlue));
  EXPECT_EQ(
      TextsAt(*log, 22),
      std::vector<String>{"Your goal: quickly click the button that matches the color or word"});
  EXPECT_EQ(TextsAt(*log, 52),
            std::vector<String>{"You will have a total of 40 trials.  Click Blue to begin."});
  EXPECT_EQ(log->FindString("You will have a total of 40 trials.  Click Blue to begin.")->x1, 10);
  // The intro patch is 61 pixels wide at (289, 100), one pixel wider than a trial patch.
  EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 289, 100, 61, 18, kBlue));
}

// word is the gName of the trial, empty for a colour patch; code is the gM answer code.
struct TrialCase {
  const char* name;
  String word;
  Integer code;
};

void PrintTo(const TrialCase& c, std::ostream* os) {
  *os << c.name;
}

class ColorsTrialScreen : public ColorsLesson, public ::testing::WithParamInterface<TrialCase> {};

TEST_P(ColorsTrialScreen, APatchOrANameInBlack) {
  const TrialCase c = GetParam();
  // Trial 7 is shown. An empty name makes the stimulus a patch whose colour follows gM, where code
  // 1 paints yellow.
  gWindow = 2, gMoves = 7, gName = c.word, gM = c.code;
  auto log = Paint();
  EXPECT_EQ(TextsAt(*log, 52),
            std::vector<String>{"You will have a total of 40 trials.  This is trial 7"});
  // A patch is filled and no word is drawn on the stimulus baseline 117.
  if (c.word.empty()) {
    EXPECT_TRUE(Drew(*log, DrawOp::FillRect, 289, 100, 60, 18, kYellow));
    EXPECT_TRUE(TextsAt(*log, 117).empty());
  } else {
    ASSERT_EQ(TextsAt(*log, 117), std::vector<String>{c.word});
    const testing::DrawCall word = *log->FindString(c.word);
    // The word is centred between x 269 and 369. For "BLUE" (28 pixels) this gives (638 - 28 + 1)
    // / 2 = 305 by integer division.
    EXPECT_EQ(word.x1, (269 + 369 - 7 * static_cast<Integer>(c.word.size()) + 1) / 2);
    EXPECT_TRUE(word.state.bold);
    EXPECT_EQ(word.state.size, 16);
    EXPECT_EQ(word.state.color, kBlack);
    EXPECT_TRUE(log->CallsOf(DrawOp::FillRect).size() == 2u) << "the banner only, no patch";
    // The bold used for the word must not be left in the graphics state after painting.
    EXPECT_FALSE(log->State().bold);
  }
}

INSTANTIATE_TEST_SUITE_P(Stimuli, ColorsTrialScreen,
                         ::testing::Values(TrialCase{"YellowPatch", "", 1},
                                           TrialCase{"BlueName", "BLUE", 3},
                                           TrialCase{"YellowName", "YELLOW", 1}),
                         [](const ::testing::TestParamInfo<TrialCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(ColorsLesson, TimesScreenListsPatchesLeftAndNamesRightByStimulus) {
  for (Integer k = 1; k <= 40; ++k)
    gDPVar(k) = static_cast<Double>(k + 44) / 60.0;  // stimulus 1 took 45 ticks
  gWindow = 3;
  auto log = Paint();
  EXPECT_EQ(
      TextsAt(*log, 25),
      std::vector<String>{"Which are you able to process faster: a color or the name of a color?"});
  const std::vector<String> first = TextsAt(*log, 43);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind("Here are your reaction times (in seconds) when you were shown the", 0),
            0u);
  EXPECT_EQ(log->FindString(first[0])->x1, 25);
  // The column headings end at x 205 and 410, above their two columns each.
  EXPECT_EQ(RightEnd(*log, "Color", 104), 205);
  EXPECT_EQ(RightEnd(*log, "Name", 104), 410);
  // Patches fill two columns ending at 165 (stimuli 1 to 10) and 245 (11 to 20). Names fill two
  // columns ending at 365 and 445.
  EXPECT_EQ(RightEnd(*log, "0.75", 122), 165);  // stimulus 1
  // Baseline 266 is the tenth row, 122 + 16 × 9. Stimulus 20 gives 64 / 60 = 1.0667, which shows
  // as 1.07.
  EXPECT_EQ(RightEnd(*log, "1.07", 266), 245);  // stimulus 20: 64 ticks
  EXPECT_EQ(RightEnd(*log, "1.08", 122), 365);  // stimulus 21
  EXPECT_EQ(RightEnd(*log, "1.40", 266), 445);  // stimulus 40
  // Ten rows of four times each must account for all 40 stimuli.
  Integer times = 0;
  for (Integer row = 0; row < 10; ++row)
    times += static_cast<Integer>(TextsAt(*log, 122 + 16 * row).size());
  EXPECT_EQ(times, 40);
}

TEST_F(ColorsLesson, NoOtherScreen) {
  // Window 5 is not one of the lesson's screens, so nothing at all may be drawn.
  gWindow = 5;
  EXPECT_TRUE(Paint()->Calls().empty());
}

// ---- The whole lesson, for the gallery -------------------------------------------------

TEST_F(ColorsLesson, PlayedToTheTest) {
  SaveToGallery("colors_1_intro");
  // A fixed start tick makes every trial time below deterministic.
  clock_.SetTicks(5000);
  // Button indices are the codes minus one, so index 2 answers code 3, the intro's answer.
  Window().ColorButton(2).Press();  // "Blue"
  bool patchSaved = false, nameSaved = false;
  // gMoves is the trial being shown; the run ends when it passes gNumPop.
  while (gMoves <= gNumPop) {
    if (!patchSaved && gName.empty()) {
      SaveToGallery("colors_2_trial_patch");
      patchSaved = true;
    }
    if (!nameSaved && !gName.empty()) {
      SaveToGallery("colors_3_trial_name");
      nameSaved = true;
    }
    // Names take a few ticks longer than patches, with some spread.
    const Integer stimulus = gOrder(gMoves);
    // Each answer comes 30 ticks plus the stimulus number mod 7 after put-up, plus 6 ticks for
    // names (stimuli 21 to 40). For example, stimulus 25 is answered 30 + 4 + 6 = 40 ticks after
    // gK.
    clock_.SetTicks(gK + 30 + stimulus % 7 + (stimulus > 20 ? 6 : 0));
    // Presses the right button, gM - 1, so no beep or retry happens.
    Window().ColorButton(gM - 1).Press();
  }
  // After the last trial, the lesson moves on to the times screen.
  EXPECT_EQ(gWindow, 3);
  SaveToGallery("colors_4_times");
  // The play button, captioned Test here, moves on to the test screen.
  Window().PlayButton().Press();
  EXPECT_EQ(gWindow, 4);
  const ColorsTest test = colorsTest();
  // With names always 6 ticks slower, their mean must exceed the patches' mean.
  EXPECT_GT(test.names.mean, test.patches.mean);
  SaveToGallery("colors_5_test");
}

}  // namespace
}  // namespace quillomat
