/*
 * Implements ProgramTest. Each test runs the whole program on a fake clock, a seeded random source
 * and timers that fire only when the test fires them, and TearDown stops the program and clears
 * those sources. The helpers act through Qt's event path (key clicks, mouse clicks, menu choices)
 * and read results back as screenshots or lesson-variable snapshots. SaveToGallery combines both:
 * it stores a screenshot and, on lesson screens, checks that Help and About leave the state
 * untouched.
 */
#include "support/program_fixture.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "app/application.h"
#include "platform/controls.h"
#include "platform/qt_graphics.h"
#include "platform/types.h"
#include "shell/menu_bar.h"
#include "state/state.h"
#include "support/lesson_variables.h"

namespace quillomat::testing {

// Bounds violations are reset here and checked in TearDown, so each test counts only its own.
void ProgramTest::SetUp() {
  platform::ResetBoundsViolations();
  platform::SetClockSource(&clock_);
  // The timer ticks only when a test fires it, so every run is the same.
  platform::SetManualTimers(true);
}

void ProgramTest::TearDown() {
  StopProgram();
  platform::SetClockSource(nullptr);
  platform::SetRandomSource(nullptr);
  platform::SetManualTimers(false);
  EXPECT_EQ(platform::BoundsViolations(), 0) << "an array index left its bounds";
}

// The running program is stopped before the new random source is installed, so a second Start in
// one test begins afresh. TearDown stops the program before it unregisters random_.
void ProgramTest::Start(std::uint64_t seed) {
  StopProgram();
  random_ = std::make_unique<platform::SeededRandom>(seed);
  platform::SetRandomSource(random_.get());
  StartProgram();
}

void ProgramTest::SkipSplash() {
  QTest::keyClick(MainWindow().ContentWidget(), Qt::Key_Space);
}

bool ProgramTest::Choose(const String& itemName) {
  return MenuBar1().Choose(itemName);
}

void ProgramTest::ProcessEvents() {
  QApplication::processEvents();
}

QImage ProgramTest::Screenshot() {
  MainWindow().Flush();
  return MainWindow().ContentWidget()->grab().toImage();
}

void ProgramTest::SaveToGallery(const std::string& name) {
  Screenshot().save(QString::fromStdString(GalleryDir() + "/" + name + ".png"));
  // Only screens numbered from kDescribingScreen to kCorrelationScreen, inclusive, get the Help
  // and About check.
  if (gResult >= kDescribingScreen && gResult <= kCorrelationScreen) {
    EXPECT_EQ(HelpAndAboutChanges(), "") << "on the screen of " << name;
  }
}

// The screenshot and the snapshot are taken once, before either menu opens, and both visits are
// compared against them. A change left by Help therefore shows again under About. Each visit
// includes a click inside the opened screen, so that click must also leave no trace.
std::string ProgramTest::HelpAndAboutChanges() {
  const QImage screen = Screenshot();
  const LessonVariables before = SnapshotLessonVariables();
  // What the way back left different: the lesson variables, then the screen.
  auto changesSince = [&](const std::string& from) {
    std::string changes = DescribeChanges(before, SnapshotLessonVariables());
    if (Screenshot() != screen) changes += "the screen looks different\n";
    // The heading is added only when something changed, so an unchanged visit adds "".
    return changes.empty() ? changes : from + " changed:\n" + changes;
  };
  std::string changes;
  // Help is disabled while Galton's balls drop; About is always open to the user.
  if (Choose("HelpwithWindow")) {
    MainWindow().Flush();
    ClickAt(320, 150);
    MainWindow().PlayButton().Press();
    changes += changesSince("Help");
  }
  if (Choose("AppleAboutQuillomat")) {
    MainWindow().Flush();
    ClickAt(320, 200);
    QTest::keyClick(MainWindow().ContentWidget(), Qt::Key_Return);
    changes += changesSince("About");
  }
  return changes;
}

// Fills an image of the window's size with the background colour before painting, so areas the
// paint routine leaves alone show the background. Unlike Screenshot, it draws no controls.
QImage RenderScreen() {
  QImage image(static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight),
               QImage::Format_RGB32);
  image.fill(QColor(kWindowBackground.r, kWindowBackground.g, kWindowBackground.b));
  QPainter painter(&image);
  platform::QtGraphics g(&painter);
  MainWindow().Event_Paint(g);
  return image;
}

// mkpath also creates missing parent folders and succeeds when the folder already exists; its
// result is not checked here.
std::string GalleryDir() {
  const QString dir = QStringLiteral(QUILLOMAT_GALLERY_DIR);
  QDir().mkpath(dir);
  return dir.toStdString();
}

void ProgramTest::ClickAt(Integer x, Integer y) {
  QTest::mouseClick(Window().ContentWidget(), Qt::LeftButton, {},
                    QPoint(static_cast<int>(x), static_cast<int>(y)));
}

// The expected place is a left edge 16 pixels in from the window's width, a top at 0 and a height
// of 260.
void ProgramTest::ExpectResultsScrollBarPlacedAndHidden() {
  const platform::ScrollBar& bar = Window().ResultsScrollBar();
  EXPECT_FALSE(bar.Visible());
  EXPECT_EQ(bar.Left(), Window().Width() - 16);
  EXPECT_EQ(bar.Top(), 0);
  EXPECT_EQ(bar.Height(), 260);
}

}  // namespace quillomat::testing
