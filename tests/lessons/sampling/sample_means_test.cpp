#include "lessons/sampling/sample_means.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/graphs.h"
#include "lessons/games/recorded_drawing.h"
#include "lessons/sampling/selecting_sample.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/random.h"
#include "screens/help_text.h"
#include "stats/number_text.h"
#include "support/lesson_state_test.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingGraphics;
using testing::TextsAt;

constexpr platform::Color kBlue = platform::RGB(23, 33, 204);
constexpr platform::Color kBlack = platform::RGB(0, 0, 0);

// ---- The histograms' axis and bins -------------------------------------------------

struct AxisCase {
  const char* name;
  Integer minVal, maxVal;
  Double minX, maxX;
  Integer majorMarks, edges;
  Double firstEdge;
};

class MeansAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(MeansAxisTest, TensAroundEveryBinAValueCanFallIn) {
  const AxisCase c = GetParam();
  const MeansAxis axis = meansAxis(c.minVal, c.maxVal);
  EXPECT_EQ(axis.minX, c.minX);
  EXPECT_EQ(axis.maxX, c.maxX);
  EXPECT_EQ(axis.majorMarks, c.majorMarks);
  EXPECT_EQ(axis.edges, c.edges);
  EXPECT_EQ(axis.firstEdge, c.firstEdge);
  // The bins of the smallest and the largest value lie on the axis.
  const Double lastValueBinRight =
      c.firstEdge + 2.0 * std::floor((static_cast<Double>(c.maxVal) - c.firstEdge) / 2.0) + 2.0;
  EXPECT_LE(axis.minX, axis.firstEdge);
  EXPECT_LE(lastValueBinRight, axis.maxX);
  EXPECT_LE(lastValueBinRight, axis.firstEdge + 2.0 * static_cast<Double>(axis.edges - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, MeansAxisTest,
    ::testing::Values(AxisCase{"From9To88", 9, 88, 0, 90, 18, 46, 8.5},
                      AxisCase{"From15To75", 15, 75, 10, 80, 14, 36, 14.5},
                      AxisCase{"From1To61", 1, 61, 0, 70, 14, 36, 0.5},
                      // The smallest value on a ten: its bin starts half a unit below it.
                      AxisCase{"From20To85", 20, 85, 10, 90, 16, 41, 19.5},
                      // The largest value on a ten (or half a unit short of its bin's end).
                      AxisCase{"From10To70", 10, 70, 0, 80, 16, 41, 9.5},
                      AxisCase{"From11To90", 11, 90, 10, 100, 18, 46, 10.5},
                      AxisCase{"From20To99", 20, 99, 10, 100, 18, 46, 19.5}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

// ---- The lesson in the window ------------------------------------------------------

// What the user sees of a step: the screen, the phase and the controls.
struct Step {
  Integer window, type;
  String caption;  // PlayButton's, "" when it is hidden
  bool histogram, scrollBar, quiz;
  friend bool operator==(const Step&, const Step&) = default;
  friend void PrintTo(const Step& s, std::ostream* os) {
    *os << "{window " << s.window << ", type " << s.type << ", PlayButton \"" << s.caption
        << "\", Histogram " << s.histogram << ", scroll bar " << s.scrollBar << ", quiz " << s.quiz
        << "}";
  }
};

class SampleMeansTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start(10);
    SkipSplash();
    ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  }

  void ClickCell(Integer k) { ClickAt(meansGrid().CellLeft(k) + 14, meansGrid().CellTop(k) + 7); }
  // Picks every `step`-th cell from `first` until 50 are picked.
  void PickFifty(Integer first = 3, Integer step = 5) {
    for (Integer k = first; gNumSelected < 50; k += step)
      ClickCell(k);
  }
  void PressPlay() { Window().PlayButton().Press(); }
  void ToQuiz() {
    PickFifty();
    PressPlay();
  }
  void Answer(std::initializer_list<Integer> choices) {
    for (Integer i : choices)
      Window().ChoiceButton(i).Click();
  }
  void ToReport(std::initializer_list<Integer> choices = {2, 4, 7}) {
    ToQuiz();
    Answer(choices);
    PressPlay();
  }

  // The screen painted with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Paint() { return testing::RecordDrawing(paintMeans); }
  // The blue lines drawn: the normal curve (bars are rectangles, axes black).
  static std::vector<DrawCall> CurveLines(const RecordingGraphics& g) {
    std::vector<DrawCall> found;
    for (const DrawCall& line : g.CallsOf(DrawOp::Line))
      if (line.state.color == kBlue) found.push_back(line);
    return found;
  }

  Step Now() {
    LessonWindow& w = Window();
    const bool quiz = w.ChoiceButton(0).Visible();
    for (Integer i = 0; i <= 7; ++i)
      EXPECT_EQ(w.ChoiceButton(i).Visible(), quiz) << "radio button " << i;
    for (Integer i = 0; i <= 2; ++i)
      EXPECT_EQ(w.GroupBox1(i).Visible(), quiz) << "frame " << i;
    return Step{gWindow,
                gType,
                w.PlayButton().Visible() ? w.PlayButton().Caption() : "",
                w.HistogramButton().Visible(),
                w.ResultsScrollBar().Visible(),
                quiz};
  }
};

TEST_F(SampleMeansTest, SetUpPlacesTheControlsAndDrawsFiftySamples) {
  // min Floor(1 + 20 * 0.45) = 10, max 10 + 59 + Floor(1 + 20 * 0.5) = 80;
  // a triangle (4) is drawn again, then 1 (uniform); then 1000 values.
  std::vector<Double> draws = {0.45, 0.5, 0.7, 0.1};
  for (Integer l = 1; l <= 1000; ++l)
    draws.push_back(static_cast<Double>((l * 389) % 1000) / 1000.0);
  platform::ScriptedRandom scripted(draws);
  platform::SetRandomSource(&scripted);
  Window().ColorButton(3).SetVisible(true);
  Window().ChoiceButton(4).SetValue(true);
  ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  EXPECT_EQ(scripted.Used(), 4u + 1000u);

  EXPECT_EQ(gResult, kSampleMeansScreen);
  EXPECT_EQ(Window().Title(), "Sample Means");
  EXPECT_EQ((std::vector<Integer>{gWindow, gType, gMax, gNumPop, gNumSample, gNum, gXpixel}),
            (std::vector<Integer>{1, 1, 20, 250, 50, 1000, 68}));
  EXPECT_EQ((std::vector<Integer>{gMinVal, gMaxVal, gNumSelected, gOrderData}),
            (std::vector<Integer>{10, 80, 0, 0}));

  LessonWindow& w = Window();
  EXPECT_EQ((std::vector<Integer>{w.PlayButton().Left(), w.PlayButton().Width()}),
            (std::vector<Integer>{570, 60}));
  EXPECT_EQ(w.PlayButton().Caption(), "Okay");
  EXPECT_EQ((std::vector<Integer>{w.HistogramButton().Left(), w.HistogramButton().Width()}),
            (std::vector<Integer>{470, 80}));
  EXPECT_EQ(w.HistogramButton().Caption(), "Histogram");
  auto& bar = w.ResultsScrollBar();
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Width(), bar.Height()}),
            (std::vector<Integer>{559, 42, 16, 219}));
  for (Integer i = 0; i <= 2; ++i)
    EXPECT_EQ((std::vector<Integer>{w.GroupBox1(i).Left(), w.GroupBox1(i).Top(),
                                    w.GroupBox1(i).Width(), w.GroupBox1(i).Height()}),
              (std::vector<Integer>{440, 50 + 35 * i, 195, 34}));
  const Integer lefts[] = {442, 503, 574, 442, 503, 574, 442, 549};
  const Integer tops[] = {58, 58, 58, 93, 93, 93, 128, 128};
  for (Integer i = 0; i <= 7; ++i) {
    EXPECT_EQ(w.ChoiceButton(i).Left(), lefts[i]) << "radio button " << i;
    EXPECT_EQ(w.ChoiceButton(i).Top(), tops[i]) << "radio button " << i;
    EXPECT_FALSE(w.ChoiceButton(i).Value()) << "radio button " << i;
  }
  EXPECT_EQ(Now(), (Step{1, 1, "", false, false, false}));
  EXPECT_FALSE(w.ColorButton(3).Visible());

  // Uniform values Round(10 + 70 u), sample by sample.
  Double total = 0.0, shares = 0.0;
  for (Integer l = 1; l <= 1000; ++l) {
    const Double u = draws[static_cast<std::size_t>(l + 3)];
    ASSERT_EQ(gPopulation(l), platform::Round(10.0 + 70.0 * u)) << "observation " << l;
    total += static_cast<Double>(gPopulation(l));
  }
  for (Integer v = 1; v <= 100; ++v)
    shares += gDPVar(v);
  EXPECT_NEAR(shares, 1.0, 1e-9);
  EXPECT_EQ(gDPVar(100), 0.0);
  EXPECT_NEAR(gPopMean, total / 1000.0, 1e-9);
  Double sampleTotal = 0.0;
  for (Integer j = 1; j <= 20; ++j)
    sampleTotal += static_cast<Double>(gPopulation(20 * 6 + j));
  EXPECT_NEAR(gDPVar(107), sampleTotal / 20.0, 1e-9);
  EXPECT_NEAR(gMean, gPopMean, 1e-9) << "the means of equal samples average to the mean";
  EXPECT_GT(gSD, 0.0);
  EXPECT_LT(gSD, gPopSD);
}

