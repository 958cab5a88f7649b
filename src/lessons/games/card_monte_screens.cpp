/*
 * Paints the 3-Card Monte screen that gWindow names. These are the rules with a fixed sample deal,
 * the dealt cards face down, one revealed section, and the whole deal with the verdict, each game
 * screen under the tally strip. Sections are numbered 1 to 6, odd for a card's top half and even
 * for its bottom. sectionLeft and sectionTop turn a section number into its frame's corner.
 */
#include "charts/palette.h"
#include "charts/text_painters.h"
#include "lessons/games/card_monte.h"
#include "lessons/games/tally_strip.h"
#include "screens/report.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {

namespace {

constexpr Integer kMessageY = 122;

platform::Color cardColour(Integer code) {
  return code == kRedCard ? kRed : kGreen;
}

Integer sectionLeft(Integer section) {
  // Sections 5 and 6 both give (s + 1) / 2 = 3, the third card.
  return cardLeft((section + 1) / 2);
}

Integer sectionTop(Integer section) {
  // Odd sections are top halves at kCardTop; even ones start kCardHalfHeight lower.
  return section % 2 == 1 ? kCardTop : kCardTop + kCardHalfHeight;
}

// The six sections' black frames: the cards face down.
void paintOutlines(platform::Graphics& g) {
  g.SetForeColor(kBlack);
  for (Integer section = 1; section <= kCardSections; ++section)
    g.DrawRect(sectionLeft(section), sectionTop(section), kCardWidth, kCardHalfHeight);
}

// One section face up, filled inside its frame's top and left lines.
void fillSection(platform::Graphics& g, Integer section, Integer code) {
  g.SetForeColor(cardColour(code));
  g.FillRect(sectionLeft(section) + 1, sectionTop(section) + 1, kCardWidth - 1,
             kCardHalfHeight - 1);
}

// A line of black text centred between x1 and x2 at the message baseline.
void printMessage(platform::Graphics& g, const String& text, Integer x1, Integer x2) {
  SetBodyText(g);
  printText(g, text, x1, x2, kMessageY, kAlignCentre);
}

void paintRules(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  paintGoal(g, width);
  SetBodyText(g);
  printText(g, "Your goal: win money by correctly guessing the unseen color of a card", 10,
            width - 10, 22, kAlignCentre);
  SetMessages({"These three cards will be shuffled electronically: one card is completely red,",
               "one is completely green, and one is half red and half green.  After you select",
               "the top or bottom of any one card, its color will be revealed, and you guess",
               "whether the rest of that card is red or green.  A correct guess wins $100 and a",
               "wrong guess loses $100.  Press the Play button to begin 10 games."});
  textHandler(g, 10, 10, width - 10, 52, 20, kAlignLeft);
  paintOutlines(g);
  // Always the cards as they are, whatever the last deal was.
  constexpr Integer kFaceUp[kCardSections] = {kRedCard,   kRedCard, kGreenCard,
                                              kGreenCard, kRedCard, kGreenCard};
  for (Integer section = 1; section <= kCardSections; ++section)
    fillSection(g, section, kFaceUp[section - 1]);
}

void paintDealt(platform::Graphics& g) {
  MonteTally(g);
  paintOutlines(g);
  printMessage(g, "Click on the card section that you want revealed", 10,
               MainWindow().Width() - 10);
}

void paintRevealed(platform::Graphics& g) {
  MonteTally(g);
  printMessage(g, "Now guess whether the rest of this card is red or green.", 10,
               MainWindow().Width() - 10);
  paintOutlines(g);
  // Only the chosen section is filled; the other five stay as bare frames until the outcome
  // screen.
  fillSection(g, gChoice, gOrder(gChoice));
}

void paintOutcome(platform::Graphics& g) {
  paintOutlines(g);
  // gOrder holds the whole deal, so all six sections show their true colours here.
  for (Integer section = 1; section <= kCardSections; ++section)
    fillSection(g, section, gOrder(section));
  MonteTally(g);
  // The verdict compares the guess with gPopulation, the hidden half stored on the click, not with
  // the revealed section.
  const Integer hidden = gPopulation(gMoves);
  const String verdict = gSelected(gMoves) == hidden ? "You win!" : "You lose.";
  printMessage(g, "The actual color is " + cardColourWord(hidden) + ".  " + verdict, 0,
               MainWindow().Width() - 10);
}

}  // namespace

void paintMonte(platform::Graphics& g) {
  // Screens 1 to 5 are the rules, dealt, revealed, outcome and report page; any other value paints
  // nothing.
  switch (gWindow) {
    case 1:
      paintRules(g);
      break;
    case 2:
      paintDealt(g);
      break;
    case 3:
      paintRevealed(g);
      break;
    case 4:
      paintOutcome(g);
      break;
    case 5:
      paintResults(g);
      break;
    default:
      break;
  }
}

}  // namespace quillomat
