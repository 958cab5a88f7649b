// Runs of a curious student's actions on the real window, checked after every
// action. Over the seeds below the runs must reach the end of every lesson:
// a lesson whose end no run reaches is a lesson the checks never saw whole.
#include <cstdlib>
#include <deque>
#include <iostream>
#include <set>
#include <sstream>

#include "platform/controls.h"
#include "platform/system.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "window/monkey.h"
#include "window/monkey_record.h"
#include "window/screen_routes.h"
#include "window/window_state.h"

namespace quillomat::testing {
namespace {

// The seeds 1 to kSeeds, each run for kActionsPerSeed actions: together they
// reach every lesson's end, most ends in several runs.
constexpr std::uint64_t kSeeds = 8;
constexpr int kActionsPerSeed = 1500;
// Paints run at every action (the window is flushed); Qt's own events, every few.
constexpr int kActionsBetweenQtEvents = 25;

struct RunOptions {
  // Receives what each action did and left.
  std::vector<std::string>* trace = nullptr;
  // Runs after the start (a test's stand-in lesson).
  std::function<void()> plant{};
  // Receives where the run went.
  RunRecord* record = nullptr;
  // Runs once in a run at each lesson screen the monkey arrives at for the
  // first time, between two actions, while the window shows that screen
  // (gResult and gWindow as the lesson left them). Returns what is wrong, or
  // "". Unless a test gives its own, the check is that Help and About, opened
  // there and left again, leave the lesson exactly as they found it.
  std::function<std::string(const LessonScreen&)> onFirstArrival{};
};

class MonkeyTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // Time passes only when the monkey says so, so that each seed replays exactly.
    platform::SetManualTimers(true);
    platform::SetURLOpener([](const String&) {});
    platform::SetBeeper([] {});
  }
  void TearDown() override {
    ProgramTest::TearDown();
    platform::SetManualTimers(false);
    platform::SetURLOpener({});
    platform::SetBeeper({});
  }

  // Runs `actions` actions from a fresh start. Stops at the first fault and
  // returns it with the actions that led there; "" when none occurred.
  std::string Run(std::uint64_t seed, int actions, const RunOptions& options = {}) {
    clock_.SetTicks(1000);
    Start(seed);
    if (options.plant) options.plant();
    Monkey monkey(seed, clock_);
    RunRecord ownRecord;
    RunRecord& record = options.record != nullptr ? *options.record : ownRecord;
    std::deque<std::string> recent;
    // What is wrong after an input: the program's state, or the check of a
    // lesson screen reached for the first time.
    const auto faultNow = [&] {
      const std::string fault = ProgramFault();
      if (!fault.empty()) return fault;
      const std::optional<LessonScreen> arrived = record.Note();
      if (!arrived) return std::string();
      return options.onFirstArrival ? options.onFirstArrival(*arrived) : HelpAndAboutChanges();
    };
    for (int i = 1; i <= actions; ++i) {
      std::string done = monkey.Watch();
      record.CountTicks(monkey.WatchedTicks());
      std::string fault = faultNow();
      if (fault.empty()) {
        record.CountAction();
        done += monkey.Act();
        Window().Flush();
        if (i % kActionsBetweenQtEvents == 0) ProcessEvents();
        fault = faultNow();
      }
      recent.push_back(done);
      if (recent.size() > 25) recent.pop_front();
      if (options.trace != nullptr) {
        std::ostringstream state;
        state << done << " -> " << CaptureWindowState();
        options.trace->push_back(state.str());
      }
      if (!fault.empty()) {
        std::ostringstream report;
        report << "seed " << seed << ", action " << i << ": " << fault
               << "\nthe last actions, oldest first:\n";
        for (const std::string& action : recent)
          report << "  " << action << "\n";
        return report.str();
      }
    }
    return "";
  }

  // Runs the seeds 1 to `seeds`, `actions` actions each, expecting no fault,
  // and returns where they went.
  Coverage RunSeeds(std::uint64_t seeds, int actions) {
    Coverage coverage;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      RunRecord record;
      EXPECT_EQ(Run(seed, actions, {.record = &record}), "");
      coverage.Add(seed, record);
    }
    return coverage;
  }
};

TEST_F(MonkeyTest, ReachesTheEndOfEveryLessonAndLeavesTheProgramSound) {
  const Coverage coverage = RunSeeds(kSeeds, kActionsPerSeed);
  const std::vector<std::string> missed = coverage.MissedEnds();
  std::string list;
  for (const std::string& end : missed)
    list += "\n  " + end;
  EXPECT_TRUE(missed.empty()) << "no run reached these lesson ends:" << list << "\n"
                              << coverage.Table();
}

