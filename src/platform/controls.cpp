#include "platform/controls.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "platform/clock.h"
#include "platform/qt_graphics.h"

namespace platform {

namespace {

bool gManualTimers = false;

int ToInt(Integer v) {
  return static_cast<int>(std::clamp<Integer>(v, -100000, 100000));
}

QString ToQString(const String& text) {
  return QString::fromUtf8(text.data(), text.size());
}

// A radio button that a click can only choose: unchoosing is left to the
// window's grouping of the buttons into questions. Hidden, it cannot be chosen
// (the keyboard focus may stay on a button that its own action hid).
class ChooseOnlyRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {
    if (!isHidden()) setChecked(true);
  }
};

// A push button that a held key presses once, whatever its repeats look like.
// Qt passes over the repeats it marks as such; X can also deliver them unmarked,
// as a release and a press with one timestamp, and a system may send presses
// with no release between. Those are passed over here.
class HeldKeyPushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (PressesButton(event) && !event->isAutoRepeat()) {
      const bool repeat =
          event->key() == heldKey_ || (event->key() == releasedKey_ && event->timestamp() != 0 &&
                                       event->timestamp() == releasedAt_);
      heldKey_ = event->key();
      if (repeat) {
        event->accept();
        return;
      }
    }
    QPushButton::keyPressEvent(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    if (PressesButton(event) && !event->isAutoRepeat()) {
      heldKey_ = 0;
      releasedKey_ = event->key();
      releasedAt_ = event->timestamp();
    }
    QPushButton::keyReleaseEvent(event);
  }
  // The key's release goes elsewhere now.
  void focusOutEvent(QFocusEvent* event) override {
    heldKey_ = 0;
    releasedKey_ = 0;
    QPushButton::focusOutEvent(event);
  }

 private:
  static bool PressesButton(const QKeyEvent* event) {
    return event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
  }
  int heldKey_ = 0;      // down since a press that went through
  int releasedKey_ = 0;  // the last release, and its timestamp
  quint64 releasedAt_ = 0;
};

// The number of the latest press of any push button.
Integer gPressesSoFar = 0;

}  // namespace

Integer Control::Left() const {
  return widget_->x();
}
void Control::SetLeft(Integer x) {
  widget_->move(ToInt(x), widget_->y());
}
Integer Control::Top() const {
  return widget_->y();
}
void Control::SetTop(Integer y) {
  widget_->move(widget_->x(), ToInt(y));
}
Integer Control::Width() const {
  return widget_->width();
}
void Control::SetWidth(Integer w) {
  widget_->resize(std::max(0, ToInt(w)), widget_->height());
}
Integer Control::Height() const {
  return widget_->height();
}
void Control::SetHeight(Integer h) {
  widget_->resize(widget_->width(), std::max(0, ToInt(h)));
}
bool Control::Visible() const {
  return !widget_->isHidden();
}
void Control::SetVisible(bool visible) {
  const bool hidden = widget_->isHidden();
  if (!visible && !hidden) {
    // Qt would pass the focus of a hidden control on as if Tab had been pressed,
    // and the next button would show a focus frame and take Space; a hidden
    // number field left with it would blink its cursor unseen, waking the
    // program twice a second. The focus goes back to the window instead, and
    // the control takes it again when it is shown (after Help, say).
    QWidget* focus = widget_->window()->focusWidget();
    regainFocus_ = focus != nullptr && (focus == widget_ || widget_->isAncestorOf(focus));
    if (regainFocus_) focus->clearFocus();
  }
  widget_->setVisible(visible);
  if (visible && hidden && regainFocus_) {
    regainFocus_ = false;
    // Unless another control has taken the focus meanwhile.
    if (widget_->window()->focusWidget() == nullptr) widget_->setFocus(Qt::OtherFocusReason);
  }
}
bool Control::Enabled() const {
  return widget_->isEnabled();
}
void Control::SetTextFont(const String& name, Integer pixels) {
  widget_->setFont(FontFor(name, pixels, false));
}

PushButton::PushButton(QWidget* parent) : Control(new HeldKeyPushButton(parent)) {
  auto* button = static_cast<QPushButton*>(widget_);
  button->setAutoDefault(false);
  // A click leaves the keyboard focus where it was (the number field keeps it);
  // Tab still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  button->hide();
  // A hidden button takes no press, not even a Space key that reaches it
  // because it kept the keyboard focus when its own action hid it.
  QObject::connect(button, &QPushButton::clicked, button, [this] {
    if (action_ && Visible()) action_();
  });
  QObject::connect(button, &QPushButton::pressed, button, [this] {
    pressTicks_ = Ticks();
    pressNumber_ = ++gPressesSoFar;
  });
}

Integer PushButton::PressesSoFar() {
  return gPressesSoFar;
}

String PushButton::Caption() const {
  return static_cast<QPushButton*>(widget_)->text().toStdString();
}

