/*
 * Keeps the earned names in memory, backed by a file in the save folder with one name a line. The
 * file is read on first use and rewritten whole for each new name; without a folder, names live in
 * memory alone.
 */
#include "frontend/AchievementBook.h"

#include <fstream>
#include <utility>

#include "engine/core/Files.h"
#include "framework/PlayerSave.h"

namespace hx {

AchievementBook::Names& AchievementBook::earned() {
    if (!std::exchange(loaded, true) && !PlayerSave::dataFolder().empty()) {
        std::ifstream file(PlayerSave::dataFolder() / fileName);
        for (std::string name; file >> name;) names.insert(name);
    }
    return names;
}

bool AchievementBook::add(std::string_view achievement) {
    const auto [entry, isNew] = earned().emplace(achievement);
    if (!isNew || PlayerSave::dataFolder().empty()) return true;

    Bytes content;
    for (const std::string& name : names) {
        content.insert(content.end(), name.begin(), name.end());
        content.push_back('\n');
    }
    if (writeFileSafely(PlayerSave::dataFolder() / fileName, content)) return true;
    // Taken back so that a later call counts the name as new and tries to write it again.
    names.erase(entry);
    return false;
}

void AchievementBook::forget() {
    names.clear();
    loaded = false;
}

}  // namespace hx
