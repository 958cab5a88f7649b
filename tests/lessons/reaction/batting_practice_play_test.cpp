// Batting Practice in the window: set-up, the pitch and the swing on the tick
// clock, the flight and the pauses at the end of a pitch, and the steps of a
// game through its analysis.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "batting_practice_support.h"
#include "screens/help_text.h"

namespace quillomat {
namespace {

using platform::Rect;

// Fixture for driving the lesson through the window on the test's tick clock.
class BattingPlay : public testing::BattingTest {
 protected:
  // Whether the window shows black at (x, y): a ball or the bat.
  bool BlackAt(int x, int y) { return Screenshot().pixelColor(x, y) == QColor(0, 0, 0); }
  // A 6 × 6 square centred on the ball; for (320, 50) it is {317, 47, 6, 6}, the rect the tests
  // expect in repaint requests.
  static Rect BallSquare(Integer x, Integer y) { return Rect{x - 3, y - 3, 6, 6}; }
};

TEST_F(BattingPlay, SetUpShowsTheIntroductionWithOnlyThePlayButton) {
  // Leave traces of other screens.
  Window().ColorButton(1).SetVisible(true);
  Window().HistogramButton().SetVisible(true);
  Window().ResultsScrollBar().SetHeight(0);
  // Leaves the splash timer in another mode; after set-up TimerOn() must be false.
  Window().splashTimer().SetMode(2);
  ASSERT_TRUE(Choose("InferenceBattingPractice"));

  EXPECT_EQ(gResult, kBattingScreen);
  EXPECT_EQ(Window().Title(), "Batting Practice");
  EXPECT_EQ(gWindow, 1);
  EXPECT_FALSE(TimerOn());
  EXPECT_EQ(gNumPop, 20);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gNum, 0);
  EXPECT_TRUE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Play");
  EXPECT_EQ(Play().Left(), 570);
  EXPECT_EQ(Play().Width(), 60);
  auto& histogram = Window().HistogramButton();
  EXPECT_FALSE(histogram.Visible());
  EXPECT_EQ(histogram.Caption(), "Data");
  EXPECT_EQ(histogram.Left(), 490);
  EXPECT_EQ(histogram.Width(), 60);
  auto& bar = Window().ResultsScrollBar();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(bar.Left(), 624);
  EXPECT_EQ(bar.Height(), 260);
  EXPECT_FALSE(Window().ColorButton(1).Visible());
}

TEST_F(BattingPlay, PlayLaysTheFieldOutAndClearsTheSwingCounts) {
  // Only slots 75 to 126 are cleared by Play; 74 and 127 act as guards on both sides and keep
  // their 3.
  for (Integer i = 74; i <= 127; ++i)
    gSelected(i) = 3;
  gNum = 0;
  // Clearing first ensures the single full-content repaint that is expected comes from the press.
  Window().ClearRepaintRequests();
  Press();
  EXPECT_EQ(gWindow, 2);
  EXPECT_EQ(gRadius1, 264);
  EXPECT_EQ(gN, 320);
  EXPECT_EQ(gMax, 276);
  EXPECT_EQ(gM, 10);
  EXPECT_EQ(gK, 52);
  EXPECT_EQ(gTop, 1);
  EXPECT_EQ(gXpixel, 320);
  EXPECT_EQ(gYpixel, -10);
  EXPECT_EQ(gMoves, 1);
  EXPECT_EQ(Play().Caption(), "Pitch");
  EXPECT_EQ(Window().RepaintRequests(), std::vector<Rect>{Window().ContentRect()});
  for (Integer i = 75; i <= 126; ++i)
    EXPECT_EQ(gSelected(i), 0) << i;
  EXPECT_EQ(gSelected(74), 3);
  EXPECT_EQ(gSelected(127), 3);
}

TEST_F(BattingPlay, ThePitchShowsTheBallAQuarterSecondThenMovesByElapsedTicks) {
  Press();
  Window().ClearRepaintRequests();
  // At 3.5 pixels a tick, the position comes from the ticks elapsed since the delay ended: one
  // tick gives 3.5, rounded to 4 (y 54), and ten ticks at tick 25 give 35 (y 85), however many
  // ticks were skipped.
  Pitch(50, 0.3);  // 3.5 pixels a tick
  EXPECT_EQ(Play().Caption(), "Bat");
  EXPECT_EQ(gYpixel, 50);
  EXPECT_EQ(gSpeed, 3.5);
  EXPECT_TRUE(TimerOn());
  EXPECT_EQ(Window().RepaintRequests(), std::vector<Rect>{BallSquare(320, 50)});
  // The ball is on screen while it waits.
  EXPECT_TRUE(BlackAt(320, 50));

  Window().ClearRepaintRequests();
  // During the delay, no tick moves the ball or requests a repaint.
  for (Integer t = 1; t < kPitchDelayTicks; ++t)
    TickAt(pitchTick_ + t);
  EXPECT_EQ(gYpixel, 50);
  EXPECT_TRUE(Window().RepaintRequests().empty());

  TickAt(pitchTick_ + 15);
  EXPECT_EQ(gYpixel, 50);
  TickAt(pitchTick_ + 16);
  EXPECT_EQ(gYpixel, 54) << "3.5 rounds half away from zero";
  TickAt(pitchTick_ + 16);
  // Movement depends on the tick value, so a repeat at the same tick changes nothing.
  EXPECT_EQ(gYpixel, 54) << "a second timer firing in the same tick moves nothing";
  Window().ClearRepaintRequests();
  TickAt(pitchTick_ + 25);
  EXPECT_EQ(gYpixel, 85) << "missed ticks do not slow the ball";
  // Both the vacated square and the new one are repainted.
  EXPECT_EQ(Window().RepaintRequests(),
            (std::vector<Rect>{BallSquare(320, 54), BallSquare(320, 85)}));
  EXPECT_TRUE(BlackAt(320, 85));
  EXPECT_FALSE(BlackAt(320, 54));
}

TEST_F(BattingPlay, ATimerFiringSeveralTimesATickRepaintsOnlyAtTheFirst) {
  Press();
  Pitch(52, 0.3);
  Integer ticks = 0;
  bool swung = false;
  // The 1000-tick cap ends the loop even if the timer never stops.
  while (TimerOn() && ticks < 1000) {
    // The pitch, the swing at y 200, the batted ball's flight and the pauses.
    if (!swung && gType == 1 && gYpixel >= 200) {
      Press();
      swung = true;
    }
    TickAt(clock_.Ticks() + 1);
    ++ticks;
    Window().ClearRepaintRequests();
    // Up to seven extra firings in the same tick, after the first firing's requests were cleared,
    // must request no repaint.
    for (int firing = 0; firing < 7 && TimerOn(); ++firing)
      Window().splashTimer_Action();
    EXPECT_TRUE(Window().RepaintRequests().empty()) << "tick " << ticks << ", job " << gType;
  }
  EXPECT_TRUE(swung);
  // gMoves 2 means the first pitch ended and the second is next.
  EXPECT_EQ(gMoves, 2) << "the pitch came to its end";
}

TEST_F(BattingPlay, APerfectSwingScoresFiveAndTheBallRestsBeyondTheFence) {
  Press();
  Window().ClearRepaintRequests();
  SwingAt(0);
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(gNum, 5);
  EXPECT_EQ(gChoice, 0);
  // gPopulation(pitch) holds the recorded distance; 100 + pitch and 200 + pitch hold where the
  // ball came to rest, here (320, 19).
  EXPECT_EQ(gPopulation(1), 0);
  EXPECT_EQ(gTarget1, 0.0);
  EXPECT_EQ(gSpeed, 15.0);
  EXPECT_EQ(gSelected(100), 1);
  EXPECT_EQ(gTop, 3);
  // Launched 30 pixels up the middle from the plate's centre.
  EXPECT_EQ(gOrigX, 320);
  EXPECT_EQ(gOrigY, 256);
  EXPECT_EQ(gType, 2);

  // Runs the flight and pauses to their end, after which the Pitch button returns.
  RunTimer();
  EXPECT_EQ(gPopulation(101), 320);
  EXPECT_EQ(gPopulation(201), 19);
  EXPECT_EQ(gMoves, 2);
  EXPECT_EQ(Play().Caption(), "Pitch");
  EXPECT_TRUE(Play().Visible());
}

TEST_F(BattingPlay, EachSwingIsScoredRecordedAndItsBallRests) {
  struct Swing {
    // 1000 lies outside any swing distance and marks a pitch left unswung.
    Integer d;  // kNoSwing: the pitch goes by
    // restY 0 means the rest position is not checked.
    Integer points, recorded, restX, restY;
  };
  constexpr Integer kNoSwing = 1000;
  const Swing swings[] = {
      {25, 0, 25, 587, 286},        // level to the right
      {-25, 0, -25, 53, 286},       // level to the left
      {kNoSwing, 0, 27, 357, 303},  // the first miss of the game
      {-40, 0, -40, 364, 303},      // an early miss, the second
      {4, 4, 4, 0, 0},
      {-16, 1, -16, 0, 0},
  };
  Press();
  Integer score = 0;
  for (const Swing& s : swings) {
    SCOPED_TRACE(s.d);
    // gMoves before the pitch is that pitch's number, its index into gPopulation.
    const Integer pitch = gMoves;
    if (s.d == kNoSwing)
      LetPitchGo();
    else
      PlayPitch(s.d);
    score += s.points;
    EXPECT_EQ(gNum, score);
    EXPECT_EQ(gPopulation(pitch), s.recorded);
    if (s.restY != 0) {
      EXPECT_EQ(gPopulation(100 + pitch), s.restX);
      EXPECT_EQ(gPopulation(200 + pitch), s.restY);
    }
  }
  // Tallies in gSelected left by the six swings above.
  EXPECT_EQ(gSelected(126), 2);
  EXPECT_EQ(gSelected(125), 1);
  EXPECT_EQ(gSelected(75), 1);
}

TEST_F(BattingPlay, AnUnswungPitchIsSwungAtByItselfAtTheBottom) {
  Press();
  // 52 + 3 × 83 = 301; one more tick gives 304, which stops at the bottom, 303.
  Pitch(52, 0.2);  // 3 pixels a tick: the bottom, 303, after 84 ticks of flight
  TickAt(pitchTick_ + 15 + 83);
  EXPECT_EQ(gYpixel, 301);
  EXPECT_EQ(gType, 1);
  Window().ClearRepaintRequests();
  TickAt(pitchTick_ + 15 + 84);
  // The automatic swing records 27 and target 26, scoring nothing.
  EXPECT_EQ(gPopulation(1), 27);
  EXPECT_EQ(gTarget1, 26.0);
  EXPECT_EQ(gNum, 0);
  EXPECT_EQ(gTop, 1) << "the bat does not move";
  EXPECT_EQ(gSpeed, 3.0) << "a miss keeps the pitch's speed";
  EXPECT_EQ(gSelected(126), 1);
  // The old square, then the new one at the bottom, requested twice.
  EXPECT_EQ(Window().RepaintRequests(),
            (std::vector<Rect>{BallSquare(320, 301), BallSquare(320, 303), BallSquare(320, 303)}));
  // It is already at the bottom: it rests at the first flight step, the next tick.
  TickAt(pitchTick_ + 15 + 85);
  EXPECT_EQ(gType, 3);
  EXPECT_EQ(gXpixel, 357);
  EXPECT_EQ(gYpixel, 303);
}

TEST_F(BattingPlay, AnEarlyMissFallsPastThePlateAndIsNotDrawnOnItsFrontLine) {
  Press();
  // At 13 ticks the ball is at 246 + 2 × 13 = 272; at 14 and 16 ticks the formula gives 274 and
  // 278, yet the ball is shown at 280, and from 18 ticks on (282) it follows the formula again.
  SwingAt(-30);  // at y 246, falling on at 2 pixels a tick
  const Integer start = clock_.Ticks();
  EXPECT_EQ(gTarget1, -26.0);
  EXPECT_EQ(gTop, 3) << "the user swung and missed";
  const struct {
    Integer ticks, y;
  } steps[] = {{13, 272}, {14, 280}, {16, 280}, {17, 280}, {18, 282}, {28, 302}};
  for (const auto& step : steps) {
    TickAt(start + step.ticks);
    EXPECT_EQ(gYpixel, step.y) << step.ticks << " ticks";
    EXPECT_EQ(gXpixel, 320);
  }
  // 246 + 2 × 29 = 304 passes the bottom, so the ball rests at (357, 303).
  TickAt(start + 29);
  EXPECT_EQ(gYpixel, 303);
  EXPECT_EQ(gXpixel, 357);
  EXPECT_EQ(gType, 3);
}

TEST_F(BattingPlay, ASwingDuringThePauseFindsTheBallAtItsStart) {
  Press();
  Pitch(55, 0.6);  // 5 pixels a tick
  TickAt(pitchTick_ + 5);
  Press();  // "Bat"
  // gMax is 276, so the ball at its start, y 55, is 221 pixels early; the target is still held at
  // -26.
  EXPECT_EQ(gPopulation(1), 55 - 276);
  EXPECT_EQ(gTarget1, -26.0);
  EXPECT_EQ(gOrigY, 55);
  EXPECT_EQ(gSpeed, 5.0);
  TickAt(pitchTick_ + 15);
  // Ten ticks after the swing at tick 5, at 5 pixels a tick: 55 + 50 = 105.
  EXPECT_EQ(gYpixel, 105) << "straight down from its start at the pitch's speed";
}

TEST_F(BattingPlay, ThePausesAtTheEndOfAPitchShowEachFrameAndTheButtonComesLast) {
  Press();
  SwingAt(0);
  // Ticks until the flight ends and the ball rests.
  while (gType == 2)
    TickAt(clock_.Ticks() + 1);
  const Integer rest = clock_.Ticks();
  EXPECT_EQ(gType, 3);
  EXPECT_TRUE(TimerOn());
  // The ball at rest and the bat swung through are on screen during the pause.
  EXPECT_TRUE(BlackAt(320, 19));
  EXPECT_TRUE(BlackAt(302, 260));
  EXPECT_FALSE(BlackAt(302, 290));
  // One tick into the pause, the bat still shows swung through.
  TickAt(rest + 1);
  EXPECT_EQ(gTop, 3);

  Window().ClearRepaintRequests();
  TickAt(rest + 2);
  EXPECT_EQ(gTop, 1);
  // The two 25-pixel bat strips, the swung one and the one at rest, are repainted as the bat
  // returns.
  EXPECT_EQ(Window().RepaintRequests(),
            (std::vector<Rect>{Rect{301, 251, 4, 25}, Rect{301, 276, 4, 25}}));
  EXPECT_TRUE(BlackAt(302, 290));
  EXPECT_FALSE(BlackAt(302, 260));

  // The button stays hidden through the eleventh tick of the last pause and comes back only on the
  // twelfth, along with the next pitch and a full repaint.
  TickAt(rest + 2 + 11);
  EXPECT_FALSE(Play().Visible());
  EXPECT_EQ(gMoves, 1);
  Window().ClearRepaintRequests();
  TickAt(rest + 2 + 12);
  EXPECT_TRUE(Play().Visible());
  EXPECT_EQ(Play().Caption(), "Pitch");
  EXPECT_EQ(gMoves, 2);
  EXPECT_FALSE(TimerOn());
  EXPECT_EQ(Window().RepaintRequests(), std::vector<Rect>{Window().ContentRect()});
}

TEST_F(BattingPlay, ReturnDoesNothingWhileTheBallFlies) {
  Press();
  SwingAt(8);
  const Integer moves = gMoves;
  const Integer score = gNum;
  // Return is ignored while gType is 2, the batted ball's flight.
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gMoves, moves);
  EXPECT_EQ(gNum, score);
  EXPECT_EQ(gType, 2);
}

