#pragma once

#include <string>
#include <vector>

namespace hx::view {

/// What is to be looked at, and in which state.
struct Staging {
    /// Empty for a bare stage.
    std::string scene;
    /// Each is NAME, or NAME@PARENT.
    std::vector<std::string> templates;
    /// These hold patterns of object names, as the shell knows them; a name's `#` tag may be left off.
    std::vector<std::string> show, hide, glow;
    /// Each is PATTERN=SHARE or PATTERN=CLIP:SHARE.
    std::vector<std::string> poses;
    std::vector<std::string> triggers;
    bool interface = false;
    int quality = 1;
    float seconds = 0;
};

/// Loads the scene without the game's scripts, arranges it and lets the time pass. Throws for a name that is not there.
void stage(const Staging& staging);

}  // namespace hx::view
