#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/GameToMenu.h"
#include "game/LevelDelegates.h"

namespace hx {

/// Which level is which. A level has an *index* (its number less one), which picks its code, and a *position* in the
/// campaign, which picks its pack, its save slots and what comes next.
struct LevelRegistry {
    using LevelDelegates = hx::LevelDelegates;

    // Positions.
    static constexpr int UnlistedLevelIndex = -1;
    static constexpr int SecretLevelIndex = 60;
    static constexpr int TutorialLevelIndex = 61;
    static constexpr int MenuLevelIndex = 500;
    static constexpr int potLevelIndex = 501;
    static constexpr int FDTutorialLevelIndex = 1007;
    // Indexes.
    static constexpr int TutorialLevelCageIndex = 55;
    static constexpr int SecretLevelCageIndex = 118;
    /// The cages' tutorial, "Cage_1000", which stands at the tutorial's position without being the boxes' tutorial.
    static constexpr int CageTutorialLevelCageIndex = 999;
    /// The cages' last level, "Cage_1001", which stands at the secret level's position without being the boxes' own.
    static constexpr int CageFinalLevelCageIndex = 1000;

    static constexpr std::string_view MenuSceneName = "LevelSelect";

    // clang-format off
    /// The scene of each position: six packs of ten, the secret level, the tutorial.
    static constexpr std::array<std::string_view, 62> levelMapping{
        "Level51", "Level52", "Level53", "Level54", "Level55", "Level64", "Level61", "Level65", "Level60", "Level66",
        "Level68", "Level69", "Level70", "Level71", "Level72", "Level73", "Level84", "Level63", "Level62", "Level67",
        "Level74", "Level75", "Level76", "Level77", "Level78", "Level79", "Level80", "Level81", "Level82", "Level83",
        "Level85", "Level86", "Level87", "Level88", "Level89", "Level90", "Level91", "Level92", "Level93", "Level94",
        "Level95", "Level96", "Level97", "Level98", "Level99", "Level100", "Level101", "Level102", "Level103", "Level104",
        "Level105", "Level106", "Level107", "Level108", "Level109", "Level110", "Level111", "Level112", "Level113", "Level114",
        "Level119", "Level56"};
    // clang-format on
    static constexpr std::array<std::string_view, 10> multiplayerMapping{"Level115", "Level116", "Level117", "Level118",
                                                                         "Level120", "Level121", "Level122", "Level123",
                                                                         "Level124", "Level125"};
    /// For two-player levels index and position are the same number.
    static constexpr std::array MultiplayerLevelIndexes{114, 115, 116, 117, 119, 120, 121, 122, 123, 124};
    static constexpr std::array FaceLevelIndexes{1001, 1002, 1003, 1004, 1005, 1006, 1007};
    /// The positions of the face levels that are labelled "F1" to "F6".
    static constexpr std::array faceMapping{1002, 1005, 1003, 1004, 1006, 1008};

    /// The position of the running level, or of the one that is about to be loaded.
    static inline int currentSelectedLevel = 0;
    static inline int levelThatWasLastStarted = 0;
    /// Where a forced tutorial leads; -1 for the menu.
    static inline int levelAfterTutorial = 0;
    /// The puzzle that the camera faces, which is the one a hint shows.
    static inline int currentPuzzle = 0;
    /// The pack of the running box, 0 to 5, which the box rules set. Boxes outside the campaign count as pack 0.
    static inline int packIndex = 0;
    static inline GameToMenu gameToMenu;

    /// Null, with a line in the log, for an index that has no level.
    static const LevelDelegates* getLevelDelegatesWithIndex(int index);
    static bool isMultiplayerLevel(int index);
    static bool isMultiplayerLevel(std::string_view sceneName);
    /// With a position in hand, pass the position less one.
    static bool isFaceLevel(int index);
    static bool isFaceLevel(std::string_view sceneName);
    static std::string getLevelNumber();
    static GameToMenu gameToMenuStartScreen() { return {}; }

    /// The index of the level whose puzzle root has that name; nothing for a name without a number.
    static std::optional<int> levelIndexOfRoot(std::string_view rootName);
    /// The position of a scene; nothing for a scene that leaves the position as it is.
    static std::optional<int> positionOfScene(std::string_view sceneName);
    /// Empty for a position that has no scene.
    static std::string_view sceneOfPosition(int position);
    /// "F1" to "F6"; empty for any other position.
    static std::string faceLabel(int position);

protected:
    static void forgetCampaign();
};

}  // namespace hx