TEST_F(BattingPlay, ReturnPitchesAndSwings) {
  Press();
  // Scripted draws for the pitch, chosen so that a Return at tick 15 + 112 meets the ball at
  // distance 0 and scores 5.
  draws_ = platform::ScriptedRandom({0.45, 0.0});
  platform::SetRandomSource(&draws_);
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(Play().Caption(), "Bat");
  TickAt(clock_.Ticks() + 15 + 112);
  QTest::keyClick(Window().ContentWidget(), Qt::Key_Return);
  EXPECT_EQ(gPopulation(1), 0);
  EXPECT_EQ(gNum, 5);
}

TEST_F(BattingPlay, HelpDuringAPitchHoldsItAndThePitchGoesOnByElapsedTime) {
  Press();
  Pitch(52);
  // 25 ticks after the delay, the ball has moved 50 pixels: 2 pixels a tick.
  TickAt(pitchTick_ + 40);
  ASSERT_EQ(gYpixel, 102);
  ASSERT_TRUE(Choose("HelpwithWindow"));
  // While Help is shown, the ball stays put even though the clock moves on.
  TickAt(pitchTick_ + 300);
  EXPECT_EQ(gYpixel, 102) << "nothing moves while Help is shown";
  EXPECT_EQ(gResult, kHelpScreen);
  Press();  // "Okay"
  ASSERT_EQ(gResult, kBattingScreen);
  EXPECT_EQ(Play().Caption(), "Bat");
  // On return, elapsed time puts the ball past the bottom, so the swing is made for the player.
  TickAt(pitchTick_ + 301);
  // The ball has long reached the bottom: the swing comes by itself, a late miss.
  EXPECT_EQ(gPopulation(1), 27);
  EXPECT_EQ(gType, 2);
}

