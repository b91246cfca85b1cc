#pragma once

#include <cstdint>

namespace hx {

// Kinds that the save records and that elements, levels and screens name without needing the save itself.

enum class GameMode : std::uint8_t { Any, Normal, AR, None };

enum class GraphicsQualityLevel : std::int16_t { Low, Medium, High };

enum class GameServicesState : std::uint32_t { Undefined, GoolgePlayHasLoggedIn, GoolgePlayDeclinedToLogin };

enum class SecretIngredient { ButterlyWings, SalamanderSkin, FrogTears, DragonTooth, MermaidScales, GriffinQuill };

}  // namespace hx
