/*
 * Keeps the earned achievements in a set that is read from the file on first use and written out
 * whole for each new entry. Both has and add go through earned, so neither needs a loading call
 * first.
 */
#include "game/AchievementBook.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/PlayerSave.h"

namespace hx {

AchievementBook::Names& AchievementBook::earned() {
    // The mark is set before the attempt, so a missing folder or an unreadable file is not tried
    // again until forget is called.
    if (std::exchange(loaded, true) || PlayerSave::dataFolder().empty()) return names;
    const std::filesystem::path path = PlayerSave::dataFolder() / fileName;
    PlainFile file(path, LARGEST_FILE);
    const std::optional<Bytes> content = file.readAll();
    if (!content) {
        if (file.problem() != Unread::Missing) {
            Log::error("The achievements in {} cannot be read, and none is shown as earned: {}", path.string(),
                       describe(*file.problem()));
        }
        return names;
    }
    const std::string_view text = asText(*content);
    for (size_t start = text.find_first_not_of(" \t\r\n"); start != std::string_view::npos;) {
        // The last name may have no line end after it; find_first_of then gives npos, and min
        // turns that into the end of the text.
        const size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
        names.emplace(text.substr(start, end - start));
        start = text.find_first_not_of(" \t\r\n", end);
    }
    return names;
}

bool AchievementBook::add(std::string_view achievement) {
    const auto [entry, isNew] = earned().emplace(achievement);
    // A second copy of the game on the same folder keeps what it earns to itself, as it does its save.
    if (!isNew || PlayerSave::dataFolder().empty() || PlayerSave::sharesFolder()) return true;

    Bytes content;
    for (const std::string& name : names) {
        content.insert(content.end(), name.begin(), name.end());
        content.push_back('\n');
    }
    if (writeFileSafely(PlayerSave::dataFolder() / fileName, content)) return true;
    // Taken out again so that memory matches the file, and so that a later add tries the write
    // anew instead of stopping at the duplicate check.
    names.erase(entry);
    return false;
}

void AchievementBook::forget() {
    names.clear();
    loaded = false;
}

}  // namespace hx