// Whatever the one value drawn throughout, the fifty equal means have no spread:
// a standard deviation a hair above 0 would draw a curve of enormous height.
TEST_F(SampleMeansTest, EqualMeansHaveNoSpreadWhateverTheirValue) {
  for (Integer percent = 0; percent <= 99; ++percent) {
    if (percent >= 60 && percent < 80) continue;  // the triangle, which is drawn again forever
    platform::ScriptedRandom scripted({static_cast<Double>(percent) / 100.0});
    platform::SetRandomSource(&scripted);
    ASSERT_TRUE(Choose("UncertaintySampleMeans"));
    EXPECT_EQ(gSD, 0.0) << "every draw " << percent << "%, every observation " << gPopulation(1);
  }
}

TEST_F(SampleMeansTest, EqualObservationsGiveStandardDeviationsOfZeroAndNoCurve) {
  // Every draw the same: one value throughout, so both variances are 0
  // (differences of sums, kept from going below 0).
  platform::ScriptedRandom scripted({0.37});
  platform::SetRandomSource(&scripted);
  ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  EXPECT_EQ(gPopSD, 0.0);
  EXPECT_EQ(gSD, 0.0);
  ToReport();
  Window().HistogramButton().Press();
  ASSERT_EQ(gWindow, 5);
  auto log = Paint();
  for (Integer i = 1; i <= 100; ++i)
    ASSERT_TRUE(std::isfinite(gYToGraph(i, 3))) << "curve point " << i;
  EXPECT_TRUE(CurveLines(*log).empty());
  EXPECT_FALSE(log->CallsOf(DrawOp::Rect).empty()) << "the histograms are still drawn";
  SaveToGallery("sample_means_9_equal_observations");
}

