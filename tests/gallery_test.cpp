// The gallery: every screen built so far, and a chart of each type, saved as PNG
// files in the build folder's gallery/ directory, so that anyone can look at them
// after a build. Each screen is reached from a fixed seed on the fake clock.
//
// A new screen adds one row to kScreens: its file name and how to drive the
// program there.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>

#include "charts/graphs.h"
#include "platform/qt_graphics.h"
#include "shell/main_window.h"
#include "state/state.h"
#include "support/program_fixture.h"

namespace quillomat {
namespace {

// Makes ProgramTest's protected helpers public, so that the free lambdas in kScreens, which get
// only a GalleryTest&, can call them.
class GalleryTest : public testing::ProgramTest {
 public:
  using ProgramTest::Choose;
  using ProgramTest::ProcessEvents;
  using ProgramTest::SkipSplash;
  using ProgramTest::Start;
  using ProgramTest::Window;

  // Lets a screen's lambda compute ticks relative to the clock's current time.
  platform::FakeClock& Clock() { return clock_; }

  // One timer tick at each tick from the clock's time to `tick`.
  void RunTimerUntil(Integer tick) {
    // Starts one past the current tick, so no tick runs twice. If `tick` is not ahead of the
    // clock, no timer action runs. Each tick is set before the action, so splashTimer_Action sees
    // the new time.
    for (Integer t = clock_.Ticks() + 1; t <= tick; ++t) {
      clock_.SetTicks(t);
      Window().splashTimer_Action();
    }
  }
};

// name is both the PNG file name and, through the suite's name generator, the test name. It must
// therefore be letters, digits and underscores only.
struct GalleryScreen {
  const char* name;
  std::function<void(GalleryTest&)> drive;
};

const GalleryScreen kScreens[] = {
    {"splash",
     [](GalleryTest& t) {
       t.Start(1);
       // Sixty ticks past the clock's time at start.
       t.RunTimerUntil(t.Clock().Ticks() + 60);  // all three digits in flight
     }},
    {"home",
     [](GalleryTest& t) {
       t.Start(1);
       t.SkipSplash();
     }},
    {"pick_a_door",  // game 3 with a door opened, two games in the tally strip
     [](GalleryTest& t) {
       t.Start(1);
       t.SkipSplash();
       t.Choose("UncertaintyPickaDoor");
       // Each game presses Play and clicks door 1. Only games 1 and 2 click again, so the third
       // game is left waiting with a door open.
       for (Integer game = 1; game <= 3; ++game) {
         t.Window().PlayButton().Press();
         // gXpixel is read after the Play press, so the click follows the door position the lesson
         // set.
         t.Window().Event_MouseDown(gXpixel + 25, 200);                // first pick: door 1
         if (game < 3) t.Window().Event_MouseDown(gXpixel + 25, 200);  // stay with it
       }
     }},
    {"mean_median_sd",
     [](GalleryTest& t) {
       t.Start(8);  // a delete exercise of the mean
       t.SkipSplash();
       t.Choose("DescribingMean");
       t.Window().Event_MouseDown(95, 107);  // cell 1 deleted
       t.Window().PlayButton().Press();
       t.Window().Event_MouseDown(215, 122);  // cell 21 chosen
     }},
    {"boxplots",  // the smallest numbers picked: no match, both boxes
     [](GalleryTest& t) {
       t.Start(3);
       t.SkipSplash();
       t.Choose("DescribingBoxplots");
       // Cells run 16 to a row, 30 wide and 15 tall from y 65, and each click lands mid-cell. For
       // example, k = 17 clicks (gXpixel + 15, 80).
       for (Integer k = 1; k <= gNumSample; ++k)
         t.Window().Event_MouseDown(gXpixel + 30 * ((k - 1) % 16) + 15, 65 + 15 * ((k - 1) / 16));
       t.Window().PlayButton().Press();
     }},
    {"correlation",  // seven points and their coefficient
     [](GalleryTest& t) {
       t.Start(1);
       t.SkipSplash();
       t.Choose("InferenceCorrelation");
       const Integer points[][2] = {{150, 100}, {200, 220}, {260, 130}, {320, 200},
                                    {400, 150}, {450, 120}, {480, 230}};
       for (const auto& point : points)
         t.Window().Event_MouseDown(point[0], point[1]);
       t.Window().PlayButton().Press();
     }},
};

// Joins the program fixture with the kScreens parameter, so each row runs in a fresh program.
class ScreenGallery : public GalleryTest, public ::testing::WithParamInterface<GalleryScreen> {};

TEST_P(ScreenGallery, SavesTheScreen) {
  // drive acts on this fixture, so the state it leaves is what Screenshot captures.
  GetParam().drive(*this);
  const QImage shot = Screenshot();
  SaveToGallery(GetParam().name);

  // Something beyond the background was drawn.
  const QColor background(kWindowBackground.r, kWindowBackground.g, kWindowBackground.b);
  // Checks every second pixel in both directions and stops at the first one that differs from the
  // background.
  bool drawn = false;
  for (int y = 0; y < shot.height() && !drawn; y += 2)
    for (int x = 0; x < shot.width() && !drawn; x += 2)
      drawn = shot.pixelColor(x, y) != background;
  EXPECT_TRUE(drawn);
}

// Names each test after its row, for example Screens/ScreenGallery.SavesTheScreen/pick_a_door.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenGallery, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<GalleryScreen>& info) {
                           return std::string(info.param.name);
                         });

