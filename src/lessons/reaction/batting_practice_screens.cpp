#include <cmath>

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/reaction/batting_practice.h"
#include "platform/format.h"
#include "platform/math.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "stats/number_text.h"

namespace quillomat {

namespace {

using platform::Str;
using platform::Truncate;

constexpr platform::Color kFieldGreen = platform::RGB(48, 145, 36);

// The five zone marks on the field's edge, by the slope (rise over run) of the
// line from the plate's centre on which each lies: the outer edge of zone 1,
// then the borders between zones 1 and 2, ..., 4 and 5.
const Double kMarkSlopes[] = {std::tan(0.4172427623389202), 0.7605633802816902, 1.2321428571428572,
                              2.4722222222222223, 6.8125};
// The zone numbers 1 to 4, each halfway between its marks.
constexpr Double kNumberSlopes[] = {0.5625, 0.9230769230769231, 1.6315789473684212,
                                    3.545454545454546};

Integer windowWidth() {
  return MainWindow().Width();
}

// ---- Screen 1: the introduction --------------------------------------------------

void paintIntroduction(platform::Graphics& g) {
  const Integer w = windowWidth();
  paintGoal(g, w);
  SetBodyText(g);
  printText(g, "Your goal: hit an electronic baseball as it crosses the front of home plate", 10,
            w - 10, 22, kAlignCentre);
  SetMessages({"During play, press the Return key to release the ball.  After a half-second",
               "delay, an electronic ball will be pitched at a random speed.  Press Return",
               "again to hit this ball as it crosses the front home plate.  If you swing too",
               "soon or too late, you will hit the ball off-center or miss it completely."});
  textHandler(g, 10, 10, w - 10, 52, 20, kAlignLeft);
  printText(g, "Press the Play button to begin 20 pitches.", 25, w, gYpixel + 20, kAlignLeft);

  // A small field with the plate and the bat beside it.
  g.SetForeColor(kFieldGreen);
  g.FillOval(w / 2 - 75, 222, 150, 150);
  g.SetForeColor(kWhite);
  g.FillRect(w / 2 - 10, 280, 20, 20);
  g.SetForeColor(kBlack);
  g.FillRect(w / 2 - 19, 280, 4, 25);
}

// ---- Screen 2: the field -----------------------------------------------------------

void paintBat(platform::Graphics& g) {
  switch (gTop) {
    case 1:  // ready, beside the plate
      g.FillRect(gN - 19, gMax, 4, 25);
      break;
    case 2:  // swinging, along the plate's front
      g.FillRect(gN - 15, gMax, 25, 4);
      break;
    case 3:  // swung through
      g.FillRect(gN - 19, gMax - 25, 4, 25);
      break;
    default:
      break;
  }
}

// The zone marks just outside the field's edge and the zone numbers beyond them.
void paintZones(platform::Graphics& g) {
  const Double centreX = static_cast<Double>(gN);
  const Double centreY = static_cast<Double>(gMax + gM);
  const Double inner = static_cast<Double>(gRadius1);
  const Double outer = static_cast<Double>(gRadius1 + 10);
  g.SetForeColor(kRed);
  g.SetPenWidth(2);
  g.SetPenHeight(2);
  for (const Double slope : kMarkSlopes) {
    const Double a = inner / std::sqrt(1.0 + slope * slope);
    const Double c = outer / std::sqrt(1.0 + slope * slope);
    const Integer yInner = Truncate(centreY - a * slope);
    const Integer yOuter = Truncate(centreY - c * slope);
    g.DrawLine(Truncate(centreX + a), yInner, Truncate(centreX + c), yOuter);
    g.DrawLine(Truncate(centreX - a), yInner, Truncate(centreX - c), yOuter);
  }
  g.SetPenWidth(1);
  g.SetPenHeight(1);

  g.SetTextFont(gFont);
  g.SetTextSize(14);
  g.SetBold(true);
  Integer zone = 0;
  for (const Double slope : kNumberSlopes) {
    const String number = Str(++zone);
    const Double s = outer / std::sqrt(1.0 + slope * slope);
    const Integer baseline = Truncate(centreY - s * slope - 2.0);
    printText(g, number, Truncate(centreX + s - 2.0), Truncate(centreX + s + 11.0), baseline,
              kAlignCentre);
    printText(g, number, Truncate(centreX - s - 11.0), Truncate(centreX - s + 2.0), baseline,
              kAlignCentre);
  }
  const Integer w = windowWidth();
  printText(g, "5", w / 2 - 6, w / 2 + 7, gMax + gM - gRadius1 - 6, kAlignCentre);
  g.SetBold(false);
}

void paintField(platform::Graphics& g) {
  g.SetForeColor(kFieldGreen);
  g.FillOval(gN - gRadius1, gMax + gM - gRadius1, 2 * gRadius1, 2 * gRadius1);
  g.SetForeColor(kWhite);
  g.FillRect(gN - gM, gMax, 20, 20);
  g.SetForeColor(kBlack);
  paintBat(g);
  if (gYpixel > 3) g.FillOval(gXpixel - 3, gYpixel - 3, 6, 6);
  paintZones(g);

  // Where the balls of the finished pitches came to rest.
  g.SetForeColor(kBlack);
  for (Integer k = 1; k <= gMoves - 1 && k <= gNumPop; ++k)
    g.FillOval(gPopulation(100 + k) - 3, gPopulation(200 + k) - 3, 6, 6);
  g.SetTextSize(12);
  printText(g, "Balls: " + Str(gMoves - 1), 15, 200, 32, kAlignLeft);
  printText(g, "Score: " + Str(gNum), 15, 200, 52, kAlignLeft);
}

// ---- Screen 3: the timing distances ------------------------------------------------

// A distance in pixels as inches, three decimals; 0 as "0.000".
String inchesText(Integer pixels) {
  const Double inches = static_cast<Double>(pixels) / 72.0;
  return std::abs(inches) < 0.0005 ? String("0.000") : Value(inches, 3);
}

void paintDistances(platform::Graphics& g) {
  const Integer w = windowWidth();
  SetBodyText(g);
  SetMessages({"Here are the vertical distances (in inches) of the center of the ball from",
               "the front of home plate when you swung the bat. Positive values mean that",
               "the ball was past the front, negative values that the ball had not yet",
               "reached the front. How can you decide if these data show a statistically",
               "persuasive tendency to swing too early or too late?"});
  textHandler(g, 10, 10, w - 10, 25, 20, kAlignLeft);

  // Two columns of ten, right-aligned: pitches 1 to 10, then 11 to 20.
  const Integer firstColumn = platform::Round(static_cast<Double>(w - 100) / 2.0);
  for (Integer k = 1; k <= kPitchesPerGame; ++k) {
    const Integer row = k <= 10 ? k : k - 10;
    const Integer right = k <= 10 ? firstColumn : firstColumn + 100;
    printText(g, inchesText(gPopulation(k)), 0, right, 99 + 15 * row, kAlignRight);
  }
}

// ---- Screen 4: the tests -----------------------------------------------------------

// Puts entries first..last of the test page into the InstructionText buffer.
void setTestParagraph(Integer first, Integer last) {
  gNumMsgs = 0;
  for (Integer i = first; i <= last; ++i)
    gMsg(++gNumMsgs) = gMsg1(i);
}

void paintTests(platform::Graphics& g) {
  const Integer w = windowWidth();
  SetBodyText(g);
  setTestParagraph(38, 44);
  textHandler(g, 10, 10, w - 10, 22, 20, kAlignLeft);
  setTestParagraph(45, 50);
  textHandler(g, 25, 10, w - 10, gYpixel + 20, 20, kAlignLeft);
}

}  // namespace

void paintBaseball(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintIntroduction(g);
      break;
    case 2:
      paintField(g);
      break;
    case 3:
      paintDistances(g);
      break;
    case 4:
      paintTests(g);
      break;
    case 5:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