TEST_F(SampleMeansTest, PickGridBordersAndTheEmptyPlacesOfTheLastRow) {
  struct Click {
    Integer x, y, cell;  // 0: no pick
  };
  for (const Click& c :
       {Click{69, 75, 0}, Click{69, 76, 1}, Click{68, 100, 0}, Click{571, 76, 18},
        Click{572, 100, 0}, Click{69, 270, 235}, Click{69, 271, 0}, Click{96, 90, 19},
        Click{97, 90, 20}, Click{68 + 16 * 28 + 5, 265, 0}, Click{68 + 17 * 28 + 5, 265, 0}}) {
    const Integer before = gNumSelected;
    Window().ClearRepaintRequests();
    ClickAt(c.x, c.y);
    if (c.cell == 0) {
      EXPECT_EQ(gNumSelected, before) << c.x << ", " << c.y;
      EXPECT_TRUE(Window().RepaintRequests().empty()) << c.x << ", " << c.y;
      continue;
    }
    EXPECT_EQ(gSelected(c.cell), 1) << c.x << ", " << c.y;
    const std::vector<platform::Rect> expected = {
        {10, 9, 630, 16}, {meansGrid().CellLeft(c.cell), meansGrid().CellTop(c.cell), 28, 14}};
    EXPECT_EQ(Window().RepaintRequests(), expected) << c.x << ", " << c.y;
    EXPECT_EQ((std::vector<Integer>{gN, gLeft, gTop}),
              (std::vector<Integer>{c.cell, expected[1].left, expected[1].top}));
  }
}

TEST_F(SampleMeansTest, PicksToggleAndOkayShowsOnlyAtExactlyFifty) {
  PickFifty();
  EXPECT_TRUE(Window().PlayButton().Visible());
  ClickCell(250);
  EXPECT_EQ(gNumSelected, 51);
  EXPECT_FALSE(Window().PlayButton().Visible());
  ClickCell(3);
  EXPECT_EQ(gSelected(3), 0);
  EXPECT_EQ(gNumSelected, 50);
  EXPECT_TRUE(Window().PlayButton().Visible());
}

TEST_F(SampleMeansTest, LabelsAreThePickedNumbersAscendingWhateverTheClickOrder) {
  for (Integer k = 250; k >= 196; --k)
    ClickCell(k);
  for (Integer k : {200, 210, 220, 230, 240})
    ClickCell(k);  // unpicked again
  ASSERT_EQ(gNumSelected, 50);
  PressPlay();
  Integer i = 0;
  for (Integer k = 196; k <= 250; ++k) {
    if (k % 10 == 0 && k >= 200 && k <= 240) continue;
    EXPECT_EQ(gLabel(++i), platform::Str(k));
  }
  EXPECT_EQ(i, 50);
}

