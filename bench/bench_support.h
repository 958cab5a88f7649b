// Benchmarks that need the program started register themselves from the shared main.
#pragma once

namespace quillomat {

// Starts the program on a fake clock and registers the paint benchmarks.
void RegisterPaintBenchmarks();

}  // namespace quillomat
