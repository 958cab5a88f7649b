// Descriptive statistics of the chosen values and random data shapes.
#pragma once

#include "state/types.h"

namespace quillomat {

// One whole number from min to max from one of five shapes (1 uniform, 2 rising,
// 3 falling, 4 triangle, 5 U-shaped); any other shape gives 0. Always draws once.
Integer probDist(Integer min, Integer max, Integer shape);
// Count, median, mean and SD of gPopulation(gOrder(k)) for the k in 1..gNumPop
// with gSelected(k) = 1, into gNum, gMedian, gMean, gSD.
void MeanMedianSD();
// The sample standard deviation from the sum and the sum of squares of n values
// (n - 1 divisor): 0 for fewer than two values, and never the root of a
// rounding error below zero.
Double SampleSD(Double sum, Double squares, Integer n);
// The same for whole numbers, with the variance worked out exactly from their
// whole sums: equal values give exactly 0.
Double WholeNumberSD(Integer sum, Integer squares, Integer n);
// Reorders gOrder(1..gNumPop) so that gPopulation(gOrder(k)) ascends (stable).
void NumOrder();

}  // namespace quillomat
