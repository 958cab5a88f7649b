/*
 * Serves desktop requests through Qt; tests may install hooks for the beep and the URL opener,
 * which are used whenever set, else Qt's own.
 */
#include "platform/system.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace platform {

namespace {
std::function<void(const String&)> gOpener;
std::function<void()> gBeeper;
}  // namespace

ScreenSize MainScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // No primary screen gives 0 by 0.
  if (screen == nullptr) return {};
  const QSize size = screen->size();
  return ScreenSize{size.width(), size.height()};
}

void Beep() {
  if (gBeeper)
    gBeeper();
  else
    QApplication::beep();
}

void OpenURL(const String& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  // Anything but a strictly parsed https address is dropped, so a hook sees only those.
  if (!address.isValid() || address.scheme() != "https") return;
  if (gOpener)
    gOpener(address.toString().toStdString());
  else
    QDesktopServices::openUrl(address);
}

void SetURLOpener(std::function<void(const String&)> opener) {
  gOpener = std::move(opener);
}

void SetBeeper(std::function<void()> beeper) {
  gBeeper = std::move(beeper);
}

}  // namespace platform
