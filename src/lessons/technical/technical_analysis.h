// Technical Analysis: how readily patterns are found in random data. The lesson
// opens on an example screen: a 100-day high-low-close chart of one of five
// built-in patterns with its explanation, and four buttons that show the other
// patterns. "Begin" starts five rounds; each shows two freshly generated price
// charts, and the user clicks the chart that looks more promising and the radio
// button of the reason, then "Okay". After the fifth round a closing page tells
// the user that every chart was random.
//
// State, in the lesson variables: gWindow the screen (1 examples, 2 a round,
// 3 closing page); gType the example on show (0 rising channel, only at the
// start, 1 Bull, 2 Bear, 3 Support, 4 Resistance); gXpixel the left edge of the
// round charts and the x base of the reason column; gNumPop the rounds (5);
// gMoves the rounds begun (the round shown on screen 2); gN the rounds ended
// with a reason other than "no idea"; gChoice the chart chosen in this round
// (0 none, 1 upper, 2 lower); gM the reason chosen in this round (0 none, 1 to
// 6, reason r is ChoiceButton(r - 1)). The caption of PlayButton is the step:
// "Begin" on screen 1, "Okay" on screen 2 (hidden until a chart and a reason
// are chosen), "Another" on screen 3.
//
// Price series: chart c (1 the upper or example chart, 2 the lower chart) owns
// gPopulation(300c - 299) to gPopulation(300c), whole cents: day d's high at
// 300(c - 1) + d, its low 100 further on and its close 200 further on. Whoever
// writes a block also writes chart slot c's points: x the day, y the close in
// dollars. High-low-close charts draw slot c from block c.
#pragma once

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kTechnicalRounds = 5;
inline constexpr Integer kTradingDays = 100;
inline constexpr Integer kExampleCount = 5;

// Reason r of a round, 1 to 6; the last one, "no idea", gives no reason.
inline constexpr Integer kReasonCount = 6;
inline constexpr Integer kNoIdea = 6;
inline constexpr const char* kReasons[kReasonCount] = {
    "continuation of trend",
    "reversal of previous trend",
    "hit or pierced support level",
    "hit or pierced resistance level",
    "other pattern",
    "no idea",
};

// Set-up: the menu handler and a new lesson on the example screen.
bool InferenceTechnicalAnalysis_Action();
void OpenTechnical();

// Play: "Begin" and "Okay" (end the round shown, then start the next round or
// show the closing page), the example buttons, the reason buttons and the
// choice of a chart by a click.
void TechnicalPlay();
void technicalExampleButton(Integer index);
void technicalReasonButton(Integer index);
void technicalMouseDown(Integer x, Integer y);

// Charts: the built-in example gType into chart 1, and a new random price
// history into chart 1 or 2.
void technicalButton();
void techData(Integer chart);
// The chart's points, day by day: the closes of the price block at `base`
// (highs at base + 1.., lows at base + 101.., closes at base + 201..), in dollars.
void plotCloses(Integer base, Integer chart);

// One built-in example: highs, lows and closes of days 1 to 100, in cents.
struct PriceHistory {
  Integer high[kTradingDays];
  Integer low[kTradingDays];
  Integer close[kTradingDays];
};
// Example 0 to 4: rising channel, Bull, Bear, Support, Resistance.
const PriceHistory& ExampleChart(Integer example);

// Screens: the screen gWindow names.
void paintTechnical(platform::Graphics& g);

// Analysis: the closing page, its last remark chosen by gN.
void TechnicalResults();

}  // namespace quillomat
