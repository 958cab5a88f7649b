// Playing the exercise through the real window: starting it, choosing cells,
// the three kinds of move and the ways an exercise ends.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "lessons/describing/mean_median_sd.h"
#include "lessons/describing/mean_median_sd_support.h"
#include "platform/format.h"
#include "platform/math.h"
#include "platform/random.h"
#include "support/program_fixture.h"

namespace quillomat::testing {
namespace {

// Indexed by statistic minus one: 1 opens the mean, 2 the median and 3 the standard deviation, as
// the title checks below confirm.
const char* const kMenuItems[] = {"DescribingMean", "DescribingMedian", "DescribingStandardDev"};

// Begin builds an exercise from fixed data instead of a random draw, so each test knows every
// value, the mode and the target before it clicks or types.
class MeanMedianSDPlay : public ProgramTest {
 protected:
  // Starts the exercise from its menu item, then replaces the drawn numbers,
  // mode and target with the given ones.
  void Begin(Integer statistic, Integer mode, const std::vector<Integer>& values, Double target1,
             Double target2) {
    Start();
    SkipSplash();
    ASSERT_TRUE(Choose(kMenuItems[statistic - 1]));
    // LoadNumbers replaces the drawn values after the menu item has set the statistic, so gType
    // stays the one chosen from the menu.
    LoadNumbers(values);
    gM = mode;
    gTarget1 = target1;
    gTarget2 = target2;
    // A minimum of one move makes every screen text read "needed: 1", which
    // ScreenTextsBeforeAndDuringPlay and ReachingTheTargetEndsTheExercise rely on.
    gK = 1;
    // Redraws the start screen from the overridden values, mode and target, which the menu item
    // had drawn from its own random ones.
    ch3ShowStart();
    // Without this, tests that expect no repaint, such as ClicksInAddModeChooseNothing, would see
    // the requests made while the exercise started.
    Window().ClearRepaintRequests();
  }

  // Cells are 30 by 15 pixels and a grid line belongs to the cell left of it and above it, so 15
  // right and 7 down lands well inside cell k.
  void ClickCell(Integer k) { ClickAt(ch3CellLeft(k) + 15, ch3CellTop(k) + 7); }
  void Enter(const String& text) { Window().addBox().SetText(text); }
  void Press() { Window().PlayButton().Press(); }

  // Matches a whole rectangle exactly; a request covering the rect but larger does not count.
  bool RepaintRequested(platform::Rect rect) {
    const auto& requests = Window().RepaintRequests();
    return std::find(requests.begin(), requests.end(), rect) != requests.end();
  }
  // The number field takes the keys typed into the window.
  bool FieldHasFocus() {
    QWidget* field = Window().addBox().Widget();
    // Asks the field's own top-level window, so the check does not depend on the window being
    // active.
    return field->window()->focusWidget() == field;
  }
  // Tests call this before a move so that a later FieldHasFocus check proves the exercise itself
  // handed the focus back to the field.
  void MoveFocusAway() { Window().ContentWidget()->setFocus(); }
  // The field sits 2 pixels inside the top-left corner of the cell it fills.
  void ExpectFieldAt(Integer left, Integer top) {
    EXPECT_EQ(Window().addBox().Left(), left);
    EXPECT_EQ(Window().addBox().Top(), top);
  }
};

// Checks every state the menu item sets, over 12 seeds for each of the three statistics.
TEST_F(MeanMedianSDPlay, MenuItemsStartADrawThatTenMovesOrFewerSolve) {
  const char* const titles[] = {"Mean", "Median", "Standard Deviation"};
  const char* const captions[] = {"Add", "Delete", "Change"};
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    for (Integer statistic = 1; statistic <= 3; ++statistic) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", statistic " + std::to_string(statistic));
      Start(seed);
      SkipSplash();
      ASSERT_TRUE(Choose(kMenuItems[statistic - 1]));
      EXPECT_EQ(gResult, kDescribingScreen);
      EXPECT_EQ(gType, statistic);
      EXPECT_EQ(gWindow, 1);
      EXPECT_GE(gK, 1);
      EXPECT_LE(gK, 10);
      EXPECT_GE(gNumPop, 10);
      EXPECT_LE(gNumPop, 50);
      for (Integer k = 1; k <= gNumPop; ++k) {
        EXPECT_GE(gPopulation(gOrder(k)), gMinVal);
        EXPECT_LE(gPopulation(gOrder(k)), gMaxVal);
        EXPECT_EQ(gSelected(k), 1);
      }
      // No accepted draw starts already inside the target, so at least one move is always needed.
      const Double s = ch3Statistic();
      EXPECT_TRUE(s < gTarget1 || s > gTarget2);
      EXPECT_EQ(Window().Title(), titles[statistic - 1]);
      // Indexing the captions by gM requires add, delete and change to be 0, 1 and 2.
      EXPECT_EQ(Window().PlayButton().Caption(), captions[gM]);
      // Delete and change show no button until a cell is chosen; add needs none.
      EXPECT_EQ(Window().PlayButton().Visible(), gM == kCh3Add);
      EXPECT_EQ(Window().addBox().Visible(), gM == kCh3Add);
      // The "-##0.00" pattern keeps a minus sign and two decimals.
      EXPECT_EQ(gName, platform::Format(s, "-##0.00"));
      EXPECT_EQ(gMoves, 0);
      EXPECT_EQ(gWin, 0);
      EXPECT_EQ(gChoice, 0);
    }
  }
}

