#pragma once

#include <initializer_list>

#include "framework/GestureType.h"
#include "playtest/Finger.h"
#include "playtest/Part.h"

namespace hx {

/// How a finger that holds a part still feels it give way: the part moves back from the furthest that it had gone.
class FeelOfGiving {
public:
    explicit FeelOfGiving(Part part) : part_(part), start_(part->current) {}
    bool operator()() {
        const float away = std::abs(part_->current - start_);
        furthest_ = std::max(furthest_, away);
        return away < furthest_ - giving;
    }

private:
    static constexpr float giving = 0.05f;
    Part part_;
    float start_, furthest_ = 0;
};

/// A person at the screen, at a pace that another could follow. It may look at anything and can only point. Before each
/// move it sits out the intro and the clown, and wipes off dirt. A move that fails throws PlayFailure with the step's
/// name and what was under the pointer.
class Player : public Finger {
public:
    /// After each move, as a person takes in what it did.
    static constexpr float pauseSeconds = 0.35f;

    /// Follows a solution, to take pictures or to record hints.
    struct Observer {
        std::function<void(int puzzle)> onPuzzleBegin, onPuzzleEnd;
        /// The camera has come to rest in a close-up.
        std::function<void(const Element& camera)> onCloseUp;
        /// Something worth a picture.
        std::function<void(std::string_view label)> onSight;
    };

    using Finger::Finger;
    virtual ~Player() = default;

    // The course of a level.

    /// The moves that solve one puzzle, which are also its hint. In a box it goes to the puzzle's side first, and
    /// afterwards waits until the puzzle's shard flies home.
    void puzzle(int number, const std::function<void()>& moves);
    /// Brings the puzzle into view: a box's puzzles 0, 1 and 2 are on sides A, D and C, a fourth on side B.
    virtual void goToPuzzle(int number);
    /// Goes to the side that has the jigsaw plate, and takes it.
    void takePlate();
    /// Takes the plate if it is still there, winds the crank and watches the ending. A box without a crank opens by
    /// itself once its shards are home.
    virtual void openBox();
    /// Watches a box without a crank open by itself.
    void watchOpening();
    /// Watches an ending that has been seen to begin, until the curtain falls.
    void watchEnding();
    /// Until the camera draws back, or the thing given moves, as they do when a level ends.
    void waitForEnding(const SceneObject* moving = nullptr);
    /// Until the curtain falls.
    /// Or until the scene has changed since it had been loaded that many times.
    void waitUntilFinished(std::optional<int> loads = {});
    /// Marks a moment of which `--shots` takes a picture.
    void look(std::string_view label);

    // The table.

    /// The box stands on a simulated table, where the player walks round it.
    static bool isOnTable();
    /// Places the box in the middle of the table and plays, when `aims`; a partner waits for the leader's box.
    void standBoxOnTable(bool aims);
    /// Walks round the table until the side's area faces the device.
    void walkToFace(Part side);
    /// Steps near enough to the box on the table to take its parts.
    void stepNear();
    /// One short pinch, which steps a little nearer to the box on the table.
    void stepNearer();
    /// Walks to the side on a table and steps near, or zooms to it.
    void goToSide(Part side);

    // The camera.

    /// Backs out and orbits as far as needed, and taps the zoom area.
    void zoomTo(Part area);
    /// Backs out and orbits until the zoom area's side is in front, and does not tap it.
    void orbitToward(Part area);
    void backOut();
    /// Leaves the close-up, or whatever the key does there, and does not go back to it.
    void pressBackKey();
    /// The angle is in radians, 0 in front of side A.
    void orbitTo(float angle, std::optional<float> height = {});
    void waitForCamera();
    /// Waits until the camera that the level has taken elsewhere comes to rest, and stays in that view.
    void stayInView();
    /// Waits until the level can be played, and returns to the close-up if it was taken away.
    void waitUntilFree();
    /// Where a touch reaches the element. One that cannot be reached in the moment the clown sets off, a frame before
    /// it shows, or as the camera sets off by itself, is aimed at again once the level goes on.
    Vec2 aimWhenFree(const Element& element);

    // Parts.

    void tap(Part part);
    /// With no pause after it, for when time runs.
    void tapQuickly(Part part);
    void tapEach(std::initializer_list<Part> parts);
    /// Members of a numbered family.
    void tapEach(std::string_view family, std::span<const int> numbers);
    void tapEach(std::string_view family, std::initializer_list<int> numbers) { tapEach(family, std::span(numbers)); }
    /// Taps both and waits while they change places.
    void swap(Part first, Part second);
    /// Puts the finger on the part and leaves it there, until `release`.
    void grab(Part part);
    void release();
    void hold(Part part, float seconds);
    /// Lets go when it is time, or when the part slips from the finger.
    void holdUntil(Part part, const std::function<bool()>& isTime);
    /// One swipe for each of the letters L, R, U and D, each followed by the pause.
    void swipe(std::string_view directions, float pause = 0.6f);
    /// Drags the part along its clip to the value, and holds it there until it is time to let go.
    void pullAndHold(Part part, float value, const std::function<bool()>& isTime, float timeout = 20);
    /// Rubs the finger to and fro over the part until `isEnough`, then holds it still until it is time to let go.
    void rubAndHold(Part part, const std::function<bool()>& isEnough, const std::function<bool()>& isTime,
                    float timeout = 60);

