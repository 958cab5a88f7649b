#include "charts/scaling.h"

namespace quillomat {

void minMax(Integer, Integer, Integer) {}
Double setIntervalWidth(Double, Double) { return 1.0; }
Integer initPlaces(Double) { return 0; }

}  // namespace quillomat
