// SPDX-License-Identifier: MIT
#pragma once
// The extended format in software: a 64-bit significand, correctly rounded to
// nearest. The estimate works in it where long double is not that format; where it
// is, the tests hold the hardware's figures against it.

#include <boost/multiprecision/cpp_bin_float.hpp>

namespace fendo2 {

using SoftExtended = boost::multiprecision::cpp_bin_float_double_extended;

} // namespace fendo2
