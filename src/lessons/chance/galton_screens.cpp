/*
 * Paints the three Galton screens, picked by gWindow: introduction text, theory text, and the run.
 * The first two put their text above the peg apparatus. The run screen fills the field, draws each
 * bin's stack from gPopulation, draws the chart once the button reads "Another", then draws the
 * apparatus and the moving ball at gLagX, gLagY. The layout depends on gType through apparatusFor
 * and is centred on gXpixel. gGaltonRun decides where the stacks start and whether the ball still
 * settling is left out of its bin.
 */
#include "charts/graphs.h"
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/chance/galton.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The y of the bin floor, where every wall ends.
constexpr Integer kFloor = 305;
// The top y of the lowest ball row, so a ball gM high rests on kFloor when gM is 4 (301 + 4 =
// 305).
constexpr Integer kBottomBallTop = 301;

// The two sizes of the apparatus: pegs, rows and bins `spacing` apart, the top
// peg row at `top`, the leftmost bin wall at `leftWall`.
struct Apparatus {
  Integer spacing;
  Integer top;
  Integer leftWall;
};

// Both layouts centre the 13 bins on gXpixel: type 1 spans 13 × 17 = 221 pixels from 110.5 left of
// centre, and the other type spans 13 × 8 = 104 pixels from 52 left of centre.
Apparatus apparatusFor(Integer type) {
  if (type == 1) return {17, 10, platform::Truncate(static_cast<Double>(gXpixel) - 110.5)};
  return {8, 200, gXpixel - 52};
}

// Twelve rows of pegs over thirteen bins, in blue.
void paintApparatus(platform::Graphics& g) {
  const Apparatus a = apparatusFor(gType);
  g.SetForeColor(kBlue);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
  // Row r holds r pegs, each a 4 by 4 oval centred on its point.
  for (Integer row = 1; row <= 12; ++row) {
    const Integer y = a.top + a.spacing * (row - 1);
    // The row starts half its width left of centre, for example row 3 with spacing 17 starting 17
    // pixels left of gXpixel.
    const Integer firstX = platform::Round(static_cast<Double>(gXpixel) -
                                           static_cast<Double>(a.spacing * (row - 1)) / 2.0);
    for (Integer peg = 1; peg <= row; ++peg)
      g.FillOval(firstX + a.spacing * (peg - 1) - 2, y - 2, 4, 4);
  }
  // The walls start 6 pixels below the twelfth peg row, for example 10 + 11 × 17 + 6 = 203 in type
  // 1.
  const Integer wallTop = a.top + 11 * a.spacing + 6;
  // Fourteen walls bound the thirteen bins.
  for (Integer wall = 1; wall <= 14; ++wall) {
    const Integer x = a.leftWall + a.spacing * (wall - 1);
    g.DrawLine(x, wallTop, x, kFloor);
  }
  g.DrawLine(a.leftWall, kFloor, a.leftWall + 13 * a.spacing, kFloor);
}

void paintIntroduction(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: anticipate the results when balls drop through the apparatus below", 10,
            width - 10, 22, kAlignCentre);
  SetMessages({"The scientist after whom this apparatus is named designed a triangular array of",
               "pegs similar to the apparatus depicted below. Balls are dropped onto the top peg",
               "and bounce from peg to peg until they settle in bins at the bottom. In a",
               "precision-built apparatus, a ball hitting a peg has an equal chance of bouncing "
               "left or right."});
  // The first paragraph sits above the apparatus, and the second starts just below gYpixel.
  textHandler(g, 10, 10, width - 10, 52, 19, kAlignLeft);
  SetMessages({"Although we do not know where a ball will end up, probabilities describe its",
               "chances of landing in the various bins. Before you run the simulation, think",
               "about which locations are likely and which are unlikely, and why these",
               "probabilities follow a regular pattern."});
  textHandler(g, 25, 10, width - 10, gYpixel + 19, 19, kAlignLeft);
  paintApparatus(g);
}

void paintTheory(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  SetBodyText(g);
  SetMessages({"The ball's final location is the cumulative result of twelve independent",
               "left-right bounces. By the central limit theorem, the distribution of the",
               "ball's location approaches the bell-shaped normal distribution as the number of",
               "pegs increases."});
  textHandler(g, 10, 10, width - 10, 22, 20, kAlignLeft);
  SetMessages({"Although we are adding the results of only twelve bounces, the distribution is",
               "reasonably bell-shaped, and the observed distribution of the few hundred balls",
               "we are about to drop should approximate this theoretical distribution.",
               "Let's see whether the results of this electronic version of Galton's apparatus",
               "turn out roughly bell-shaped."});
  textHandler(g, 25, 10, width - 10, gYpixel + 20, 20, kAlignLeft);
  paintApparatus(g);
}

// The balls of each bin, gN to a row from the left, bottom row first. While
// the run goes on they lie where the run put them, 1 pixel right of where they
// lie afterwards, and the ball still settling is left to the run's picture.
void paintStacks(platform::Graphics& g) {
  const GaltonRunState& run = gGaltonRun;
  const bool running = run.phase != GaltonPhase::Idle;
  // When idle, the origin matches the type 1 left wall, so the stacks line up with the large
  // apparatus.
  const Integer origin =
      running ? run.origin : platform::Truncate(static_cast<Double>(gXpixel) - 110.5);
  g.SetForeColor(kBlack);
  for (Integer bin = 1; bin <= 14; ++bin) {
    Integer count = gPopulation(bin);
    // The settling ball is already counted in its bin, so it is left out here and paintRun draws
    // it at its moving position instead.
    if (run.phase == GaltonPhase::Settling && bin == run.bin) count -= 1;
    // Bins are always 17 pixels apart, which is the type 1 spacing, whatever gType is.
    const Integer left = origin + 1 + 17 * (bin - 1);
    // Ball k goes in column k % gN and row k / gN, counting upward; with gN and gM both 4, k = 5
    // sits at left + 4, y 297.
    for (Integer k = 0; k < count; ++k)
      g.FillOval(left + gM * (k % gN), kBottomBallTop - gM * (k / gN), gM, gM);
  }
}

void paintRun(platform::Graphics& g) {
  LessonWindow& window = MainWindow();
  g.SetForeColor(kGaltonField);
  g.FillRect(0, 0, window.Width(), window.Height());
  paintStacks(g);
  // The chart in slot 3 (observations 1 to 100) appears only once the button caption has become
  // "Another".
  if (window.PlayButton().Caption() == "Another") drawGraph(g, 3, 1, 100);
  // The apparatus is drawn after the stacks and the chart so its pegs and walls stay on top of
  // them.
  paintApparatus(g);
  // The moving ball passes over the pegs and walls.
  if (gGaltonRun.phase != GaltonPhase::Idle && gGaltonRun.ballShown) {
    g.SetForeColor(kBlack);
    g.FillOval(gLagX, gLagY, gM, gM);
  }
}

}  // namespace

// Any gWindow other than 1, 2 or 3 paints nothing.
void paintGalton(platform::Graphics& g) {
  switch (gWindow) {
    case 1:
      paintIntroduction(g);
      break;
    case 2:
      paintTheory(g);
      break;
    case 3:
      paintRun(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
