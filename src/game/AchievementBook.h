#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace hx {

/// The achievements earned on this device: one identifier a line, in a file beside the save. Without a data folder
/// they are kept in memory only.
class AchievementBook {
public:
    static constexpr std::string_view fileName = "achievements.txt";
    /// Far more than every achievement's name: a larger file is not this one, and is left unread.
    static constexpr std::uintmax_t LARGEST_FILE = 64 * 1024;

    static bool has(std::string_view achievement) { return earned().contains(achievement); }
    /// False, and nothing is added, when the file cannot be written.
    static bool add(std::string_view achievement);
    /// The next use reads the file again.
    static void forget();

private:
    using Names = std::set<std::string, std::less<>>;

    static Names& earned();

    static inline Names names;
    static inline bool loaded = false;
};

}  // namespace hx