// Where the monkey goes over many seeds, for tuning it: run by hand, with
// QUILLOMAT_MONKEY_SEEDS and QUILLOMAT_MONKEY_ACTIONS in the environment.
TEST_F(MonkeyTest, DISABLED_Survey) {
  const auto setting = [](const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
  };
  const int seeds = setting("QUILLOMAT_MONKEY_SEEDS", 100);
  const int actions = setting("QUILLOMAT_MONKEY_ACTIONS", kActionsPerSeed);
  std::cout << RunSeeds(static_cast<std::uint64_t>(seeds), actions).Table();
}

// Tests of the monkey itself: it finds faults, and a seed replays exactly.
class MonkeySelfTest : public MonkeyTest {};

// Long enough for the monkey to find a planted fault.
constexpr int kSearchActions = 10000;

// A stand-in lesson behind a menu item, with a fault that only a few steps of
// play reach: the monkey must find its way there and report it. It is the only
// lesson on the menus, so that the real lessons (some of which hold the menus
// for a long run) leave the monkey's search the same as they are added.
void PlantLesson(std::function<void()> step, std::function<void()> click,
                 std::function<void(platform::Graphics&)> paint) {
  for (const String& name : LessonItemNames())
    SetMenuHandler(name, {});
  SetMenuHandler("UncertaintyPickaDoor", [] {
    gResult = kPickDoorScreen;
    gWindow = 1;
    gMoves = 0;
    MainWindow().PlayButton().SetCaption("Play");
    MainWindow().PlayButton().SetVisible(true);
    MainWindow().Refresh();
    return false;
  });
  ScreenRoutes routes;
  routes.steps = {{"Play", std::move(step)}};
  routes.click = [click = std::move(click)](Integer, Integer) { click(); };
  routes.paint = std::move(paint);
  SetScreenRoutes(kPickDoorScreen, routes);
}

TEST_F(MonkeySelfTest, FindsFaultsThatTakeSeveralStepsToReach) {
  struct Planted {
    const char* what;
    std::function<void()> plant;
    const char* reported;
  };
  const std::vector<Planted> planted = {
      {"a step past the end of an array",
       [] { PlantLesson([] { gSelected(995 + ++gMoves) = 1; }, [] {}, {}); }, "left their bounds"},
      {"a paint routine reading before the start of an array",
       [] {
         PlantLesson([] {},
                     [] {
                       if (gWindow < 4) ++gWindow;
                       MainWindow().Refresh();
                     },
                     [](platform::Graphics&) {
                       if (gWindow == 4) (void)gDPVar(-1);
                     });
       },
       "left their bounds"},
      {"a button moved off the window",
       [] {
         PlantLesson(
             [] {
               MainWindow().ColorButton(2).SetLeft(600);
               MainWindow().ColorButton(2).SetVisible(++gMoves > 2);
             },
             [] {}, {});
       },
       "ColorButton(2) is shown outside the window"},
      {"a screen number no screen has", [] { PlantLesson([] { gResult = 4; }, [] {}, {}); },
       "which no screen has"},
  };
  for (const Planted& p : planted) {
    const std::string fault = Run(5, kSearchActions, {.plant = p.plant});
    EXPECT_NE(fault.find(p.reported), std::string::npos) << p.what << ": " << fault;
    platform::ResetBoundsViolations();
  }
}

// The check on first arrival runs once at each lesson screen a run reaches, and
// what it finds is reported with the seed and the last actions.
TEST_F(MonkeySelfTest, ChecksEachLessonScreenOnFirstArrival) {
  RunRecord record;
  std::vector<LessonScreen> arrivals;
  const auto count = [&](const LessonScreen& screen) {
    arrivals.push_back(screen);
    return std::string();
  };
  ASSERT_EQ(Run(4, 600, {.record = &record, .onFirstArrival = count}), "");
  EXPECT_EQ(std::set<LessonScreen>(arrivals.begin(), arrivals.end()), record.Screens());
  EXPECT_EQ(arrivals.size(), record.Screens().size());
  EXPECT_GT(arrivals.size(), 10u);

  const LessonScreen door = {"Pick a Door", 4};
  const auto doorOutcome = [&](const LessonScreen& screen) {
    return screen == door ? std::string("planted at the outcome of a door game") : "";
  };
  const std::string fault = Run(4, 600, {.onFirstArrival = doorOutcome});
  EXPECT_NE(fault.find("seed 4, action "), std::string::npos) << fault;
  EXPECT_NE(fault.find("planted at the outcome of a door game\nthe last actions"),
            std::string::npos)
      << fault;
}

TEST_F(MonkeySelfTest, ASeedReplaysTheSameRun) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  ASSERT_EQ(Run(5, 400, {.trace = &first}), "");
  ASSERT_EQ(Run(5, 400, {.trace = &second}), "");
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], second[i]) << "action " << i + 1;
}

}  // namespace
}  // namespace quillomat::testing
