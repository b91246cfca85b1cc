#include <utility>

#include <bit>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneObject.h"
#include "framework/AnimationSystem.h"
#include "framework/LevelBase.h"
#include "game/Game.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

namespace hx {
namespace {

// Lengths on the screen are in widths of its column, which the view of the box fills as a phone's screen does.
constexpr float dragPace = 0.011f;  ///< In one step.
constexpr float swipeLength = 0.2f;
constexpr float circleRadius = 0.17f;
constexpr float rollStroke = 0.3f;
/// A stroke of a rub, to and fro over a grip, and how many it takes at most.
constexpr float rubLength = 0.12f;
constexpr float rubSeconds = 0.15f;
constexpr int mostRubs = 60;

constexpr float probePixels = 2;
constexpr float closeEnough = 0.002f;
constexpr int mostDragSteps = 900;
/// Blind steps after which a part that followed the finger counts as taken from it: the runs of the search to and fro
/// have gone out and back several times by then.
constexpr unsigned slipSteps = 127;
/// A part that answers a stroke with less than this share of what it did before has gone its own way.
constexpr float weakAnswer = 0.25f;
constexpr int weakRun = 10;
/// Longer than any pause after a touch before what it moves sets off.
constexpr int stepsToRest = 21;
/// A clip may hold a pose for a moment on its way, so a part counts as still only after this many steps.
constexpr int stepsStill = 12;

/// Of the puzzle object, from its axis: nearer than this, a part is on no one face.
constexpr float axisReach = 0.2f;
/// The cosine of the widest angle, seen from above, between the way to a part and the way to the camera at which the
/// face that the part is on can still be seen.
constexpr float facingCosine = 0.5f;

/// Whether a person looking at the puzzle object can see the place: it lies near its axis, or on a face turned to the
/// camera. A part round the side or the back, such as a crank that turns by itself, is not seen moving.
bool facesCamera(Vec3 place) {
    const Vec3 centre = Game::instance->cage->position();
    const Vec3 camera = Game::instance->sceneCamera->object().position();
    const Vec2 out(place.x - centre.x, place.z - centre.z), toward(camera.x - centre.x, camera.z - centre.z);
    const float reach = axisReach * Game::instance->cage->localScale().x;
    return length(out) < reach || dot(out, toward) > facingCosine * length(out) * length(toward);
}

float pixels(float widths) {
    return widths * Screen::columnSize().x;
}

float shortWay(Part part, float from, float to) {
    return part->circular ? deltaAngle(from * 360, to * 360) / 360 : to - from;
}

/// The direction on the screen in which the part's clip takes it.
Vec2 travelDirection(Part part) {
    if (part->timelineIndex < 0) throw PlayFailure("it has no clip to slide along");
    const Timeline& timeline = Game::levelAnimationShared->timelines[part->timelineIndex];
    const auto pixelAt = [&](float time) {
        const Frame frame = AnimationSystem::sampleFrameAtTime(time, timeline, AnimationClamp::Clamp);
        return sight::pixelOf(part->gameObject->parent()->toWorld(frame.position));
    };
    return normalized(pixelAt(timeline.clipEnd(part->animationClip)) -
                      pixelAt(timeline.clipStart(part->animationClip)));
}

Vec2 clockwise(Vec2 arm, float radians) {
    return Game::rotatePoint(arm, -degrees(radians));
}

}  // namespace

void Player::tapQuickly(Part part) {
    step(fmt::format("tap {}", part.name()), [&] {
        waitUntilFree();
        tapAt(aimWhenFree(*part.get()));
    });
}

void Player::tap(Part part) {
    tapQuickly(part);
    pause();
}

void Player::tapEach(std::initializer_list<Part> parts) {
    for (const Part& part : parts) tap(part);
}

void Player::tapEach(std::string_view family, std::span<const int> numbers) {
    for (const int number : numbers) tap({family, number});
}

void Player::swap(Part first, Part second) {
    tapEach({first, second});
    pause();
}

void Player::grab(Part part) {
    step(fmt::format("grab {}", part.name()), [&] {
        waitUntilFree();
        fingerDown(sight::aimAt(*part.get()));
        held_ = part.get();
        waitFrame();
    });
}

void Player::release() {
    waitFrame();
    fingerUp();
    if (!held_) return pause();
    // The part is watched as it settles, so that it is known for how long it has stood still.
    letGo_ = {held_, held_->gameObject->worldMatrix(), game.frames()};
    held_ = nullptr;
    for (int step = stepsIn(pauseSeconds); step > 0 && letGo_.part; --step) {
        waitFrame();
        if (const Mat4& pose = letGo_.part->gameObject->worldMatrix(); pose != letGo_.pose)
            letGo_ = {letGo_.part, pose, game.frames()};
    }
}

void Player::hold(Part part, float seconds) {
    grab(part);
    wait(seconds);
    release();
}

void Player::holdUntil(Part part, const std::function<bool()>& isTime) {
    grab(part);
    // A finger feels it when the part no longer follows.
    FeelOfGiving slips(part);
    waitUntil(fmt::format("the moment to let go of {}", part.name()), [&] { return isTime() || slips(); });
    release();
}

void Player::swipe(std::string_view directions, float pauseAfter) {
    constexpr std::string_view letters = "LRUD";
    constexpr std::array<Vec2, 4> ways{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    for (const char letter : directions) {
        step(fmt::format("swipe {}", letter), [&] {
            waitUntilFree();
            // Over the middle of the side, as a person would, unless a control lies there.
            const Vec2 stroke = ways.at(letters.find(letter)) * pixels(swipeLength);
            Vec2 start = (Screen::size() - stroke) / 2.0f;
            const Element* under = sight::elementAt(start);
            if (under && under->localName.find("Button") != std::string::npos) start = sight::freePixel();
            draw(std::array{start, start + stroke}, 0.15f);
            wait(pauseAfter);
        });
    }
}

float Player::steer(Part part, float change, const std::function<Vec2(float)>& path, float reach) {
    const float goal = part->current + change;
    // An end is only reached by pushing against it.
    const bool toEnd = !part->circular && (goal <= closeEnough || goal >= 1 - closeEnough);
    const auto hasArrived = [&] {
        return toEnd ? part.shownAlong() == std::round(goal) : std::abs(change) < closeEnough;
    };
    float travelled = 0;
    float gain = 0;  // How far the part moves for a pixel; found by feel, as a person finds it.
    float probe = sign(change) * probePixels;
    unsigned blindSteps = 0;
    // A part that the rules take from the finger follows it no more: no search brings it back, or it answers the same
    // stroke with a small part of what it did, as it goes its own way.
    bool hasFollowed = false;
    int weakSteps = 0;
    const auto hasSlipped = [&] { return hasFollowed && (blindSteps >= slipSteps || weakSteps >= weakRun); };
    for (int steps = 0; !hasArrived() && !hasSlipped() && std::abs(travelled) < reach; ++steps) {
        if (steps == mostDragSteps)
            throw PlayFailure(fmt::format("it does not follow, and stands at {}", part->current));
        const float wanted = gain == 0 ? probe : (change + (toEnd ? sign(goal - 0.5f) * closeEnough : 0)) / gain;
        const float move = std::clamp(wanted, -pixels(dragPace), pixels(dragPace));
        const float before = part->current;
        fingerMove(path(travelled += move));
        const float moved = shortWay(part, before, part->current);
        change -= moved;
        // A finger that has slipped past an end feels nothing, and searches to and fro in ever longer runs.
        blindSteps = gain == 0 ? blindSteps + 1 : 0;
        if (blindSteps > 0 && std::has_single_bit(blindSteps + 1)) probe = -probe;
        // A shake of the box can mislead the feel, so it is taken afresh from every move that is long enough.
        if (std::abs(move) >= std::abs(probe)) {
            const float felt = moved / move;
            weakSteps = felt != 0 && std::abs(felt) < std::abs(gain) * weakAnswer ? weakSteps + 1 : 0;
            if (weakSteps == 0) gain = felt;
        }
        hasFollowed |= moved != 0;
    }
    return hasArrived() || hasSlipped() ? 0 : change;
}

void Player::slideThrough(Part part, std::initializer_list<float> values) {
    step(fmt::format("slide {}", part.name()), [&] {
        waitUntilStill(part);
        grab(part);
        const Vec2 direction = travelDirection(part);
        for (const float value : values) {
            const Vec2 start = fingerPosition();
            steer(part, value - part->current, [&](float travelled) { return start + direction * travelled; });
        }
        release();
    });
}

void Player::slideAmongMoving(Part part, float value) {
    step(fmt::format("slide {}", part.name()), [&] {
        waitUntilFree();
        grab(part);
        const Vec2 start = fingerPosition();
        const Vec2 direction = travelDirection(part);
        steer(part, value - part->current, [&](float travelled) { return start + direction * travelled; });
        release();
    });
}

void Player::pullAndHold(Part part, float value, const std::function<bool()>& isTime, float timeout) {
    step(fmt::format("pull and hold {}", part.name()), [&] {
        waitUntilStill(part);
        grab(part);
        const Vec2 direction = travelDirection(part), start = fingerPosition();
        steer(part, value - part->current, [&](float travelled) { return start + direction * travelled; });
        waitUntil(fmt::format("the moment to let go of {}", part.name()), isTime, timeout);
        release();
    });
}

void Player::rubAndHold(Part part, const std::function<bool()>& isEnough, const std::function<bool()>& isTime,
                        float timeout) {
    step(fmt::format("rub and hold {}", part.name()), [&] {
        grab(part);
        const Vec2 start = fingerPosition(), stroke{pixels(rubLength), 0};
        for (int strokes = 1; !isEnough(); ++strokes) {
            if (strokes > mostRubs) throw PlayFailure("it does not give");
            fingerGlide(start + stroke * (strokes % 2 ? 0.5f : -0.5f), rubSeconds);
        }
        waitUntil(fmt::format("the moment to let go of {}", part.name()), isTime, timeout);
        release();
    });
}

void Player::turnTo(Part part, float value) {
    waitUntilFree();
    turnBy(part, shortWay(part, part->current, value));
}

void Player::turnBy(Part part, float change) {
    step(fmt::format("turn {}", part.name()), [&] {
        waitUntilStill(part);
        sight::aimAt(*part.get());
        // It is taken near its rim, and the finger then moves out to where circling is easy.
        const auto hub = [&] { return sight::pixelOf(part.position()); };
        const auto grips = sight::touchablePixels(*part.get());
        const float radius = pixels(circleRadius);
        fingerDown(std::ranges::min(grips, {}, [&](Vec2 grip) { return std::abs(distance(grip, hub()) - radius); }));
        held_ = part.get();
        const float room = std::min(hub().x, Screen::size().x - hub().x);
        const Vec2 arm = normalized(fingerPosition() - hub()) * std::min(radius, room);
        fingerGlide(hub() + arm, 0.1f);
        steer(part, change, [&](float travelled) { return hub() + clockwise(arm, travelled / length(arm)); });
        release();
    });
}

void Player::turnByItsGrip(Part part, Part grip, float change) {
    waitUntilStill(part);
    const auto hub = [&] { return sight::pixelOf(part.position()); };
    fingerDown(sight::pixelOf(grip.position()));
    held_ = part.get();
    const Vec2 arm = fingerPosition() - hub();
    steer(part, change, [&](float travelled) { return hub() + clockwise(arm, travelled / length(arm)); });
}

void Player::roll(Part part, float value, Vec2 direction) {
    step(fmt::format("roll {}", part.name()), [&] {
        for (int strokes = 0; strokes < 8; ++strokes) {
            waitUntilStill(part);
            // A wheel that has come to rest where it should, as one that snaps to its stop may, is left alone.
            if (strokes > 0 && std::abs(shortWay(part, part->current, value)) < closeEnough) return;
            grab(part);
            const Vec2 start = fingerPosition();
            const auto path = [&](float travelled) { return start + normalized(direction) * travelled; };
            const float left = steer(part, shortWay(part, part->current, value), path, pixels(rollStroke));
            release();
            if (left == 0) return;
        }
        throw PlayFailure(fmt::format("it does not get there, and stands at {}", part->current));
    });
}

void Player::circle(Part part, float turns, float seconds) {
    const Vec2 hub = sight::pixelOf(part.position());
    const Vec2 offset = fingerPosition() - hub;
    const Vec2 arm = (length(offset) < 1 ? Vec2(0, 1) : normalized(offset)) * pixels(circleRadius);
    const int steps = stepsIn(seconds);
    for (int i = 0; i <= steps; ++i) fingerMove(hub + clockwise(arm, 2 * pi * turns * i / steps));
}

void Player::flick(Part part, float turnsPerSecond) {
    constexpr float seconds = 0.25f;
    grab(part);
    circle(part, turnsPerSecond * seconds, seconds);
    fingerUp();
}

void Player::dragThrough(Part part, std::span<const Part> stations) {
    grab(part);
    const Vec2 grip = fingerPosition() - sight::pixelOf(part.position());
    for (const Part& station : stations) {
        const Vec2 goal = sight::pixelOf(station.position()) + grip;
        fingerGlide(goal, distance(goal, fingerPosition()) / pixels(dragPace) * Time::deltaTime);
        wait(0.1f);
    }
    release();
}

void Player::waitForRest(std::string_view what, const std::function<std::vector<Mat4>()>& poses, int stillFor,
                         int sinceLift, int stillAlready) {
    std::vector<Mat4> last = poses();
    int stillSteps = stillAlready;
    waitUntil(what, [&] {
        std::vector<Mat4> now = poses();
        stillSteps = now == std::exchange(last, now) ? stillSteps + 1 : 0;
        return stillSteps >= stillFor && game.frames() - lastLift() >= sinceLift;
    });
}

void Player::waitUntilStill(Part part) {
    waitUntilFree();
    // What the last touch set going may set off after a delay, in which it shows nothing, so the part must have stood
    // still for some time since the finger was lifted. It may also hold a pose while the parts beside it move on, as
    // traffic on a road does, so those that can be seen are watched too. Poses in the world move with the box, so a
    // shake counts too.
    std::vector<const SceneObject*> watched{part->gameObject.get()};
    for (const Element* element : LevelBase::elements) {
        const SceneObject* object = element ? element->gameObject.get() : nullptr;
        if (object && object != watched.front() && object->parent() == part->gameObject->parent() &&
            facesCamera(object->position()))
            watched.push_back(object);
    }
    const auto poses = [&] {
        std::vector<Mat4> all;
        for (const SceneObject* object : watched) all.push_back(object->worldMatrix());
        return all;
    };
    // The part that the finger has just let go of, and which stands as it was left, has been seen still since.
    const bool asLeft = letGo_.part.get() == part.get() && letGo_.pose == part.pose();
    waitForRest(fmt::format("{} to stop", part.name()), poses, stepsStill, stepsToRest,
                asLeft ? game.frames() - letGo_.frame : 0);
    waitUntilFree();
}

}  // namespace hx
