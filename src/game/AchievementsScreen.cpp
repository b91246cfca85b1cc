/*
 * Puts the list of achievements up from a template and fills its rows once, on waking. The rows
 * are found by name as Row0, Row1 and so on, so the template needs one for each entry of
 * Services::achievements. Something earned while the list is open shows only when it is opened
 * again.
 */
#include "game/AchievementsScreen.h"

#include <fmt/core.h>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "game/AchievementBook.h"
#include "game/Services.h"

namespace hx {
namespace {

constexpr Color unearnedName = rgb(0x4a3424);

void fillRow(SceneObject& row, std::string_view achievement) {
    // The first line of the text is the name, and the rest the goal.
    const std::string& text = Localization::lookupInDictionary(fmt::format("achievement{}", achievement));
    // For "Climber\nReach the top" the cut is 7. Without a line break it is npos, so the whole
    // text becomes the name and the goal stays empty.
    const size_t cut = text.find('\n');
    row.require<ui::Text>("Name")->text = text.substr(0, cut);
    row.require<ui::Text>("Goal")->text = cut == std::string::npos ? "" : text.substr(cut + 1);

    const bool earned = AchievementBook::has(achievement);
    row.require("Earned")->setActive(earned);
    row.require("Locked")->setActive(!earned);
    if (!earned) row.require<ui::Text>("Name")->color = unearnedName;
}

}  // namespace

void AchievementsScreen::open() {
    if (!shown) shown = Scenes::instantiateTemplate("achievementsScreen");
}

void AchievementsScreen::onAwake() {
    // Comes before the rows are filled, so that the texts from fillRow are the last ones written.
    Localization::translateObject(&object());
    for (size_t row = 0; row < Services::achievements.size(); ++row) {
        fillRow(*object().require(fmt::format("Row{}", row)), Services::achievements[row]);
    }
}

void AchievementsScreen::close() {
    object().destroy();
}

HX_SCRIPT(AchievementsScreen);
HX_UI_OPERATIONS(AchievementsScreen, close);

}  // namespace hx
