/*
 * Registers the routes and menu handlers of the three data-construction lessons.
 */
#include "lessons/describing/describing.h"

namespace quillomat {

void RegisterDescribingLessons() {
  RegisterMeanMedianSD();
  RegisterBoxplots();
  RegisterCorrelation();
}

}  // namespace quillomat
