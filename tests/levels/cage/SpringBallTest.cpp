#include <gtest/gtest.h>

#include <algorithm>

#include "levels/cage/level21/SpringBall.h"

namespace hx {
namespace {

constexpr float frame = 1.0f / 60;

/// Flies a ball launched by `pull` until it rests, and answers the highest point that it reached.
float peakOf(float pull, int* bounces = nullptr) {
    SpringBall ball;
    ball.storePull(pull);
    ball.launch();
    float height = 0;
    float peak = 0;
    int count = 0;
    for (int step = 0; step < 2000 && !(step > 0 && ball.resting(height)); ++step) {
        const float before = ball.speed;
        height = ball.fly(height, frame);
        if (height == 0 && before < 0) ++count;
        peak = std::max(peak, height);
    }
    if (bounces) *bounces = count;
    EXPECT_TRUE(ball.resting(height)) << "a ball launched by " << pull << " should come to rest";
    return peak;
}

TEST(SpringBall, OnlyANearlyFullPullReachesTheButton) {
    const struct {
        float pull;
        bool reachesButton;
    } cases[]{{0.5f, false}, {0.9f, false}, {0.955f, false}, {0.96f, true}, {1.0f, true}};
    for (const auto& c : cases) EXPECT_EQ(peakOf(c.pull) >= 0.95f, c.reachesButton) << "pull " << c.pull;
    // About the square of the pull: a half pull lifts the ball a quarter of the way.
    EXPECT_NEAR(peakOf(0.5f), 0.25f, 0.03f);
}

TEST(SpringBall, BouncesLowerEachTimeAndRestsBelowTheLimit) {
    SpringBall ball{.speed = -4};
    float height = ball.fly(0.001f, frame);
    EXPECT_EQ(height, 0);
    EXPECT_FLOAT_EQ(ball.speed, 1.6f);
    SpringBall slow{.speed = -0.2f};
    slow.fly(0.001f, frame);
    EXPECT_EQ(slow.speed, 0) << "a bounce that would start below 0.1 does not start";
    SpringBall ar{.speed = -0.2f, .stopLimit = SpringBall::stopSpeed / 4};
    ar.fly(0.001f, frame);
    EXPECT_FLOAT_EQ(ar.speed, 0.08f) << "AR mode lets slower bounces start";

    int bounces = 0;
    peakOf(1.0f, &bounces);
    EXPECT_GE(bounces, 3);
}

// The top of the track is tested at every event, and a frame may bring a Drag and an Animation event before its
// Update moves the ball off the top: the ball must stay on its way down.
TEST(SpringBall, ABallTurnedAtTheTopStaysFalling) {
    SpringBall ball{.speed = 1.2f};
    float height = ball.fly(0.99f, frame);
    ASSERT_EQ(height, 1);
    for (int event = 0; event < 3; ++event) {
        ball.turnBack();
        EXPECT_LT(ball.speed, 0) << "event " << event;
    }
    height = ball.fly(height, frame);
    EXPECT_LT(height, 1);
}

TEST(SpringBall, ARestingBallLaunchesAtItsStoredPull) {
    SpringBall ball;
    EXPECT_TRUE(ball.resting(0));
    ball.storePull(0.75f);
    EXPECT_FLOAT_EQ(ball.launchSpeed, 3);
    ball.launch();
    EXPECT_FALSE(ball.resting(0));
    EXPECT_FLOAT_EQ(ball.speed, 3);
}

}  // namespace
}  // namespace hx
