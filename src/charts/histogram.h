// Density histograms and the normal curve laid over a chart (slot 3).
#pragma once

#include "state/types.h"

namespace quillomat {

// Bar heights from the frequency table in gDPVar over the slot's bin edges, the
// slot's y axis and label decimals; then drawNormal(slot).
void Histogram1(Integer slot);
// Histogram1 without the normal curve, for charts that lay their curve over
// the bars when they are painted.
void histogramBars(Integer slot);
// The normal curve (gMean, gSD) across the host slot's x range into slot 3; then setBell.
// With gSD not above 0 there is no curve, and slot 3 is left as it was.
void drawNormal(Integer slot);
// Copies the host slot's axis settings into slot 3, a polyline without title.
void setBell(Integer slot);

}  // namespace quillomat
