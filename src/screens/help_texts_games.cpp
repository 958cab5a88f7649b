// Help texts of Pick a Door, 3-Card Monte, Tank Fight, Coin Flips, Dice Rolls
// and Galton's Apparatus.
#include "screens/help_text.h"
#include "screens/help_texts.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Pick a Door and 3-Card Monte: ten games, each a pick, a reveal and an outcome.
struct TenGameTexts {
  // Shown on window 1.
  HelpText rules;
  // Shown on window 2.
  HelpText firstPick;
  HelpText revealed;  // a door opened, or half a card shown
  // Kept as a bare paragraph rather than a HelpText, so TenGameHelp can follow it with the
  // play-again paragraph.
  HelpParagraph outcome;
};

// Picks one of the game's texts by gWindow and adds fixed texts for the end of play and for the
// strategy window. Windows outside 1 to 5 get no text.
HelpText TenGameHelp(const TenGameTexts& texts) {
  switch (gWindow) {
    case 1:
      // Windows 1 to 3 return the caller's prepared texts unchanged.
      return texts.rules;
    case 2:
      return texts.firstPick;
    case 3:
      return texts.revealed;
    case 4:
      // Once gMoves equals gNumPop, the outcome paragraph is replaced by a pointer to the
      // analysis.
      if (gMoves == gNumPop)
        return MakeHelpText(
            {{"The 10 plays are over.  Click \"Analysis\" for a discussion of", "your strategy."}});
      // The outcome becomes the first paragraph, so the play-again sentence opens a second,
      // indented line.
      return MakeHelpText({texts.outcome, {"Click \"Play\" to try again."}});
    case 5:
      // Window 5 has one text, the same for both games.
      return MakeHelpText({{"An optimal strategy is explained in this window.  Click \"Another\"",
                            "to try it out, or to try something else."}});
    default:
      return HelpText{};
  }
}

}  // namespace

HelpText PickADoorHelp() {
  // The rules come to 2 + 6 + 1 = 9 fragments, within the 12-slot limit.
  return TenGameHelp(
      {MakeHelpText({{"You will play this game ten times.  Each time, a $100 prize is",
                      "placed behind one of the three doors at random."},
                     {"After you pick a door, I will open one of the doors you did not pick",
                      "that has no prize behind it.  If your door has no prize, I open the",
                      "other door without the prize; if your door has the prize, I open",
                      "one of the other two doors at random.  You can then keep your first",
                      "pick or switch to the other door that is still closed.  You win the",
                      "prize if it is behind the door you end with."},
                     {"Click \"Play\" to begin."}}),
       MakeHelpText({{"Pick a door by clicking on it.  I will then open one of the doors",
                      "you did not pick that has no prize behind it, and you can decide",
                      "whether to stay with your first door or switch to the other one."}}),
       MakeHelpText({{"You have made your first pick, and I have opened a door without the",
                      "prize.  Click your first door again to stay with it, or click the",
                      "other closed door to switch."}}),
       {"All the doors are now open, and the result of this game has been",
        "recorded at the top of the window."}});
}

HelpText CardMonteHelp() {
  // The rules come to 4 + 3 + 1 = 8 fragments. The reveal text asks for a guess with the color
  // buttons rather than a second click on the cards.
  return TenGameHelp(
      {MakeHelpText({{"You will play this game ten times.  Each time, the three cards are",
                      "arranged at random: one card is red on both halves, one is green on",
                      "both halves, and one is red on one half and green on the other.",
                      "(The two-colored card is equally likely to show red or green on top.)"},
                     {"Click the top or the bottom half of any card, and the color of",
                      "that half will be revealed.  You then guess the color of the other",
                      "half of that card."},
                     {"Click \"Play\" to begin."}}),
       MakeHelpText({{"Click the top or the bottom half of a card.  The color of that half",
                      "will be revealed, and you will then guess the color of the other",
                      "half of the same card."}}),
       MakeHelpText({{"Half of a card has been revealed.  Guess the color of its other",
                      "half by clicking the \"Red\" or the \"Green\" button."}}),
       {"The cards are now fully revealed, and the result of this game has",
        "been recorded at the top of the window."}});
}

HelpText TankFightHelp() {
  // Built on every call, though only window 2, and window 4 with gType 0, return it.
  const HelpText fight =
      MakeHelpText({{"Click \"Fight\" to simulate the dice rolls of both armies with the",
                     "random number generator.  The results will be shown next to the", "tanks."}});
  switch (gWindow) {
    case 1:
      // With no moves yet, the text asks for a choice of army. After one move it compares gChoice
      // with gWin, and any other gMoves leaves window 1 without text.
      if (gMoves == 0)
        return MakeHelpText({{"Decide whether the Blue army or the Red army is more likely to win",
                              "this battle, and click on that army.  If you are not sure, make a",
                              "guess: you will learn by playing."},
                             {"After you have played 4 games, a reasonable strategy for choosing",
                              "an army will be explained."}});
      if (gMoves == 1 && gChoice == gWin)
        return MakeHelpText({{"My analysis agrees with your choice.  Click \"Play\" to see",
                              "whether we are both right."}});
      if (gMoves == 1)
        return MakeHelpText({{"My analysis disagrees with your choice.  Click \"Play\" to see",
                              "which of us is right."}});
      return HelpText{};
    case 2:
      // Window 2 waits for the Fight button.
      return fight;
    case 3:
      // Window 3 shows the rolls and asks for Kills.
      return MakeHelpText({{"These are the numbers rolled.  Click \"Kills\" to remove the",
                            "tanks that were destroyed, which are shown in gray."}});
    case 4:
      // On window 4, gType 0 still shows the fight text.
      if (gType == 0) return fight;
      // Until gNumTankPlays reaches 4, or whenever gType is 3, the text points to another game;
      // otherwise it points to the analysis. For example, 3 plays gives the first text, and 4
      // plays with gType 1 gives the second.
      if (gNumTankPlays < 4 || gType == 3)
        return MakeHelpText({{"The battle is over.  Click \"Another\" to play again.  (After you",
                              "have played 4 games, a reasonable strategy for choosing an army",
                              "will be explained.)"}});
      return MakeHelpText({{"The battle is over.  Click \"Analysis\" for an explanation of",
                            "strategy and a summary of your results."}});
    case 5:
      return MakeHelpText({{"A strategy is explained and your results are summarized in this",
                            "window.  Click \"Another\" to play again."}});
    default:
      return HelpText{};
  }
}

