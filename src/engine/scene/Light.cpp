/*
 * Reads a light's settings and registers it as `light`; the names for `type` stand in the order of
 * the enum.
 */
#include "engine/scene/Light.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

void Light::read(const Data& data) {
    data.read("type", type, {"point", "spot", "directional"});
    data.read("color", color);
    data.read("intensity", intensity);
    data.read("range", range);
    data.read("spotAngle", spotAngle);
    data.read("shadows", shadows);
}

HX_COMPONENT("light", Light);

}  // namespace hx
