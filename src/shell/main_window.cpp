/*
 * Holds the single lesson window, built lazily. MainWindow creates it on first call, and the
 * constructor creates every control hidden at a fixed place. The indexed accessors return members
 * of the control arrays; an out-of-range index is reported and replaced by 0. DestroyMainWindow
 * frees the window, and a later MainWindow call builds a new one.
 */
#include "shell/main_window.h"

#include <memory>

#include "platform/fonts.h"

namespace quillomat {

namespace {

std::unique_ptr<LessonWindow>& WindowSlot() {
  static std::unique_ptr<LessonWindow> window;
  return window;
}

template <typename T>
void Place(T& control, Integer left, Integer top, Integer width, Integer height) {
  control.SetLeft(left);
  control.SetTop(top);
  control.SetWidth(width);
  control.SetHeight(height);
  // Every control starts hidden; screens show the ones they need, as SetUpScrollBar does with the
  // scroll bar.
  control.SetVisible(false);
}

// An index outside the array's members is counted like an array index outside
// its bounds, and gives the first member.
template <typename T, std::size_t N>
T& Member(const std::array<T*, N>& members, Integer index) {
  const Integer last = static_cast<Integer>(N) - 1;
  // For example, index 5 on the five colour buttons is reported and gives button 0, "Yellow".
  if (index < 0 || index > last) {
    platform::NoteBoundsViolation(index, last);
    index = 0;
  }
  return *members[static_cast<std::size_t>(index)];
}

}  // namespace

LessonWindow::LessonWindow() : platform::Window(kWindowWidth, kWindowHeight, kWindowBackground) {
  CreateControls();
  Layout();
}

void LessonWindow::CreateControls() {
  // Creation order sets layering and keyboard-focus order.
  for (Integer i = 0; i <= 2; ++i) {
    groupBox1_[i] = &AddGroupBox();
    Place(*groupBox1_[i], 424, 58 + 42 * i, 195, 34);
  }

  splashTimer_ = &AddTimer();
  splashTimer_->SetPeriod(2);
  splashTimer_->SetMode(0);
  splashTimer_->SetAction([this] { splashTimer_Action(); });

  playButton_ = &AddPushButton();
  Place(*playButton_, 570, 276, 60, 20);
  playButton_->SetCaption("Play");
  playButton_->SetAction([this] { PlayButton_Action(); });
  // Play is the default button, so Return activates it.
  SetDefaultButton(playButton_);

  histogramButton_ = &AddPushButton();
  Place(*histogramButton_, 470, 276, 80, 20);
  histogramButton_->SetCaption("Histogram");
  histogramButton_->SetAction([this] { HistogramButton_Action(); });

  resultsScrollBar_ = &AddScrollBar();
  // The bar is 16 wide at x 624, and its 260-pixel height matches the report's lower rule.
  Place(*resultsScrollBar_, 624, 0, 16, 260);
  resultsScrollBar_->SetMinimum(1);
  // This 1..12 range is only the starting range; showResults sets the maximum from the line count.
  resultsScrollBar_->SetMaximum(12);
  resultsScrollBar_->SetValue(1);
  resultsScrollBar_->SetLineStep(1);
  resultsScrollBar_->SetPageStep(1);
  resultsScrollBar_->SetAction([this] { ResultsScrollBar_ValueChanged(); });

  static const char* const kColorCaptions[] = {"Yellow", "Green", "Blue", "Red", "Black"};
  for (Integer i = 0; i <= 4; ++i) {
    colorButton_[i] = &AddPushButton();
    Place(*colorButton_[i], 65 + 80 * i, 276, 60, 20);
    colorButton_[i]->SetCaption(kColorCaptions[i]);
    // i is captured by value, so each button passes its own index.
    colorButton_[i]->SetAction([this, i] { ColorButton_Action(i); });
  }

  addBox_ = &AddTextField();
  Place(*addBox_, 3, 270, 28, 13);
  addBox_->SetLimit(2);
  addBox_->SetTextFont("Geneva", 12);

  static const Integer kChoiceLeft[] = {425, 485, 555, 425, 485, 555, 425, 530};
  static const Integer kChoiceTop[] = {66, 66, 66, 108, 108, 108, 150, 150};
  for (Integer i = 0; i <= 7; ++i) {
    choiceButton_[i] = &AddRadioButton();
    Place(*choiceButton_[i], kChoiceLeft[i], kChoiceTop[i], 15, 15);
    choiceButton_[i]->SetValue(false);
    choiceButton_[i]->SetTextFont("Geneva", 12);
    // Only the seventh choice button, index 6, gets a caption, "=".
    if (i == 6) choiceButton_[i]->SetCaption("=");
    choiceButton_[i]->SetAction([this, i] { ChoiceButton_Action(i); });
  }

  std::vector<platform::RadioButton*> radios(choiceButton_.begin(), choiceButton_.end());
  std::vector<platform::GroupBox*> frames(groupBox1_.begin(), groupBox1_.end());
  SetRadioGrouping(radios, frames);
}

void LessonWindow::Layout() {
  SetTitle("Quillomat");
}

platform::GroupBox& LessonWindow::GroupBox1(Integer index) {
  return Member(groupBox1_, index);
}

platform::PushButton& LessonWindow::ColorButton(Integer index) {
  return Member(colorButton_, index);
}

platform::RadioButton& LessonWindow::ChoiceButton(Integer index) {
  return Member(choiceButton_, index);
}

LessonWindow& MainWindow() {
  auto& window = WindowSlot();
  // The first call creates the window; later calls return the same one.
  if (!window) window = std::make_unique<LessonWindow>();
  return *window;
}

bool MainWindowExists() {
  // Unlike MainWindow, this check never creates the window.
  return WindowSlot() != nullptr;
}

void DestroyMainWindow() {
  WindowSlot().reset();
}

}  // namespace quillomat