TEST_F(SampleMeansTest, EachStepShowsItsScreenAndControls) {
  EXPECT_EQ(Now(), (Step{1, 1, "", false, false, false}));
  PickFifty();
  EXPECT_EQ(Now(), (Step{1, 1, "Okay", false, false, false}));
  PressPlay();
  EXPECT_EQ(Now(), (Step{2, 2, "Okay", false, false, true}));
  EXPECT_EQ(gBell, 1);
  Window().ClearRepaintRequests();
  ClickAt(100, 100);
  EXPECT_TRUE(Window().RepaintRequests().empty()) << "no picking after the grid";
  PressPlay();
  EXPECT_EQ(Now(), (Step{3, 2, "Data", true, false, false}));
  PressPlay();
  EXPECT_EQ(Now(), (Step{4, 2, "Another", true, true, false}));
  Window().HistogramButton().Press();
  EXPECT_EQ(Now(), (Step{5, 2, "Data", false, false, false}));
  PressPlay();
  EXPECT_EQ(Now(), (Step{4, 2, "Another", true, true, false}));
  Window().HistogramButton().Press();
  PressPlay();
  PressPlay();
  EXPECT_EQ(Now(), (Step{1, 1, "", false, false, false}));
  EXPECT_EQ(gNumSelected, 0);
  for (Integer k = 1; k <= 250; ++k)
    ASSERT_EQ(gSelected(k), 0);
}

struct QuizCase {
  const char* name;
  std::vector<Integer> choices;
  Integer score;
};

class SampleMeansQuiz : public SampleMeansTest, public ::testing::WithParamInterface<QuizCase> {};

TEST_P(SampleMeansQuiz, ScoresTheRightAnswersOfTheThreeQuestions) {
  const QuizCase c = GetParam();
  ToQuiz();
  for (Integer i : c.choices)
    Window().ChoiceButton(i).Click();
  PressPlay();
  EXPECT_EQ(gM, c.score);
  EXPECT_EQ(gWindow, 3);
}

INSTANTIATE_TEST_SUITE_P(Answers, SampleMeansQuiz,
                         ::testing::Values(QuizCase{"Unanswered", {}, 0},
                                           QuizCase{"AllRight", {2, 4, 7}, 3},
                                           QuizCase{"AllWrong", {0, 5, 6}, 0},
                                           QuizCase{"RightThenChangedToWrong", {2, 4, 7, 1}, 2},
                                           QuizCase{"OnlyTheShape", {7}, 1},
                                           QuizCase{"WrongThenChangedToRight", {0, 3, 6, 2, 4}, 2}),
                         [](const ::testing::TestParamInfo<QuizCase>& info) {
                           return info.param.name;
                         });

TEST_F(SampleMeansTest, ReportTellsTheScoreAndTheStatisticsAndFitsOnePage) {
  ToReport({2, 4});
  // After layout the page is display lines: the first holds the score.
  EXPECT_EQ(gMsg1(1).rfind("You got 2 of the 3 questions correct.  The 1000 individual "
                           "observations have a mean of ",
                           0),
            0u);
  EXPECT_LE(gNumEF1, 13) << "the report needs no scroll bar";
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  String page;
  for (Integer i = 1; i <= gNumEF1; ++i)
    page += gMsg1(i);
  for (const String& part :
       {"a mean of " + Value(gPopMean, 2) + " and a standard deviation of " + Value(gPopSD, 2) +
            "; the 50 sample means have a mean of " + Value(gMean, 2) +
            " and standard deviation of " + Value(gSD, 2) + ".",
        String("average of 20 observations than in the individual observations themselves."),
        String("The central limit theorem tells us that no matter what the histogram of")})
    EXPECT_NE(page.find(part), String::npos) << part;
  const auto indented = std::find(&gLeft1(1), &gLeft1(1) + gNumEF1, 25);
  EXPECT_NE(indented, &gLeft1(1) + gNumEF1) << "the second paragraph is indented";
}

TEST_F(SampleMeansTest, AllRightCongratulates) {
  ToReport({2, 4, 7});
  EXPECT_EQ(gMsg1(1).rfind("Congratulations!  You got 3 of the 3 questions correct.", 0), 0u);
}

TEST_F(SampleMeansTest, DataTableShowsTwelveSamplesFromTheScrollBar) {
  ToReport();
  PressPlay();
  auto& bar = Window().ResultsScrollBar();
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Height(), bar.Maximum()}),
            (std::vector<Integer>{559, 42, 219, 39}));

  auto log = Paint();
  // Row 1 at baseline 57: the label and the mean in blue, the data in black.
  const std::vector<String> row = TextsAt(*log, 57);
  ASSERT_EQ(row.size(), 22u);
  EXPECT_EQ(row[0], gLabel(1));
  for (Integer j = 1; j <= 20; ++j)
    EXPECT_EQ(row[static_cast<std::size_t>(j)], platform::Str(gPopulation(j)));
  EXPECT_EQ(row[21], Value(gDPVar(101), 1));
  const auto mean = log->FindString(row[21]);
  EXPECT_EQ(mean->x1 + 7 * static_cast<Integer>(row[21].size()), 64 + 490);
  EXPECT_EQ(mean->state.color, kBlue);
  EXPECT_EQ(log->FindString(row[0])->state.color, kBlue);
  EXPECT_EQ(TextsAt(*log, 255)[0], gLabel(12));
  EXPECT_EQ(
      TextsAt(*log, 17),
      std::vector<String>{"Notice that there is relatively little variation in the sample means"});
  EXPECT_EQ(TextsAt(*log, 37), (std::vector<String>{"Sample", "Data", "Mean"}));
  SaveToGallery("sample_means_4_data_table");

  bar.SetValue(39);
  log = Paint();
  EXPECT_EQ(TextsAt(*log, 57)[0], gLabel(39));
  EXPECT_EQ(TextsAt(*log, 255)[0], gLabel(50));
  SaveToGallery("sample_means_5_data_table_end");

  // From the histograms "Data" opens the table at the top again, at its own height.
  Window().HistogramButton().Press();
  bar.SetHeight(260);
  PressPlay();
  EXPECT_EQ(bar.Value(), bar.Minimum());
  EXPECT_EQ(bar.Height(), 219);
  EXPECT_EQ(TextsAt(*Paint(), 57)[0], gLabel(1));
}

