#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace platform {

namespace {

// What Qt says while the application object connects to the window system. The
// messages are held back until the outcome is known: when no display can be
// reached, the program says so in its own words instead.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};

struct ConnectingToDisplay {
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> held;
  std::string program;
};

ConnectingToDisplay* gConnecting = nullptr;

// What is missing and how to give it, for the program started as `program`
// with DISPLAY set to `display`.
std::string NoDisplayMessage(const std::string& program, const std::string& display) {
  const std::string reason =
      display.empty() ? "DISPLAY is not set" : "no X server answers at DISPLAY=" + display;
  return "Quillomat needs a graphical display and could not reach one: " + reason +
         ".\nStart it from a desktop session, or set DISPLAY to a running X server, "
         "for example:\n  DISPLAY=:0 " +
         program + "\n";
}

void Pass(QtMsgType type, const char* category, const QString& text) {
  const QMessageLogContext context(nullptr, 0, nullptr, category);
  if (gConnecting->previous != nullptr) {
    gConnecting->previous(type, context, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
}

void ReleaseHeldMessages() {
  for (const HeldMessage& message : gConnecting->held)
    Pass(message.type, message.category.c_str(), message.text);
  gConnecting->held.clear();
}

bool DisplayUnreachable() {
  for (const HeldMessage& message : gConnecting->held)
    if (message.text.contains("could not connect to display")) return true;
  return false;
}

void WhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    gConnecting->held.push_back({type, context.category ? context.category : "", text});
    return;
  }
  if (DisplayUnreachable()) {
    const char* display = std::getenv("DISPLAY");
    std::fputs(NoDisplayMessage(gConnecting->program, display ? display : "").c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
  }
  // Any other failure: Qt's own words, and Qt's own ending.
  ReleaseHeldMessages();
  Pass(type, context.category, text);
}

}  // namespace

void ApplicationDeleter::operator()(QApplication* application) const {
  delete application;
}

ApplicationHandle CreateApplication(int& argc, char** argv, bool pinScale) {
  if (pinScale) {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_SCALE_FACTOR", "1");
    qputenv("QT_FONT_DPI", "96");
  }
  QApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

  ConnectingToDisplay connecting;
  connecting.program = argc > 0 && argv[0] != nullptr ? argv[0] : "quillomat";
  gConnecting = &connecting;
  connecting.previous = qInstallMessageHandler(WhileConnecting);
  ApplicationHandle app(new QApplication(argc, argv));
  qInstallMessageHandler(connecting.previous);
  ReleaseHeldMessages();
  gConnecting = nullptr;

  QApplication::setApplicationName("Quillomat");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font(QString::fromStdString(ResolveFontFamily("arial")));
  font.setPixelSize(12);
  font.setHintingPreference(QFont::PreferNoHinting);
  QApplication::setFont(font);
  return app;
}

int RunEventLoop() {
  return QApplication::exec();
}

}  // namespace platform
