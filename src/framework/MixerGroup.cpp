/*
 * Translates between mixer groups and the names they have in the mixer, in both directions,
 * through one table. The position in the table, counted from the first group that has a name, is
 * the link between the two, so enum and table must change together. Input without a match gets a
 * default instead of an error.
 */
#include "framework/MixerGroup.h"

#include <algorithm>
#include <array>

namespace hx {
namespace {

// The enum's first four groups, values 0 to 3, have no entry in the table, so its index is the
// group's value minus 4.
constexpr int FirstNamed = static_cast<int>(MixerGroup::HX_MUSIC_MENU);
constexpr auto Names = std::to_array<std::string_view>({"Music_Menu",
                                                        "Music_Snippet",
                                                        "Music_Ambience",
                                                        "clownLaughing",
                                                        "Box",
                                                        "HorrorStabs",
                                                        "LightFlicker",
                                                        "LoopHuge",
                                                        "LoopMid",
                                                        "LoopLow",
                                                        "LoopSmall",
                                                        "Button",
                                                        "Oneshot",
                                                        "Open",
                                                        "boxAppearHit",
                                                        "boxLevitation",
                                                        "crystalFlying",
                                                        "crystalTing",
                                                        "failed",
                                                        "horrorWhine",
                                                        "itemThrow",
                                                        "sanityClown",
                                                        "smallMetalDoor",
                                                        "teethOpen",
                                                        "dirtRemove",
                                                        "tension",
                                                        "sadApplause",
                                                        "balloonPop",
                                                        "endingLoops",
                                                        "drunkCamLowCpu",
                                                        "menuButtonClick",
                                                        "menuTableRotation",
                                                        "menuBalloonHandling"});
// With 33 names the last one belongs to value 4 + 33 - 1 = 36. This catches a missing or surplus
// name, but not two names in the wrong order.
static_assert(FirstNamed + Names.size() - 1 == static_cast<std::size_t>(MixerGroup::HX_SFX_MENU_BALLON_HANDLING));

}  // namespace

std::string_view mixerGroupName(MixerGroup group) {
    // HX_SFX_BOX has the value 8 and gives Names[4], "Box". SFX has 0, which is below the first
    // named value, and gives "Oneshot".
    const auto value = static_cast<int>(group);
    return value >= FirstNamed && value - FirstNamed < std::ssize(Names) ? Names[value - FirstNamed] : "Oneshot";
}

MixerGroup mixerGroupNamed(std::string_view name) {
    // The match is exact, including upper and lower case. "Oneshot" leads to HX_SFX_ONESHOT, so a
    // group that only borrowed that name does not come back as itself.
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? MixerGroup::SFX : static_cast<MixerGroup>(FirstNamed + (found - Names.begin()));
}

}  // namespace hx
