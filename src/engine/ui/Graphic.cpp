/*
 * Reads "alpha" after "color", so a separate alpha has the last word.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Data.h"

namespace hx::ui {

void Graphic::read(const Data& data) {
    data.read("color", color);
    data.read("alpha", color.a);
    data.read("blocks", blocks);
}

}  // namespace hx::ui
