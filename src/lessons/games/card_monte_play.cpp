/*
 * Plays a game of 3-Card Monte per Play press. MontePlay deals the cards into gOrder's six
 * sections, odd for a card's top half and even for its bottom. monteMouseDown, acting only on
 * screen 2, reveals a section and stores its other half's colour as the game's answer.
 * monteColorButton records the guess and MonteChoice scores it. gWindow goes from 2 (dealt) to 3
 * (revealed) to 4 (outcome).
 */
#include "lessons/games/card_monte.h"
#include "lessons/games/tally_strip.h"
#include "platform/random.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

Integer cardLeft(Integer place) {
  return gXpixel + kCardPitch * (place - 1);
}

void dealCards(Double placeDraw, Double orientationDraw, Double solidDraw) {
  // The draw is split into thirds: a draw of 0.5 gives 1.5, so the mixed card goes to place 2.
  const Integer mixedPlace = 3 * placeDraw < 1 ? 1 : (3 * placeDraw < 2 ? 2 : 3);
  const bool redOnTop = 2 * orientationDraw < 1;
  // Section 2p - 1 is the top half of place p, and section 2p is its bottom half.
  gOrder(2 * mixedPlace - 1) = redOnTop ? kRedCard : kGreenCard;
  gOrder(2 * mixedPlace) = redOnTop ? kGreenCard : kRedCard;

  // The two solid cards share the other two places, left to right.
  const bool redOnLeft = 2 * solidDraw < 1;
  bool leftPlace = true;
  for (Integer place = 1; place <= 3; ++place) {
    if (place == mixedPlace) continue;
    // The first place that is not the mixed one is the left solid card. With mixedPlace 2 and
    // redOnLeft true, place 1 is red and place 3 is green.
    const Integer colour = (leftPlace == redOnLeft) ? kRedCard : kGreenCard;
    gOrder(2 * place - 1) = colour;
    gOrder(2 * place) = colour;
    leftPlace = false;
  }
}

void MontePlay() {
  MainWindow().PlayButton().SetVisible(false);
  gMoves += 1;
  gChoice = 0;
  gType = 1;
  gWindow = 2;
  // Three draws, in this order: place, orientation, solid cards.
  const Double placeDraw = platform::Rnd();
  const Double orientationDraw = platform::Rnd();
  const Double solidDraw = platform::Rnd();
  dealCards(placeDraw, orientationDraw, solidDraw);
  MainWindow().Refresh();
}

void monteAnalysisStep() {
  gWindow = 5;
  showResults();
  MainWindow().Refresh();
}

Integer monteSection(Integer x, Integer y) {
  for (Integer place = 1; place <= 3; ++place) {
    const Integer left = cardLeft(place);
    // Every limit is strict: a card's outline and the rows y 200 and 201 between
    // its halves take no click.
    if (!(left < x && x < left + kCardWidth)) continue;
    if (kCardTop + 1 < y && y < kCardTop + kCardHalfHeight) return 2 * place - 1;
    if (kCardTop + kCardHalfHeight + 1 < y && y < kCardTop + 2 * kCardHalfHeight) return 2 * place;
  }
  return 0;
}

Integer otherHalf(Integer section) {
  return section % 2 == 1 ? section + 1 : section - 1;
}

void monteMouseDown(Integer x, Integer y) {
  if (gWindow != 2) return;
  const Integer section = monteSection(x, y);
  if (section == 0) return;
  gChoice = section;
  // The game's answer is the hidden half of the chosen card, found through otherHalf before the
  // guess is asked for.
  gPopulation(gMoves) = gOrder(otherHalf(section));

  // The two guess buttons, 10 pixels apart, centred under the chosen card.
  LessonWindow& window = MainWindow();
  const Integer left = cardLeft((section + 1) / 2);
  window.ColorButton(0).SetLeft(left - 40);
  window.ColorButton(1).SetLeft(left + 30);
  gType = 2;
  gWindow = 3;
  window.ColorButton(0).SetVisible(true);
  window.ColorButton(1).SetVisible(true);
  window.Refresh();
}

void monteColorButton(Integer index) {
  if (index == 0)
    gSelected(gMoves) = kRedCard;
  else if (index == 1)
    gSelected(gMoves) = kGreenCard;
  else
    return;
  MonteChoice();
}

void MonteChoice() {
  LessonWindow& window = MainWindow();
  const Integer revealed = gOrder(gChoice);
  gWindow = 4;
  if (gSelected(gMoves) == gPopulation(gMoves)) gWin += 1;
  // gWin counts right guesses. gLose counts games whose hidden half matched the revealed one,
  // which is a solid card. gNum counts guesses that repeated the revealed colour.
  if (gPopulation(gMoves) == revealed) gLose += 1;
  if (gSelected(gMoves) == revealed) gNum += 1;
  window.ColorButton(0).SetVisible(false);
  window.ColorButton(1).SetVisible(false);
  // After game gNumPop the caption becomes "Analysis", which routes the next press to
  // monteAnalysisStep.
  if (gMoves < gNumPop) {
    window.PlayButton().SetCaption("Play");
  } else {
    window.PlayButton().SetCaption("Analysis");
    MonteResults();
  }
  window.Refresh();
  window.PlayButton().SetVisible(true);
}

}  // namespace quillomat
