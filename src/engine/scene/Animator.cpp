/*
 * Reads named states and transitions from a scene file, then on every update moves the current
 * state's clock, takes at most one transition and writes the resulting poses to the objects that
 * the states move. Transitions hold state indices, so the states are read before any name is
 * resolved. Waking gathers the moved objects into joints that point at tracks inside the shared
 * state list, and enabling enters the start state. Entering a state records where the joints
 * stand, and pose() blends away from that record until the fade is over.
 */
#include "engine/scene/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace hx {

HX_COMPONENT("animator", Animator);

namespace {

Pose localPose(const SceneObject& object) {
    return {object.localPosition(), object.localRotation(), object.localScale()};
}

}  // namespace

void Animator::read(const Data& data) {
    const auto states = std::make_shared<std::vector<State>>();
    // The member points to const states, so they are filled through the local pointer. It is set
    // first because findState looks through it below.
    states_ = states;
    for (const Data::Entry& entry : data.require("states").entries()) {
        State& state = states->emplace_back(State{.name = entry.key});
        state.motion.read(entry.value);
        entry.value.read("loop", state.loops);
        for (const Data& event : entry.value["events"].items()) {
            state.events.push_back({event.require("second").as<float>(), event.require("name").as<std::string>()});
        }
        entry.value.rejectUnknownKeys();
    }
    if (const Data& start = data["start"]; !start.isNull()) {
        startState_ = findState(start.as<std::string>());
        if (startState_ == noState) start.fail("expected the name of a state");
    }
    for (const Data& transition : data["transitions"].items()) transitions_.push_back(readTransition(transition));
    data.read("speed", speed);
}

Animator::Transition Animator::readTransition(const Data& data) {
    const auto stateOf = [&](const Data& name) {
        const int index = findState(name.as<std::string>());
        if (index == noState) name.fail(fmt::format("unknown state '{}'", name.as<std::string>()));
        return index;
    };
    Transition transition{.to = stateOf(data.require("to"))};
    const Data& from = data["from"];
    // One name or a list of names.
    for (const Data& name : from.isText() ? std::vector{from} : from.items()) transition.from.push_back(stateOf(name));
    data.read("trigger", transition.trigger);
    data.read("atEnd", transition.atEnd);
    data.read("fade", transition.fade);
    for (const Data::Entry& condition : data["when"].entries()) {
        const Data& value = condition.value;
        // A flag is kept as 1 or 0 and compared for equality: `open: true` is met by
        // setBool("open", true), but not by setInteger("open", 2).
        transition.conditions[condition.key] = value.isFlag() ? value.as<bool>() : value.as<int>();
        // Makes the name known, since setInteger drops names that are not in the map. It starts at
        // 0, so a condition of 0 or false holds from the beginning.
        parameters_[condition.key] = 0;
    }
    if (!transition.trigger.empty()) parameters_[transition.trigger] = 0;
    data.rejectUnknownKeys();
    return transition;
}

int Animator::findState(std::string_view name) const {
    if (!states_) return noState;
    const auto found = std::ranges::find(*states_, name, &State::name);
    return found == states_->end() ? noState : static_cast<int>(found - states_->begin());
}

void Animator::setInteger(std::string_view name, int value) {
    if (const auto parameter = parameters_.find(name); parameter != parameters_.end()) parameter->second = value;
}

int Animator::getInteger(std::string_view name) const {
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? 0 : parameter->second;
}

std::string_view Animator::stateName() const {
    return state_ == noState ? std::string_view() : (*states_)[state_].name;
}

void Animator::play(std::string_view name, float normalizedTime) {
    const int index = findState(name);
    if (index == noState) return Log::warning("The animator of '{}' has no state '{}'", object().name, name);
    // Entering resets the clock, so the time is set after it. The fade of 0 makes the pose apply
    // at once.
    enter(index, 0);
    const State& state = (*states_)[index];
    // With a duration of 2, a normalizedTime of 1.25 gives 0.5 in a looping state and 2, the end,
    // in any other.
    time_ = state.motion.duration * (state.loops ? repeat(normalizedTime, 1) : clamp01(normalizedTime));
    pose();
}

