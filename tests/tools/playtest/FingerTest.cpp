/*
 * Checks on which frame a scripted tap arrives after a wait, with the finger's reaction set to a
 * quarter of a second.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "playtest/Finger.h"

namespace hx {
namespace {

TEST(ScriptedFinger, AnswersWhatItWaitedForAReactionLater) {
    struct Case {
        const char* what;
        int waitedSteps;
        int laterSteps;
    };
    for (const auto& [what, waitedSteps, laterSteps] : {
             Case{"after a wait", 10, 15},
             Case{"after a wait that found its moment come", 0, 0},
         }) {
        SCOPED_TRACE(what);
        Playthrough game({"Level51"});
        Finger finger(game);
        finger.reaction = 0.25f;
        const int moment = game.frames() + waitedSteps;
        finger.waitUntil("the moment", [&] { return game.frames() >= moment; });
        finger.tapAt(Screen::size() / 2.0f);
        ASSERT_FALSE(game.trace().samples.empty());
        // The tap shows one frame after the moment, plus 15 for the reaction if the finger had to
        // wait. Starting at frame f, that is f + 26 in the first case and f + 1 in the second.
        EXPECT_EQ(game.trace().samples.front().frame, moment + 1 + laterSteps);
    }
}

}  // namespace
}  // namespace hx
