/*
 * Maps a loop phase to eased progress, flat at both ends and cubic in between.
 */
#include "Easing.h"

namespace Easing {

double heldProgress(double t, double hold)
{
    const double c = (t - hold) / (1 - 2 * hold);
    if (c <= 0)
        return 0;
    if (c > 1)
        return 1;
    if (c < 0.5)
        return 4 * c * c * c;
    const double r = 2 - 2 * c;
    return 1 - r * r * r / 2;
}

} // namespace Easing