TEST_F(MeanMedianSDPlay, DrawsAgainUntilTenMovesOrFewerSolveAndShowsOnlyTheAcceptedDraw) {
  Start();
  SkipSplash();
  // Controls another lesson left shown are hidden by the exercise.
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetVisible(true);
  Window().ColorButton(4).SetVisible(true);
  Window().ChoiceButton(7).SetVisible(true);
  Window().GroupBox1(2).SetVisible(true);
  Window().PlayButton().SetLeft(470);
  Window().PlayButton().SetWidth(80);

  // Median draws of ten numbers, 0..78, uniform. The first, ten 5s in add mode
  // with a target above, has no value above the median and is rejected; the
  // second, 1..10 in change mode with a target below, needs two changes.
  std::vector<Double> draws;
  // Each draw is four zeros, then one value per number (v / 78 turns the wanted number v back into
  // the source's fraction), then the mode and side fractions, in the order the exercise reads
  // them.
  auto draw = [&draws](const std::vector<Integer>& values, Double mode, Double side) {
    draws.insert(draws.end(), {0.0, 0.0, 0.0, 0.0});
    for (Integer v : values)
      draws.push_back(static_cast<Double>(v) / 78.0);
    draws.insert(draws.end(), {mode, side});
  };
  draw(std::vector<Integer>(10, 5), 0.0, 0.0);
  draw({7, 3, 10, 1, 5, 9, 2, 8, 4, 6}, 0.9, 0.5);
  platform::ScriptedRandom random(draws);
  platform::SetRandomSource(&random);
  ASSERT_TRUE(Choose("DescribingMedian"));

  // Both draws were read in full and nothing after them, so the second draw was accepted without a
  // third.
  EXPECT_EQ(random.Used(), draws.size());
  EXPECT_EQ(gK, 2);
  EXPECT_EQ(gM, kCh3Change);
  // The side fraction 0.5 gives the target below; the median of 1..10 is 5.5, shown as "5.50".
  EXPECT_EQ(gTarget1, 3);
  EXPECT_EQ(gTarget2, 4);
  EXPECT_EQ(gName, "5.50");
  EXPECT_EQ(Window().Title(), "Median");
  EXPECT_EQ(Window().PlayButton().Caption(), "Change");
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Left(), 570);
  EXPECT_EQ(Window().PlayButton().Width(), 60);
  EXPECT_FALSE(Window().addBox().Visible());
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  EXPECT_FALSE(Window().ColorButton(4).Visible());
  EXPECT_FALSE(Window().ChoiceButton(7).Visible());
  EXPECT_FALSE(Window().GroupBox1(2).Visible());
  // 80 is the grid's left edge.
  EXPECT_EQ(gXpixel, 80);
}

// A new menu item resets the move count even in the middle of an exercise.
TEST_F(MeanMedianSDPlay, AnotherMenuItemDiscardsTheExerciseInProgress) {
  Begin(1, kCh3Add, Range(1, 20), 90, 91);
  Enter("5");
  Press();
  ASSERT_EQ(gMoves, 1);
  ASSERT_TRUE(Choose("DescribingMedian"));
  EXPECT_EQ(gType, 2);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(Window().Title(), "Median");
}

