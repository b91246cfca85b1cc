/*
 * Holds a button at the right moments so that a tracker passes between moving killers. The
 * constructor measures the killers' pace, and learnPace that of the tracker with a short trial
 * press. From these, isDeadly foretells a meeting, isClear follows one press step by step and
 * findGap picks the moment; runLeg then makes the press, and run strings the legs together until
 * the tracker's end. Delays are counted in steps, and places as shares of the tracker's clip from
 * 0 to 1.
 */
#include "playtest/Course.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "game/Game.h"
#include "levels/box/mechanics/TrackerRun.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

/// By how many steps a press or a release may miss its moment, either way.
constexpr int leeway = 18;
constexpr int longestWait = 15 * Time::stepsPerSecond;
constexpr int mostCatches = 4;
/// The first press that learns the tracker's pace: how long it may hold at most, how many steps of movement it
/// watches, how long it watches the tracker slide back, and how far from where it is no killer may come meanwhile.
constexpr int probeSteps = 30, probeMoves = 6, probeWatch = 20;
constexpr float probeReach = 0.12f;

Frame poseAt(const Element& element, float current) {
    const Timeline& timeline = Game::levelAnimationShared->timelines.at(element.timelineIndex);
    return AnimationSystem::sampleFrameAtTime(timeline.clipEnd(0) * current, timeline, AnimationClamp::Clamp);
}

std::vector<const Element*> killersOn(const SceneObject* parent) {
    std::vector<const Element*> found;
    for (const Element* element : LevelBase::elements) {
        if (element->gameObject->parent() == parent && element->localName.find("Killer") != std::string::npos) {
            found.push_back(element);
        }
    }
    return found;
}

}  // namespace

std::map<std::string, Course::Plan>& Course::plans() {
    static std::map<std::string, Plan> plans;
    return plans;
}

bool play::registerCourse(std::string scene, CoursePlan plan) {
    return Course::plans().emplace(std::move(scene), std::move(plan)).second;
}

Course::Course(const std::string& scene, Player& player)
    : plan(plans().at(scene)), player_(player), button_(plan.button), tracker_(plan.tracker) {
    for (const Element* mover : killersOn(tracker_->gameObject->parent())) {
        const auto riders = killersOn(mover->gameObject);
        // A mover with riders counts only through them: each rider keeps its offset from the
        // mover, whose clip carries it.
        for (const Element* rider : riders) killers_.push_back({mover, rider->gameObject->localPosition()});
        if (riders.empty()) killers_.push_back({mover, Vec3(0)});
    }
    // In one of two steps a killer may start its clip again.
    for (int step = 0; step < 2; ++step) {
        std::vector<float> before;
        for (const Killer& killer : killers_) before.push_back(killer.mover->current);
        player_.waitFrame();
        // A clip that starts again gives a negative difference, as from 0.99 to 0.01, and taking
        // the larger of the two steps drops it.
        for (size_t i = 0; Killer & killer : killers_)
            killer.pace = std::max(killer.pace, killer.mover->current - before[i++]);
    }
}

void Course::learnPace() {
    if (speed_ > 0) return;
    player_.waitUntilFree();
    const float from = tracker_->current;
    const auto isSafe = [&] {
        // The trial press is made without a plan, so for its 30 + 20 steps no killer may come near
        // a place within 0.12 of the tracker; from 0.05 that is 0 to 0.17.
        for (int delay = 0; delay < probeSteps + probeWatch; ++delay) {
            for (float place = std::max(from - probeReach, 0.0f); place <= from + probeReach; place += 0.01f) {
                if (isDeadly(delay, place)) return false;
            }
        }
        return true;
    };
    player_.waitUntil("the killers to leave the tracker room", isSafe, longestWait * Time::deltaTime);
    player_.fingerDown(sight::aimAt(*button_.get()));
    float last = tracker_->current;
    // The tracker may not answer at once, so only steps that move it count towards the 6, with 30
    // as the limit.
    for (int step = 0, moved = 0; step < probeSteps && moved < probeMoves; ++step) {
        player_.waitFrame();
        const float now = tracker_->current;
        if (now > last) {
            speed_ = std::max(speed_, (now - last) / Time::deltaTime);
            ++moved;
        }
        last = now;
    }
    player_.fingerUp();
    if (speed_ == 0) throw PlayFailure("the tracker does not move while its button is held");
    // If the tracker stays where it was released, backRate_ remains 0 and isClear leaves out the
    // sliding.
    for (int step = 0; step < probeWatch; ++step) {
        player_.waitFrame();
        const float now = tracker_->current;
        if (now < last) backRate_ = std::max(backRate_, (last - now) / Time::deltaTime);
        last = now;
    }
}