// ---- Charts of each type, with slots filled by hand ---------------------------

class ChartGallery : public GalleryTest {
 protected:
  // The axis values are set after Start and SkipSplash, so they hold whatever those calls leave.
  void SetUp() override {
    GalleryTest::SetUp();
    Start(1);
    SkipSplash();
    gXaxis = 40;
    gYaxis = 20;
  }

  // A chart slot in the rectangle, with its ranges, ticks and texts.
  static void Frame(Integer slot, Integer type, Integer left, Integer right, Double minX,
                    Double maxX, Integer xMarks, Double minY, Double maxY, Integer yMarks,
                    const String& xLabel, const String& yLabel, const String& title) {
    // Every slot gets top 20, bottom 260, one minor mark and no decimals. A test changes any of
    // these after calling Frame, as the histogram does with gYDecimals.
    gChartType(2, slot) = type;
    gGraphLeft(slot) = left;
    gGraphRight(slot) = right;
    gGraphTop(slot) = 20;
    gGraphBottom(slot) = 260;
    gMinPlotX(slot) = minX;
    gMaxPlotX(slot) = maxX;
    gMajorXMarks(slot) = xMarks;
    gMinorXMarks(slot) = 1;
    gMinPlotY(slot) = minY;
    gMaxPlotY(slot) = maxY;
    gMajorYMarks(slot) = yMarks;
    gMinorYMarks(slot) = 1;
    gXDecimals(slot) = 0;
    gYDecimals(slot) = 0;
    gXAxisLabel(slot) = xLabel;
    gYAxisLabel(slot) = yLabel;
    gGraphTitle(slot) = title;
  }

  // The normal curve over the host slot's x range, into slot 3, by hand.
  static void NormalCurve(Integer host, Double mean, Double sd) {
    // A hundred evenly spaced x values: i = 1 gives the minimum and i = 100 the maximum. Over 3 to
    // 25 the step is 22 / 99.
    for (Integer i = 1; i <= 100; ++i) {
      const Double x =
          (gMaxPlotX(host) - gMinPlotX(host)) * static_cast<Double>(i - 1) / 99.0 + gMinPlotX(host);
      const Double z = (x - mean) / sd;
      gXToGraph(i, 3) = x;
      // Dividing by exp(z²/2) gives the bell shape in z; dividing by sd keeps the area fixed as
      // the curve widens.
      gYToGraph(i, 3) = 0.3989422804014327 / sd / std::exp(0.5 * z * z);
    }
    // Slot 3 copies the host's ranges and rectangle so that the curve overlays the host chart. The
    // host's Frame must therefore come first.
    gChartType(2, 3) = kPolylineChart;
    gMinPlotX(3) = gMinPlotX(host);
    gMaxPlotX(3) = gMaxPlotX(host);
    gMinPlotY(3) = gMinPlotY(host);
    gMaxPlotY(3) = gMaxPlotY(host);
    gGraphLeft(3) = gGraphLeft(host);
    gGraphRight(3) = gGraphRight(host);
    gGraphTop(3) = gGraphTop(host);
    gGraphBottom(3) = gGraphBottom(host);
  }

