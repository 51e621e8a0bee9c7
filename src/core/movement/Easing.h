#pragma once

namespace Easing {
// Eased progress of a loop phase t with a still hold of `hold` at both ends:
// 0 up to t = hold, a cubic ease-in-out, then 1 from t = 1 - hold.
double heldProgress(double t, double hold);
} // namespace Easing