void Animator::onAwake() {
    // A copied component wakes anew but carries the joints of its original, which belong to other
    // objects.
    joints_.clear();
    for (size_t state = 0; states_ && state < states_->size(); ++state) {
        for (const Motion::Track& track : (*states_)[state].motion.tracks) {
            SceneObject* target = track.findTarget(object());
            if (!target) continue;
            auto joint = std::ranges::find_if(joints_, [&](const Joint& known) { return known.object == target; });
            if (joint == joints_.end()) {
                // The rest pose is the one the object has on waking. States that move the same
                // object share this joint, with one slot each; a slot left null sends the object
                // back to rest in that state.
                joint = joints_.insert(joint, {.object = target, .rest = localPose(*target)});
                joint->tracks.resize(states_->size());
            }
            // Points into the list that states_ owns, so that list must not change after waking.
            joint->tracks[state] = &track;
        }
    }
}

void Animator::onEnable() {
    // A state that play() chose while the object was off is kept. Without a start state the joints
    // take their rest pose.
    if (state_ == noState) enter(startState_, 0);
    pose();
}

void Animator::onDisable() {
    state_ = noState;
    // Triggers do not outlive a switch-off; the other parameters keep their values.
    for (const Transition& transition : transitions_) setInteger(transition.trigger, 0);
}

void Animator::onUpdate() {
    const bool ended = advance();
    // The first transition in file order that is allowed wins. The clock has already moved, so
    // `atEnd` sees an end reached in this very step.
    const auto taken = std::ranges::find_if(transitions_, [&](const Transition& each) { return allows(each, ended); });
    if (taken != transitions_.end()) {
        // Uses up the trigger, so that it causes one transition. Other triggers stay set.
        setInteger(taken->trigger, 0);
        enter(taken->to, taken->fade);
    }
    if (state_ != noState) pose();
}

/// Answers whether the state is at its end, or has just gone round.
bool Animator::advance() {
    // Having no state counts as ended, so `atEnd` does not hold back a transition out of it.
    if (state_ == noState) return true;
    const State& state = (*states_)[state_];
    const float duration = state.motion.duration;
    const float before = time_;
    const float after = before + Time::deltaTime * speed;
    time_ = state.loops ? repeat(after, duration) : std::min(after, duration);
    // Fades run on plain time, whatever the speed.
    fadeTime_ += Time::deltaTime;
    for (const Event& event : state.events) {
        // In a loop, an event behind the clock is next due a round later: with duration 2, a step
        // from 1.9 to 2.1 reaches the event at 0.05 as 2.05.
        const float due = event.time < before && state.loops ? event.time + duration : event.time;
        // The span includes its start but not its end, so an event on the border of two steps is
        // called once. A state resting at its end calls nothing.
        if (onEvent && before < duration && due >= before && due < after) onEvent(event.name);
    }
    // Tests the sum before wrapping, as time_ in a loop has already gone back to the start.
    return after >= duration;
}

bool Animator::allows(const Transition& transition, bool ended) const {
    // Without `from`, a transition never re-enters its own target, which would otherwise restart
    // it on every update. A state named in `from` may lead to itself.
    const bool leaves =
        transition.from.empty() ? transition.to != state_ : std::ranges::count(transition.from, state_) > 0;
    return leaves && (ended || !transition.atEnd) && (transition.trigger.empty() || getBool(transition.trigger)) &&
           std::ranges::all_of(transition.conditions,
                               [&](const auto& condition) { return getInteger(condition.first) == condition.second; });
}

void Animator::enter(int next, float fade) {
    state_ = next;
    time_ = fadeTime_ = 0;
    fadeLength_ = fade;
    for (Joint& joint : joints_) {
        // Taken from the object as it stands, even halfway through another fade, so an interrupted
        // fade goes on without a jump.
        if (joint.object) joint.fadeStart = localPose(*joint.object);
    }
}

void Animator::pose() {
    for (const Joint& joint : joints_) {
        if (!joint.object) continue;
        const Motion::Track* track = state_ == noState ? nullptr : joint.tracks[state_];
        Pose now = track ? track->sample(time_) : joint.rest;
        // The test also keeps a fade of 0 from dividing by zero. A fade of 0.4 that has run for
        // 0.1 passes 0.25 to smoothStep.
        if (fadeTime_ < fadeLength_) now = joint.fadeStart.towards(now, smoothStep(fadeTime_ / fadeLength_));
        joint.object->setLocalPose(now.position, now.rotation, now.scale);
    }
}

}  // namespace hx
