/*
 * Writes the start and the completion of a level to the log, each as one line with the position
 * and the mode.
 */
#include "game/Analytics.h"

#include "engine/core/Log.h"
#include "game/GameAr.h"

namespace hx {

namespace {

void report(std::string_view event, int position) {
    Log::message("Analytics: {} {}, GameMode {}", event, position, GameAr::isArMode() ? "AR" : "Normal");
}

}  // namespace

void Analytics::levelStart(int position) {
    report("level start", position);
}

void Analytics::levelComplete(int position) {
    report("level complete", position);
}

}  // namespace hx
