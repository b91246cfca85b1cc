#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "framework/SaveTypes.h"

namespace hx {

/// How much of a save file could be used. `Damaged`: a value out of its range, a version below 1 or beyond any that a
/// later edition could have, or bytes past the end;
/// the record keeps every field that was sound.
enum class SaveReadResult { Complete, CutShort, NewerVersion, Damaged };

/// Everything the game remembers between runs. Change the fields of `current`, then call `flush`.
class PlayerSave {
public:
    static constexpr int GAME_SAVE_VERSION = 8;
    static constexpr const char* SAVE_FILE_NAME = "Morvane-v4.sav";
    static constexpr int MAX_LEVELS = 900;
    static constexpr int JIGSAW_COUNT = 120;
    static constexpr int SAVE_OFFSET_FOR_FACE_LEVELS = 200;
    /// A later edition's save may have a version up to this. One beyond is damage, and is read by the file's size.
    static constexpr int LATEST_POSSIBLE_VERSION = 99;
    /// A save is 6138 bytes: a larger file than this is damaged, and only this much of it is read.
    static constexpr std::uintmax_t LARGEST_FILE = 64 * 1024;
    /// The clown's longest wait, which the file can only shorten.
    static constexpr std::uint32_t LONGEST_CLOWN_TIMER = 6;

    template <std::size_t Count>
    using ByteArray = std::array<std::uint8_t, Count>;

    bool musicEnabled = true;
    bool soundEnabled = true;
    /// A `GraphicsQualityLevel`, as the file gave it: clamp it before use.
    std::int16_t qualityLevel = 1;
    double playTime = 0;
    /// By campaign position.
    ByteArray<MAX_LEVELS> levelsFinished{};
    bool tutorialFinished = false;
    bool tutorialFinishedAR = false;
    bool tutorialFinishedFD = false;
    bool secretFinished = false;
    /// By position * 3 + gem.
    ByteArray<MAX_LEVELS * 3> gemsCollected{};
    ByteArray<MAX_LEVELS> notesCollected{};
    GameServicesState useGameServices = GameServicesState::Undefined;
    bool hapticFeedback = true;
    /// Without meaning; written back as read.
    ByteArray<103> reserved{};
    GameMode gameMode = GameMode::None;
    ByteArray<MAX_LEVELS> secretNotesCollected{};
    /// By `SecretIngredient`.
    ByteArray<100> secretIngredientsCollected{};
    bool playSuitcaseParticles = false;
    /// By position * 2, plus 1 for the piece given at the level's end.
    ByteArray<JIGSAW_COUNT> jigsawCollected{};
    std::uint32_t sanityCount = 0;
    ByteArray<6> superSecretDone{};
    ByteArray<6> jigsawPuzzleDone{};
    ByteArray<3> endingFinished{};
    /// Where each piece lies on the assembly screen, by pack * 20 + row * 4 + column of its home cell.
    ByteArray<JIGSAW_COUNT> jigsawPiecePosX{};
    ByteArray<JIGSAW_COUNT> jigsawPiecePosY{};
    ByteArray<JIGSAW_COUNT> jigsawPiecePosSaved{};
    /// Minutes before the clown jumps in the next box; 0 stands for the default.
    std::uint32_t clownTimer = 0;
    /// Without meaning; written back as read.
    ByteArray<5> reservedTail{};

    bool operator==(const PlayerSave&) const = default;

    /// The one record of the process; null before `init`.
    static inline PlayerSave* current = nullptr;

    /// Loads the record, the first time it is called.
    static void init();
    /// Replaces the save file with the record, all or nothing. A failure is logged and told to the player, once.
    /// While another copy of the game holds the data folder, nothing is written.
    static void flush();
    /// Another copy of the game holds the data folder, so this one leaves the save alone.
    static bool sharesFolder();

    /// Where the save file lives. While it is empty, as it is at first, the record is kept in memory only.
    static void setDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& dataFolder();
    /// Drops the record, so that the next `init` reads the file again as a new process would.
    static void forget();

    /// Fills `record` from the bytes of a save file, as far as they and their version go. A field out of its range
    /// keeps its new-record value.
    static SaveReadResult readSave(std::span<const std::uint8_t> bytes, PlayerSave& record = *current);
    static std::vector<std::uint8_t> writeSave(const PlayerSave& record = *current);

    static constexpr int getMaxLevelCount() { return 60; }
    static constexpr int getMaxGemCount() { return JIGSAW_COUNT; }
    /// The number of jigsaw pieces collected.
    static int getCollectedGemCount();
    static bool allLevelsFinished();
    static constexpr bool isEpilogueLevelUnlocked() { return true; }
    static void saveFaceLevel(int levelIndex);
    static bool isFaceLevelFinished(int levelIndex);
    /// Whether a level can ever finish in that slot of `levelsFinished`; the others stay 0.
    static bool isLevelSlotInUse(int slot);

    // Debug operations; none of them writes the file.
    static void clearAllProgress();
    static void finishAllProgress();
    static void unlockAllLevels();
    static void collectAllGems();
};

}  // namespace hx
