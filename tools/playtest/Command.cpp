/*
 * Collects the commands, which add themselves as they are constructed, and settles which scenes
 * one runs on.
 */
#include "playtest/Command.h"

namespace hx {

std::vector<std::string> CommandOptions::scenesOr(std::vector<std::string> every) const {
    // Equal means that both were given or neither, and each is refused.
    if (all == !scenes.empty()) throw std::invalid_argument("name some scenes, or give --all");
    return all ? every : scenes;
}

Command::Command(const char* commandName, const char* commandSummary, int takenOptions, Action action)
    : name(commandName), summary(commandSummary), options(takenOptions), run(action) {
    all().push_back(this);
}

std::vector<const Command*>& Command::all() {
    // Built on first use, because a static command in another file may be constructed before the
    // statics here.
    static std::vector<const Command*> commands;
    return commands;
}

}  // namespace hx
