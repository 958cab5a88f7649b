// Help texts of Batting Practice, ESP Test, Technical Analysis, Colors, Stroop
// Effect, Roshambo and Evasive Balloons.
#include "screens/control_snapshot.h"
#include "screens/help_text.h"
#include "screens/help_texts.h"
#include "state/state.h"

namespace quillomat {

namespace {

// Shared closing paragraph, used by BattingHelp's window 3 and BalloonsHelp's window 3, which both
// ask the user to think first and then click "Test".
const HelpParagraph kTestChecks = {"When you have thought about it, click \"Test\" to check your",
                                   "answers."};
// Closing paragraph of the test window of both ColorsHelp and StroopHelp, which ColourNamingHelp
// returns for window 4.
const HelpParagraph kDataAgain = {"Click \"Data\" to see your times again."};

}  // namespace

// Picks the Batting Practice help by gWindow, 1 to 5. Windows 2 and 5 also pick by game state, and
// any other window gets an empty HelpText.
HelpText BattingHelp() {
  switch (gWindow) {
    case 1:
      return MakeHelpText({{"Click \"Play\" to go to the playing field, where the \"Pitch\"",
                            "button will be waiting for you."}});
    case 2:
      // Once gNumPop has fallen below gMoves, the "Results" text replaces the pitching
      // instructions. With the two equal, or gNumPop ahead, the instructions are shown.
      if (gNumPop < gMoves)
        return MakeHelpText({{"The 20 pitches are over.  Click \"Results\" for an analysis of",
                              "your performance."}});
      // Each inner brace list is one HelpParagraph, and its strings are that paragraph's text in
      // order.
      return MakeHelpText(
          {{"Click the \"Pitch\" button with the mouse, or press the Return key.",
            "A ball will then appear near the top center of the playing field.",
            "After a delay of half a second, the ball will be pitched toward",
            "home plate, which is at the bottom of the field, so keep your eyes", "on it."},
           {"Once the ball is pitched, the \"Pitch\" button turns into a \"Bat\"",
            "button.  Click \"Bat\" at the moment the ball crosses the front of", "home plate."},
           {"The number of pitches so far and your score are shown in the upper",
            "left corner of the window."}});
    case 3:
      // Window 3 poses the question about the swing data; kTestChecks follows as a paragraph of
      // its own.
      return MakeHelpText({{"Do these data show that you tend to swing too early or too late?",
                            "How would you decide whether the evidence is conclusive, rather",
                            "than a matter of chance?"},
                           kTestChecks});
    case 4:
      // The 20 in both paragraphs matches the 20 pitches of a game: the t test uses the average
      // distance, and the binomial test uses only the early/late split.
      return MakeHelpText(
          {{"The t value tells how many standard deviations your average distance",
            "is from 0.  The two-sided p value is the probability that a sample",
            "of 20 from a population with a mean of 0 would give an average at",
            "least this far from 0.  A small p value is therefore persuasive",
            "evidence that the mean of your distances is not 0: that on average",
            "you swing early, or late."},
           {"The binomial test looks only at how many of your swings were early",
            "and how many were late.  Its p value is the probability that 20",
            "swings, each as likely to be early as late, would split at least",
            "this unevenly.  Again, a small p value is persuasive evidence that",
            "you do not swing early and late equally often, but lean one way", "or the other."}});
    case 5:
      // gNumEF1 is the count the report page code keeps of its entries and, after showResults, of
      // its display lines. A count of exactly 2 selects the shortest text, and this is tested
      // before gBaseballRemark.
      if (gNumEF1 == 2)
        return MakeHelpText({{"Play again to learn the basis of this prediction and to see",
                              "whether it comes true."}});
      // With gBaseballRemark at 0 the text speaks only of the earlier prediction; any other value
      // adds a prediction for the next game.
      if (gBaseballRemark == 0)
        return MakeHelpText({{"This window explains the prediction I made about your score.",
                              "Click \"Another\" to play again."}});
      return MakeHelpText({{"This window explains the prediction I made about this score and",
                            "makes a prediction for your next game.  Play again to see whether",
                            "it comes true."}});
    // Any window outside 1 to 5 (0, say) gets an empty HelpText.
    default:
      return HelpText{};
  }
}

// The checks run in order. The all-guesses text must be tested before the plain window-1 text,
// because both match window 1.
HelpText ESPHelp() {
  // After the twentieth guess the guess counter stays at 20, as it was while
  // that guess was awaited; what tells the two apart is the "Results" button,
  // hidden during the guesses and shown once they are over.
  const bool allGuessesMade = gMoves == gNumPop && gControlStatus(kPlayButtonSlot) == 1;
  if (gWindow == 1 && allGuessesMade)
    return MakeHelpText(
        {{"You have made all 20 guesses.  Click \"Results\" to see them",
          "tabulated and, if there is something to say, an analysis of your", "guesses."}});
  if (gWindow == 1)
    return MakeHelpText(
        {{"The number shown is the number of the flip, from 1 to 20.  The",
          "computer has chosen heads or tails by whether its random number was",
          "odd or even.  Guess its choice by clicking \"Heads\" or \"Tails\".",
          "After each guess the computer reveals its choice and 'flips' the", "coin again."}});
  // Window 2 is the analysis; any window other than 1 and 2 gets an empty HelpText.
  if (gWindow == 2)
    return MakeHelpText(
        {{"This window analyzes your performance.  Click \"Data\" to see", "your choices again."}});
  return HelpText{};
}

// Windows 1 and 2 share the fiveChances paragraph. Window 2 adds the how-to-choose paragraph,
// whose last line depends on the round.
HelpText TechnicalHelp() {
  const HelpParagraph fiveChances = {
      "You will have five chances to compare two charts of stock prices",
      "and pick the stock that looks more promising."};
  // These four lines stop mid-sentence at "Click it to see"; the fifth line, chosen in case 2,
  // finishes the sentence.
  const String choosing[] = {"Click the chart of the stock you prefer, and it will be framed in",
                             "blue; clicking the other chart moves your choice to it.  Then click",
                             "the button that gives your reason for the choice.  Once you have",
                             "done both, the \"Okay\" button becomes active.  Click it to see"};
  switch (gWindow) {
    case 1:
      return MakeHelpText(
          {fiveChances,
           {"Click \"Begin\" to start the game.  The other 4 buttons show",
            "examples of the patterns that technical analysts look for in", "charts like these."}});
    case 2:
      // When gMoves equals gNumPop the sentence ends "Click it to see the results."; otherwise it
      // ends "...to see two more charts."
      return MakeHelpText({fiveChances,
                           {choosing[0], choosing[1], choosing[2], choosing[3],
                            gMoves == gNumPop ? "the results." : "two more charts."}});
    case 3:
      // Window 3 holds the closing remarks on random charts; any window other than 1 to 3 is
      // empty.
      return MakeHelpText({{"The stock prices in these charts were not real: they were made",
                            "with a random number generator.  If you look hard enough, you can",
                            "find patterns even in random data."},
                           {"I once showed a technical analyst a chart that my students had made",
                            "by flipping coins.  He confidently found several patterns in it and",
                            "urged me to buy the stock at once, and he was rather disappointed",
                            "when I told him where the prices had come from."}});
    default:
      return HelpText{};
  }
}

namespace {

// Colors and Stroop Effect: the trials, the times, the test.
HelpText ColourNamingHelp(const HelpText& trials, const HelpText& test) {
  // Windows 1 and 2 both return the trials text, window 3 a prompt shared by both lessons, and
  // window 4 the test text; any other window is empty. The caller builds both texts on every call,
  // though at most one is returned.
  switch (gWindow) {
    case 1:
    case 2:
      return trials;
    case 3:
      return MakeHelpText({{"Think about how you would judge whether the differences between",
                            "your reaction times are statistically persuasive.  Then click",
                            "\"Test\" to check."}});
    case 4:
      return test;
    default:
      return HelpText{};
  }
}

}  // namespace

// Colors passes its 40-trial instructions and a two-sample t test explanation, two samples of 20,
// followed by kDataAgain.
HelpText ColorsHelp() {
  return ColourNamingHelp(
      MakeHelpText({{"Click the button that names the color shown in the middle of the",
                     "window, which is either a patch of color or the name of a color.",
                     "After 40 trials, your performance will be analyzed."}}),
      MakeHelpText({{"The t statistic measures the observed difference between the two",
                     "means in standard deviations from 0."},
                    {"The two-sided p value is the probability that two samples of 20",
                     "from populations with equal means would differ at least this",
                     "much.  A small p value is therefore persuasive evidence that the",
                     "two population means differ: that one kind of trial really is",
                     "slower than the other."},
                    kDataAgain}));
}

// Stroop passes its 60-trial instructions and an F test explanation for comparing several sample
// means, followed by kDataAgain.
HelpText StroopHelp() {
  return ColourNamingHelp(
      MakeHelpText({{"Click the button that names the color of the box or of the",
                     "letters shown in the middle of the window.  After 60 trials, your",
                     "performance will be analyzed."}}),
      MakeHelpText({{"Comparing the sample means shows which type of letters gave you",
                     "the slowest reactions."},
                    {"The F statistic compares the differences among the sample means",
                     "with the variation of the times within the samples.  The p value",
                     "is the probability that samples from populations with equal means",
                     "would give an F statistic at least this large.  A low p value is",
                     "therefore evidence that the population means are not all", "equal."},
                    kDataAgain}));
}

// As in ESPHelp, the order of the checks matters: the finished-games text is tested before the
// plain window-1 text, and the gNumEF1 test before the plain window-2 text.
HelpText RoshamboHelp() {
  const HelpParagraph another = {"Click \"Another\" to play again."};
  if (gWindow == 1 && gNumPop < gMoves)
    return MakeHelpText({{"The 100 games are over.  Click \"Results\" to see them tabulated",
                          "and, perhaps, an analysis of your strategy."}});
  if (gWindow == 1)
    return MakeHelpText(
        {{"The number shown is the number of the game, from 1 to 100.  The",
          "computer has already chosen rock, scissors or paper with its random",
          "number generator, though not necessarily with equal chances.  After",
          "each of your choices, the computer reveals its own choice and then", "chooses again."}});
  // gNumEF1, the report page's count, below 7 selects the text saying no pattern was exploited
  // consistently; 7 or more selects the text that explains the exploited patterns. Both end with
  // the "Another" paragraph.
  if (gWindow == 2 && gNumEF1 < 7)
    return MakeHelpText({{"This window summarizes the results.  The computer was unable to",
                          "exploit patterns in your play consistently."},
                         another});
  if (gWindow == 2)
    return MakeHelpText({{"This window summarizes the results and explains how the computer",
                          "exploited patterns in your play."},
                         another});
  return HelpText{};
}

// Windows 1 to 5 give, in order, the instructions, a short prompt on the playing field, the data
// table with kTestChecks, the regression, and the scatter diagrams. Any other window is empty.
HelpText BalloonsHelp() {
  switch (gWindow) {
    case 1:
      return MakeHelpText(
          {{"The next screen will be blue.  A balloon will be released at a",
            "random place on it.  Move the cursor onto the balloon and click the",
            "mouse to pop it.  You will most likely have to click more than",
            "once, because the balloon moves evasively and will try to get", "away from you."},
           {"After each balloon is popped, another is released.  After 20",
            "balloons, your performance will be analyzed."}});
    case 2:
      // Window 2 is the blue playing field, where only the short prompt to pop the balloon is
      // given.
      return MakeHelpText(
          {{"Come on, you can do it!  Put the cursor on the balloon and click", "to pop it."}});
    case 3:
      return MakeHelpText(
          {{"This table shows, for each of the 20 balloons, its size, its speed",
            "and the time it took you to pop it.",
            "Think about how these data could show whether the time it took",
            "you to pop a balloon depended on the size of the balloon and on", "its speed."},
           {"Do your popping times rise or fall as the balloons get larger?",
            "And do they rise or fall as the balloons get faster?"},
           kTestChecks});
    case 4:
      // The outlier paragraph asks the user to judge outliers, since an outlier from distraction
      // can distort the regression.
      return MakeHelpText(
          {{"This window gives a regression analysis of your popping times on",
            "the sizes and speeds of the balloons."},
           {"Look for outliers in the scatter diagrams and decide whether they",
            "are informative (small, fast balloons really are hard to pop) or",
            "misleading (a moment of distraction can make one popping time",
            "much too long).  An outlier of the second kind can distort the", "analysis."},
           {"Use the menu to play again."}});
    case 5:
      return MakeHelpText({{"These scatter diagrams show your popping times against the sizes",
                            "of the balloons and against their speeds."}});
    default:
      return HelpText{};
  }
}

}  // namespace quillomat
