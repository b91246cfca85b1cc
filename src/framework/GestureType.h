#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

/// A figure drawn with the wand: five spells that have a button, then the secret ones.
enum class GestureType : std::int32_t {
    None,
    Unlock,
    Reveal,
    Fire,
    Freeze,
    Force,
    TheKing,
    TheRoad,
    TheSea,
    TheButterfly,
    ThePotion,
    TheGem,
};

std::string_view nameOf(GestureType gesture);

}  // namespace hx
