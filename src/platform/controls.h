// The controls a window carries: push buttons, radio buttons, a scroll bar, a
// one-line text field, group boxes and a timer. Each wraps one Qt object; the
// screens see only these classes.
#pragma once

#include <functional>
#include <memory>

#include "platform/types.h"

class QWidget;
class QTimer;

namespace platform {

// Position, size and visibility, in window content pixels.
class Control {
 public:
  virtual ~Control() = default;
  Integer Left() const;
  void SetLeft(Integer x);
  Integer Top() const;
  void SetTop(Integer y);
  Integer Width() const;
  void SetWidth(Integer w);
  Integer Height() const;
  void SetHeight(Integer h);
  bool Visible() const;
  // A control hidden while it holds the window's keyboard focus gives it back
  // to the window, and takes it again when it is shown, unless another control
  // has it by then: so Help and About return the focus where they found it.
  void SetVisible(bool visible);
  bool Enabled() const;
  // The font of the control's own text, by name (see ResolveFontFamily) and pixel size.
  void SetTextFont(const String& name, Integer pixels);

  QWidget* Widget() const { return widget_; }

 protected:
  explicit Control(QWidget* widget) : widget_(widget) {}
  QWidget* widget_;

 private:
  bool regainFocus_ = false;
};

class PushButton : public Control {
 public:
  explicit PushButton(QWidget* parent);
  String Caption() const;
  void SetCaption(const String& caption);
  // Runs when the user presses the button (a click, or Return for the default button).
  void SetAction(std::function<void()> action);
  // Presses the button as a user would: only when it is shown and enabled.
  void Press();
  // The clock tick at which the button last went down: a mouse press on it, the
  // key that presses it (Space, or Return for the default button), or Press().
  // Its action follows when the button comes back up. A key held down presses
  // the button once, however its repeats arrive.
  Integer PressTicks() const { return pressTicks_; }
  // Presses are numbered in the order they happen, one count for all push
  // buttons, so that two presses within one clock tick are ordered too:
  // PressNumber() is the number of this button's last press, PressesSoFar()
  // the latest number given to any.
  Integer PressNumber() const { return pressNumber_; }
  static Integer PressesSoFar();

 private:
  std::function<void()> action_;
  Integer pressTicks_ = 0;
  Integer pressNumber_ = 0;
};

class RadioButton : public Control {
 public:
  explicit RadioButton(QWidget* parent);
  String Caption() const;
  void SetCaption(const String& caption);
  bool Value() const;
  // Setting the value from the program raises no action.
  void SetValue(bool chosen);
  // Runs when the user chooses the button.
  void SetAction(std::function<void()> action);
  // Clicks the button as a user would: only when it is shown and enabled.
  void Click();
  // Runs before the action on every user choice (the window's grouping).
  void SetChooseHook(std::function<void()> hook);

 private:
  std::function<void()> action_;
  std::function<void()> chooseHook_;
};

class ScrollBar : public Control {
 public:
  explicit ScrollBar(QWidget* parent);
  Integer Minimum() const;
  void SetMinimum(Integer v);
  Integer Maximum() const;
  void SetMaximum(Integer v);
  Integer Value() const;
  // Kept within the minimum and maximum.
  void SetValue(Integer v);
  void SetLineStep(Integer v);
  void SetPageStep(Integer v);
  // Runs when the value changes: on release of the thumb, a click on an arrow or
  // in the track, or a value set by the program.
  void SetAction(std::function<void()> action);

 private:
  std::function<void()> action_;
};

class TextField : public Control {
 public:
  explicit TextField(QWidget* parent);
  String Text() const;
  void SetText(const String& text);
  void SetLimit(Integer characters);
  void SetFocus();
  bool HasFocus() const;
};

class GroupBox : public Control {
 public:
  explicit GroupBox(QWidget* parent);
};

// While manual timers are on, a timer switched on afterwards ticks only when
// Fire() is called: tests drive time themselves, the same on every run.
void SetManualTimers(bool manual);

// A repeating timer: mode 0 off, 2 repeating (1, single, is not used).
class Timer {
 public:
  Timer();
  ~Timer();
  Integer Mode() const { return mode_; }
  void SetMode(Integer mode);
  // Hold stops a running timer until Resume starts it again. Resume does
  // nothing unless Hold stopped the timer and its mode has not been set since.
  void Hold();
  void Resume();
  void SetPeriod(Integer milliseconds);
  void SetAction(std::function<void()> action);
  // Runs the action once, as a tick of the running timer would.
  void Fire();

 private:
  std::unique_ptr<QTimer> timer_;
  std::function<void()> action_;
  Integer mode_ = 0;
  // The mode that Hold stopped, 0 when nothing is held.
  Integer heldMode_ = 0;
};

}  // namespace platform
