#pragma once

#include <map>

#include "playtest/Player.h"
#include "playtest/Solution.h"

namespace hx {

/// Plays a tracker's course as a person does: watches the killers, tries the button once to see how fast the tracker
/// goes and whether it slides back, sets off when the way is clear, and lets go at the next resting place. The killers
/// are the elements beside the tracker, or on a carrier beside it, that have "Killer" in their names.
class Course {
public:
    using Plan = play::CoursePlan;

    /// Every scene that has a course.
    static std::map<std::string, Plan>& plans();

    /// Takes a step, in which it sees how fast the killers move.
    Course(const std::string& scene, Player& player);

    /// Takes the tracker to its end, and answers how often it was caught. Its presses and releases come late, or early,
    /// by the seconds in `errors`, one after the other.
    int run(std::span<const float> errors = {});

    /// Holds the button a moment while no killer is near, and watches the tracker go and come back. Once is enough.
    void learnPace();
    /// As learned, in clips per second: how fast the tracker goes while the button is held, and how fast it slides back
    /// while it is not.
    float speed() const { return speed_; }
    float backRate() const { return backRate_; }

    /// Whether a press in `delay` steps, held from where the tracker is, would bring it as far as `goal`.
    bool isClear(int delay, float goal) const;
    /// Whether a tracker at that place would be caught in `delay` steps.
    bool isDeadly(int delay, float place) const;
    /// The steps that the slowest killer takes to come round.
    int roundSteps() const;

    /// The longest that the tracker has waited at a rest, in seconds, since the course began.
    float longestStay() const { return longestStay_; }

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
    float longestStay_ = 0;
    float speed_ = 0, backRate_ = 0;
};

}  // namespace hx