TEST_F(BattingPlay, ChoosingTheLessonMidPitchStartsAfreshAndTheGameDoesNotCount) {
  // Reselecting the lesson mid-pitch must leave the count of games at 4.
  gBaseballGames = 4;
  Press();
  PlayPitch(0);
  SwingAt(4);
  TickAt(clock_.Ticks() + 1);
  ASSERT_TRUE(TimerOn());
  ASSERT_TRUE(Choose("InferenceBattingPractice"));
  EXPECT_FALSE(TimerOn());
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(gMoves, 0);
  EXPECT_EQ(gNum, 0);
  // Each distance and rest slot of the abandoned game is reset to 0.
  for (Integer k = 1; k <= 20; ++k) {
    EXPECT_EQ(gPopulation(k), 0);
    EXPECT_EQ(gPopulation(100 + k), 0);
    EXPECT_EQ(gPopulation(200 + k), 0);
  }
  EXPECT_EQ(gBaseballGames, 4);
  EXPECT_EQ(Play().Caption(), "Play");
  EXPECT_TRUE(Play().Visible());
}

TEST_F(BattingPlay, AGameRunsThroughItsStepsToAnother) {
  // A run's first game: no prediction page.
  PlayGameWithoutSwinging();
  EXPECT_EQ(gMoves, 21);
  EXPECT_EQ(Play().Caption(), "Results");
  EXPECT_FALSE(TimerOn());

  Press();  // "Results"
  EXPECT_EQ(gWindow, 3);
  EXPECT_EQ(gBaseballGames, 1);
  EXPECT_EQ(gBaseballScores(1), 0);
  EXPECT_EQ(gShow, 0);
  EXPECT_EQ(Play().Caption(), "Test");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  // Twenty unswung pitches each record 27, and 27 / 72 = 0.375.
  EXPECT_EQ(gMean, 0.375);

  Press();  // "Test"
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(Play().Caption(), "Another");
  auto& histogram = Window().HistogramButton();
  EXPECT_TRUE(histogram.Visible());
  EXPECT_EQ(histogram.Caption(), "Data");
  // Two rounds check that the Data/Test button keeps toggling between windows 3 and 4.
  for (int round = 0; round < 2; ++round) {
    histogram.Press();
    EXPECT_EQ(gWindow, 3);
    EXPECT_EQ(histogram.Caption(), "Test");
    histogram.Press();
    EXPECT_EQ(gWindow, 4);
    EXPECT_EQ(histogram.Caption(), "Data");
    EXPECT_EQ(Play().Caption(), "Another");
  }

  Press();  // "Another"
  EXPECT_EQ(gWindow, 1);
  EXPECT_EQ(Play().Caption(), "Play");
  EXPECT_FALSE(histogram.Visible());
  EXPECT_EQ(gBaseballGames, 1);
}

