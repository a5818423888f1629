// SPDX-License-Identifier: MIT
#include "core/estimate.h"

#include "core/estimate_steps.h"

namespace fendo2 {

// The template's body is in core/estimate_steps.h; callers including only core/estimate.h link to
// this instantiation.
template void RunEstimateIn<Extended>(EstimateWindow&);

void RunEstimate(EstimateWindow& window) {
    RunEstimateIn<Extended>(window);
}

} // namespace fendo2
