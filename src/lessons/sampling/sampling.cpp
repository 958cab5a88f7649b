/*
 * Registers the routes and menu handlers of both sampling lessons.
 */
#include "lessons/sampling/sampling.h"

namespace quillomat {

void RegisterSamplingLessons() {
  RegisterSelectingASample();
  RegisterSampleMeans();
}

}  // namespace quillomat
