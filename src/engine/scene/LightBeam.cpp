/*
 * Lets scene files attach a beam as `beam` and set its colour, opacity and shape.
 */
#include "engine/scene/LightBeam.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("beam", LightBeam);

void LightBeam::read(const Data& data) {
    data.read("color", color);
    data.read("opacity", opacity);
    data.read("length", length);
    data.read("angle", angle);
    data.read("startRadius", startRadius);
}

}  // namespace hx