    /// Drags a part along the line of its clip until its `current` has that value.
    void slide(Part part, float value) { slideThrough(part, {value}); }
    /// To each of the values in turn, without letting go.
    void slideThrough(Part part, std::initializer_list<float> values);
    /// Slides the part without waiting for what moves beside it, as a part that must meet a moving one is slid.
    void slideAmongMoving(Part part, float value);
    /// Circles the finger around a dial. A circular part goes the short way.
    void turnTo(Part part, float value);
    void turnBy(Part part, float change);
    /// Takes the part where its grip shows and turns it round its hub at the grip's distance, so that the grip stays
    /// under the finger; the finger stays down, for a look before `release`.
    void turnByItsGrip(Part part, Part grip, float change);
    /// Rolls a wheel that is seen edge-on, by strokes along a direction of the screen.
    void roll(Part part, float value, Vec2 direction = {0, 1});
    /// Circles the grabbed part blindly: clockwise turns, in that time.
    void circle(Part part, float turns, float seconds);
    /// Spins a wheel clockwise, and lets go at that speed.
    void flick(Part part, float turnsPerSecond);
    /// Drags the part over these others, one after the other.
    void dragThrough(Part part, std::span<const Part> stations);
    void dragThrough(Part part, std::initializer_list<Part> stations) {
        dragThrough(part, std::span(stations.begin(), stations.size()));
    }
    void waitUntilStill(Part part);

    /// Waits until the part has played: for it to start, unless it is at its end, and then for it to stop.
    void watch(Part part);

    // Cages.

    /// Waits until the thing is free, and taps it into the inventory.
    void take(Part pickup);
    /// Carries an item from its slot and lets it go over the place.
    void useItem(Part item, Part place);
    /// Carries an item from its slot and lets it go over that point of the screen.
    void useItemAt(Part item, Vec2 pixel);
    /// Uses the wand on the target, draws the spell by hand and waits for its effect.
    void castSpell(Part target, GestureType spell);
    void castSpell(Part target, std::span<const Vec2> figure);
    /// Draws the spell on the screen for spells that is already up, and waits for its effect.
    void drawSpell(GestureType spell);
    /// The corners are about -0.25 to 0.25 from the middle of the screen, with y up.
    void drawFigure(std::span<const Vec2> figure);
    /// Waits for the notice of a new spell, and dismisses it.
    void learnSpell();
    /// Drags a slider of a network from point to point, and fails where it does not follow.
    void lead(Part slider, const std::vector<Part>& points);
    void lead(Part slider, std::string_view family, std::initializer_list<int> numbers);
    /// Goes round the cage to the gem if need be, taps it and waits until it has landed. Skips one that is gone.
    void takeGem(Part gem);
    /// Takes the secret note, if it is still there, and closes it again.
    void readNote();
    /// Turns the key in the door and watches the ending.
    void openCage();

    // The interface. An object is given by name, or as "Screen/Name".

    /// Waits until the object can be reached, and taps it.
    void press(std::string_view widget);
    void dragWidget(std::string_view widget, Vec2 toPixel);

    /// Runs moves under a name, which a failure among them carries.
    void step(std::string_view name, const std::function<void()>& moves);

    Observer observer;
    /// Seconds before each puzzle, which let shakes and horror events fall on other moves.
    float hesitation = 0;
    /// The box has no shards, and shows each puzzle done by its light over the puzzle's side, once that is full.
    bool lightsShowProgress = false;

private:
    /// Carries the item from its slot and lets it go over the point that `goal` gives once the player may move.
    void carry(Part item, const std::function<Vec2()>& goal);
    /// Draws the figure on the screen for spells, which must be up, and waits until the spell has worked.
    void drawOnSpellScreen(std::span<const Vec2> figure);
    /// Moves the finger along `path` (from pixels travelled to a position) until the part has moved by `change`, or
    /// is taken from the finger. Returns what is left when the finger has gone `reach`.
    float steer(Part part, float change, const std::function<Vec2(float)>& path, float reach = infinity);
    Vec2 waitForWidget(std::string_view widget);
    void waitForIntro();
    /// Until the camera sets off, or the time is past, and then until it rests for that many steps.
    void waitForFlight(float setsOffWithin, int restingFor);
    /// The camera rests where the zoom area's camera is.
    bool isInCloseUp(const Element& area) const;
    /// Until the camera has moved less than a trace in each of that many steps.
    void waitForCamera(std::string_view what, int restingFor);
    void wipeDirt();
    void pause();
    /// Until none of the poses has changed for `stillFor` steps, counting the steps for which they were seen still
    /// already, and the finger has been off for `sinceLift`.
    void waitForRest(std::string_view what, const std::function<std::vector<Mat4>()>& poses, int stillFor,
                     int sinceLift, int stillAlready);
    /// The clown, a horror event or a shake holds the level: what shows of them, not what the rules know.
    /// The lid counts as astir when it has moved by more than `lidTravel` from where it was seen.
    bool isInterrupted(std::optional<Vec3> lidSeen, float lidTravel) const;

    /// The zoom area that the player means to be in.
    Ref<const Element> closeUp_;
    bool hasLookedAround_ = false;
    /// The part under the finger, and the last one that it let go of: where it was last seen to stand, and since when.
    Ref<const Element> held_;
    struct {
        Ref<const Element> part;
        Mat4 pose;
        int frame = 0;
    } letGo_;
    /// Where the box's lid was when the game last went on undisturbed.
    std::optional<Vec3> lidAtRest_;
};

}  // namespace hx
