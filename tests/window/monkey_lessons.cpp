/*
 * Defines what a monkey can do in each lesson, by reading the lesson state in globals such as
 * gResult, gWindow and gType, and carries out those inputs through Qt's event path. Each Target
 * pairs a description for the trace with a deferred action, and the per-lesson providers return
 * the targets open right now, or an empty list when the screen takes none. LessonTable ties each
 * lesson to its menu item, screen number, ends, provider and optional watch function.
 * MonkeyLessons builds that table once, and CurrentLesson matches gResult and gType against it.
 * The actions end in ClickInWindow, TypeIntoNumberField or PressKeyInWindow.
 */
#include "window/monkey_lessons.h"

#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "lessons/chance/galton.h"
#include "lessons/games/card_monte.h"
#include "lessons/games/pick_a_door.h"
#include "lessons/games/tank_fight.h"
#include "lessons/reaction/evasive_balloons.h"
#include "lessons/sampling/sample_means.h"
#include "lessons/sampling/selecting_sample.h"
#include "platform/clock.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "window/monkey_targets.h"

namespace quillomat::testing {

// ---- Inputs --------------------------------------------------------------------

Target Click(const std::string& what, Integer x, Integer y) {
  // x and y are captured by value, so the click can run long after this call; the coordinates also
  // go into the trace text.
  return {what + " at " + std::to_string(x) + "," + std::to_string(y),
          [x, y] { ClickInWindow(x, y); }};
}

Target Press(platform::PushButton& button) {
  // The button is captured by reference, so it must outlive the target; only the window's own
  // buttons are passed here.
  return {"press \"" + button.Caption() + "\"", [&button] { button.Press(); }};
}

Target PressReturn(const std::string& why) {
  // `why` only labels the trace; the key goes to whatever widget holds the focus when the action
  // runs.
  return {"key Return (" + why + ")", [] { PressKeyInWindow(Qt::Key_Return); }};
}

Target Type(const String& text) {
  // The text is captured by value, and the action empties the field first, so repeated Type
  // targets replace the value rather than append to it.
  return {"type \"" + text + "\"", [text] { TypeIntoNumberField(text); }};
}

std::vector<Target> PlayButtonIfShown() {
  platform::PushButton& play = MainWindow().PlayButton();
  if (!play.Visible()) return {};
  return {Press(play)};
}

namespace {

// The shown buttons of ColorButton(0..count - 1): the answers of a guessing game.
std::vector<Target> ShownColorButtons(Integer count) {
  // Indexes start at 0: with a count of 3, ColorButton(0) to ColorButton(2) are checked, and
  // hidden ones are skipped.
  std::vector<Target> targets;
  for (Integer i = 0; i < count; ++i)
    if (MainWindow().ColorButton(i).Visible())
      targets.push_back(Press(MainWindow().ColorButton(i)));
  return targets;
}

// ---- Grids of cells ------------------------------------------------------------

// Cells of a pick grid that take a click now: unpicked ones while picks are
// missing, picked ones (to unpick) when `unpickable` and there are too many.
std::vector<Target> GridCells(const PickGrid& grid, Integer wanted, bool unpickable, Draws& draws) {
  // Once the selection count equals `wanted`, the grid's work is done and only Play (if shown) is
  // left.
  if (gNumSelected == wanted) return PlayButtonIfShown();
  const bool pick = gNumSelected < wanted;
  if (!pick && !unpickable) return {};
  std::vector<Target> targets;
  // Cells are drawn at random up to 40 times, stopping at 3 targets. A crowded grid can therefore
  // give fewer than 3, and the same cell can appear twice.
  for (int tries = 0; tries < 40 && targets.size() < 3; ++tries) {
    const Integer cell = draws.Between(1, grid.cells);
    // gSelected(cell) == 0 means the cell is unpicked. A cell is kept only when its state matches
    // the direction, so with pick true a selected cell is skipped.
    if ((gSelected(cell) == 0) != pick) continue;
    targets.push_back(
        Click(pick ? "pick cell " + std::to_string(cell) : "unpick cell " + std::to_string(cell),
              grid.CellLeft(cell) + kGridCellWidth / 2, grid.CellTop(cell) + kGridCellHeight / 2));
  }
  return targets;
}

// ---- Games and the other lessons -----------------------------------------------

std::vector<Target> DoorTargets(Draws&) {
  // Only gType 1 or 2 on screens 2 and 3 take door clicks, and door gN is left out. For example,
  // gN = 2 offers doors 1 and 3, with door 3 at x = gXpixel + 2 * kDoorPitch + kDoorWidth / 2.
  if ((gType != 1 && gType != 2) || (gWindow != 2 && gWindow != 3)) return {};
  std::vector<Target> targets;
  for (Integer door = 1; door <= 3; ++door)
    if (door != gN)
      targets.push_back(Click("door " + std::to_string(door),
                              gXpixel + kDoorPitch * (door - 1) + kDoorWidth / 2,
                              kDoorTop + kDoorHeight / 2));
  return targets;
}

std::vector<Target> MonteTargets(Draws&) {
  // Screen 3 asks for an answer on two colour buttons; screen 2 shows the cards.
  if (gWindow == 3) return ShownColorButtons(2);
  if (gWindow != 2) return {};
  std::vector<Target> targets;
  for (Integer section = 1; section <= kCardSections; ++section) {
    // Sections pair up per card: sections 1 and 2 are place 1, sections 3 and 4 are place 2. Odd
    // sections click at kCardTop + kCardHalfHeight / 2 and even ones at kCardTop + 3 *
    // kCardHalfHeight / 2.
    const Integer place = (section + 1) / 2;
    const Integer y = kCardTop + (section % 2 == 1 ? 1 : 3) * kCardHalfHeight / 2;
    targets.push_back(
        Click("card section " + std::to_string(section), cardLeft(place) + kCardWidth / 2, y));
  }
  return targets;
}

// The two wager tanks, which take clicks from y 271 to 292.
std::vector<Target> TankTargets(Draws&) {
  // Wagers are offered only on screen 1 before any move. The Red tank is 81 pixels right of the
  // Blue one, at the same y.
  if (gMoves != 0 || gWindow != 1) return {};
  return {Click("the Blue army", wagerIconX(), 281), Click("the Red army", wagerIconX() + 81, 281)};
}

std::vector<Target> TechnicalTargets(Draws& draws) {
  if (gWindow != 2) return {};
  LessonWindow& window = MainWindow();
  // A shown Play button is the only target, so no chart is clicked then.
  if (window.PlayButton().Visible()) return {Press(window.PlayButton())};
  std::vector<Target> targets;
  for (Integer slot = 1; slot <= 2; ++slot)
    targets.push_back(Click("chart " + std::to_string(slot),
                            (gGraphLeft(slot) + gGraphRight(slot)) / 2,
                            (gGraphTop(slot) + gGraphBottom(slot)) / 2));
  // A reason is drawn on every call, even when its button is hidden, so the draws consumed depend
  // only on the seed and the state.
  platform::RadioButton& reason = window.ChoiceButton(draws.Between(0, 5));
  if (reason.Visible()) targets.push_back({"choose a reason", [&reason] { reason.Click(); }});
  return targets;
}

// The right answer of a colour-naming trial (a wrong one comes when the monkey
// presses any shown button).
std::vector<Target> ColourTrialTargets(Draws&) {
  // gM from 1 to 5 maps to ColorButton(gM - 1); any other gM gives no target.
  if (gWindow != 2 || gM < 1 || gM > 5) return {};
  return {Press(MainWindow().ColorButton(gM - 1))};
}

std::vector<Target> BalloonTargets(Draws&) {
  // The balloon takes a click only on screen 2, while the splash timer's mode is positive and the
  // balloon is not shrinking.
  if (gWindow != 2 || MainWindow().splashTimer().Mode() <= 0 || gBalloonShrinking) return {};
  return {Click("the balloon", gLeft + gRadius1, gTop + gRadius1)};
}

// Return releases the pitch, and swings at it in the games the student bats in.
std::vector<Target> BattingTargets(Draws&) {
  platform::PushButton& play = MainWindow().PlayButton();
  if (gWindow != 2 || !play.Visible()) return {};
  // In the first two games the "Bat" caption gives no target, matching the games in which
  // BattingWatch never swings.
  if (play.Caption() == "Bat" && gBaseballGames < 2) return {};
  return {PressReturn(play.Caption())};
}

// How a student bats through one game, by the games of the run so far: the
// first two games go by without a swing (the same score twice), later ones
// are played in a style drawn for each pitch: well timed, early or at random.
std::function<bool()> BattingWatch(Draws& draws) {
  const bool watchOnly = gBaseballGames < 2;
  Integer swingAt = 0;
  // Style 1 times the swing within -4 to 4, style 2 swings early at -40 to -10, and style 3 swings
  // anywhere from -70 to 30.
  switch (draws.Between(1, 3)) {
    case 1:
      swingAt = draws.Between(-4, 4);
      break;
    case 2:
      swingAt = draws.Between(-40, -10);
      break;
    default:
      swingAt = draws.Between(-70, 30);
      break;
  }
  // Watching stops once gYpixel - gMax reaches swingAt, and only for gType 1. For example, swingAt
  // = -20 acts as soon as gYpixel >= gMax - 20.
  return [watchOnly, swingAt] { return !watchOnly && gType == 1 && gYpixel - gMax >= swingAt; };
}

// The balloon flies for a while before the student clicks it.
std::function<bool()> BalloonWatch(Draws& draws) {
  // The wait is 5 to 240 ticks from the moment of the draw, read on the platform clock.
  const Integer until = platform::Ticks() + draws.Between(5, 240);
  return [until] { return platform::Ticks() >= until; };
}

// The student watches the motion to its end.
std::function<bool()> WatchToTheEnd(Draws&) {
  // No draws are taken here, so choosing this watch leaves the seed's sequence as it was.
  return {};
}

LessonEnd EndAt(const std::string& name, Integer window) {
  // The window number is captured by value. The test is true for any lesson at that gWindow, so it
  // only means something when checked for the current lesson.
  return {name, [window] { return gWindow == window; }};
}

// The table of lessons, in menu order.
std::vector<MonkeyLesson> LessonTable() {
  using Provider = std::function<std::vector<Target>(Draws&)>;
  // Lessons whose screens offer nothing to click beyond what the monkey finds on its own.
  const Provider nothing = [](Draws&) { return std::vector<Target>{}; };
  const Provider sampleCells = [](Draws& d) {
    // Unpicking is allowed only when gType is 1.
    return GridCells(ch4Grid(), gNumSample, gType == 1, d);
  };
  const Provider numberedSamples = [](Draws& d) {
    // Numbered samples are picked on screen 1 only, and there unpicking is always allowed.
    return gWindow == 1 ? GridCells(meansGrid(), gNumSample, true, d) : std::vector<Target>{};
  };
  const Provider guesses = [](Draws&) { return ShownColorButtons(3); };
  const LessonEnd targetReached = {"target reached", [] { return gWin == 1; }};
  const LessonEnd runEnded = {"run ended", [] {
                                // Galton's run ends only when all three hold: screen 3 is shown,
                                // the apparatus has stopped, and Play reads "Another".
                                return gWindow == 3 && !galtonRunning() &&
                                       MainWindow().PlayButton().Caption() == "Another";
                              }};
  // Name, menu item, screen number and gType, screens, ends, targets, motion.
  // clang-format off
  return {
      {"Mean", "DescribingMean", kDescribingScreen, 1, 1, {targetReached}, Ch3Targets},
      {"Median", "DescribingMedian", kDescribingScreen, 2, 1, {targetReached}, Ch3Targets},
      {"Standard Deviation", "DescribingStandardDev", kDescribingScreen, 3, 1, {targetReached},
       Ch3Targets},
      {"Boxplots", "DescribingBoxplots", kBoxplotsScreen, 0, 3, {EndAt("matched", 2)},
       BoxplotTargets},
      {"Selecting a Sample", "UncertaintySelectingaSample", kSelectingSampleScreen, 0, 2,
       {EndAt("report", 2)}, sampleCells},
      {"Sample Means", "UncertaintySampleMeans", kSampleMeansScreen, 0, 5, {EndAt("report", 3)},
       numberedSamples},
      {"Pick a Door", "UncertaintyPickaDoor", kPickDoorScreen, 0, 5, {EndAt("analysis", 5)},
       DoorTargets},
      {"3-Card Monte", "UncertaintyCardMonte", kCardMonteScreen, 0, 5, {EndAt("analysis", 5)},
       MonteTargets},
      {"Tank Fight", "UncertaintyTankFight", kTankFightScreen, 0, 5, {EndAt("analysis", 5)},
       TankTargets},
      {"Coin Flips", "UncertaintyCoinFlips", kCoinFlipsScreen, 0, 4, {EndAt("graphs", 4)},
       nothing},
      {"Dice Rolls", "UncertaintyDiceRolls", kDiceRollsScreen, 0, 5, {EndAt("histogram", 5)},
       nothing},
      {"Galton's Apparatus", "UncertaintyGaltonsApparatus", kGaltonScreen, 0, 3, {runEnded},
       nothing, WatchToTheEnd},
      {"Batting Practice", "InferenceBattingPractice", kBattingScreen, 0, 5,
       {EndAt("tests", 4), EndAt("prediction page", 5)}, BattingTargets, BattingWatch},
      {"ESP Test", "InferenceESPTest", kESPScreen, 0, 2, {EndAt("results", 2)}, guesses},
      {"Technical Analysis", "InferenceTechnicalAnalysis", kTechnicalScreen, 0, 3,
       {EndAt("closing page", 3)}, TechnicalTargets},
      {"Colors", "InferenceColors", kColorsScreen, 0, 4, {EndAt("test", 4)}, ColourTrialTargets},
      {"Stroop Effect", "InferenceStroopEffect", kStroopScreen, 0, 4, {EndAt("test", 4)},
       ColourTrialTargets},
      {"Roshambo", "InferenceRoshambo", kRoshamboScreen, 0, 2, {EndAt("results", 2)}, guesses},
      {"Evasive Balloons", "InferenceEvasiveBalloons", kBalloonsScreen, 0, 5,
       {EndAt("results", 4)}, BalloonTargets, BalloonWatch},
      {"Correlation", "InferenceCorrelation", kCorrelationScreen, 0, 0,
       {{"target reached", [] { return gChoice == 2; }}}, CorrelationTargets},
  };
  // clang-format on
}

}  // namespace

const std::vector<MonkeyLesson>& MonkeyLessons() {
  // The function-local static builds the table once, on first use, and keeps it for the rest of
  // the program.
  static const std::vector<MonkeyLesson> lessons = LessonTable();
  return lessons;
}

const MonkeyLesson* CurrentLesson() {
  // The first match in table order wins. A type of 0 matches any gType, while Mean, Median and
  // Standard Deviation share a screen and differ by gType 1 to 3.
  for (const MonkeyLesson& lesson : MonkeyLessons())
    if (lesson.screen == gResult && (lesson.type == 0 || lesson.type == gType)) return &lesson;
  return nullptr;
}

bool ClickInWindow(Integer x, Integer y) {
  QWidget* content = MainWindow().ContentWidget();
  const QPoint point(static_cast<int>(x), static_cast<int>(y));
  // childAt returns the deepest child at the point, or null, in which case the content widget
  // itself takes the click.
  QWidget* target = content->childAt(point);
  if (target == nullptr) target = content;
  // The point is mapped into the target's own coordinates, because QTest positions are local to
  // the widget clicked.
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(content, point));
  // Returns true only when a child control took the click, not the bare content widget.
  return target != content;
}

void TypeIntoNumberField(const String& text) {
  platform::TextField& field = MainWindow().addBox();
  field.SetFocus();
  // Emptying the field first makes the typed text the field's whole value.
  field.SetText("");
  QTest::keyClicks(field.Widget(), QString::fromStdString(text));
}

void PressKeyInWindow(int qtKey) {
  QWidget* focus = MainWindow().TopLevelWidget()->focusWidget();
  // Falls back to the content widget when nothing holds the focus or the focused widget is hidden.
  QWidget* target = focus != nullptr && focus->isVisible() ? focus : MainWindow().ContentWidget();
  QTest::keyClick(target, static_cast<Qt::Key>(qtKey));
}

}  // namespace quillomat::testing
