// Data-construction exercises: Mean, Median and Standard Deviation, Boxplots, Correlation.
#pragma once

namespace quillomat {

void RegisterDescribingLessons();

// Each lesson's routes and menu handlers.
void RegisterMeanMedianSD();
void RegisterBoxplots();
void RegisterCorrelation();

}  // namespace quillomat