TEST_F(SampleMeansTest, TheTablesScrollBarHeightStaysWithTheTable) {
  ToReport();
  PressPlay();
  ASSERT_EQ(Window().ResultsScrollBar().Height(), 219);
  // The next lesson's long report page gets the bar at its full height.
  ASSERT_TRUE(Choose("UncertaintySelectingaSample"));
  for (Integer k = 1; k <= 25; ++k)
    ClickAt(ch4Grid().CellLeft(k) + 14, ch4Grid().CellTop(k) + 7);
  PressPlay();
  for (Integer k = 1; k <= 25; ++k)
    ClickAt(ch4Grid().CellLeft(k) + 14, ch4Grid().CellTop(k) + 7);
  PressPlay();
  auto& bar = Window().ResultsScrollBar();
  ASSERT_TRUE(bar.Visible());
  EXPECT_EQ((std::vector<Integer>{bar.Left(), bar.Top(), bar.Height()}),
            (std::vector<Integer>{624, 0, 260}));
}

TEST_F(SampleMeansTest, PickGridScreenKeepsItsGoalLineStillAndNumbersEveryCell) {
  const String goal =
      "Your goal: anticipate the distribution of sample means.    Numbers selected: ";
  const Integer x = platform::Round((640.0 - 7.0 * static_cast<Double>(goal.size() + 1)) / 2.0);
  for (Integer picks : {0, 9, 10}) {
    while (gNumSelected < picks)
      ClickCell(gNumSelected + 1);
    auto log = Paint();
    const String line = goal + platform::Str(picks);
    ASSERT_TRUE(log->FindString(line).has_value()) << picks;
    EXPECT_EQ(log->FindString(line)->x1, x) << picks;
    EXPECT_EQ(log->FindString(line)->y1, 22);
  }
  auto log = Paint();
  // Cell 250 holds its number centred, the last row's missing places no lines.
  const auto last = log->FindString("250");
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(std::tie(last->x1, last->y1), std::make_tuple(68 + 15 * 28 + 4, 75 + 13 * 14 + 13));
  std::vector<DrawCall> verticals;
  for (const DrawCall& line : log->CallsOf(DrawOp::Line))
    if (line.x1 == line.x2 && line.state.color == kBlue) verticals.push_back(line);
  ASSERT_EQ(verticals.size(), 19u);
  EXPECT_EQ(verticals[16].y2, 271);
  EXPECT_EQ(verticals[17].y2, 257);
  EXPECT_EQ(verticals[18].y2, 257);
  EXPECT_TRUE(testing::Drew(*log, DrawOp::Line, 68, 271, 68 + 16 * 28, 271, kBlue));
  EXPECT_TRUE(testing::Drew(*log, DrawOp::FillRect, 69, 76, 27, 13, platform::RGB(92, 135, 242)));
}

TEST_F(SampleMeansTest, QuizScreenPutsEachLabelBesideItsButtonAndTheObservationsBelow) {
  ToQuiz();
  auto log = Paint();
  const std::vector<std::pair<const char*, std::pair<Integer, Integer>>> labels = {
      {"larger", {459, 70}},      {"smaller", {520, 70}},   {"same", {591, 70}},
      {"larger", {459, 105}},     {"smaller", {520, 105}},  {"same", {591, 105}},
      {"same shape", {459, 140}}, {"different", {566, 140}}};
  for (const auto& [text, at] : labels) {
    bool found = false;
    for (const DrawCall& call : log->CallsOf(DrawOp::String))
      found = found || (call.text == text && call.x1 == at.first && call.y1 == at.second);
    EXPECT_TRUE(found) << text << " at " << at.first << ", " << at.second;
  }
  EXPECT_EQ(gGraphLeft(1), 20);
  EXPECT_EQ(gGraphTop(1), 160);
  EXPECT_EQ(gGraphRight(1), 630);
  EXPECT_EQ(gGraphBottom(1), 266);
  EXPECT_TRUE(log->FindString("1000 observations").has_value());
  EXPECT_TRUE(CurveLines(*log).empty()) << "no normal curve on the quiz";
  EXPECT_FALSE(log->CallsOf(DrawOp::Rect).empty());
}

