// SPDX-License-Identifier: MIT
#pragma once
// The running amount of the estimate and the forms of step it goes through. Every
// step reads the stored double, works at extended precision and stores its result
// back as a double, so the figures are those of the original program exactly.

#include "core/extended.h"

namespace fendo2 {

// The fractions the adjustments use, each the Ext nearest to its decimal.
template <class Ext> struct Fractions {
    static inline const Ext k0_2 = Nearest<Ext>("0.2");
    static inline const Ext k0_1 = Nearest<Ext>("0.1");
    static inline const Ext k0_05 = Nearest<Ext>("0.05");
    static inline const Ext k0_03 = Nearest<Ext>("0.03");
    static inline const Ext k0_06 = Nearest<Ext>("0.06");
    static inline const Ext k0_001 = Nearest<Ext>("0.001");
    static inline const Ext k0_9 = Nearest<Ext>("0.9");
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
