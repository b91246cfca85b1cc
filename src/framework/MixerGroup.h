#pragma once

#include <cstdint>
#include <string_view>

namespace hx {

/// The group of the mixer that a sound is routed to.
enum class MixerGroup : std::int32_t {
    SFX,
    SOUNDTRACK,
    AMBIENT,
    BIRDCALLS,
    HX_MUSIC_MENU,
    HX_MUSIC_SNIPPET,
    HX_MUSIC_AMBIENT,
    HX_SFX_CLOWN_LAUGHING,
    HX_SFX_BOX,
    HX_SFX_HORROR_STABS,
    HX_SFX_LIGHT_FLICKER,
    HX_SFX_LOOP_HUGE,
    HX_SFX_LOOP_MID,
    HX_SFX_LOOP_LOW,
    HX_SFX_LOOP_SMALL,
    HX_SFX_BUTTON,
    HX_SFX_ONESHOT,
    HX_SFX_OPEN,
    HX_SFX_BOX_APPEAR_HIT,
    HX_SFX_BOX_LEVITATION,
    HX_SFX_CRYSTAL_FLYING,
    HX_SFX_CRYSTAL_TING,
    HX_SFX_FAILED,
    HX_SFX_HORROR_WHINE,
    HX_SFX_ITEM_THROW,
    HX_SFX_SANITY_CLOWN,
    HX_SFX_SMALL_METAL_DOOR,
    HX_SFX_TEETH_OPEN,
    HX_SFX_DIRT_REMOVE,
    HX_SFX_TENSION,
    HX_SFX_SAD_APPLAUSE,
    HX_SFX_BALLOON_POP,
    HX_SFX_ENDING_LOOPS,
    HX_SFX_DRUNK_CAM_LOW_CPU,
    HX_SFX_MENU_BUTTON_CLICK,
    HX_SFX_MENU_TABLE_ROTATION,
    HX_SFX_MENU_BALLON_HANDLING,
};

/// The group's name in the mixer; "Oneshot" for those without a group of their own.
std::string_view mixerGroupName(MixerGroup group);
/// The group of that name in the mixer; `SFX` for an unknown name.
MixerGroup mixerGroupNamed(std::string_view name);

}  // namespace hx
