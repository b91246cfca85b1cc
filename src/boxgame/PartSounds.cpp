/*
 * Picks the sounds of a part by looking for known words in its name. addPartSounds lowers the
 * name, kindOf returns the first kind in the table with a word in it, and the clips of that kind
 * go into an AudioTag on the element's object. Tiles of a quiet family get no kind, so that a
 * whole board of them does not sound at once.
 */
#include "boxgame/PartSounds.h"

#include <cctype>

#include "boxgame/BoxCommon.h"
#include "engine/scene/SceneObject.h"
#include "framework/AudioTag.h"
#include "framework/Element.h"

namespace hx {
namespace {

using Lib = AudioLibHexcrate;
using enum MixerGroup;

struct PartKind {
    /// Any of these in the lower-case name.
    std::vector<std::string_view> words;
    MixerGroup group;
    // A pointer to a member and not a clip, so the table can be constant while the library is
    // asked for at each call. Null means that dragging makes no sound.
    AudioClips Lib::*drag = nullptr;
    /// Played when the part's clip starts, in either direction.
    AudioClips Lib::*activate = nullptr;
};

/// The first kind that fits counts.
const std::array<PartKind, 12> partKinds{{
    {.words = {"button", "btn"}, .group = HX_SFX_BUTTON, .activate = &Lib::button},
    {.words = {"lever"}, .group = HX_SFX_LOOP_MID, .drag = &Lib::lever_loop_mid},
    {.words = {"tile", "bigplate", "player", "tracker", "t01_door"},
     .group = HX_SFX_ONESHOT,
     .drag = &Lib::tile_slide_loop,
     .activate = &Lib::tile_press_oneshot},
    {.words = {"handle0"}, .group = HX_SFX_LOOP_HUGE, .activate = &Lib::main_handle_activate_loop_huge},
    {.words = {"handlectrl"}, .group = HX_SFX_LOOP_LOW, .drag = &Lib::main_handle_drag_loop_low},
    {.words = {"valve"}, .group = HX_SFX_LOOP_MID, .drag = &Lib::lever_loop_mid},
    {.words = {"wheel"}, .group = HX_SFX_LOOP_SMALL, .drag = &Lib::wheel_loop_small},
    {.words = {"rotator"}, .group = HX_SFX_LOOP_MID, .drag = &Lib::lever_loop_mid},
    {.words = {"secretglass"}, .group = HX_SFX_SMALL_METAL_DOOR, .activate = &Lib::smallMetalDoor},
    {.words = {"itemplatepickup"}, .group = HX_SFX_ITEM_THROW, .activate = &Lib::itemThrow},
    // One tooth sounds for each group of four.
    {.words = {"gemlockshiv00", "gemlockshiv04", "gemlockshiv08", "gemlockshiv12"},
     .group = HX_SFX_TEETH_OPEN,
     .activate = &Lib::teethOpen},
    {.words = {"tabletop"}, .group = HX_SFX_DIRT_REMOVE, .drag = &Lib::dirtRemove},
}};

/// A family of tiles of which only one has a voice.
struct QuietTiles {
    std::string_view family;
    std::string_view spokesman;
};

constexpr std::array<QuietTiles, 6> quietTiles{{
    {"p12tile", "p12tilesecret8"},
    {"p15tile", "p15tile4"},
    {"p18tile", "p18tile05"},
    {"p21tile", "p21tile14"},
    {"p34tile", "p34tile19"},
    {"p37tile", "p37tile21"},
}};

// Case matters here, so the words and families in the tables have to be in lower case.
bool contains(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

// The name p12tile3 has the family but not the spokesman, so it is quiet; p12tilesecret8 has both
// and is heard. As these are substrings, p15tile40 would be heard along with p15tile4.
bool isQuietTile(std::string_view name) {
    return std::ranges::any_of(quietTiles, [&](const QuietTiles& tiles) {
        return contains(name, tiles.family) && !contains(name, tiles.spokesman);
    });
}

const PartKind* kindOf(std::string_view name) {
    // The order of the table settles overlaps: a name with both "button" and "tile" gets the
    // button's sounds.
    for (const PartKind& kind : partKinds) {
        if (std::ranges::none_of(kind.words, [&](std::string_view word) { return contains(name, word); })) continue;
        // The drag clip marks the tile kind, the only one to which quiet families apply. A quiet
        // tile ends the search with null instead of trying the later kinds.
        return kind.drag == &Lib::tile_slide_loop && isQuietTile(name) ? nullptr : &kind;
    }
    return nullptr;
}

}  // namespace

void addPartSounds(const Element& element) {
    std::string name = element.localName;
    // std::tolower is undefined for negative values, which a plain char may hold, hence the cast
    // to unsigned char.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    const Lib& sounds = box::sounds();
    if (const PartKind* kind = kindOf(name)) {
        auto* tag = element.gameObject->add<AudioTag>();
        tag->mixerGroup = kind->group;
        if (kind->drag) tag->drag = {box::packVariant(sounds.*kind->drag)};
        if (kind->activate) tag->activate1.elements = {box::packVariant(sounds.*kind->activate)};
        // Has to follow the line that fills activate1, since it copies the clips as they are now.
        tag->activateRev1 = tag->activate1;
    } else if (name == "table") {
        // Only the exact name gets here; "tabletop" has already found its kind above. This clip is
        // used as it is, without a pack variant.
        auto* tag = element.gameObject->add<AudioTag>();
        tag->mixerGroup = HX_SFX_MENU_TABLE_ROTATION;
        tag->drag = {sounds.menuTableRotation};
    }
}

}  // namespace hx
