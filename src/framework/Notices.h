#pragma once

#include <string>
#include <string_view>

namespace hx {

/// What went wrong out of the player's sight and must be told on screen: a save that was set aside, progress that
/// cannot be kept, a partner that came back too late for the box. Each is told once a process, in the player's
/// language, by the notice board over the scene.
struct Notices {
    static constexpr std::string_view saveKeptAside = "noticeSaveKeptAside";
    static constexpr std::string_view saveFromNewerGame = "noticeSaveFromNewerGame";
    static constexpr std::string_view saveFailed = "noticeSaveFailed";
    static constexpr std::string_view saveInUse = "noticeSaveInUse";
    /// A partner came back while the box opened: the box goes on to its end, and the two play it again from the menu.
    static constexpr std::string_view partnerBackAfterBox = "noticePartnerBackAfterBox";

    /// Queues the text of that key, unless it was told already.
    static void post(std::string_view key);
    /// The key of the notice on show or due next; empty when there is none.
    static const std::string& next();
    /// The notice on show has been seen.
    static void seen();
    static void forget();
};

}  // namespace hx
