/*
 * Holds the room colours of the six packs as one constant table. An entry is found by its
 * position, so a palette that moves in the shell's list has to move here as well, and a seventh
 * would need the array size raised here and in the header. In each entry the two beam colours and
 * the fake volumetric colour share one RGB value, so a new lamp colour has to be entered three
 * times. The designated initialisers must keep the order in which the struct declares its fields.
 */
#include "boxgame/PackData.h"

namespace hx {
namespace {

// Opacities. Mist and beams add to what is behind them, so a little goes far.
constexpr float mist = 0.22f;
// Goes with the clown's mist and the mist of the opened box in each pack, while the normal mist
// takes the thinner value. At 0.36 against 0.22 it is about 1.6 times as strong, so the change of
// mood shows in density as well as in colour.
constexpr float thickMist = 0.36f;
// Goes only with fakeVolumetricLightColor, which otherwise repeats the lamp's RGB value. One
// eighth of the lamp's colour is enough there, because the lamp and its beam already carry the
// same colour at their own strength.
constexpr float haze = 0.125f;

}  // namespace

// In the order of the palettes in assets/kit/box/shell.yaml. The lamp stays near white, so that clues keep their
// colours.
const std::array<PackData, 6> packData{{
    {.name = "Crimson and cream",
     .mistNormalColor = rgb(0xb8a8ac, mist),
     .mistClownColor = rgb(0xff3820, thickMist),
     .mistWhispColor = rgb(0x80d0f8, thickMist),
     .spotlightAndBeamLightColor = rgb(0xffdca8),
     .spotlightAndBeamVolumetricLightColor = rgb(0xffdca8),
     .evilShineColor = rgb(0xff4020),
     .evilShineLightColor = rgb(0xff3018),
     .portalHandsColor = rgb(0x30b8e8),
     .tableTopColor = rgb(0x8a6040),
     .fakeVolumetricLightColor = rgb(0xffdca8, haze)},
    {.name = "Midnight and gold",
     .mistNormalColor = rgb(0x98a8d0, mist),
     .mistClownColor = rgb(0xff5828, thickMist),
     .mistWhispColor = rgb(0xffc870, thickMist),
     .spotlightAndBeamLightColor = rgb(0xf4e4cc),
     .spotlightAndBeamVolumetricLightColor = rgb(0xf4e4cc),
     .evilShineColor = rgb(0xff6428),
     .evilShineLightColor = rgb(0xff4820),
     .portalHandsColor = rgb(0xf04028),
     .tableTopColor = rgb(0x8c7060),
     .fakeVolumetricLightColor = rgb(0xf4e4cc, haze)},
    {.name = "Bottle green",
     .mistNormalColor = rgb(0x9cbca4, mist),
     .mistClownColor = rgb(0xff3088, thickMist),
     .mistWhispColor = rgb(0xf8a8d0, thickMist),
     .spotlightAndBeamLightColor = rgb(0xf4ecbc),
     .spotlightAndBeamVolumetricLightColor = rgb(0xf4ecbc),
     .evilShineColor = rgb(0xff48a0),
     .evilShineLightColor = rgb(0xff3070),
     .portalHandsColor = rgb(0xf048a0),
     .tableTopColor = rgb(0x947c48),
     .fakeVolumetricLightColor = rgb(0xf4ecbc, haze)},
    {.name = "Violet",
     .mistNormalColor = rgb(0xb098cc, mist),
     .mistClownColor = rgb(0x70f030, thickMist),
     .mistWhispColor = rgb(0xc0f890, thickMist),
     .spotlightAndBeamLightColor = rgb(0xf4dce0),
     .spotlightAndBeamVolumetricLightColor = rgb(0xf4dce0),
     .evilShineColor = rgb(0x80f040),
     .evilShineLightColor = rgb(0x68e830),
     .portalHandsColor = rgb(0x70e838),
     .tableTopColor = rgb(0x886068),
     .fakeVolumetricLightColor = rgb(0xf4dce0, haze)},
    {.name = "Amber and teal",
     .mistNormalColor = rgb(0x88b8b8, mist),
     .mistClownColor = rgb(0xa848ff, thickMist),
     .mistWhispColor = rgb(0xd0b0ff, thickMist),
     .spotlightAndBeamLightColor = rgb(0xffd8a0),
     .spotlightAndBeamVolumetricLightColor = rgb(0xffd8a0),
     .evilShineColor = rgb(0xb060ff),
     .evilShineLightColor = rgb(0xa050ff),
     .portalHandsColor = rgb(0xa058f8),
     .tableTopColor = rgb(0x7c6c54),
     .fakeVolumetricLightColor = rgb(0xffd8a0, haze)},
    {.name = "Ash",
     .mistNormalColor = rgb(0x9c9ca4, mist),
     .mistClownColor = rgb(0xff1418, thickMist),
     .mistWhispColor = rgb(0xf0e8e0, thickMist),
     .spotlightAndBeamLightColor = rgb(0xe8e4e4),
     .spotlightAndBeamVolumetricLightColor = rgb(0xe8e4e4),
     .evilShineColor = rgb(0xff2020),
     .evilShineLightColor = rgb(0xff1818),
     .portalHandsColor = rgb(0xf01820),
     .tableTopColor = rgb(0x6c5c58),
     .fakeVolumetricLightColor = rgb(0xe8e4e4, haze)},
}};

}  // namespace hx