  // Draws into a fresh window-sized image and saves it as chart_<name>.png.
  static QImage Save(const std::string& name,
                     const std::function<void(platform::Graphics&)>& draw) {
    QImage image(static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight),
                 QImage::Format_RGB32);
    // The background fill comes first, so HasColor finds only colours that were drawn.
    image.fill(QColor(kWindowBackground.r, kWindowBackground.g, kWindowBackground.b));
    {
      QPainter painter(&image);
      platform::QtGraphics g(&painter);
      draw(g);
    }
    image.save(QString::fromStdString(testing::GalleryDir() + "/chart_" + name + ".png"));
    return image;
  }

  // A repeatable sequence in [0, 1).
  Double Next() {
    // Unsigned 64-bit arithmetic wraps, so the product overflows without harm.
    seed_ = (seed_ * 6364136223846793005ULL + 1442695040888963407ULL);
    return static_cast<Double>(seed_ >> 11) / 9007199254740992.0;
  }

  // Scans every pixel and needs an exact colour match.
  static bool HasColor(const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == color) return true;
    return false;
  }

  // Each fixture starts at 7, so every test draws the same data and saves the same image on each
  // run.
  std::uint64_t seed_ = 7;
};

const QColor kBlue(23, 33, 204);
const QColor kRed(237, 23, 31);

TEST_F(ChartGallery, DotsWithFittedLines) {
  // drawGraph's colours depend on gResult, as HistogramWithNormalCurve and GaltonCurveIsRed show,
  // so each test sets the screen before drawing.
  gResult = kBalloonsScreen;
  Frame(1, kDotsChart, 0, 320, 10, 60, 5, 0, 8, 4, "Size", "Seconds", "Time by size");
  Frame(2, kDotsChart, 320, 640, 0, 100, 5, 0, 8, 4, "Speed", "Seconds", "Time by speed");
  // Time falls with size and rises with speed, each with noise in [0, 1) from Next.
  for (Integer i = 1; i <= 20; ++i) {
    const Double size = 15 + 40 * Next();
    const Double speed = 10 + 80 * Next();
    gXToGraph(i, 1) = size;
    gYToGraph(i, 1) = 7.0 - size / 10.0 + Next();
    gXToGraph(i, 2) = speed;
    gYToGraph(i, 2) = 1.0 + speed / 20.0 + Next();
  }
  gRndMean = 7.5;
  gRndSD = -0.1;
  gUserMean = 1.5;
  gUserSD = 0.05;
  const QImage image = Save("dots", [](platform::Graphics& g) {
    drawGraph(g, 1, 1, 20);
    drawGraph(g, 2, 1, 20);
  });
  // The test checks only that some red was drawn.
  EXPECT_TRUE(HasColor(image, kRed));
}

TEST_F(ChartGallery, PolylinesWithReferenceLines) {
  gResult = kCoinFlipsScreen;
  Frame(1, kPolylineChart, 0, 320, 0, 1000, 5, 0, 100, 4, "Flips", "Percent", "Heads so far");
  Frame(2, kPolylineChart, 320, 640, 0, 1000, 5, -60, 60, 4, "Flips", "Difference",
        "Heads minus tails");
  Integer heads = 0;
  // A running heads count: slot 1 gets the percentage so far, and slot 2 gets heads minus tails,
  // 2h - i.
  for (Integer i = 1; i <= 1000; ++i) {
    heads += Next() < 0.5 ? 1 : 0;
    gXToGraph(i, 1) = gXToGraph(i, 2) = static_cast<Double>(i);
    gYToGraph(i, 1) = 100.0 * static_cast<Double>(heads) / static_cast<Double>(i);
    gYToGraph(i, 2) = static_cast<Double>(2 * heads - i);
  }
  const QImage image = Save("polyline", [](platform::Graphics& g) {
    drawGraph(g, 1, 1, 1000);
    drawGraph(g, 2, 1, 1000);
  });
  EXPECT_TRUE(HasColor(image, kBlue));
  EXPECT_TRUE(HasColor(image, kRed));
}

TEST_F(ChartGallery, HistogramWithNormalCurve) {
  gResult = kDiceRollsScreen;
  Frame(1, kHistogramChart, 60, 580, 3, 25, 11, 0, 0.12, 3, "Sum of four dice", "Density",
        "Dice Rolls");
  gYDecimals(1) = 2;
  // For example, j = 11 gives edge 13.5 and z = 0, so that bar is 0.117 times noise in [0.9, 1.1).
  for (Integer j = 1; j <= 23; ++j) {
    const Double edge = 2.5 + static_cast<Double>(j);  // 3.5 .. 25.5
    const Double z = (edge + 0.5 - 14.0) / 3.4;
    gXToGraph(j, 1) = edge;
    gYToGraph(j, 1) = 0.117 * std::exp(-0.5 * z * z) * (0.9 + 0.2 * Next());
  }
  gXToGraph(23, 1) = 25.0;  // the last edge at the end of the axis
  // The curve spans slot 1's range, 3 to 25, with mean 14 and sd 3.4, matching the bars' shape.
  NormalCurve(1, 14.0, 3.4);
  const QImage image = Save("histogram", [](platform::Graphics& g) {
    // Slot 1 has 23 edges and slot 3 has 100 curve points.
    drawGraph(g, 1, 1, 23);
    drawGraph(g, 3, 1, 100);
  });
  EXPECT_TRUE(HasColor(image, kBlue));
  EXPECT_FALSE(HasColor(image, kRed)) << "the curve is blue outside Galton's Apparatus";
}

