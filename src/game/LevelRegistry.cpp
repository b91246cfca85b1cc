/*
 * Translates between a level's number, scene name, puzzle root, index and campaign position.
 * Levels enter their entry points into one table keyed by index, and the other lookups parse a
 * name into a number or search the constant tables of the header. Index and position must not be
 * mixed: "Level51" has index 50 but position 0, because it stands first in `levelMapping`.
 */
#include "game/LevelRegistry.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/core/Log.h"

namespace hx {

namespace {

constexpr std::string_view levelPrefix = "Level";

/// By level index. Levels enter themselves before `main`, so it is made on first use.
std::map<int, LevelDelegates>& levels() {
    static std::map<int, LevelDelegates> table;
    return table;
}

// The whole text must be a number from 0 up: "51" gives 51, while "", "51b", "-3" and a number too
// large for an int give nothing.
std::optional<int> wholeNumber(std::string_view text) {
    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || number < 0) return std::nullopt;
    return number;
}

std::optional<int> sceneNumber(std::string_view sceneName) {
    if (!sceneName.starts_with(levelPrefix)) return std::nullopt;
    return wholeNumber(sceneName.substr(levelPrefix.size()));
}

/// -1 when the table lacks the value.
int placeIn(const auto& table, const auto& value) {
    const auto found = std::ranges::find(table, value);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}

}  // namespace

bool registerLevel(int number, LevelDelegates delegates) {
    // `emplace` never replaces: a second level with the same number returns false and the first
    // one stays.
    return levels().emplace(number - 1, delegates).second;
}

const LevelDelegates* LevelRegistry::getLevelDelegatesWithIndex(int index) {
    // The pointer stays good while more levels are entered, since a map does not move its
    // elements.
    if (const auto found = levels().find(index); found != levels().end()) return &found->second;
    Log::warning("Didnt find delegates for {}level {}", isFaceLevel(index) ? "face " : "", index);
    return nullptr;
}

bool LevelRegistry::isMultiplayerLevel(int index) {
    return placeIn(MultiplayerLevelIndexes, index) >= 0;
}

bool LevelRegistry::isMultiplayerLevel(std::string_view sceneName) {
    const auto number = sceneNumber(sceneName);
    return number && isMultiplayerLevel(*number - 1);
}

bool LevelRegistry::isFaceLevel(int index) {
    return placeIn(FaceLevelIndexes, index) >= 0;
}

bool LevelRegistry::isFaceLevel(std::string_view sceneName) {
    const auto number = sceneNumber(sceneName);
    return number && isFaceLevel(*number - 1);
}

std::string LevelRegistry::getLevelNumber() {
    const std::string position = std::to_string(currentSelectedLevel);
    const int place = placeIn(levelMapping, std::string(levelPrefix) + position);
    return place < 0 ? position : std::to_string(place + 1);
}

std::optional<int> LevelRegistry::levelIndexOfRoot(std::string_view rootName) {
    const auto separator = rootName.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    rootName.remove_prefix(separator + 1);
    // Text after a second underscore is ignored, so "Cage_51" and "Cage_51_x" both give index 50.
    const auto number = wholeNumber(rootName.substr(0, rootName.find('_')));
    return number ? std::optional(*number - 1) : std::nullopt;
}

std::optional<int> LevelRegistry::positionOfScene(std::string_view sceneName) {
    // The fixed names come before the general lookup. "LevelSelect" also starts with "Level" and
    // would otherwise end in the table search, which gives -1.
    if (sceneName == MenuSceneName) return MenuLevelIndex;
    // The cages' briefcase is their menu.
    if (sceneName == "Level500") return MenuLevelIndex;
    if (sceneName == "Level501") return potLevelIndex;
    // The cages' tutorial and last level share the places of the boxes' own.
    if (sceneName == "Level1000") return TutorialLevelIndex;
    if (sceneName == "Level1001") return SecretLevelIndex;
    if (isMultiplayerLevel(sceneName)) return *sceneNumber(sceneName) - 1;
    // A face level's position is its number, one more than its index: "Level1002" has index 1001
    // and position 1002.
    if (isFaceLevel(sceneName)) return sceneNumber(sceneName);
    // A level scene outside the table gets -1, the unlisted position, which differs from the empty
    // result for names that are no level at all.
    if (sceneName.starts_with(levelPrefix)) return placeIn(levelMapping, sceneName);
    return std::nullopt;
}

std::string_view LevelRegistry::sceneOfPosition(int position) {
    // Two-player positions start at 114, beyond the 62 entries of `levelMapping`, so the two
    // tables cannot clash. The way back is not always the same scene: "Level1000" has position 61,
    // and position 61 gives "Level56".
    if (const int place = placeIn(MultiplayerLevelIndexes, position); place >= 0) return multiplayerMapping[place];
    if (position == potLevelIndex) return "Level501";
    return position >= 0 && position < std::ssize(levelMapping) ? levelMapping[position] : std::string_view();
}

std::string LevelRegistry::faceLabel(int position) {
    // The label follows the order in the table, not the size of the position: 1005 stands second
    // and gives "F2".
    const int place = placeIn(faceMapping, position);
    return place < 0 ? std::string() : 'F' + std::to_string(place + 1);
}

void LevelRegistry::forgetCampaign() {
    // Only the player's progress through the campaign is reset; the table of registered levels is
    // left as it is.
    currentSelectedLevel = levelThatWasLastStarted = levelAfterTutorial = currentPuzzle = packIndex = 0;
    gameToMenu = {};
}

}  // namespace hx
