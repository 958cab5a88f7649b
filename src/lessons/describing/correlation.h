// Correlation (screen 24): the user clicks points into a scatter plot until
// their correlation coefficient lies in a target interval.
//
// Lesson state: the target interval gTarget1..gTarget2 (both ends included);
// the points in chart slot 1, gXToGraph(i, 1) and gYToGraph(i, 1) for
// i = 1..gLastObs (at most 100); gType 1 while clicks add points, 0 once solved;
// gChoice 0 before the first test, 1 after a miss, 2 when solved; gName the
// text of the last coefficient.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics.h"
#include "state/types.h"

namespace quillomat {

inline constexpr Integer kMaxCorrelationPoints = 100;

// Menu handler of "Correlation".
bool InferenceCorrelation_Action();
// A new target interval and empty axes with new ranges.
void OpenCh11();

// A click on the screen: adds a point where it falls inside the plot area.
void correlationClick(Integer x, Integer y);
// "Correlation": computes r of the points so far and tests it against the target.
void correlationButton();
void paintCorrelation(platform::Graphics& g);

// ---- pure computations ----------------------------------------------------------

// Pearson's correlation coefficient of the paired values, limited to -1..1
// (rounding can carry the quotient just past them). None when there are fewer
// than two points or no spread in x or in y.
std::optional<Double> CorrelationCoefficient(const std::vector<Double>& x,
                                             const std::vector<Double>& y);

}  // namespace quillomat