HelpText CoinFlipsHelp() {
  // Four windows with one text each; any other gWindow gets no text.
  switch (gWindow) {
    case 1:
      // Two paragraphs of 3 and 2 fragments.
      return MakeHelpText({{"The computer will simulate 1000 flips of a fair coin, one that is",
                            "equally likely to land heads or tails on every flip, with its",
                            "random number generator."},
                           {"First answer the two questions in this window with the radio",
                            "buttons, then click \"Okay\" to check your answers."}});
    case 2:
      // Two paragraphs of 2 fragments each.
      return MakeHelpText(
          {{"This window gives the theoretical answers to the questions in the",
            "preceding window."},
           {"Click \"Flips\" to check these answers empirically with 1000", "simulated flips."}});
    case 3:
      return MakeHelpText({{"This window shows the first 100 of the 1000 simulated flips and a",
                            "summary of all 1000.  Click \"Graphs\" to see how the percentage of",
                            "heads and the difference between the numbers of heads and tails",
                            "developed as the flips went on."}});
    case 4:
      // Three paragraphs of 3 + 4 + 2 = 9 fragments, each after the first indented.
      return MakeHelpText(
          {{"The percentage of heads often strays well away from 50% during the",
            "first hundred or so flips, but after 1000 flips it is almost always", "close to 50%."},
           {"The difference between the number of heads and the number of",
            "tails, by contrast, can be far from 0 even after 1000 flips.  In",
            "fact, it is larger after 1000 flips than it was after 100 flips",
            "about four times in five."},
           {"Repeat the simulation several times to see whether these principles",
            "usually hold."}});
    default:
      return HelpText{};
  }
}

namespace {

// Screen 2 of Dice Rolls and of Galton's Apparatus.
HelpText TheoryHelp() {
  // Shared by window 2 of Dice Rolls and of Galton's Apparatus, so editing it changes both.
  return MakeHelpText(
      {{"Were you able to answer the questions?  This window gives the", "theoretical answers."},
       {"Click \"Start\" to see how well a small experiment confirms the",
        "theoretical distribution."}});
}

}  // namespace

HelpText DiceRollsHelp() {
  switch (gWindow) {
    case 1:
      return MakeHelpText({{"Think about the questions posed in this window.  When you have",
                            "answers, click \"Okay\" to check them."}});
    case 2:
      return TheoryHelp();
    case 3:
      // A single paragraph of 4 fragments.
      return MakeHelpText(
          {{"These are the results of the simulation: the sums of the dice and",
            "statistics that describe them.  Click \"Table\" to see how often",
            "each number occurred, or \"Histogram\" to see a histogram of those", "frequencies."}});
    case 4:
      return MakeHelpText(
          {{"This table shows how often each number occurred in the simulation.",
            "Click \"Histogram\" to see these frequencies displayed as a", "histogram."}});
    case 5:
      // 2 + 5 = 7 fragments, with the histogram paragraph indented.
      return MakeHelpText({{"A histogram describes data visually.  This one describes the",
                            "10,000 simulated rolls."},
                           HistogramParagraph()});
    default:
      return HelpText{};
  }
}

HelpText GaltonHelp() {
  // Only windows 1 to 3 have text. Any other gWindow, including 4 and 5, draws nothing.
  switch (gWindow) {
    case 1:
      return MakeHelpText({{"Once you have answers to the questions posed in this window,",
                            "click \"Okay\" to check them."}});
    case 2:
      return TheoryHelp();
    case 3:
      // 6 + 4 + 1 = 11 fragments, one short of the limit, so a longer text here would lose its
      // last lines.
      return MakeHelpText(
          {{"Each ball bounces off 12 posts on its way down into one of the bins.",
            "This follows the binomial model with n = 12 and p = 0.5, a bounce to",
            "the right counting as a success, so the leftmost bin holds the balls",
            "with x = 0 successes and the rightmost bin those with x = 12.  The",
            "binomial probabilities for x = 0 to 12 are approximated reasonably",
            "well by the normal distribution."},
           {"With more rows of pegs the normal approximation would be better",
            "still.  Remember that the results of one experiment should resemble",
            "the theoretical distribution, but they will seldom be exactly equal", "to it."},
           {"Click \"Another\" to repeat the experiment."}});
    default:
      return HelpText{};
  }
}

}  // namespace quillomat
