#pragma once

#include <map>

#include "playtest/Player.h"

namespace hx {

/// Plays a tracker's course as a person does: watches the killers, sets off when the way is clear, and lets go at the
/// next resting place. The killers are the elements beside the tracker, or on a carrier beside it, that have "Killer"
/// in their names.
class Course {
public:
    struct Plan {
        const char* button;
        const char* tracker;
        /// The tracker's, in clips per second.
        float speed;
        /// Places between 0 and 1 that no killer reaches.
        std::vector<float> rests;
    };

    /// Every scene that has a course.
    static std::map<std::string, Plan>& plans();

    /// Takes a step, in which it sees how fast the killers move.
    Course(const std::string& scene, Player& player);

    /// Takes the tracker to its end, and answers how often it was caught. Its presses and releases come late, or early,
    /// by the seconds in `errors`, one after the other.
    int run(std::span<const float> errors = {});

    /// Whether a press in `delay` steps, held from where the tracker is, would bring it as far as `goal`.
    bool isClear(int delay, float goal) const;
    /// Whether a tracker at that place would be caught in `delay` steps.
    bool isDeadly(int delay, float place) const;

    const Plan& plan;

private:
    struct Killer {
        /// What runs through its clip: the killer itself, or its carrier.
        const Element* mover;
        Vec3 offset;
        /// Of the clip, in a step.
        float pace = 0;
    };

    /// The steps until a press would be in the middle of a long enough gap.
    int findGap(float goal) const;
    bool runLeg(float goal, float pressError, float releaseError);

    Player& player_;
    const Part button_, tracker_;
    std::vector<Killer> killers_;
};

}  // namespace hx

/// Gives the fields of a scene's `Course::Plan`. Every such course is also tested for fairness.
#define HX_COURSE(Scene, ...)                           \
    [[maybe_unused]] static const bool planned##Scene = \
        hx::Course::plans().emplace(#Scene, hx::Course::Plan{__VA_ARGS__}).second;