void PushButton::SetCaption(const String& caption) {
  static_cast<QPushButton*>(widget_)->setText(ToQString(caption));
}

void PushButton::SetAction(std::function<void()> action) {
  action_ = std::move(action);
}

void PushButton::Press() {
  if (Visible() && Enabled()) static_cast<QPushButton*>(widget_)->click();
}

RadioButton::RadioButton(QWidget* parent) : Control(new ChooseOnlyRadioButton(parent)) {
  auto* button = static_cast<QRadioButton*>(widget_);
  button->setAutoExclusive(false);
  button->setFocusPolicy(Qt::TabFocus);
  button->hide();
  QObject::connect(button, &QRadioButton::clicked, button, [this] {
    if (!Visible()) return;
    if (chooseHook_) chooseHook_();
    if (action_) action_();
  });
}

String RadioButton::Caption() const {
  return static_cast<QRadioButton*>(widget_)->text().toStdString();
}

void RadioButton::SetCaption(const String& caption) {
  static_cast<QRadioButton*>(widget_)->setText(ToQString(caption));
}

bool RadioButton::Value() const {
  return static_cast<QRadioButton*>(widget_)->isChecked();
}

void RadioButton::SetValue(bool chosen) {
  static_cast<QRadioButton*>(widget_)->setChecked(chosen);
}

void RadioButton::SetAction(std::function<void()> action) {
  action_ = std::move(action);
}

void RadioButton::SetChooseHook(std::function<void()> hook) {
  chooseHook_ = std::move(hook);
}

void RadioButton::Click() {
  if (Visible() && Enabled()) static_cast<QRadioButton*>(widget_)->click();
}

ScrollBar::ScrollBar(QWidget* parent) : Control(new QScrollBar(Qt::Vertical, parent)) {
  auto* bar = static_cast<QScrollBar*>(widget_);
  bar->setTracking(false);
  bar->setFocusPolicy(Qt::StrongFocus);
  bar->hide();
  QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int) {
    if (action_) action_();
  });
}

Integer ScrollBar::Minimum() const {
  return static_cast<QScrollBar*>(widget_)->minimum();
}
void ScrollBar::SetMinimum(Integer v) {
  static_cast<QScrollBar*>(widget_)->setMinimum(ToInt(v));
}
Integer ScrollBar::Maximum() const {
  return static_cast<QScrollBar*>(widget_)->maximum();
}
void ScrollBar::SetMaximum(Integer v) {
  static_cast<QScrollBar*>(widget_)->setMaximum(ToInt(v));
}
Integer ScrollBar::Value() const {
  return static_cast<QScrollBar*>(widget_)->value();
}
void ScrollBar::SetValue(Integer v) {
  static_cast<QScrollBar*>(widget_)->setValue(ToInt(v));
}
void ScrollBar::SetLineStep(Integer v) {
  static_cast<QScrollBar*>(widget_)->setSingleStep(ToInt(v));
}
void ScrollBar::SetPageStep(Integer v) {
  static_cast<QScrollBar*>(widget_)->setPageStep(ToInt(v));
}

void ScrollBar::SetAction(std::function<void()> action) {
  action_ = std::move(action);
}

TextField::TextField(QWidget* parent) : Control(new QLineEdit(parent)) {
  auto* field = static_cast<QLineEdit*>(widget_);
  field->setFrame(false);
  field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  field->setPalette(palette);
  field->hide();
}

String TextField::Text() const {
  return static_cast<QLineEdit*>(widget_)->text().toStdString();
}
void TextField::SetText(const String& text) {
  static_cast<QLineEdit*>(widget_)->setText(ToQString(text));
}
void TextField::SetLimit(Integer characters) {
  static_cast<QLineEdit*>(widget_)->setMaxLength(ToInt(characters));
}
void TextField::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}
bool TextField::HasFocus() const {
  return widget_->hasFocus();
}

GroupBox::GroupBox(QWidget* parent) : Control(new QGroupBox(parent)) {
  widget_->hide();
}

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Fire(); });
}

Timer::~Timer() = default;

void SetManualTimers(bool manual) {
  gManualTimers = manual;
}

void Timer::SetMode(Integer mode) {
  mode_ = mode;
  heldMode_ = 0;
  if (mode == 0 || gManualTimers)
    timer_->stop();
  else if (!timer_->isActive())
    timer_->start();
}

void Timer::Hold() {
  const Integer mode = mode_;
  SetMode(0);
  heldMode_ = mode;
}

void Timer::Resume() {
  if (heldMode_ != 0) SetMode(heldMode_);
}

void Timer::SetPeriod(Integer milliseconds) {
  timer_->setInterval(ToInt(milliseconds));
}

void Timer::SetAction(std::function<void()> action) {
  action_ = std::move(action);
}

void Timer::Fire() {
  if (action_) action_();
}

}  // namespace platform
