// Probability distributions for the lessons' tests.
#pragma once

#include "state/types.h"

namespace quillomat {

// P(X <= k) for X binomial with n trials and success probability p.
Double binomial(Integer k, Integer n, Double p);
// P(Z > z) for a standard normal Z.
Double normalDistribution(Double z);
// P(T > |t|) for Student's t with df degrees of freedom; takes the square of t.
Double tDistribution(Double t2, Double df);
// The Peizer-Pratt function g(x).
Double gCalculation(Double x);
// P(F(df1, df2) > F).
Double FDistribution(Double F, Integer df1, Integer df2);
// P(chi-square(df) > x), to nearly full precision however small it is.
Double chiSquareDistribution(Double x, Integer df);

}  // namespace quillomat
