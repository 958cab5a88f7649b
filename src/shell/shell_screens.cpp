#include "shell/shell_screens.h"

#include "charts/palette.h"
#include "charts/text_painters.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/math.h"
#include "shell/main_window.h"
#include "shell/menu_bar.h"
#include "state/state.h"

namespace quillomat {

using platform::Round;

namespace {

constexpr Integer kHandY = 210;
constexpr Integer kHandSpan = 100;
constexpr Integer kFlickTicks = 6;
constexpr Integer kSplashTicks = 480;

// A hand of the splash: whether it is tilted, the tick at which its flick ends,
// and the rectangle that shows it.
struct Hand {
  Integer& tilted;
  Integer& levelAt;
  Integer left;
  Integer width;
};

Hand LeftHand() {
  return {gK, gLeftHandLevelAt, gXpixel - 2, 20};
}

Hand RightHand() {
  return {gN, gRightHandLevelAt, gXpixel + kHandSpan, 25};
}

void RefreshHand(const Hand& hand) {
  MainWindow().RefreshRect(hand.left, 170, hand.width, 50);
}

// Tilts a hand as a digit leaves it; it stays tilted for kFlickTicks ticks from
// this step, however many flicks start meanwhile.
void FlickHand(const Hand& hand) {
  hand.tilted = 1;
  hand.levelAt = gM + kFlickTicks;
  RefreshHand(hand);
}

// Levels a tilted hand once its flick's ticks have passed.
void LevelHandWhenDue(const Hand& hand) {
  if (hand.tilted == 0 || gM < hand.levelAt) return;
  hand.tilted = 0;
  RefreshHand(hand);
}

// Ends the splash (used when time is up).
void EndSplash() {
  MainWindow().splashTimer().SetMode(0);
  MainWindow().closeSplash();
}

}  // namespace

Integer SplashArcY(Integer x) {
  return Round(210.0 + 0.04 * static_cast<Double>(x - gXpixel) *
                           static_cast<Double>(x - gXpixel - kHandSpan));
}

void SetUpSplash() {
  // The path: a triangle wave between the two hands, gSpeed pixels per tick.
  Double base = static_cast<Double>(gXpixel);
  Double direction = 1.0;
  Integer turn = 0;
  for (Integer k = 0; k <= 1000; ++k) {
    gPopulation(k) = Round(base + direction * gSpeed * static_cast<Double>(k - turn));
    if (gPopulation(k) > gXpixel + kHandSpan) {
      gPopulation(k) = gXpixel + kHandSpan;
      direction = -1.0;
      base = static_cast<Double>(gXpixel + kHandSpan);
      turn = k;
    }
    if (gPopulation(k) < gXpixel) {
      gPopulation(k) = gXpixel;
      direction = 1.0;
      base = static_cast<Double>(gXpixel);
      turn = k;
    }
  }

  gH(1) = gXpixel;
  gV(1) = 192;
  gH(2) = gXpixel + kHandSpan;
  gV(2) = 192;
  gH(3) = gXpixel;
  gV(3) = 192;
  for (Integer i = 1; i <= 3; ++i)
    gLagH(i) = gH(i);

  gStartCount(1) = 0;
  gStartCount(3) = 0;
  gStartCount(2) = Round(100.0 / gSpeed);

  gBeginTime(1) = platform::Ticks();
  gBeginTime(2) = gBeginTime(1) + 10;
  gBeginTime(3) = gBeginTime(1) + 30;
}

void splash() {
  // The timer comes several times a tick. Everything moves by elapsed ticks, so
  // a step in the same tick as the one before has nothing to move or to show.
  const Integer now = platform::Ticks();
  if (now == gM) return;
  LessonWindow& window = MainWindow();
  gM = now;

  // A step that comes so late that a digit would run off the end of the path
  // (only possible when no step ran for a long while) ends the splash at once.
  for (Integer i = 1; i <= 3; ++i) {
    if (gBeginTime(i) < gM && gStartCount(i) + gM - gBeginTime(i) > 1000) {
      EndSplash();
      return;
    }
  }

  window.RefreshRect(gXpixel - 20, 82, 140, 120);
  LevelHandWhenDue(LeftHand());
  LevelHandWhenDue(RightHand());
  for (Integer i = 1; i <= 3; ++i) {
    if (!(gBeginTime(i) < gM)) continue;
    gH(i) = gPopulation(gStartCount(i) + gM - gBeginTime(i));
    gV(i) = SplashArcY(gH(i));
    if (gLagH(i) == gXpixel + kHandSpan)
      FlickHand(RightHand());
    else if (gLagH(i) == gXpixel)
      FlickHand(LeftHand());
    gLagH(i) = gH(i);
  }

  if (gM - gBeginTime(1) > kSplashTicks) EndSplash();
}

void paintSplash(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  g.SetForeColor(kBlue);
  g.SetTextFont("Times");
  g.SetTextSize(36);
  printText(g, "Quillomat", 10, width - 10, 56, kAlignCentre);

  g.SetForeColor(kBlack);
  g.SetTextSize(12);
  printText(g, "Copyright \xC2\xA9 2026 The Quillomat Developers. Free to use in any classroom.",
            10, width - 10, MainWindow().Height() - 24, kAlignCentre);

  g.SetTextSize(18);
  g.SetTextFont(gFont);
  g.SetBold(true);
  for (Integer i = 1; i <= 3; ++i)
    g.DrawString(platform::Str(i), gH(i), gV(i));
  g.SetBold(false);

  g.SetPenWidth(2);
  g.SetPenHeight(2);
  g.SetForeColor(kBlack);
  if (gK == 0)
    g.DrawLine(gXpixel, kHandY, gXpixel + 10, kHandY);
  else
    g.DrawLine(gXpixel, kHandY - 8, gXpixel + 10, kHandY);
  if (gN == 0)
    g.DrawLine(gXpixel + kHandSpan, kHandY, gXpixel + kHandSpan + 10, kHandY);
  else
    g.DrawLine(gXpixel + kHandSpan, kHandY, gXpixel + kHandSpan + 10, kHandY - 8);
  g.SetPenWidth(1);
  g.SetPenHeight(1);
}

void paintHome(platform::Graphics& g) {
  const Integer width = MainWindow().Width();
  g.SetForeColor(kBlack);
  g.SetTextSize(12);
  g.SetTextFont(gFont);
  printText(g, "Use the Describing Data, Uncertainty, and Statistical Inference menus", 10,
            width - 10, 100, kAlignCentre);
  printText(g, "to choose a program.  Use Help With This Window for assistance.", 10, width - 10,
            120, kAlignCentre);
}

void LessonWindow::closeSplash() {
  splashTimer().SetMode(0);
  // The hands come to rest level, even when a key or click cuts a flick short.
  gK = 0;
  gN = 0;
  gResult = kHomeScreen;
  SetTitle("How to Use Quillomat");
  Refresh();
  MenuBar1().EnableMenuItems();
}

}  // namespace quillomat
