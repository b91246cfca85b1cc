#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "playtest/Finger.h"

namespace hx {
namespace {

TEST(ScriptedFinger, AnswersAWaitAReactionAfterItEndsAndNoSooner) {
    struct Case {
        const char* what;
        int waitedSteps;
        float restSeconds;
        int laterSteps;
    };
    for (const auto& [what, waitedSteps, restSeconds, laterSteps] : {
             Case{"right after the wait", 10, 0, 15},
             Case{"after a rest that takes up part of it", 10, 0.1f, 9},
             Case{"after a wait that found its moment come", 0, 0, 0},
         }) {
        SCOPED_TRACE(what);
        Playthrough game({"Level51"});
        Finger finger(game);
        finger.reaction = 0.25f;
        const int moment = game.frames() + waitedSteps;
        finger.waitUntil("the moment", [&] { return game.frames() >= moment; });
        if (restSeconds > 0) finger.wait(restSeconds);
        const int ready = game.frames();
        finger.fingerDown(Screen::size() / 2.0f);
        finger.fingerUp();
        const auto& samples = game.trace().samples;
        ASSERT_EQ(samples.size(), 2u);
        EXPECT_EQ(samples[0].frame, ready + 1 + laterSteps);
        // The release answers nothing new.
        EXPECT_EQ(samples[1].frame, samples[0].frame + 1);
    }
}

}  // namespace
}  // namespace hx
