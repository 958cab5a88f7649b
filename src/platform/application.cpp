#include "platform/application.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <cstdlib>

#include "platform/fonts.h"

namespace platform {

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
  ApplicationHandle app(new QApplication(argc, argv));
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