// Every observation lies in a bar that is drawn, in both histograms: the bars'
// areas add up to 1 and no bar holding data leaves the axis.
struct EndsCase {
  const char* name;
  Double minDraw, maxDraw;  // giving the bounds
  Integer minVal, maxVal;
};

class SampleMeansHistograms : public SampleMeansTest,
                              public ::testing::WithParamInterface<EndsCase> {};

TEST_P(SampleMeansHistograms, EveryObservationIsCountedInABarOnTheAxis) {
  const EndsCase c = GetParam();
  // Uniform values (shape draw 0), each one of the two bounds.
  std::vector<Double> draws = {c.minDraw, c.maxDraw, 0.0};
  for (Integer l = 1; l <= 1000; ++l)
    draws.push_back(l % 3 == 0 ? 0.0 : 0.9999);
  platform::ScriptedRandom scripted(draws);
  platform::SetRandomSource(&scripted);
  ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  ASSERT_EQ(gMinVal, c.minVal);
  ASSERT_EQ(gMaxVal, c.maxVal);
  ToReport();
  Window().HistogramButton().Press();
  auto log = Paint();
  for (Integer slot : {1, 2}) {
    Double area = 0.0;
    for (Integer j = 1; j < gLastObs; ++j) {
      const Double left = gXToGraph(j, slot), right = gXToGraph(j + 1, slot);
      const Double height = gYToGraph(j, slot);
      area += height * (right - left);
      if (height > 0.0) {
        EXPECT_GE(left, gMinPlotX(slot)) << "slot " << slot << " bin " << j;
        EXPECT_LE(right, gMaxPlotX(slot)) << "slot " << slot << " bin " << j;
        EXPECT_LE(height, gMaxPlotY(slot)) << "slot " << slot << " bin " << j;
      }
    }
    EXPECT_NEAR(area, 1.0, 1e-9) << "slot " << slot;
  }
  // Both bars of the observations are drawn: the upper chart's x axis lies at
  // y 128 - 20, and empty bins draw no height.
  Integer upperBars = 0;
  for (const DrawCall& rect : log->CallsOf(DrawOp::Rect))
    if (rect.y1 + rect.y2 == 108 && rect.y2 > 0) upperBars += 1;
  EXPECT_EQ(upperBars, 2) << "the bars of the smallest and the largest values";
  SaveToGallery(std::string("sample_means_ends_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SampleMeansHistograms,
                         // min Floor(1 + 20 u); max min + 59 + Floor(1 + 20 u).
                         ::testing::Values(EndsCase{"From10To70", 0.45, 0.0, 10, 70},
                                           EndsCase{"From20To90", 0.95, 0.5, 20, 90},
                                           EndsCase{"From9To88", 0.4, 0.95, 9, 88}),
                         [](const ::testing::TestParamInfo<EndsCase>& info) {
                           return info.param.name;
                         });

TEST_F(SampleMeansTest, HistogramsScreenLaysTheCurveOverTheLowerHistogramOnly) {
  ToReport();
  Window().HistogramButton().Press();
  auto log = Paint();
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(1), gGraphTop(1), gGraphRight(1), gGraphBottom(1)}),
            (std::vector<Integer>{10, 15, 639, 128}));
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(2), gGraphTop(2), gGraphRight(2), gGraphBottom(2)}),
            (std::vector<Integer>{10, 158, 639, 271}));
  EXPECT_EQ((std::vector<Integer>{gGraphLeft(3), gGraphTop(3), gGraphRight(3), gGraphBottom(3)}),
            (std::vector<Integer>{10, 158, 639, 271}));
  const std::vector<DrawCall> curve = CurveLines(*log);
  ASSERT_GT(curve.size(), 10u);
  for (const DrawCall& line : curve) {
    EXPECT_GE(std::min(line.y1, line.y2), 158);
    EXPECT_LE(std::max(line.y1, line.y2), 271);
  }
  EXPECT_TRUE(log->FindString("1000 observations").has_value());
  EXPECT_TRUE(log->FindString("50 sample means").has_value());
  EXPECT_EQ(gGraphTitle(1), "1000 observations");
  EXPECT_EQ(gXAxisLabel(2), "value");
  EXPECT_EQ(gYAxisLabel(2), "density");
  EXPECT_GT(gMaxPlotY(2), gMaxPlotY(1)) << "the means crowd into a few bins";
  EXPECT_EQ(gMinPlotX(2), gMinPlotX(1));
  EXPECT_EQ(gMaxPlotX(2), gMaxPlotX(1));
}

// ---- Every mean from its sample's whole sum ---------------------------------------