// A trip to the help screen keeps the chosen cell: gChoice is still 4 on return, so the next Press
// deletes it as the first move.
TEST_F(MeanMedianSDPlay, HelpLeavesTheExerciseWhereItWas) {
  Begin(1, kCh3Delete, Range(1, 20), 90, 91);
  ClickCell(4);
  ASSERT_TRUE(Choose("HelpwithWindow"));
  EXPECT_EQ(gResult, kHelpScreen);
  EXPECT_FALSE(Window().addBox().Visible());
  // On the help screen the same button reads "Okay" and returns to the exercise.
  Press();  // "Okay"
  EXPECT_EQ(gResult, kDescribingScreen);
  EXPECT_EQ(Window().PlayButton().Caption(), "Delete");
  EXPECT_EQ(Window().Title(), "Mean");
  EXPECT_EQ(gChoice, 4);
  Press();
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gSelected(4), 0);
}

// Typing goes wherever the window's keyboard focus is, as the user's keys do.
class MeanMedianSDTyping : public MeanMedianSDPlay {
 protected:
  // Fifteen 50s with a 90–91 target cannot be won by the few entries these tests type, so typing
  // never ends the exercise.
  void SetUp() override {
    MeanMedianSDPlay::SetUp();
    Begin(1, kCh3Add, std::vector<Integer>(15, 50), 90, 91);
    QWidget* frame = Window().TopLevelWidget();
    // Key clicks reach QApplication::focusWidget only when the window is active; the assert stops
    // the test if activation never happens.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
  }
  QWidget* FocusTarget() {
    // Keys go to whichever widget has the application's focus, or to the window if none has it, so
    // typing lands in the field only if the exercise gave the field the focus.
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : Window().TopLevelWidget();
  }
  void Type(const char* keys) { QTest::keyClicks(FocusTarget(), keys); }
  void TypeReturn() { QTest::keyClick(FocusTarget(), Qt::Key_Return); }
  void ClickButton(platform::Control& button) {
    QTest::mouseClick(button.Widget(), Qt::LeftButton, {}, QPoint(10, 10));
  }
};

// "5" is typed before the menu item and "7" after "Okay", so the stored 57 shows the field kept
// its text through the other screen and took the focus back.
TEST_F(MeanMedianSDTyping, TypingReachesTheNumberFieldAfterHelpAndAbout) {
  for (const char* item : {"HelpwithWindow", "AppleAboutQuillomat"}) {
    SCOPED_TRACE(item);
    const Integer moves = gMoves;
    const Integer count = gNumPop;
    Type("5");
    ASSERT_TRUE(Choose(item));
    ClickButton(Window().PlayButton());  // "Okay"
    ASSERT_EQ(gResult, kDescribingScreen);
    Type("7");
    TypeReturn();
    EXPECT_EQ(gMoves, moves + 1);
    EXPECT_EQ(gNumPop, count + 1);
    EXPECT_EQ(gPopulation(gNumPop), 57);
  }
}

// When the exercise hands over to a screen with no focusable control, the hidden field must give
// up the focus.
TEST_F(MeanMedianSDTyping, TheFieldLeftForAScreenWhereNoControlTakesTheFocusLetsItGo) {
  ASSERT_TRUE(FieldHasFocus());
  // Boxplots shows no control that the keyboard focus could pass to.
  ASSERT_TRUE(Choose("DescribingBoxplots"));
  EXPECT_FALSE(Window().addBox().Visible());
  EXPECT_FALSE(FieldHasFocus()) << "a hidden field holding the focus blinks unseen";
}

// Clicking Add with the mouse moves focus to the button; the second entry, 8, shows the focus came
// back to the field.
TEST_F(MeanMedianSDTyping, TypingReachesTheNumberFieldAfterAButtonIsClicked) {
  Type("3");
  ClickButton(Window().PlayButton());  // "Add"
  EXPECT_EQ(gPopulation(gNumPop), 3);
  Type("8");
  TypeReturn();
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(gPopulation(gNumPop), 8);
}

