#include "stats/distributions.h"

namespace quillomat {

Double binomial(Integer, Integer, Double) { return 0.0; }
Double normalDistribution(Double) { return 0.0; }
Double tDistribution(Double, Double) { return 0.0; }
Double gCalculation(Double) { return 0.0; }
Double FDistribution(Double, Integer, Integer) { return 0.0; }
Double chiSquareDistribution(Double, Integer) { return 0.0; }

}  // namespace quillomat
