// Sampling lessons: Selecting a Sample, Sample Means.
#pragma once

namespace quillomat {

void RegisterSamplingLessons();

// Each lesson's routes and menu handlers.
void RegisterSelectingASample();
void RegisterSampleMeans();

}  // namespace quillomat
