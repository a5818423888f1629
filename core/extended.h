// SPDX-License-Identifier: MIT
#pragma once
// The extended precision the estimate works in: a 64-bit significand with correct
// rounding to nearest. Where long double is that format (x86) the hardware does it;
// elsewhere a software type of the same format gives the same results bit for bit.

// Whether long double is the 64-bit-significand format: decided here alone.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define FENDO2_HARDWARE_EXTENDED 1
#else
#define FENDO2_HARDWARE_EXTENDED 0
#include "core/soft_extended.h"
#endif

namespace fendo2 {

#if FENDO2_HARDWARE_EXTENDED
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// The value of Ext nearest to numerator / denominator: one correctly rounded
// division of two exact whole numbers, so no decimal text and no locale is involved.
template <class Ext> Ext Ratio(int numerator, int denominator) {
    return Ext(numerator) / Ext(denominator);
}

} // namespace fendo2
