/*
 * Registers the technical lessons by registering the Technical Analysis lesson.
 */
#include "lessons/technical/technical.h"

namespace quillomat {

void RegisterTechnicalLessons() {
  RegisterTechnicalAnalysis();
}

}  // namespace quillomat
