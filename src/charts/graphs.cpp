#include "charts/graphs.h"

namespace quillomat {

void drawGraph(platform::Graphics&, Integer, Integer, Integer) {}

}  // namespace quillomat