bool Course::isDeadly(int delay, float place) const {
    const Vec3 prey = poseAt(*tracker_.get(), place).position;
    return std::ranges::any_of(killers_, [&](const Killer& killer) {
        // Clips run in a circle: at 0.9 with a pace of 0.01, a killer is at 1.1 after 20 steps,
        // which is 0.1.
        const Frame pose = poseAt(*killer.mover, std::fmod(killer.mover->current + killer.pace * delay, 1.0f));
        return LevelBase::closeEnough(pose.position + pose.rotation * (pose.scale * killer.offset), prey,
                                      TrackerRun::defaultReach);
    });
}

int Course::roundSteps() const {
    const auto slowest = std::ranges::min(killers_, {}, &Killer::pace).pace;
    return static_cast<int>(std::ceil(1 / slowest));
}

bool Course::isClear(int delay, float goal) const {
    if (speed_ == 0) throw PlayFailure("the tracker's pace is not learned yet");
    float place = tracker_->current;
    if (backRate_ > 0) {
        // It slides back while the player waits for the moment to press.
        for (int wait = 0; wait < delay; ++wait) {
            if (isDeadly(wait, place)) return false;
            place = std::max(place - backRate_ * Time::deltaTime, 0.0f);
        }
    }
    for (; place < std::min(goal, 1.0f); place += speed_ * Time::deltaTime) {
        // delay goes on counting during the hold, since the killers move on as the tracker does.
        if (isDeadly(delay++, place)) return false;
    }
    return true;
}

int Course::findGap(float goal) const {
    // The path is checked beyond the goal by as far as the tracker gets when the release is leeway
    // steps late.
    const float overshot = goal + leeway * speed_ * Time::deltaTime;
    for (int delay = 0, clearSteps = 0; delay < longestWait; ++delay) {
        clearSteps = isClear(delay, overshot) ? clearSteps + 1 : 0;
        // Needs 37 clear delays in a row and returns the middle one: if 100 to 136 are clear, it
        // gives 118, with 18 steps to spare on either side.
        if (clearSteps > 2 * leeway) return delay - leeway;
    }
    throw PlayFailure(fmt::format("the killers leave no fair gap from {:.2f} to {:.2f}", tracker_->current, goal));
}

bool Course::runLeg(float goal, float pressError, float releaseError) {
    const int arrived = player_.game.frames();
    const bool atRest = tracker_.shownAlong() > 0;
    // Whatever cuts in while the player waits spoils the count.
    for (int pressAt = -1; player_.game.frames() != pressAt; player_.waitUntilFree()) {
        // The first value of -1 makes the loop run at least once; if waitUntilFree then lets
        // frames pass, the planned frame is missed and a new gap is sought.
        pressAt = player_.game.frames() + findGap(goal) + roundToInt(pressError * Time::stepsPerSecond);
        while (player_.game.frames() < pressAt) player_.waitFrame();
    }
    if (atRest) longestStay_ = std::max(longestStay_, (player_.game.frames() - arrived) * Time::deltaTime);
    // The error is in seconds, so the speed turns it into distance; the last leg holds to the end
    // and has none.
    const float stop = goal < 1 ? goal + releaseError * speed_ : 1;
    player_.fingerDown(sight::aimAt(*button_.get()));
    FeelOfGiving slips(button_);
    player_.waitUntil("the tracker", [&] { return tracker_.shownAlong() >= stop || slips(); });
    player_.fingerUp();
    return tracker_.shownAlong() >= stop;
}

int Course::run(std::span<const float> errors) {
    learnPace();
    size_t decisions = 0;
    const auto nextError = [&] { return decisions < errors.size() ? errors[decisions++] : 0; };
    int catches = 0;
    for (size_t leg = 0; tracker_.shownAlong() < 1;) {
        player_.waitUntilFree();
        // Taken in a statement of its own because the order in which arguments are evaluated is
        // not fixed, and the press error must come first.
        const float pressError = nextError();
        if (runLeg(leg < plan.rests.size() ? plan.rests[leg] : 1, pressError, nextError())) {
            ++leg;
        } else if (++catches == mostCatches) {
            throw PlayFailure("the tracker is caught again and again");
        } else if (tracker_.shownAlong() == 0) {
            // Back at the start, the legs begin again; caught but still further along, the tracker
            // tries the same leg from where it is.
            leg = 0;
        }
    }
    return catches;
}

}  // namespace hx
