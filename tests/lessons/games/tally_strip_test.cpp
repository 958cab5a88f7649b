/*
 * Checks the tally strip that MonteTally draws under the Pick a Door and Card Monte games, on a
 * recording surface where every character is 7 pixels wide so that x positions can be worked out
 * by hand. Each test writes a match into the shared game state, then draws and reads back the
 * texts on each row by baseline. gResult selects the game and gWindow the screen. gMoves holds the
 * number of games, and gSelected and gPopulation hold each game's pick and answer. The baselines
 * are 22 for game numbers, 42 for picks, 62 for answers and 82 for the running net.
 */
#include "lessons/games/tally_strip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lessons/games/recorded_drawing.h"
#include "state/state.h"
#include "support/lesson_state_test.h"

namespace quillomat {
namespace {

using testing::RecordingGraphics;
using testing::TextsAt;
using Texts = std::vector<String>;

// Colour codes stored in gSelected and gPopulation for Card Monte; the strip prints them as "red"
// and "green".
constexpr Integer kRed = 6;
constexpr Integer kGreen = 2;

class TallyStripTest : public testing::LessonStateTest {
 protected:
  void SetUp() override {
    LessonStateTest::SetUp();
    gFont = "arial";
  }

  // A Pick a Door match: each game as (final pick, prize door).
  void PlayDoors(const std::vector<std::pair<Integer, Integer>>& games, Integer window) {
    gResult = kPickDoorScreen;
    // Window 2 is the first pick, 3 the final pick and 4 the outcome; the current game's column is
    // filled only once the window reaches 4.
    gWindow = window;
    gMoves = static_cast<Integer>(games.size());
    for (Integer g = 1; g <= gMoves; ++g) {
      gSelected(g) = games[g - 1].first;
      gPopulation(g) = games[g - 1].second;
    }
  }

