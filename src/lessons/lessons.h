// The lessons: each group registers its screens' routes and its menu handlers.
#pragma once

namespace quillomat {

void RegisterLessons();

}  // namespace quillomat
