#include "platform/window.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "platform/menu.h"
#include "platform/qt_graphics.h"

namespace platform {

namespace {

QRect ToQRect(Integer left, Integer top, Integer width, Integer height) {
  auto clip = [](Integer v) { return static_cast<int>(std::clamp<Integer>(v, -100000, 100000)); };
  return QRect(clip(left), clip(top), std::max(0, clip(width)), std::max(0, clip(height)));
}

bool IsModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
         key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
         key == Qt::Key_NumLock || key == Qt::Key_Super_L || key == Qt::Key_Super_R;
}

// A small drawing pin, its point at the bottom left.
QCursor PinCursor() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(Qt::black, 1.5));
  p.drawLine(QPointF(1, 15), QPointF(7, 9));
  p.setBrush(QColor(237, 23, 31));
  p.drawEllipse(QRectF(6, 1, 9, 9));
  p.end();
  return QCursor(pixmap, 1, 15);
}

}  // namespace

// The content area: keeps the back buffer and turns Qt's events into the window's.
class Window::Impl : public QWidget {
 public:
  Impl(Window* owner, int width, int height, Color background)
      : owner_(owner),
        background_(background.r, background.g, background.b),
        dpr_(std::max(1.0, qApp->devicePixelRatio())),
        buffer_(qRound(width * dpr_), qRound(height * dpr_), QImage::Format_RGB32),
        surface_(&buffer_, [this](const QRect& r) { ShowSoon(r); }) {
    frame_ = new QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    frame_->setAttribute(Qt::WA_DeleteOnClose, false);
    setParent(frame_);
    setFixedSize(width, height);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // A click on the painted screen leaves the keyboard focus where it was
    // (in the number field, say); keys no control takes reach the frame.
    setFocusPolicy(Qt::NoFocus);
    frame_->setCentralWidget(this);
    frame_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    buffer_.setDevicePixelRatio(dpr_);
    buffer_.fill(background_);
    qApp->installEventFilter(this);
  }

  ~Impl() override { qApp->removeEventFilter(this); }

  void Request(const QRect& rect) {
    dirty_ += rect.intersected(this->rect());
    update(rect);
  }

  // Paints every pending request into the back buffer.
  void RenderPending() {
    if (dirty_.isEmpty()) return;
    const QRegion region = dirty_;
    dirty_ = QRegion();
    shown_ += region;
    QPainter painter(&buffer_);
    painter.setClipRegion(region);
    painter.fillRect(this->rect(), background_);
    QtGraphics g(&painter);
    owner_->Event_Paint(g);
  }

  // Draws what is pending and shows it now.
  void Flush() {
    RenderPending();
    if (shown_.isEmpty()) return;
    const QRegion region = shown_;
    shown_ = QRegion();
    if (isVisible()) repaint(region);
  }

  void ShowSoon(const QRect& rect) {
    shown_ += rect;
    update(rect);
  }

  QMainWindow* frame_;
  Graphics& Surface() { return surface_; }
  QPoint ContentOffset();

 protected:
  void paintEvent(QPaintEvent* event) override {
    RenderPending();
    QPainter painter(this);
    for (const QRect& r : event->region()) {
      const QRectF source(r.x() * dpr_, r.y() * dpr_, r.width() * dpr_, r.height() * dpr_);
      painter.drawImage(QRectF(r), buffer_, source);
    }
    shown_ -= event->region();
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = event->position().toPoint();
    owner_->Event_MouseDown(p.x(), p.y());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != frame_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Quit)) {
      QApplication::quit();
      return true;
    }
    // The menu bar's own keyboard navigation (after Alt) keeps its keys.
    if (qobject_cast<QMenuBar*>(widget) != nullptr) return false;
    if (IsModifierKey(key->key())) return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      // Return is taken at once, also from the number field: key-down, then the
      // default button (which acts only while shown).
      owner_->Event_KeyDown(key->text().toStdString());
      if (owner_->defaultButton_ != nullptr) owner_->defaultButton_->Press();
      return true;
    }
    // Qt hands a key that a control leaves alone on to each enclosing widget;
    // the window's key-down runs once, when the key reaches the window itself.
    if (widget == frame_) owner_->Event_KeyDown(key->text().toStdString());
    return false;
  }

 private:
  Window* owner_;
  QColor background_;
  qreal dpr_;
  QImage buffer_;
  QRegion dirty_;
  QRegion shown_;
  QtGraphics surface_;
};

Window::Window(Integer width, Integer height, Color background)
    : impl_(std::make_unique<Impl>(this, static_cast<int>(width), static_cast<int>(height),
                                   background)) {}

Window::~Window() {
  controls_.clear();
  timers_.clear();
  QMainWindow* frame = impl_->frame_;
  impl_.release();  // owned by the frame, which deletes it
  delete frame;
}

Integer Window::Width() const {
  return impl_->width();
}
Integer Window::Height() const {
  return impl_->height();
}

