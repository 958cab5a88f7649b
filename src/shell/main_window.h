// The main window: every screen is painted into it, and all input arrives
// through its events and its twenty-one controls.
#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/window.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kWindowWidth = 640;
inline constexpr Integer kWindowHeight = 306;
inline constexpr platform::Color kWindowBackground{254, 254, 255};

class LessonWindow : public platform::Window {
 public:
  LessonWindow();

  // Control accessors; the array accessors take 0..2, 0..4 and 0..7. An index
  // outside that range is counted as a bounds violation and gives member 0.
  platform::GroupBox& GroupBox1(Integer index);
  platform::Timer& splashTimer() { return *splashTimer_; }
  platform::PushButton& PlayButton() { return *playButton_; }
  platform::PushButton& HistogramButton() { return *histogramButton_; }
  platform::ScrollBar& ResultsScrollBar() { return *resultsScrollBar_; }
  platform::PushButton& ColorButton(Integer index);
  platform::TextField& addBox() { return *addBox_; }
  platform::RadioButton& ChoiceButton(Integer index);

  // The About screen's link box, written by its paint routine.
  Integer gURLleft = 0;
  Integer gURLright = 0;
  Integer gURLbottom = 0;

  // Window events, routed by gResult to the screen shown.
  void Event_Open() override;
  void Event_Paint(platform::Graphics& g) override;
  bool Event_MouseDown(Integer x, Integer y) override;
  bool Event_KeyDown(const String& key) override;

  // Control events.
  void splashTimer_Action();
  void PlayButton_Action();
  void HistogramButton_Action();
  void ResultsScrollBar_ValueChanged();
  void ColorButton_Action(Integer index);
  void ChoiceButton_Action(Integer index);

  // Ends the splash and shows the home screen.
  void closeSplash();

 private:
  void CreateControls();
  void Layout();

  std::array<platform::GroupBox*, 3> groupBox1_{};
  platform::Timer* splashTimer_ = nullptr;
  // The clock tick of the timer's last routed firing.
  Integer lastTimerTick_ = -1;
  platform::PushButton* playButton_ = nullptr;
  platform::PushButton* histogramButton_ = nullptr;
  platform::ScrollBar* resultsScrollBar_ = nullptr;
  std::array<platform::PushButton*, 5> colorButton_{};
  platform::TextField* addBox_ = nullptr;
  std::array<platform::RadioButton*, 8> choiceButton_{};
};

// The one main window, built (with its controls, hidden) on the first call;
// start-up shows it once both open events have run.
LessonWindow& MainWindow();
bool MainWindowExists();
// Tears the window down so that a test can start the program afresh.
void DestroyMainWindow();

}  // namespace quillomat
