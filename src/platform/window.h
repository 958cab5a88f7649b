// The program's one top-level window: a fixed-size content area that the
// program paints itself, the controls on it, the menu bar above it, and the
// window's events.
//
// Repaint requests are collected and drawn into a back buffer by the paint event;
// drawing through Surface() goes into the same buffer and is shown at once.
#pragma once

#include <memory>
#include <vector>

#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/types.h"

class QWidget;

namespace platform {

class MenuBar;

struct Rect {
  Integer left = 0;
  Integer top = 0;
  Integer width = 0;
  Integer height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

enum class Cursor { Arrow, Pin };

// The application's mouse cursor: the cursor of every top-level window of the
// program (the window frame and its menu bar). A window's own cursor, set with
// Window::SetMouseCursor, still applies over its content.
void SetApplicationCursor(Cursor cursor);
Cursor ApplicationCursor();

class Window {
 public:
  Window(Integer width, Integer height, Color background);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Events, raised by the platform.
  virtual void Event_Open() {}
  virtual void Event_Paint(Graphics&) {}
  virtual bool Event_MouseDown(Integer, Integer) { return false; }
  virtual bool Event_KeyDown(const String&) { return false; }

  Integer Width() const;
  Integer Height() const;
  String Title() const;
  void SetTitle(const String& title);
  // Position of the window's content on the screen.
  Integer Left() const;
  void SetLeft(Integer x);
  Integer Top() const;
  void SetTop(Integer y);
  void SetMouseCursor(Cursor cursor);
  Cursor MouseCursor() const { return cursor_; }

  // Repaint requests: the area is erased to the background, then Event_Paint
  // draws the screen; only the requested area changes on screen.
  void Refresh();
  void RefreshRect(Integer left, Integer top, Integer width, Integer height);
  // Draws what is pending and puts it on screen now, inside the current event.
  void Flush();
  // A surface that draws straight into the window, outside the paint event.
  // Its settings stay until changed.
  Graphics& Surface();

  // Controls, created hidden, in creation order (later ones lie above).
  PushButton& AddPushButton();
  RadioButton& AddRadioButton();
  ScrollBar& AddScrollBar();
  TextField& AddTextField();
  GroupBox& AddGroupBox();
  Timer& AddTimer();
  // Return presses this button while it is shown and enabled.
  void SetDefaultButton(PushButton* button);
  // Radio buttons are grouped into questions: those inside one shown group box,
  // and all others together. Choosing one clears the others of its question.
  void SetRadioGrouping(std::vector<RadioButton*> radios, std::vector<GroupBox*> frames);

  void SetMenuBar(MenuBar& menuBar);
  void Show();

  // The whole screen as the paint event draws it now, without controls.
  Rect ContentRect() const { return Rect{0, 0, Width(), Height()}; }

  // What has been asked for since the last ClearRepaintRequests (tests read it).
  const std::vector<Rect>& RepaintRequests() const { return repaintRequests_; }
  void ClearRepaintRequests() { repaintRequests_.clear(); }

  // The Qt widget that holds the content area (tests and the gallery use it).
  QWidget* ContentWidget() const;
  QWidget* TopLevelWidget() const;

 private:
  class Impl;
  friend class Impl;
  void ChooseRadio(RadioButton* chosen);

  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Rect> repaintRequests_;
  std::vector<RadioButton*> radios_;
  std::vector<GroupBox*> frames_;
  PushButton* defaultButton_ = nullptr;
  Cursor cursor_ = Cursor::Arrow;
};

}  // namespace platform
