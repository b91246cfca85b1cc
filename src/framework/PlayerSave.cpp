#include "framework/PlayerSave.h"

#include <algorithm>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace hx {
namespace fs = std::filesystem;
namespace {

PlayerSave record;
fs::path folder;
/// The file holds something that the record does not, so it may not simply be overwritten.
bool fileMustBeKept = false;
bool hasWarnedOfLoss = false;

fs::path savePath() {
    return folder / PlayerSave::SAVE_FILE_NAME;
}

bool isAbsent(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() == fs::file_type::not_found;
}

fs::path unusedKeepingPath() {
    for (int number = 1;; ++number) {
        const fs::path path = fmt::format("{}.kept{}", savePath().string(), number);
        std::error_code ignored;
        if (!fs::exists(path, ignored)) return path;
    }
}

bool keepFileAside() {
    if (isAbsent(savePath())) return true;
    const fs::path kept = unusedKeepingPath();
    if (const auto content = readFile(savePath())) {
        if (!writeFileSafely(kept, *content)) return false;
    } else {
        // What cannot be read cannot be copied either.
        std::error_code error;
        fs::rename(savePath(), kept, error);
        if (error) return false;
    }
    Log::warning("The save file that could not be used is kept as {}", kept.string());
    return true;
}

bool isSet(std::uint8_t flag) {
    return flag != 0;
}

/// Null for an index that has no slot.
std::uint8_t* faceLevelSlot(int levelIndex) {
    constexpr int First = PlayerSave::SAVE_OFFSET_FOR_FACE_LEVELS;
    if (levelIndex < First || levelIndex >= First + PlayerSave::MAX_LEVELS) return nullptr;
    return &PlayerSave::current->levelsFinished[levelIndex - First];
}

void setTutorialsAndSecret(PlayerSave& save, bool finished) {
    save.tutorialFinished = save.tutorialFinishedAR = save.tutorialFinishedFD = save.secretFinished = finished;
}

void fillCollections(PlayerSave& save, std::uint8_t flag) {
    const auto fill = [flag](auto&... arrays) { (arrays.fill(flag), ...); };
    fill(save.gemsCollected, save.notesCollected, save.secretNotesCollected, save.secretIngredientsCollected,
         save.jigsawCollected, save.superSecretDone, save.jigsawPuzzleDone, save.endingFinished);
}

}  // namespace

void PlayerSave::init() {
    if (current) return;
    record = {};
    current = &record;
    fileMustBeKept = hasWarnedOfLoss = false;
    if (folder.empty()) return;

    if (isAbsent(savePath())) {
        Log::message("Save file not found: {}", savePath().string());
        return;
    }
    const auto content = readFile(savePath());
    if (!content) Log::message("Save file cannot be read: {}", savePath().string());
    fileMustBeKept = !content || readSave(*content) != SaveReadResult::Complete;
    if (fileMustBeKept) Log::warning("{} cannot be read in full: some progress may be missing", savePath().string());
}

void PlayerSave::flush() {
    if (!current || folder.empty()) return;
    if (fileMustBeKept && keepFileAside()) fileMustBeKept = false;
    if (fileMustBeKept || !writeFileSafely(savePath(), writeSave())) {
        Log::message("Saving file failed: {}", savePath().string());
        if (!std::exchange(hasWarnedOfLoss, true)) Log::warning("Progress cannot be saved in {}", folder.string());
    }
}

void PlayerSave::setDataFolder(fs::path dataFolder) {
    folder = std::move(dataFolder);
}

const fs::path& PlayerSave::dataFolder() {
    return folder;
}

void PlayerSave::forget() {
    current = nullptr;
}

int PlayerSave::getCollectedGemCount() {
    return static_cast<int>(std::ranges::count_if(current->jigsawCollected, isSet));
}

bool PlayerSave::allLevelsFinished() {
    return std::ranges::all_of(std::span(current->levelsFinished).first(getMaxLevelCount()), isSet);
}

void PlayerSave::saveFaceLevel(int levelIndex) {
    if (std::uint8_t* slot = faceLevelSlot(levelIndex)) *slot = 1;
    flush();
}

bool PlayerSave::isFaceLevelFinished(int levelIndex) {
    const std::uint8_t* slot = faceLevelSlot(levelIndex);
    return slot && *slot == 1;
}

void PlayerSave::clearAllProgress() {
    PlayerSave& save = *current;
    save.playTime = 0;
    save.levelsFinished = {};
    setTutorialsAndSecret(save, false);
    fillCollections(save, 0);
    save.jigsawPiecePosX = save.jigsawPiecePosY = save.jigsawPiecePosSaved = {};
    save.sanityCount = save.clownTimer = 0;
}

void PlayerSave::finishAllProgress() {
    unlockAllLevels();
    fillCollections(*current, 1);
}

void PlayerSave::unlockAllLevels() {
    current->playTime = 0;
    current->levelsFinished.fill(1);
    setTutorialsAndSecret(*current, true);
}

void PlayerSave::collectAllGems() {
    current->jigsawCollected.fill(1);
}

}  // namespace hx