TEST_F(ChartGallery, GaltonCurveIsRed) {
  gResult = kGaltonScreen;
  // No marks and no labels: only the curve is wanted. Slot 3 is its own host in the next call.
  Frame(3, kPolylineChart, 60, 580, 0, 12, 0, 0, 0.3, 0, "", "", "");
  // The peak is 0.3989... / 1.732, about 0.23, which stays under the y maximum of 0.3.
  NormalCurve(3, 6.0, std::sqrt(3.0));
  const QImage image = Save("galton_curve", [](platform::Graphics& g) { drawGraph(g, 3, 1, 100); });
  EXPECT_TRUE(HasColor(image, kRed));
}

TEST_F(ChartGallery, BoxPlots) {
  gResult = kBoxplotsScreen;
  Frame(1, kBoxPlotChart, 60, 580, 0, 100, 10, 0, 7, 0, "Value", "", "Box plots");
  gNumBoxes = 2;
  gBarName(1) = "Target";
  gBarName(2) = "Yours";
  // Each box's five values go into gBoxplot(box, 1..5) in the order given.
  const Double summaries[2][5] = {{12, 91, 35, 52, 68}, {20, 85, 30, 47, 72}};
  for (Integer box = 1; box <= 2; ++box) {
    for (Integer k = 1; k <= 5; ++k)
      gBoxplot(box, k) = summaries[box - 1][k - 1];
    gXToGraph(box, 1) = 0.0;
    // The boxes sit at y 1 and 4 on the 0 to 7 axis.
    gYToGraph(box, 1) = static_cast<Double>(3 * box - 2);
  }
  const QImage image = Save("boxplot", [](platform::Graphics& g) { drawGraph(g, 1, 1, 2); });
  EXPECT_TRUE(HasColor(image, kBlue));
}

TEST_F(ChartGallery, HighLowCloseBars) {
  gResult = kTechnicalScreen;
  // Overrides the 40 from SetUp for this chart only.
  gXaxis = 18;
  Frame(1, kHighLowCloseChart, 0, 320, 0, 100, 5, 20, 60, 4, "Day", "Dollars", "Stock A");
  Frame(2, kHighLowCloseChart, 320, 640, 0, 100, 5, 20, 60, 4, "Day", "Dollars", "Stock B");
  for (Integer slot = 1; slot <= 2; ++slot) {
    // Each slot uses three blocks of 100 in gPopulation: highs at base + 1..100, lows at base +
    // 101..200 and closes at base + 201..300. Slot 2 starts at 300.
    const Integer base = 300 * (slot - 1);
    Double close = 40.0;
    for (Integer day = 1; day <= 100; ++day) {
      // A step in [-1, 1) plus a drift of +0.05 for stock A and -0.05 for stock B.
      close += (Next() - 0.5) * 2.0 + (slot == 1 ? 0.05 : -0.05);
      const Double high = close + 1.5 * Next();
      const Double low = close - 1.5 * Next();
      // Prices are stored as truncated cents. The plotted close is read back from the stored
      // value, so 40.237 is stored as 4023 and plotted as 40.23.
      gPopulation(base + day) = static_cast<Integer>(high * 100);
      gPopulation(base + 100 + day) = static_cast<Integer>(low * 100);
      gPopulation(base + 200 + day) = static_cast<Integer>(close * 100);
      gXToGraph(day, slot) = static_cast<Double>(day);
      gYToGraph(day, slot) = static_cast<Double>(gPopulation(base + 200 + day)) / 100.0;
    }
  }
  const QImage image = Save("high_low_close", [](platform::Graphics& g) {
    drawGraph(g, 1, 1, 100);
    drawGraph(g, 2, 1, 100);
  });
  EXPECT_TRUE(HasColor(image, kBlue));
}

}  // namespace
}  // namespace quillomat
