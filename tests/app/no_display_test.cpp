// Started where no display can be reached, the program says so in plain words
// and exits with status 1. These tests run the built program as a user would.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <optional>

namespace quillomat {
namespace {

struct Launch {
  bool finished = false;
  QProcess::ExitStatus status = QProcess::CrashExit;
  int exitCode = -1;
  QString errors;
};

// Runs the program with no platform chosen, so that Qt picks the X server as it
// does on a desktop, and DISPLAY unset or set to `display`.
Launch LaunchProgram(const std::optional<QString>& display) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
    environment.remove(name);
  if (display) environment.insert("DISPLAY", *display);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUILLOMAT_PROGRAM), {});
  Launch launch;
  launch.finished = process.waitForFinished(30000);
  if (!launch.finished) {
    process.kill();
    process.waitForFinished();
  }
  launch.status = process.exitStatus();
  launch.exitCode = process.exitCode();
  launch.errors = QString::fromUtf8(process.readAllStandardError());
  return launch;
}

// A display number that no X server holds: neither its lock file nor its socket exists.
QString UnusedDisplay() {
  for (int n = 99; n < 1000; ++n) {
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) &&
        !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
      return QStringLiteral(":%1").arg(n);
  }
  return QStringLiteral(":999");
}

void ExpectPlainWordsAndStatusOne(const Launch& launch, const QString& reason) {
  ASSERT_TRUE(launch.finished) << "the program kept running";
  EXPECT_EQ(launch.status, QProcess::NormalExit) << launch.errors.toStdString();
  EXPECT_EQ(launch.exitCode, 1);
  EXPECT_TRUE(launch.errors.startsWith("Quillomat needs a graphical display"))
      << launch.errors.toStdString();
  EXPECT_TRUE(launch.errors.contains(reason)) << launch.errors.toStdString();
  EXPECT_TRUE(launch.errors.contains("set DISPLAY to a running X server"));
  EXPECT_FALSE(launch.errors.contains("Reinstalling")) << "Qt's advice is not shown";
  EXPECT_FALSE(launch.errors.contains("qt.qpa")) << "nor its log lines";
}

TEST(NoDisplayTest, WithoutDisplaySetTheProgramSaysSoAndExitsWithOne) {
  ExpectPlainWordsAndStatusOne(LaunchProgram(std::nullopt), "DISPLAY is not set");
}

TEST(NoDisplayTest, WithNoServerBehindDisplayTheProgramSaysSoAndExitsWithOne) {
  const QString display = UnusedDisplay();
  ExpectPlainWordsAndStatusOne(LaunchProgram(display), "no X server answers at DISPLAY=" + display);
}

}  // namespace
}  // namespace quillomat
