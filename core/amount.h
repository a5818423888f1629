// SPDX-License-Identifier: MIT
#pragma once
// The running amount of the estimate and the forms of step it goes through. Every
// step reads the stored double, works at extended precision and stores its result
// back as a double, which is what makes the figures come out as they do.

#include "core/extended.h"

namespace fendo2 {

// The fractions the adjustments use, each the Ext nearest to its decimal.
template <class Ext> struct Fractions {
    static inline const Ext k0_2 = Ratio<Ext>(2, 10);
    static inline const Ext k0_1 = Ratio<Ext>(1, 10);
    static inline const Ext k0_05 = Ratio<Ext>(5, 100);
    static inline const Ext k0_03 = Ratio<Ext>(3, 100);
    static inline const Ext k0_06 = Ratio<Ext>(6, 100);
    static inline const Ext k0_001 = Ratio<Ext>(1, 1000);
    static inline const Ext k0_9 = Ratio<Ext>(9, 10);
};

template <class Ext> class Amount {
public:
    // c = numerator / divisor
    Amount(int numerator, int divisor) { Store(Ext(numerator) / Ext(divisor)); }

    double Grams() const { return c_; }

    // c = c - k·c
    void Less(const Ext& k) { Store(C() - k * C()); }
    // c = c + k·c
    void More(const Ext& k) { Store(C() + k * C()); }
    // c = c + k·n
    void Add(const Ext& k, int n) { Store(C() + k * Ext(n)); }
    // c = c / 2
    void Halve() { Store(C() / Ext(2)); }

private:
    Ext C() const { return Ext(c_); }
    void Store(const Ext& x) { c_ = static_cast<double>(x); }

    double c_ = 0;
};

} // namespace fendo2
