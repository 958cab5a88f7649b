// Paint time of the ESP Test screens.
#include "bench_support.h"
#include "shell/main_window.h"
#include "state/state.h"

namespace quillomat {
namespace {

// A new test and `guesses` alternating guesses, heads first.
void Guess(Integer guesses) {
  ChooseItem("InferenceESPTest");
  for (Integer k = 1; k <= guesses; ++k)
    MainWindow().ColorButton((k - 1) % 2).Press();
}

// A second test's results page: all three law-of-averages remarks and the
// record's section, scrolled to its end.
void ShowResults() {
  Guess(20);
  Guess(20);
  MainWindow().PlayButton().Press();
  MainWindow().ResultsScrollBar().SetValue(MainWindow().ResultsScrollBar().Maximum());
}

const AddBenchScreens kScreens{
    {"esp_test_first_guess", [] { Guess(0); }},
    {"esp_test_second_block", [] { Guess(15); }},
    {"esp_test_table_done", [] { Guess(20); }},
    {"esp_test_results", ShowResults},
};

}  // namespace
}  // namespace quillomat