TEST_F(BattingPlay, APredictionLeadsToMoreAndTheNextGameChecksIt) {
  // Two earlier games of the run scored 60 and 62: a game of 0 stands out.
  gBaseballGames = 2;
  gBaseballScores(1) = 60;
  gBaseballScores(2) = 62;
  PlayGameWithoutSwinging();
  Press();  // "Results"
  EXPECT_EQ(gShow, 1);
  EXPECT_EQ(gBaseballRemark, 2);
  Press();  // "Test"
  EXPECT_EQ(gWindow, 4);
  EXPECT_EQ(Play().Caption(), "More");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  // The analysis page is still written when a prediction page follows it.
  EXPECT_EQ(gMsg1(43).rfind("t value that cannot be computed", 0), 0u) << "the test page stands";
  Press();  // "More"
  EXPECT_EQ(gWindow, 5);
  EXPECT_EQ(Play().Caption(), "Another");
  EXPECT_FALSE(Window().HistogramButton().Visible());
  EXPECT_FALSE(Window().ResultsScrollBar().Visible());
  EXPECT_EQ(gMsg1(1).rfind("Ouch!", 0), 0u);

  // The next game scores 5: higher, as predicted; its page needs the scroll bar.
  Press();  // "Another"
  Press();  // "Play"
  // The one perfect pitch scores 5, and the rest are left to go by.
  PlayPitch(0);
  for (Integer k = 2; k <= kPitchesPerGame; ++k)
    LetPitchGo();
  Press();  // "Results"
  // A check page of 25 lines, more than 13, is what brings up the scroll bar.
  EXPECT_EQ(gNumEF1, 25);
  EXPECT_EQ(gMsg1(1), "I was right.You scored 0 points last game and 5 points this time.  I");
  Press();  // "Test"
  EXPECT_EQ(Play().Caption(), "More");
  Press();  // "More"
  auto& bar = Window().ResultsScrollBar();
  EXPECT_TRUE(bar.Visible());
  EXPECT_EQ(bar.Height(), 260);
  EXPECT_EQ(bar.Left(), 624);
  EXPECT_GT(gNumEF1, 13);
}

