/*
 * Reads the pictures for a finished level, and finds the button's title, its check and its gems,
 * Gem0 to Gem3, by name among its object's parts.
 */
#include "frontend/menu/LevelButton.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace hx {

HX_SCRIPT(LevelButton);

void LevelButton::read(const Data& data) {
    data.read("buttonUsed", buttonUsed);
    data.read("buttonUsedPressed", buttonUsedPressed);
}

void LevelButton::findParts() {
    title = object().require<ui::Text>("Number");
    check = object().find("Check");
    for (size_t i = 0; i < gems.size(); ++i) gems[i] = object().find("Gem" + std::to_string(i));
}

}  // namespace hx