// Sixteen cells make a row: fifteen values leave cell 16 at x 80 + 30 × 15 = 530, y 100; sixteen
// wrap cell 17 to x 80, y 115.
TEST_F(MeanMedianSDPlay, AddModePutsTheFieldInTheNextEmptyCell) {
  struct Case {
    Integer count, left, top;
  };
  for (const Case& c : {Case{15, 530, 100}, Case{16, 80, 115}}) {
    SCOPED_TRACE(c.count);
    Begin(1, kCh3Add, std::vector<Integer>(c.count, 50), 90, 91);
    EXPECT_EQ(gLeft, c.left);
    EXPECT_EQ(gTop, c.top);
    ExpectFieldAt(c.left + 2, c.top + 2);
    EXPECT_TRUE(Window().addBox().Visible());
    EXPECT_TRUE(Window().PlayButton().Visible());
  }
}

// Empty and non-numeric text are stored as 0 and "-9" as -9; for "42" the mean is (750 + 42) / 16
// = 49.5.
TEST_F(MeanMedianSDPlay, AddingAppendsTheEntryAndMovesTheFieldOn) {
  struct Case {
    const char* text;
    Integer value;
  };
  const Case cases[] = {{"", 0}, {"42", 42}, {"-9", -9}, {"ab", 0}, {"7", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Begin(1, kCh3Add, std::vector<Integer>(15, 50), 90, 91);
    const String before = gName;
    Enter(c.text);
    MoveFocusAway();
    Press();
    EXPECT_EQ(gMoves, 1);
    EXPECT_EQ(gNumPop, 16);
    EXPECT_EQ(gOrder(16), 16);
    EXPECT_EQ(gPopulation(16), c.value);
    EXPECT_EQ(gSelected(16), 1);
    EXPECT_DOUBLE_EQ(gMean, (15 * 50.0 + c.value) / 16);
    // The previous statistic moves to gLabel(1) before the new one is shown.
    EXPECT_EQ(gLabel(1), before);
    EXPECT_EQ(gWin, 0);
    // The field wraps from the sixteenth column to the start of the next row.
    EXPECT_EQ(Window().addBox().Text(), "");
    ExpectFieldAt(82, 117);
    EXPECT_TRUE(FieldHasFocus());
    EXPECT_EQ(Window().PlayButton().Caption(), "Add");
    // The new value's cell and then the area from 0,0 to 640,306 are repainted, the latter last.
    EXPECT_TRUE(RepaintRequested({80, 115, 30, 15}));
    EXPECT_EQ(Window().RepaintRequests().back(), (platform::Rect{0, 0, 640, 306}));
  }
}

// Ten zeros plus -9 give a mean of -9 / 11 ≈ -0.818, shown as "-0.82", both in gName and in the
// message line.
TEST_F(MeanMedianSDPlay, NegativeStatisticKeepsItsSign) {
  Begin(1, kCh3Add, std::vector<Integer>(10, 0), 50, 51);
  Enter("-9");
  Press();
  EXPECT_EQ(gName, "-0.82");
  RenderScreen();
  EXPECT_EQ(gMsg(1), "Previous value: 0.00; Current value: -0.82");
}

// In add mode a click neither chooses a cell nor asks for a repaint.
TEST_F(MeanMedianSDPlay, ClicksInAddModeChooseNothing) {
  Begin(1, kCh3Add, Range(1, 20), 90, 91);
  ClickCell(3);
  EXPECT_EQ(gChoice, 0);
  EXPECT_EQ(gSelected(3), 1);
  EXPECT_TRUE(Window().RepaintRequests().empty());
}

// Cells start at (80, 100), 30 wide and 15 tall, 16 to a row: x 111 is column 2 and y 116 is row
// 2, giving cell 16 + 2 = 18; y 280 is a line, so it belongs to row 12, giving the last cell 11 ×
// 16 + 16 = 192.
TEST_F(MeanMedianSDPlay, CellUnderAClick) {
  gXpixel = 80;
  struct Case {
    Integer x, y, cell;
  };
  const Case cases[] = {
      {80, 110, 0},    // the grid's left line: off the grid
      {560, 110, 0},   // its right line
      {110, 115, 1},   // a line belongs to the cell left of it and above it
      {111, 116, 18},  // just past both lines
      {111, 101, 2},   // the first pixel row inside the grid
      {559, 280, 192},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(ch3CellAt(c.x, c.y), c.cell);
  }
  EXPECT_LT(ch3CellAt(111, 100), 1);  // on the grid's top line
}

TEST_F(MeanMedianSDPlay, OnlyClicksOnPresentCellsChooseThem) {
  Begin(1, kCh3Delete, Range(1, 20), 90, 91);
  gSelected(5) = 0;  // a deleted cell
  // Two lines, the top line, (201, 116) at cell 21 past the twenty values, and (215, 110) at
  // deleted cell 5.
  const Integer ignored[][2] = {{80, 110}, {560, 110}, {111, 100}, {201, 116}, {215, 110}};
  for (const auto& p : ignored)
    ClickAt(p[0], p[1]);
  EXPECT_EQ(gChoice, 0);
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_TRUE(Window().RepaintRequests().empty());

  ClickAt(111, 116);
  EXPECT_EQ(gChoice, 18);
  // A chosen cell is marked 2 in gSelected; 1 means present and 0 deleted or being changed.
  EXPECT_EQ(gSelected(18), 2);
}

// Choosing records the cell's corner in gLeft and gTop (cell 3: 80 + 60 = 140, 100); choosing
// another releases the first, and clicking the chosen cell again releases it and hides the button.
TEST_F(MeanMedianSDPlay, DeleteModeChoosesMovesAndReleasesTheTint) {
  Begin(1, kCh3Delete, Range(1, 20), 90, 91);
  ClickCell(3);
  EXPECT_EQ(gChoice, 3);
  EXPECT_EQ(gSelected(3), 2);
  EXPECT_EQ(gLeft, 140);
  EXPECT_EQ(gTop, 100);
  EXPECT_TRUE(Window().PlayButton().Visible());
  EXPECT_TRUE(RepaintRequested({140, 100, 30, 15}));

  ClickCell(17);
  EXPECT_EQ(gSelected(3), 1);
  EXPECT_EQ(gSelected(17), 2);
  EXPECT_EQ(gChoice, 17);
  EXPECT_TRUE(RepaintRequested({80, 115, 30, 15}));
  EXPECT_TRUE(Window().PlayButton().Visible());

  ClickCell(17);
  EXPECT_EQ(gSelected(17), 1);
  EXPECT_EQ(gChoice, 0);
  EXPECT_FALSE(Window().PlayButton().Visible());
}

// Cells keep their places, so gNumPop stays 12 while gNum counts the 11 left, whose mean is 6.
TEST_F(MeanMedianSDPlay, DeletingRemovesTheChosenNumber) {
  Begin(1, kCh3Delete, Range(1, 12), 90, 91);
  ClickCell(12);
  Press();
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gSelected(12), 0);
  EXPECT_EQ(gNumPop, 12);
  EXPECT_EQ(gNum, 11);
  EXPECT_DOUBLE_EQ(gMean, 6);
  EXPECT_EQ(gChoice, 0);
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Delete");
}