TEST_F(BattingPlay, HelpMatchesEveryStepAndOkayReturnsToIt) {
  // The first words of the help text chosen on each step; the help screen goes
  // to the gallery.
  auto helpBegins = [&](const char* words, const char* name) {
    SCOPED_TRACE(words);
    // The state is captured before Help so it can be compared after Okay.
    const String caption = Play().Caption();
    const bool shown = Play().Visible();
    const Integer window = gWindow;
    ASSERT_TRUE(Choose("HelpwithWindow"));
    const HelpText text = ChooseHelpText();
    ASSERT_GT(text.count, 0);
    EXPECT_EQ(text.fragment(1).rfind(words, 0), 0u) << text.fragment(1);
    SaveToGallery(std::string("batting_practice_help_") + name);
    Press();  // "Okay"
    EXPECT_EQ(gResult, kBattingScreen);
    EXPECT_EQ(gWindow, window);
    EXPECT_EQ(Play().Caption(), caption);
    EXPECT_EQ(Play().Visible(), shown);
  };
  helpBegins("Click \"Play\"", "1_intro");
  Press();
  helpBegins("Click the \"Pitch\" button", "2_field");
  for (Integer k = 1; k <= kPitchesPerGame; ++k) {
    // Help is checked once before the last pitch, while it still shows the Pitch step.
    if (k == kPitchesPerGame) helpBegins("Click the \"Pitch\" button", "2_last_pitch");
    LetPitchGo();
  }
  helpBegins("The 20 pitches are over.", "2_over");
  Press();
  helpBegins("Do these data show", "3_distances");
  Press();
  helpBegins("The t value tells", "4_tests");
  // A game with a prediction page of two lines, then one with a check page.
  gBaseballGames = 2;
  gBaseballScores(1) = 60;
  gBaseballScores(2) = 62;
  PlayAnotherGameToItsPredictionPage();
  ASSERT_EQ(gWindow, 5);
  ASSERT_EQ(gNumEF1, 2);
  helpBegins("Play again to learn the basis", "5_new_prediction");
  PlayAnotherGameToItsPredictionPage();
  ASSERT_EQ(gWindow, 5);
  // 0 again, well below 60, 62 and 0: a new prediction closes the check page.
  ASSERT_EQ(gBaseballRemark, 2);
  helpBegins("This window explains the prediction I made about this score", "5_check");
}

}  // namespace
}  // namespace quillomat
