/*
 * Finds the upright screen rectangle around one that may be turned or scaled.
 */
#include "engine/ui/Area.h"

namespace hx::ui {

Area Placement::screenBounds() const {
    const Vec2 half = area.size() / 2.0f;
    // Absolute values keep opposite corners from cancelling: a 2 by 2 square turned by 45 degrees
    // reaches about 1.41 each way.
    const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
    const Vec2 center = toScreen(area.center());
    return {center - reach, center + reach};
}

}  // namespace hx::ui
