#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace hx {

/// The table switch and where the partner is: choices that the save does not hold, so that every version of the game
/// still reads the save. The file `settings.txt` beside the save holds one choice a line, each line a name and a value:
///
///     table true
///     port 9231
///     partnerPort 9232
///     partnerAddress 127.0.0.1
///
/// `table` stands the puzzle on a simulated table and lets two games on one machine or a network play together.
/// `port` is where this game listens for its partner, `partnerPort` and `partnerAddress` where it looks for the
/// partner; the second game to start on one machine finds `port` taken and swaps the two ports.
struct TableSettings {
    static constexpr std::string_view FILE_NAME = "settings.txt";
    static constexpr std::uint16_t DEFAULT_PORT = 9231;
    static constexpr std::uint16_t DEFAULT_PARTNER_PORT = 9232;

    bool table = false;
    std::uint16_t port = DEFAULT_PORT;
    std::uint16_t partnerPort = DEFAULT_PARTNER_PORT;
    std::string partnerAddress = "127.0.0.1";

    /// What the text holds. A line that does not make sense is left out with a warning.
    static TableSettings parse(std::string_view text);
    /// The defaults where there is no file. Never fails.
    static TableSettings read(const std::filesystem::path& file);

    bool operator==(const TableSettings&) const = default;

    /// Those of this run: the file's, with the command line's over them.
    static TableSettings current;
};

inline TableSettings TableSettings::current;

}  // namespace hx
