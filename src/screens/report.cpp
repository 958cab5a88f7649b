#include "screens/report.h"

namespace quillomat {

void showResults() {}
void paintResults(platform::Graphics&) {}

}  // namespace quillomat
