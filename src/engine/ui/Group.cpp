/*
 * Registers both components by name and reads a group's settings; a clip reads nothing of its own.
 */
#include "engine/ui/Group.h"

#include "engine/scene/ComponentRegistry.h"

namespace hx::ui {

HX_COMPONENT("group", Group);
HX_COMPONENT("clip", Clip);

void Group::read(const Data& data) {
    data.read("alpha", alpha);
    data.read("interactable", interactable);
    data.read("blocks", blocks);
}

}  // namespace hx::ui
