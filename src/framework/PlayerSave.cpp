#include "framework/PlayerSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/Notices.h"

namespace hx {
namespace fs = std::filesystem;
namespace {

PlayerSave record;
fs::path folder;
/// The file holds something that the record does not, so it may not simply be overwritten.
bool fileMustBeKept = false;
bool hasWarnedOfLoss = false;
/// What the player is told once the file is kept aside.
std::string_view keptNotice = Notices::saveKeptAside;

/// Holds the data folder for this copy of the game, against other copies, for as long as the record lives.
class FolderLock {
public:
    /// False when another copy holds the folder. A folder that cannot be opened is not shared, and saving there fails
    /// on its own.
    bool take(const fs::path& path) {
        release();
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor_ < 0) return true;
        if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
        release();
        return false;
    }
    void release() {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = -1;
    }

private:
    int descriptor_ = -1;
};

FolderLock lock;
bool folderShared = false;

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
    if (const auto content = readFile(savePath(), PlayerSave::LARGEST_FILE)) {
        if (!writeFileSafely(kept, *content)) return false;
    } else {
        // What cannot be read, or is far larger than a save, is not copied.
        std::error_code error;
        fs::rename(savePath(), kept, error);
        if (error) return false;
    }
    Log::warning("The save file that could not be used is kept as {}", kept.string());
    Notices::post(keptNotice);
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
    removeDeadWritersFiles(folder);

    folderShared = !lock.take(folder);
    if (folderShared) {
        Log::warning("Another copy of the game is using {}: this one will not save", folder.string());
        Notices::post(Notices::saveInUse);
    }
    if (isAbsent(savePath())) {
        Log::message("Save file not found: {}", savePath().string());
        return;
    }
    // Of a file far larger than a save, only as much is read as a save could hold: what trails it is damage.
    PlainFile file(savePath(), std::numeric_limits<std::uintmax_t>::max());
    const std::optional<Bytes> content = file.readFirst(LARGEST_FILE);
    if (!content) {
        Log::message("Save file cannot be read: {}: {}", savePath().string(), describe(*file.problem()));
    } else if (file.size() > LARGEST_FILE) {
        Log::warning("{} is far larger than a save: only its first {} bytes are read", savePath().string(),
                     LARGEST_FILE);
    }
    const SaveReadResult result = content ? readSave(*content) : SaveReadResult::Damaged;
    keptNotice = result == SaveReadResult::NewerVersion ? Notices::saveFromNewerGame : Notices::saveKeptAside;
    fileMustBeKept = result != SaveReadResult::Complete;
    if (!fileMustBeKept) return;
    Log::warning("{} cannot be read in full: some progress may be missing", savePath().string());
    // Kept at once, so that the player hears of it now and not at the first change.
    if (!folderShared && keepFileAside()) fileMustBeKept = false;
}

void PlayerSave::flush() {
    if (!current || folder.empty() || folderShared) return;
    if (fileMustBeKept && keepFileAside()) fileMustBeKept = false;
    if (fileMustBeKept || !writeFileSafely(savePath(), writeSave())) {
        Log::message("Saving file failed: {}", savePath().string());
        if (!std::exchange(hasWarnedOfLoss, true)) {
            Log::warning("Progress cannot be saved in {}", folder.string());
            Notices::post(Notices::saveFailed);
        }
    }
}

bool PlayerSave::sharesFolder() {
    return current && folderShared;
}

void PlayerSave::setDataFolder(fs::path dataFolder) {
    folder = std::move(dataFolder);
}

const fs::path& PlayerSave::dataFolder() {
    return folder;
}

void PlayerSave::forget() {
    current = nullptr;
    lock.release();
    folderShared = false;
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
    for (int slot = 0; slot < MAX_LEVELS; ++slot) current->levelsFinished[slot] = isLevelSlotInUse(slot) ? 1 : 0;
    setTutorialsAndSecret(*current, true);
}

void PlayerSave::collectAllGems() {
    current->jigsawCollected.fill(1);
}

}  // namespace hx