// A sample's mean to one decimal, halves away from zero, worked out in whole
// numbers from its sum: sum / 20 in tenths is sum / 2, rounded up at a half.
String MeanTenths(Integer sum) {
  const Integer tenths = (sum + 1) / 2;
  return platform::Str(tenths / 10) + "." + platform::Str(tenths % 10);
}

// The sample means rounded to whole values, halves away from zero, and counted
// in the lower histogram's bins: a bin is 2 wide from half a unit below gMinVal.
std::vector<Integer> MeanBinCounts(const std::vector<Integer>& sums) {
  std::vector<Integer> counts(static_cast<std::size_t>(gLastObs), 0);
  for (Integer sum : sums) {
    const Integer rounded = (sum + 10) / 20;
    counts[static_cast<std::size_t>((rounded - gMinVal) / 2)] += 1;
  }
  return counts;
}

std::vector<Integer> SampleSums() {
  std::vector<Integer> sums;
  for (Integer k = 1; k <= 50; ++k) {
    Integer sum = 0;
    for (Integer j = 1; j <= 20; ++j)
      sum += gPopulation(20 * (k - 1) + j);
    sums.push_back(sum);
  }
  return sums;
}

// What the screens show of the sample means, against their whole sums.
struct MeansShown {
  Integer wrongRows = 0;       // data table means that differ from MeanTenths
  Integer misplacedBins = 0;   // lower histogram bars one count off
  bool reportDiffers = false;  // the mean of the means printed unlike the observations'
  bool meansDiffer = false;    // the mean of the means not exactly the observations'
};

MeansShown CompareWithSums() {
  MeansShown shown;
  const std::vector<Integer> sums = SampleSums();
  for (Integer k = 1; k <= 50; ++k)
    if (Value(gDPVar(100 + k), 1) != MeanTenths(sums[static_cast<std::size_t>(k - 1)]))
      shown.wrongRows += 1;
  const std::vector<Integer> counts = MeanBinCounts(sums);
  for (Integer j = 1; j < gLastObs; ++j) {
    // A bin's density: its count of the 50 means over its width of 2.
    const Double expected = static_cast<Double>(counts[static_cast<std::size_t>(j - 1)]) / 100.0;
    if (std::fabs(gYToGraph(j, 2) - expected) > 1e-9) shown.misplacedBins += 1;
  }
  shown.reportDiffers = Value(gMean, 2) != Value(gPopMean, 2);
  shown.meansDiffer = gMean != gPopMean;
  return shown;
}

// Exactly half-way means, as twenty added fractions v / 20 leave them a hair
// low: a sample of nineteen 39s and then a 48 sums to 789, a mean of 39.45;
// ten 44s and then ten 43s sum to 870, a mean of 43.5.
TEST_F(SampleMeansTest, AMeanOfExactlyAHalfRoundsUpInTheTableAndTheHistogram) {
  // min 10, max 80, uniform: v = Round(10 + 70 u).
  std::vector<Double> draws = {0.45, 0.5, 0.1};
  const auto value = [&draws](Integer v, Integer times) {
    for (Integer i = 0; i < times; ++i)
      draws.push_back(static_cast<Double>(v - 10) / 70.0);
  };
  value(39, 19);
  value(48, 1);
  value(44, 10);
  value(43, 10);
  value(50, 960);
  platform::ScriptedRandom scripted(draws);
  platform::SetRandomSource(&scripted);
  ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  ASSERT_EQ((std::vector<Integer>{gMinVal, gMaxVal, gPopulation(20), gPopulation(40)}),
            (std::vector<Integer>{10, 80, 48, 43}));
  EXPECT_EQ(Value(gDPVar(101), 1), "39.5");
  EXPECT_EQ(Value(gDPVar(102), 1), "43.5");
  ToQuiz();
  // Bins from 9.5, 2 wide: 42 and 43 share bin 17, 44 and 45 bin 18.
  EXPECT_EQ(gYToGraph(17, 2), 0.0);
  EXPECT_DOUBLE_EQ(gYToGraph(18, 2), 1.0 / 50.0 / 2.0);
  const MeansShown shown = CompareWithSums();
  EXPECT_EQ(shown.wrongRows, 0);
  EXPECT_EQ(shown.misplacedBins, 0);
  EXPECT_FALSE(shown.reportDiffers);
  EXPECT_FALSE(shown.meansDiffer);
}

