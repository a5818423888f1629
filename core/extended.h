// SPDX-License-Identifier: MIT
#pragma once
// The extended precision the estimate works in: a 64-bit significand with correct
// rounding to nearest. Where long double is that format (x86) the hardware does it;
// elsewhere a software type of the same format gives the same results bit for bit.

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace fendo2 {

using SoftExtended = boost::multiprecision::cpp_bin_float_double_extended;

inline constexpr bool kHardwareExtended = std::numeric_limits<long double>::digits == 64;

using Extended = std::conditional_t<kHardwareExtended, long double, SoftExtended>;

// The value of Ext nearest to a decimal number written out as text.
template <class Ext> Ext Nearest(const char* decimal) {
    if constexpr (std::is_same_v<Ext, long double>)
        return std::strtold(decimal, nullptr);
    else
        return Ext(decimal);
}

} // namespace fendo2