String Window::Title() const {
  return impl_->frame_->windowTitle().toStdString();
}
void Window::SetTitle(const String& title) {
  impl_->frame_->setWindowTitle(QString::fromStdString(title));
}

// The frame holds the menu bar above the content, so the content's place on the
// screen is the frame's place plus the content's offset inside it.
QPoint Window::Impl::ContentOffset() {
  frame_->layout()->activate();
  return mapTo(frame_, QPoint(0, 0));
}

Integer Window::Left() const {
  return impl_->frame_->geometry().x() + impl_->ContentOffset().x();
}
void Window::SetLeft(Integer x) {
  QRect g = impl_->frame_->geometry();
  g.moveLeft(static_cast<int>(x) - impl_->ContentOffset().x());
  impl_->frame_->setGeometry(g);
}
Integer Window::Top() const {
  return impl_->frame_->geometry().y() + impl_->ContentOffset().y();
}
void Window::SetTop(Integer y) {
  QRect g = impl_->frame_->geometry();
  g.moveTop(static_cast<int>(y) - impl_->ContentOffset().y());
  impl_->frame_->setGeometry(g);
}

namespace {
Cursor gApplicationCursor = Cursor::Arrow;
}  // namespace

void SetApplicationCursor(Cursor cursor) {
  gApplicationCursor = cursor;
  const QCursor shape = cursor == Cursor::Pin ? PinCursor() : QCursor(Qt::ArrowCursor);
  for (QWidget* widget : QApplication::topLevelWidgets())
    widget->setCursor(shape);
}

Cursor ApplicationCursor() {
  return gApplicationCursor;
}

void Window::SetMouseCursor(Cursor cursor) {
  cursor_ = cursor;
  if (cursor == Cursor::Pin)
    impl_->setCursor(PinCursor());
  else
    impl_->setCursor(Qt::ArrowCursor);
}

void Window::Refresh() {
  RefreshRect(0, 0, Width(), Height());
}

void Window::RefreshRect(Integer left, Integer top, Integer width, Integer height) {
  // Only the recent requests are kept: enough for tests, bounded for long runs.
  if (repaintRequests_.size() >= 4096)
    repaintRequests_.erase(repaintRequests_.begin(), repaintRequests_.begin() + 2048);
  repaintRequests_.push_back(Rect{left, top, width, height});
  impl_->Request(ToQRect(left, top, width, height));
}

void Window::Flush() {
  impl_->Flush();
}

Graphics& Window::Surface() {
  return impl_->Surface();
}

PushButton& Window::AddPushButton() {
  auto button = std::make_unique<PushButton>(impl_.get());
  PushButton& ref = *button;
  controls_.push_back(std::move(button));
  return ref;
}

RadioButton& Window::AddRadioButton() {
  auto button = std::make_unique<RadioButton>(impl_.get());
  RadioButton& ref = *button;
  ref.SetChooseHook([this, &ref] { ChooseRadio(&ref); });
  controls_.push_back(std::move(button));
  return ref;
}

ScrollBar& Window::AddScrollBar() {
  auto bar = std::make_unique<ScrollBar>(impl_.get());
  ScrollBar& ref = *bar;
  controls_.push_back(std::move(bar));
  return ref;
}

TextField& Window::AddTextField() {
  auto field = std::make_unique<TextField>(impl_.get());
  TextField& ref = *field;
  controls_.push_back(std::move(field));
  return ref;
}

GroupBox& Window::AddGroupBox() {
  auto box = std::make_unique<GroupBox>(impl_.get());
  GroupBox& ref = *box;
  controls_.push_back(std::move(box));
  return ref;
}

Timer& Window::AddTimer() {
  timers_.push_back(std::make_unique<Timer>());
  return *timers_.back();
}

void Window::SetDefaultButton(PushButton* button) {
  defaultButton_ = button;
}

void Window::SetRadioGrouping(std::vector<RadioButton*> radios, std::vector<GroupBox*> frames) {
  radios_ = std::move(radios);
  frames_ = std::move(frames);
}

void Window::ChooseRadio(RadioButton* chosen) {
  // The question of a button: the first shown frame that encloses it, or none.
  auto questionOf = [this](RadioButton* radio) -> GroupBox* {
    const QRect r = radio->Widget()->geometry();
    for (GroupBox* frame : frames_)
      if (frame->Visible() && frame->Widget()->geometry().contains(r)) return frame;
    return nullptr;
  };
  GroupBox* question = questionOf(chosen);
  for (RadioButton* radio : radios_)
    if (radio != chosen && questionOf(radio) == question) radio->SetValue(false);
}

void Window::SetMenuBar(MenuBar& menuBar) {
  impl_->frame_->setMenuBar(menuBar.TakeQMenuBar());
}

void Window::Show() {
  impl_->frame_->show();
  impl_->frame_->adjustSize();
}

QWidget* Window::ContentWidget() const {
  return impl_.get();
}
QWidget* Window::TopLevelWidget() const {
  return impl_->frame_;
}

}  // namespace platform
