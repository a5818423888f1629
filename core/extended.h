// SPDX-License-Identifier: MIT
#pragma once
// The extended precision the estimate works in: a 64-bit significand with correct
// rounding to nearest. Where long double is that format (x86) the hardware does it;
// elsewhere a software type of the same format gives the same results bit for bit.

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <type_traits>

// Whether long double is the 64-bit-significand format: decided here alone.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
#define FENDO2_HARDWARE_EXTENDED 1
#else
#define FENDO2_HARDWARE_EXTENDED 0
#endif

namespace fendo2 {

using SoftExtended = boost::multiprecision::cpp_bin_float_double_extended;

inline constexpr bool kHardwareExtended = FENDO2_HARDWARE_EXTENDED;

using Extended = std::conditional_t<kHardwareExtended, long double, SoftExtended>;

// The value of Ext nearest to numerator / denominator: one correctly rounded
// division of two exact whole numbers, so no decimal text and no locale is involved.
template <class Ext> Ext Ratio(int numerator, int denominator) {
    return Ext(numerator) / Ext(denominator);
}

} // namespace fendo2
