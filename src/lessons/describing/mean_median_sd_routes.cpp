#include "lessons/describing/describing.h"

namespace quillomat {

void RegisterMeanMedianSD() {}

}  // namespace quillomat
