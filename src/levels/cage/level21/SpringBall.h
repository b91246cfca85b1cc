#pragma once

namespace hx {

/// A ball that a spring sends up a straight track: gravity brings it back, it bounces on the bottom with a share of its
/// speed and rests once a bounce would start too slowly. Heights run from 0 at the bottom to 1 at the top; speeds are
/// in track lengths per second, positive upwards.
struct SpringBall {
    /// Downward pull, in track lengths per second squared.
    static constexpr float gravity = 8;
    /// Launch speed for a full pull of the spring's lever.
    static constexpr float springConstant = 4;
    /// The share of its speed that a ball keeps, reversed, when it hits the bottom.
    static constexpr float bounceFactor = 0.4f;
    /// A bounce slower than this does not start, and the ball rests; AR mode takes a quarter.
    static constexpr float stopSpeed = 0.1f;

    float speed = 0;
    /// The speed that the lever's pull has stored for the next launch.
    float launchSpeed = 0;
    float stopLimit = stopSpeed;

    /// A ball rests on the bottom, where its lever can be pulled.
    bool resting(float height) const { return height <= 0 && speed == 0; }
    void storePull(float pull) { launchSpeed = pull * springConstant; }
    void launch() { speed = launchSpeed; }
    /// One frame of flight from `height`; answers the new height, held to the track.
    float fly(float height, float frameTime);
    /// The top of the track sends a rising ball back at the speed it came with. A falling one keeps its way, however
    /// many events reach it before the next frame moves it off the top.
    void turnBack() {
        if (speed > 0) speed = -speed;
    }
};

}  // namespace hx
