#include "playtest/Course.h"

#include "engine/core/Time.h"
#include "playtest/Sight.h"
#include "support/WrongMoves.h"

namespace hx {
namespace {

/// No killer takes longer to come round.
constexpr int longestLoop = 13 * Time::stepsPerSecond;
constexpr float margin = 0.25f;
/// The longest that a fair course keeps the player waiting at a rest, which the tracker sliding back from it survives
/// at every moment of the killers' round.
constexpr float longestStay = 3.5f;
/// So long, the stretch behind a rest that the tracker slides over is safe whenever it is there.
constexpr float saferStay = 3;

/// Runs the check on every tracker's course, from a fresh start in front of it.
void onEveryCourse(const std::function<void(Course&, Player&)>& check) {
    ASSERT_FALSE(Course::plans().empty());
    for (const auto& [scene, plan] : Course::plans()) {
        SCOPED_TRACE(scene);
        Playthrough game({scene}, {}, [] { GameDebug::stopTimeFlag = true; });
        Player player(game);
        player.waitUntilFree();
        const Vec3 place = Part(plan.button).position();
        player.zoomTo(std::abs(place.x) > std::abs(place.z) ? "DSide" : place.z > 0 ? "ASide" : "CSide");
        Course course(scene, player);
        course.learnPace();
        check(course, player);
    }
}

TEST(Course, IsWonWithEveryDecisionAQuarterOfASecondOff) {
    // Early and late in all combinations over a press, its release and the next press, where errors add up.
    for (int pattern = 0; pattern < 8; ++pattern) {
        SCOPED_TRACE(pattern);
        std::vector<float> errors;
        for (int decision = 0; decision < 16; ++decision)
            errors.push_back(pattern >> (decision % 3) & 1 ? margin : -margin);
        onEveryCourse([&](Course& course, Player& player) {
            EXPECT_EQ(course.run(errors), 0);
            // The stretch behind a rest is only known to be safe for so long.
            if (course.backRate() > 0) {
                EXPECT_LE(course.longestStay(), longestStay);
            }
            player.wait(0.1f);
            EXPECT_EQ(std::ranges::count(HexcrateUtils::puzzleFinished, true), 1);
        });
    }
}

TEST(Course, NoKillerComesNearTheStartOrARest) {
    onEveryCourse([](Course& course, Player&) {
        std::vector<float> stops = course.plan.rests;
        stops.push_back(0);
        for (const float stop : stops) {
            // A tracker that slides back leaves its rest while the player waits there.
            const float early = margin + saferStay * course.backRate() / course.speed();
            for (float late = stop == 0 ? 0 : -early; late <= margin; late += margin / 8) {
                for (int delay = 0; delay < longestLoop; ++delay) {
                    ASSERT_FALSE(course.isDeadly(delay, stop + late * course.speed())) << stop << " " << late;
                }
            }
        }
    });
}

TEST(Course, ATrackerLetGoAtARestRunsBackUntouchedWhileThePlayerWaits) {
    onEveryCourse([](Course& course, Player&) {
        if (course.backRate() == 0) return;
        const int round = course.roundSteps();
        // No longer than a player may stay at a rest, nor than a round of the killers, after which all repeats.
        const int stay = std::min(round, static_cast<int>(longestStay * Time::stepsPerSecond));
        for (const float rest : course.plan.rests) {
            // Let go as late as may be, at any moment of the round.
            const float from = rest + margin * course.speed();
            for (int release = 0; release < round; ++release) {
                for (int step = 0; step < stay; ++step) {
                    const float place = from - course.backRate() * step * Time::deltaTime;
                    ASSERT_FALSE(course.isDeadly(release + step, place)) << rest << " " << release << " " << step;
                }
            }
        }
    });
}

TEST(Course, IsNotWonByWaitingOrByOnlyHolding) {
    onEveryCourse([](Course& course, Player& player) {
        const Part tracker(course.plan.tracker), button(course.plan.button);
        for (int delay = 0; delay < longestLoop; ++delay) ASSERT_FALSE(course.isClear(delay, 1)) << delay;
        // The press that learned the pace left the tracker near its start, or it slid back there.
        const float start = tracker->current;
        player.wait(longestLoop * Time::deltaTime);
        EXPECT_EQ(tracker->current, course.backRate() > 0 ? 0 : start);
        // The same in earnest, at moments spread over the loop. A catch ends the hold though the finger stays.
        for (int attempt = 0; attempt < 16; ++attempt) {
            player.fingerDown(sight::aimAt(*button.get()));
            ASSERT_GT(tracker->current, 0);
            player.waitUntil("the catch", [&] { return tracker->current == 0 || tracker->current == 1; });
            player.wait(0.1f + 0.17f * attempt);
            ASSERT_EQ(tracker->current, 0);
            EXPECT_EQ(button->current, 0);
            player.fingerUp();
        }
    });
}

}  // namespace
}  // namespace hx
