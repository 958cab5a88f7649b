// Five-number summaries, the match verdict and the chart's x axis.
#include <algorithm>
#include <cmath>

#include "lessons/describing/boxplots.h"
#include "platform/math.h"
#include "state/state.h"

namespace quillomat {

namespace {

// The median of the sorted values first..first + count - 1.
Double MedianOf(const std::vector<Integer>& sorted, std::size_t first, std::size_t count) {
  // An empty range gives 0, which is what the quartiles get when there is a single value (half is
  // 0).
  if (count == 0) return 0.0;
  // For an even count the median averages the two middle values, for example indices 1 and 2 when
  // count is 4 from first 0.
  const std::size_t middle = first + count / 2;
  if (count % 2 == 1) return static_cast<Double>(sorted[middle]);
  return 0.5 * static_cast<Double>(sorted[middle - 1]) + 0.5 * static_cast<Double>(sorted[middle]);
}

}  // namespace

// The values are taken by value, so sorting them leaves the caller's vector untouched.
FiveNumbers FiveNumberSummary(std::vector<Integer> values) {
  FiveNumbers summary;
  // With no values, every entry stays 0.
  if (values.empty()) return summary;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const std::size_t half = n / 2;
  summary.minimum = static_cast<Double>(values.front());
  summary.maximum = static_cast<Double>(values.back());
  summary.median = MedianOf(values, 0, n);
  // The lower half is the first n / 2 values and the upper half is the last n / 2. For n = 7,
  // indices 0..2 and 4..6 are used, and index 3 counts only for the median.
  summary.firstQuartile = MedianOf(values, 0, half);
  summary.thirdQuartile = MedianOf(values, n - half, half);
  return summary;
}

// Box 1 reads gPopulation(101..) and box 2 reads gPopulation(201..). Both read exactly gNumSample
// values, so the user's picks must number gNumSample.
void boxPlotBox(Integer box) {
  std::vector<Integer> values;
  for (Integer i = 1; i <= gNumSample; ++i)
    values.push_back(gPopulation(100 * box + i));
  const FiveNumbers summary = FiveNumberSummary(values);
  // Slots 1 to 5 hold the minimum, maximum, first quartile, median and third quartile, in that
  // order.
  gBoxplot(box, 1) = summary.minimum;
  gBoxplot(box, 2) = summary.maximum;
  gBoxplot(box, 3) = summary.firstQuartile;
  gBoxplot(box, 4) = summary.median;
  gBoxplot(box, 5) = summary.thirdQuartile;
}

void boxPlotResults() {
  for (Integer i = 1; i <= gNumBoxes; ++i)
    gXToGraph(i, gDataSet) = gMinPlotX(gDataSet);
  gFirstObs = 1;
  gLastObs = gNumBoxes;
  for (Integer i = 1; i <= gNumBoxes; ++i) {
    // Boxes sit 3 units apart at y 1, 4, 7, which fits the y range of 0 to 3 × gNumBoxes + 1 that
    // SetUpChart sets.
    gYToGraph(i, gDataSet) = static_cast<Double>(3 * i - 2);
    boxPlotBox(i);
  }
}

Double MatchDistance() {
  Double d = 0.0;
  // Differences are non-negative, so starting at 0 yields the largest absolute gap.
  for (Integer k = 1; k <= 5; ++k)
    d = std::max(d, std::abs(gBoxplot(1, k) - gBoxplot(2, k)));
  return d;
}

BoxPlotVerdict VerdictFor(Double distance) {
  // Only distance 0 or up to 1 counts as a match (window 2). The three other texts break off
  // mid-sentence, and PaintNoMatch continues them.
  if (distance == 0.0) return {"PERFECT!  Your boxplot matches the target boxplot exactly.", 2};
  if (distance <= 1.0)
    return {"CONGRATULATIONS!  Your boxplot matches the target boxplot almost perfectly.", 2};
  if (distance <= 2.0)
    return {"Your boxplot is pretty close to the target boxplot. You can change your", 3};
  if (distance <= 3.0)
    return {"Your boxplot is fairly close to the target boxplot. You can change your", 3};
  return {"Your boxplot doesn't match the target boxplot very well. You can change your", 3};
}

BoxPlotAxis BoxPlotAxisFor(Integer minVal, Integer maxVal) {
  BoxPlotAxis axis;
  Integer step = 1;
  if (maxVal - minVal >= 10) {
    step = 10;
    // This rounds the top up to a multiple of 10: for max 93, 90 is below 93, so the top becomes
    // 100.
    Integer top = 10 * platform::Floor(static_cast<Double>(maxVal) / 10.0);
    while (top < maxVal)
      top += 10;
    // This rounds the bottom down to a multiple of 10 no greater than minVal: min 9 gives 10,
    // which is then lowered to 0, while min 10 stays 10.
    Integer bottom = 10 * platform::Floor(static_cast<Double>(minVal + 1) / 10.0);
    while (bottom > minVal)
      bottom -= 10;
    axis.minimum = static_cast<Double>(bottom);
    axis.maximum = static_cast<Double>(top);
  } else {
    axis.minimum = static_cast<Double>(minVal);
    axis.maximum = static_cast<Double>(maxVal);
  }
  // This counts steps across the axis, for example 0..100 giving 10 marks, or 3..8 giving 5.
  axis.majorMarks = platform::Round((axis.maximum - axis.minimum) / static_cast<Double>(step));
  return axis;
}

}  // namespace quillomat
