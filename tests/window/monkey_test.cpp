// Long runs of random user actions on the real window, checked after every
// action. As lessons register their menu handlers and routes, the monkey
// reaches them through the menus and plays them too.
#include <deque>
#include <sstream>

#include "platform/controls.h"
#include "platform/system.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "support/program_fixture.h"
#include "window/monkey.h"
#include "window/screen_routes.h"
#include "window/window_state.h"

namespace quillomat::testing {
namespace {

constexpr int kActionsPerSeed = 10000;
// Paints run at every action (the window is flushed); Qt's own events, every few.
constexpr int kActionsBetweenQtEvents = 25;

class MonkeyTest : public ProgramTest, public ::testing::WithParamInterface<std::uint64_t> {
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

  // Runs `actions` random actions from a fresh start. Stops at the first fault
  // and returns it with the actions that led there; "" when none occurred.
  // `trace`, when given, receives what each action did and left.
  // `plant`, when given, runs after the start (a test's stand-in lesson).
  std::string Run(std::uint64_t seed, int actions, std::vector<std::string>* trace = nullptr,
                  const std::function<void()>& plant = {}) {
    clock_.SetTicks(1000);
    Start(seed);
    if (plant) plant();
    Monkey monkey(seed, clock_);
    std::deque<std::string> recent;
    for (int i = 1; i <= actions; ++i) {
      recent.push_back(monkey.Act());
      if (recent.size() > 25) recent.pop_front();
      Window().Flush();
      if (i % kActionsBetweenQtEvents == 0) ProcessEvents();
      if (trace != nullptr) {
        std::ostringstream state;
        state << recent.back() << " -> " << CaptureWindowState();
        trace->push_back(state.str());
      }
      const std::string fault = ProgramFault();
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
};

TEST_P(MonkeyTest, RandomUseLeavesTheProgramSound) {
  const std::string fault = Run(GetParam(), kActionsPerSeed);
  EXPECT_EQ(fault, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                           return "Seed" + std::to_string(info.param);
                         });

// Tests of the monkey itself: it finds faults, and a seed replays exactly.
class MonkeySelfTest : public MonkeyTest {};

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
    const std::string fault = Run(5, kActionsPerSeed, nullptr, p.plant);
    EXPECT_NE(fault.find(p.reported), std::string::npos) << p.what << ": " << fault;
    platform::ResetBoundsViolations();
  }
}

TEST_F(MonkeySelfTest, ASeedReplaysTheSameRun) {
  std::vector<std::string> first;
  std::vector<std::string> second;
  ASSERT_EQ(Run(11, 1500, &first), "");
  ASSERT_EQ(Run(11, 1500, &second), "");
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_EQ(first[i], second[i]) << "action " << i + 1;
}

}  // namespace
}  // namespace quillomat::testing
