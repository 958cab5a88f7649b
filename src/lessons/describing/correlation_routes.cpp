#include "lessons/describing/describing.h"

namespace quillomat {

void RegisterCorrelation() {}

}  // namespace quillomat