  // The strip drawn with every character 7 pixels wide.
  static std::unique_ptr<RecordingGraphics> Draw() { return testing::RecordDrawing(MonteTally); }
};

TEST_F(TallyStripTest, FirstPickOfGameOneShowsOnlyLabelsAndGameNumbers) {
  PlayDoors({{0, 2}}, 2);
  auto log = Draw();
  EXPECT_EQ(TextsAt(*log, 22), (Texts{"Game:", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(TextsAt(*log, 42), Texts{"Your door:"});
  EXPECT_EQ(TextsAt(*log, 62), Texts{"Prize door:"});
  EXPECT_EQ(TextsAt(*log, 82), Texts{"Net profit:"});
  // Eleven texts on the game row plus three labels; game 1 has no pick shown yet.
  EXPECT_EQ(log->Texts().size(), 14u);
  EXPECT_EQ(log->FindString("Net profit:")->x1, 10);
}

TEST_F(TallyStripTest, TextsAreCentredInTheirColumns) {
  PlayDoors({{0, 2}}, 2);
  // Columns step by 43 pixels, so column k starts at 80 + 43(k - 1); column 10 starts at 80 + 387
  // = 467.
  auto log = Draw();
  // Column 1 spans x 80 to 122, column 10 x 467 to 509; characters are 7 wide.
  EXPECT_EQ(log->FindString("1")->x1, 98);    // Round((80 + 122 - 7) / 2), half away from zero
  EXPECT_EQ(log->FindString("10")->x1, 481);  // (467 + 509 - 14) / 2
}

TEST_F(TallyStripTest, CurrentGameJoinsTheStripOnlyOnItsOutcomeScreen) {
  // Won, lost, then game 3 (lost) whose final pick is being made.
  PlayDoors({{1, 1}, {2, 3}, {3, 1}}, 3);
  auto log = Draw();
  EXPECT_EQ(TextsAt(*log, 42), (Texts{"Your door:", "1", "2"}));
  EXPECT_EQ(TextsAt(*log, 62), (Texts{"Prize door:", "1", "3"}));
  EXPECT_EQ(TextsAt(*log, 82), (Texts{"Net profit:", "$50", "$0"}));

  gWindow = 4;
  log = Draw();
  EXPECT_EQ(TextsAt(*log, 42), (Texts{"Your door:", "1", "2", "3"}));
  EXPECT_EQ(TextsAt(*log, 62), (Texts{"Prize door:", "1", "3", "1"}));
  EXPECT_EQ(TextsAt(*log, 82), (Texts{"Net profit:", "$50", "$0", "-$50"}));
  // "-$50" is 4 × 7 = 28 pixels wide; column 3 starts at 80 + 2 × 43 = 166, and (166 + 208 - 28) /
  // 2 gives 173.
  EXPECT_EQ(log->Calls().back().x1, 173);  // "-$50" centred in column 3, x 166 to 208
}

struct MatchNet {
  Integer wins;
  String lastNet;
};

class TallyStripMatchNet : public TallyStripTest, public ::testing::WithParamInterface<MatchNet> {};

TEST_P(TallyStripMatchNet, LastColumnShowsTheNetOfTheMatch) {
  std::vector<std::pair<Integer, Integer>> games;
  // The first wins games pick the prize door 2 and the rest pick 1, so the net is 50 × (wins - (10
  // - wins)): 10 wins give $500, 5 give $0 and 0 give -$500.
  for (Integer g = 1; g <= 10; ++g)
    games.push_back({g <= GetParam().wins ? 2 : 1, 2});
  PlayDoors(games, 4);
  const Texts nets = TextsAt(*Draw(), 82);
  ASSERT_EQ(nets.size(), 11u);
  EXPECT_EQ(nets.back(), GetParam().lastNet);
}

INSTANTIATE_TEST_SUITE_P(Nets, TallyStripMatchNet,
                         ::testing::Values(MatchNet{10, "$500"}, MatchNet{5, "$0"},
                                           MatchNet{0, "-$500"}),
                         [](const ::testing::TestParamInfo<MatchNet>& info) {
                           return "Wins" + std::to_string(info.param.wins);
                         });

TEST_F(TallyStripTest, CardMonteShowsColourWordsAndSkipsGamesWithoutAGuess) {
  gResult = kCardMonteScreen;
  gMoves = 4;
  gSelected(1) = kRed, gPopulation(1) = kRed;      // won
  gSelected(2) = 0, gPopulation(2) = kGreen;       // no guess: empty, not counted
  gSelected(3) = kGreen, gPopulation(3) = kRed;    // lost
  gSelected(4) = kGreen, gPopulation(4) = kGreen;  // the current game, guessed: won
  auto log = Draw();
  // Game 2's empty guess leaves no text on any row, so the four games give three entries each;
  // Card Monte moves the net by 100 per counted game.
  EXPECT_EQ(TextsAt(*log, 42), (Texts{"Guess:", "red", "green", "green"}));
  EXPECT_EQ(TextsAt(*log, 62), (Texts{"Actual:", "red", "red", "green"}));
  EXPECT_EQ(TextsAt(*log, 82), (Texts{"Net profit:", "$100", "$0", "$100"}));
}

TEST_F(TallyStripTest, CardMonteTenLossesNetMinusOneThousand) {
  gResult = kCardMonteScreen;
  gMoves = 10;
  for (Integer g = 1; g <= 10; ++g)
    gSelected(g) = kRed, gPopulation(g) = kGreen;
  EXPECT_EQ(TextsAt(*Draw(), 82).back(), "-$1000");
}

TEST_F(TallyStripTest, AnyOtherScreenDrawsOnlyTheGameRow) {
  PlayDoors({{1, 1}}, 4);
  gResult = kTankFightScreen;
  auto log = Draw();
  // Only the label and ten game numbers; other screens get no pick, answer or net rows.
  EXPECT_EQ(log->Texts().size(), 11u);
  EXPECT_EQ(TextsAt(*log, 22).size(), 11u);
}

TEST_F(TallyStripTest, LeavesTheSurfaceBlackPlainSizeTwelveInTheBodyFont) {
  PlayDoors({{1, 1}}, 4);
  // Built directly rather than through Draw so the surface can start red, size 18 and bold.
  RecordingGraphics g(RecordingGraphics::FixedWidth(7));
  g.SetForeColor(platform::RGB(255, 0, 0));
  g.SetTextSize(18);
  g.SetBold(true);
  MonteTally(g);
  EXPECT_EQ(g.ForeColor(), platform::RGB(0, 0, 0));
  EXPECT_EQ(g.TextSize(), 12);
  EXPECT_FALSE(g.Bold());
  EXPECT_EQ(g.TextFont(), "arial");
  // Every call, not only the final state, must be black, size 12 and plain, so MonteTally sets
  // these before its first draw.
  for (const testing::DrawCall& call : g.Calls()) {
    EXPECT_EQ(call.state.color, platform::RGB(0, 0, 0));
    EXPECT_EQ(call.state.size, 12);
    EXPECT_FALSE(call.state.bold);
  }
}

}  // namespace
}  // namespace quillomat
