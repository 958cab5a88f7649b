// Density histograms and the normal curve laid over a chart (slot 3).
#pragma once

#include "state/types.h"

namespace quillomat {

// Bar heights from the frequency table in gDPVar over the slot's bin edges, the
// slot's y axis and label decimals; then drawNormal(slot).
void Histogram1(Integer slot);
// Turns the whole-number counts in gDPVar(1..entries) into the shares of `total`
// that Histogram1 reads, one division each: a share is then the real nearest to
// count / total, which adding 1 / total once per observation does not give.
void countsToShares(Integer entries, Integer total);
// Histogram1 without the normal curve, for charts that lay their curve over
// the bars when they are painted.
void histogramBars(Integer slot);
// The normal curve (gMean, gSD) across the host slot's x range into slot 3; then setBell.
// With gSD not above 0 there is no curve, and slot 3 is left as it was.
void drawNormal(Integer slot);
// Copies the host slot's axis settings into slot 3, a polyline without title.
void setBell(Integer slot);

}  // namespace quillomat
