#include "game/AchievementBook.h"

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
    // A second copy of the game on the same folder keeps what it earns to itself, as it does its save.
    if (!isNew || PlayerSave::dataFolder().empty() || PlayerSave::sharesFolder()) return true;

    Bytes content;
    for (const std::string& name : names) {
        content.insert(content.end(), name.begin(), name.end());
        content.push_back('\n');
    }
    if (writeFileSafely(PlayerSave::dataFolder() / fileName, content)) return true;
    names.erase(entry);
    return false;
}

void AchievementBook::forget() {
    names.clear();
    loaded = false;
}

}  // namespace hx
