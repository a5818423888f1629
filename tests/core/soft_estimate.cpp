// SPDX-License-Identifier: MIT
// The estimate's steps in the software extended type, which the tests hold to the
// hardware's figures. Where the software type is the estimate's own (no 80-bit long
// double), the core has them already.
#include "core/estimate_steps.h"
#include "core/soft_extended.h"

#if FENDO2_HARDWARE_EXTENDED
template void fendo2::RunEstimateIn<fendo2::SoftExtended>(EstimateWindow&);
#endif