// Each value's share is its count over the 1000 observations, divided once: a
// bin holding 60 of them has a density of exactly 0.03, and the upper chart's
// y axis ends there, at its third step of 0.01, where 60 added shares of
// 1/1000 would end a hair above it and take a fourth step.
TEST_F(SampleMeansTest, TheObservationsAxisEndsAtTheHighestBar) {
  // min 10, max 80, uniform: v = Round(10 + 70 u); 60 of the value 50, the
  // rest spread evenly over the values of the other bins, 10 to 79.
  std::vector<Integer> others;
  for (Integer v = 10; v <= 79; ++v)
    if (v != 50 && v != 51) others.push_back(v);
  std::vector<Double> draws = {0.45, 0.5, 0.1};
  for (Integer l = 1; l <= 1000; ++l) {
    const Integer v = l <= 60 ? 50 : others[static_cast<std::size_t>(l - 61) % others.size()];
    draws.push_back(static_cast<Double>(v - 10) / 70.0);
  }
  platform::ScriptedRandom scripted(draws);
  platform::SetRandomSource(&scripted);
  ASSERT_TRUE(Choose("UncertaintySampleMeans"));
  ASSERT_EQ(gPopulation(1), 50);
  ToQuiz();
  // Bins from 9.5, 2 wide: 50 and 51 make bin 21.
  EXPECT_EQ(gYToGraph(21, 1), 0.03);
  Double highest = 0.0;
  for (Integer j = 1; j < gLastObs; ++j)
    highest = std::max(highest, gYToGraph(j, 1));
  EXPECT_EQ(highest, 0.03);
  EXPECT_EQ(gMajorYMarks(1), 3);
  EXPECT_NEAR(gMaxPlotY(1), 0.03, 1e-12);
}

// Over many seeded exercises every row of the data table, every bar of the
// means' histogram and the report's mean of the means agree with what the
// samples' whole sums give.
TEST_F(SampleMeansTest, SeededExercisesShowEveryMeanAsItsWholeSumGivesIt) {
  constexpr Integer kExercises = 1000;
  Integer wrongRows = 0, exercisesWithWrongRows = 0, misplacedExercises = 0, reportsDiffering = 0,
          meansDiffering = 0;
  for (Integer seed = 1; seed <= kExercises; ++seed) {
    platform::SeededRandom seeded(static_cast<std::uint64_t>(seed));
    platform::SetRandomSource(&seeded);
    ASSERT_TRUE(Choose("UncertaintySampleMeans"));
    for (Integer k = 1; k <= 50; ++k)
      gSelected(k) = 1;
    gNumSelected = 50;
    meansQuizStep();  // "Okay" on the grid: the charts
    ASSERT_EQ(gWindow, 2);
    const MeansShown shown = CompareWithSums();
    wrongRows += shown.wrongRows;
    if (shown.wrongRows > 0) exercisesWithWrongRows += 1;
    if (shown.misplacedBins > 0) misplacedExercises += 1;
    if (shown.reportDiffers) reportsDiffering += 1;
    if (shown.meansDiffer) meansDiffering += 1;
    platform::SetRandomSource(nullptr);
  }
  EXPECT_EQ(wrongRows, 0) << "in " << exercisesWithWrongRows << " of " << kExercises
                          << " exercises";
  EXPECT_EQ(misplacedExercises, 0);
  EXPECT_EQ(reportsDiffering, 0);
  EXPECT_EQ(meansDiffering, 0);
}

TEST_F(SampleMeansTest, HelpOnEveryStepAndBackWithTheQuizAnswersKept) {
  auto helpAndBack = [&](Integer fragments) {
    const Step before = Now();
    const String caption = Window().PlayButton().Caption();
    ASSERT_TRUE(Choose("HelpwithWindow"));
    ASSERT_EQ(gResult, kHelpScreen);
    EXPECT_EQ(ChooseHelpText().count, fragments);
    Window().PlayButton().Press();  // "Okay"
    ASSERT_EQ(gResult, kSampleMeansScreen);
    const Step after = Now();
    EXPECT_EQ(after, before);
    EXPECT_EQ(Window().PlayButton().Caption(), caption);
    EXPECT_EQ(Window().Title(), "Sample Means");
  };
  helpAndBack(7);
  ToQuiz();
  Answer({2, 3});
  helpAndBack(9);
  EXPECT_TRUE(Window().ChoiceButton(2).Value());
  EXPECT_TRUE(Window().ChoiceButton(3).Value());
  Answer({4, 7});
  PressPlay();
  EXPECT_EQ(gM, 3);
  helpAndBack(4);
  PressPlay();
  Window().ResultsScrollBar().SetValue(20);
  helpAndBack(4);
  EXPECT_EQ(Window().ResultsScrollBar().Value(), 20);
  EXPECT_EQ(Window().ResultsScrollBar().Height(), 219);
  Window().HistogramButton().Press();
  helpAndBack(9);
}

TEST_F(SampleMeansTest, WholeLessonThroughTheWindowForTheGallery) {
  SaveToGallery("sample_means_1_pick_grid");
  PickFifty();
  SaveToGallery("sample_means_1_pick_grid_50");
  PressPlay();
  Answer({2, 3, 7});
  SaveToGallery("sample_means_2_quiz");
  PressPlay();
  SaveToGallery("sample_means_3_report");
  PressPlay();
  Window().HistogramButton().Press();
  SaveToGallery("sample_means_6_histograms");
  PressPlay();
  EXPECT_EQ(gWindow, 4);
}

}  // namespace
}  // namespace quillomat
