/*
 * Gives a gesture's name by indexing an array, whose entries must keep the order of the enum.
 */
#include "framework/GestureType.h"

#include <array>

namespace hx {

std::string_view nameOf(GestureType gesture) {
    static constexpr std::array<std::string_view, 12> names{"None",   "Unlock",       "Reveal",    "Fire",
                                                            "Freeze", "Force",        "TheKing",   "TheRoad",
                                                            "TheSea", "TheButterfly", "ThePotion", "TheGem"};
    // A negative value becomes a huge index in this cast, so it too ends up as None.
    const auto index = static_cast<std::size_t>(gesture);
    return names[index < names.size() ? index : 0];
}

}  // namespace hx