// Return with no cell chosen makes no move, because the Delete button is hidden; once a cell is
// chosen, Return presses it.
TEST_F(MeanMedianSDPlay, ReturnNeverPressesTheHiddenButton) {
  Begin(1, kCh3Delete, Range(1, 12), 90, 91);
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gMoves, 0);

  ClickCell(2);
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(gSelected(2), 0);
}

// In change mode the chosen cell's value leaves the grid and appears in the field laid over the
// cell: cell 2 is at (110, 100), so the field sits at 112, 102.
TEST_F(MeanMedianSDPlay, ChangingWritesTheEntryIntoTheChosenCell) {
  Begin(2, kCh3Change, Range(1, 11), 90, 91);
  MoveFocusAway();
  ClickCell(2);
  EXPECT_EQ(gSelected(2), 0);
  EXPECT_EQ(Window().addBox().Text(), "2");
  ExpectFieldAt(112, 102);
  EXPECT_TRUE(Window().addBox().Visible());
  EXPECT_TRUE(FieldHasFocus());
  EXPECT_TRUE(Window().PlayButton().Visible());

  // A second choice drops what was typed for the first.
  Enter("88");
  ClickCell(5);
  EXPECT_EQ(gPopulation(gOrder(2)), 2);
  EXPECT_EQ(gSelected(2), 1);
  EXPECT_EQ(gSelected(5), 0);
  EXPECT_EQ(Window().addBox().Text(), "5");
  ExpectFieldAt(202, 102);
  // The released cell is repainted over a rectangle 2 pixels wider and taller than the cell.
  EXPECT_TRUE(RepaintRequested({110, 100, 32, 17}));

  Enter("77");
  SaveToGallery("mean_median_sd_change_chosen");
  Press();
  EXPECT_EQ(gPopulation(gOrder(5)), 77);
  EXPECT_EQ(gSelected(5), 1);
  // 1..4, 77, 6..11 sorted give 7 as the sixth of eleven.
  EXPECT_DOUBLE_EQ(gMedian, 7);
  EXPECT_FALSE(Window().addBox().Visible());
  // After the move the hidden field is parked at 10, 270.
  ExpectFieldAt(10, 270);
  EXPECT_FALSE(Window().PlayButton().Visible());
  EXPECT_EQ(gChoice, 0);
}

