#include "charts/histogram.h"

namespace quillomat {

void Histogram1(Integer) {}
void drawNormal(Integer) {}
void setBell(Integer) {}

}  // namespace quillomat
