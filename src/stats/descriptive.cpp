#include "stats/descriptive.h"

namespace quillomat {

Integer probDist(Integer, Integer, Integer) { return 0; }
void MeanMedianSD() {}
void NumOrder() {}

}  // namespace quillomat