// Ten 50s plus 99 give 599 / 11 ≈ 54.45, short of 55; adding 67 gives 666 / 12 = 55.5, inside
// 55–56.
TEST_F(MeanMedianSDPlay, ReachingTheTargetEndsTheExercise) {
  Begin(1, kCh3Add, std::vector<Integer>(10, 50), 55, 56);
  Enter("99");
  Press();
  EXPECT_EQ(gWin, 0);
  Enter("67");
  Press();
  EXPECT_EQ(gWin, 1);
  EXPECT_EQ(gName, "55.50");
  EXPECT_FALSE(Window().addBox().Visible());
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_TRUE(Window().PlayButton().Visible());
  RenderScreen();
  EXPECT_EQ(ch3GoalSentence(), "CONGRATULATIONS!  The mean is now between 55 and 56. ");
  // Begin set the minimum to 1; the user made 2 moves.
  EXPECT_EQ(gMsg(2), "Minimum number of additions needed: 1; number you made: 2");
  EXPECT_EQ(gMsg(3), "");

  // "Another" (here by Return) starts a fresh exercise of the same statistic.
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gType, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gWin, 0);
  EXPECT_NE(Window().PlayButton().Caption(), "Another");
}

// 545 / 10 = 54.5 and 455 / 10 = 45.5 hit the target's ends exactly and win; in the third case the
// n − 1 standard deviation of 41, 45, eight 50s and 62 is about 4.996, shown as "5.00" yet below
// 5.
TEST_F(MeanMedianSDPlay, TargetTestUsesTheUnroundedStatisticWithBothEndsIncluded) {
  std::vector<Integer> spread(8, 50);
  spread.insert(spread.end(), {41, 45});
  struct Case {
    const char* name;
    Integer statistic;
    std::vector<Integer> values;
    const char* entry;
    Double target1, target2;
    Integer win;
    const char* shown;
  };
  const Case cases[] = {
      {"mean on the lower end", 1, std::vector<Integer>(9, 50), "95", 54.5, 56, 1, "54.50"},
      {"mean on the upper end", 1, std::vector<Integer>(9, 50), "5", 40, 45.5, 1, "45.50"},
      {"spread shown as 5.00 but short of 5", 3, spread, "62", 5, 6, 0, "5.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Begin(c.statistic, kCh3Add, c.values, c.target1, c.target2);
    Enter(c.entry);
    Press();
    EXPECT_EQ(gWin, c.win);
    EXPECT_EQ(gName, c.shown);
    EXPECT_EQ(Window().PlayButton().Caption(), c.win == 1 ? "Another" : "Add");
  }
}

// With no cell chosen, a move is counted but the data, the statistic and the previous-value label
// stay as they were; the mean of 1..12 is 6.5.
TEST_F(MeanMedianSDPlay, AMoveWithNoCellChosenCountsAndChangesNothing) {
  for (Integer mode : {kCh3Delete, kCh3Change}) {
    SCOPED_TRACE(mode);
    Begin(1, mode, Range(1, 12), 90, 91);
    const String before = gName;
    ch3Move();  // the button is hidden, so only a direct call can do this
    EXPECT_EQ(gMoves, 1);
    EXPECT_EQ(gNum, 12);
    EXPECT_DOUBLE_EQ(gMean, 6.5);
    EXPECT_EQ(gLabel(1), before);
    EXPECT_EQ(gName, before);
    EXPECT_EQ(gWin, 0);
    EXPECT_FALSE(Window().PlayButton().Visible());
  }
}

// Standard deviation in delete mode: after 1..9 are deleted only 10 is left.
TEST_F(MeanMedianSDPlay, DeletingEveryNumberRunsOutOfData) {
  Begin(3, kCh3Delete, Range(1, 10), 90, 91);
  for (Integer k = 1; k <= 9; ++k) {
    ClickCell(k);
    Press();
  }
  // One value left: it is the mean and the median, with no spread.
  EXPECT_DOUBLE_EQ(gMean, 10);
  EXPECT_DOUBLE_EQ(gMedian, 10);
  EXPECT_DOUBLE_EQ(gSD, 0);
  EXPECT_EQ(gName, "0.00");
  EXPECT_EQ(gWin, 0);

  // Deleting the last value ends the exercise with gWin 2 and keeps the shown value at "0.00"; the
  // first message line then has no current value.
  ClickCell(10);
  Press();
  EXPECT_EQ(gWin, 2);
  EXPECT_EQ(gName, "0.00");
  EXPECT_EQ(gLabel(1), "0.00");
  EXPECT_EQ(Window().PlayButton().Caption(), "Another");
  EXPECT_TRUE(Window().PlayButton().Visible());
  RenderScreen();
  EXPECT_EQ(gMsg(1), "Previous value: 0.00");
  EXPECT_EQ(gMsg(3), "Unfortunately, you have run out of data.");

  ClickCell(1);  // clicks are ignored once the exercise is over
  // gChoice keeps the last deleted cell, 10, because the click is ignored.
  EXPECT_EQ(gChoice, 10);
}

// After 191 zeros, the field fills cell 192 at (530, 265); entering 0 leaves the mean at 0, while
// 99 gives 99 / 192 ≈ 0.516, inside 0.5–1, so the win is recorded and the third line stays empty.
TEST_F(MeanMedianSDPlay, The192ndNumberEndsTheExercise) {
  struct Case {
    const char* entry;
    Integer win;
    const char* line3;
  };
  // Reaching the target counts before running out of room.
  const Case cases[] = {{"0", 0, "Unfortunately, you have run out of room."}, {"99", 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    Begin(1, kCh3Add, std::vector<Integer>(191, 0), 0.5, 1);
    ExpectFieldAt(532, 267);
    Enter(c.entry);
    Press();
    EXPECT_EQ(gNumPop, 192);
    EXPECT_EQ(gWin, c.win);
    EXPECT_FALSE(Window().addBox().Visible());
    EXPECT_EQ(Window().PlayButton().Caption(), "Another");
    RenderScreen();
    EXPECT_EQ(gMsg(3), c.line3);
  }
}

// For each statistic, the goal and three message lines before any move, and after one move the
// previous value and the count made.
TEST_F(MeanMedianSDPlay, ScreenTextsBeforeAndDuringPlay) {
  struct Case {
    Integer statistic, mode;
    const char* goal;
    const char* line2;
    const char* line3;
  };
  const Case cases[] = {
      {1, kCh3Add, "Your goal: add numbers until the mean is between 90 and 91",
       "Minimum number of additions needed: 1", "Add a number (0 - 99) in the empty box:"},
      {2, kCh3Delete, "Your goal: delete numbers until the median is between 90 and 91",
       "Minimum number of deletions needed: 1",
       "Select the number to be deleted by clicking on it:"},
      {3, kCh3Change, "Your goal: change numbers until the standard deviation is between 90 and 91",
       "Minimum number of changes needed: 1",
       "Change a number by clicking on it and entering a new number:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    Begin(c.statistic, c.mode, Range(1, 20), 90, 91);
    RenderScreen();
    EXPECT_EQ(ch3GoalSentence(), c.goal);
    EXPECT_EQ(gMsg(1), "Current value: " + gName);
    EXPECT_EQ(gMsg(2), c.line2);
    EXPECT_EQ(gMsg(3), c.line3);

    // Delete and change need a chosen cell before Press can make a move.
    if (c.mode != kCh3Add) ClickCell(1);
    const String before = gName;
    Press();
    RenderScreen();
    EXPECT_EQ(gMsg(1), "Previous value: " + before + "; Current value: " + gName);
    EXPECT_EQ(gMsg(2), String(c.line2) + "; number you made: 1");
    EXPECT_EQ(gMsg(3), c.line3);
  }
}

}  // namespace
}  // namespace quillomat::testing
