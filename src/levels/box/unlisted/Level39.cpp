// A box against a clock: three levers open a door to a loose lever, which put into its seat opens a second door, and a
// marker then walks over nine tiles that a button stamps.
#include <algorithm>
#include <cmath>

#include "LevelBase39.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/frame/UnlistedBox.h"
#include "levels/items/ItemSteps.h"

namespace hx {

// Runs a timed chain of puzzles in which the state of one step unlocks the next. The grid hangs on
// frameIndex: a stamp turns the tile it names and then moves it on, the marker follows it, and a
// reset puts it back to 0. The round stays open while handle->usable is true; solving the grid or
// running out of time clears it, so whichever comes first shuts out the other.
class Level39 : public UnlistedBox<Level39, LevelBase39> {
public:
    static constexpr BoxRules rules = BoxRules::endingOnly;

    static constexpr float levelDurationSeconds = 120;
    /// World units a second.
    static constexpr float markerSpeed = 0.7f;
    /// Turns a second of the crank, which is the clock's works.
    static constexpr float crankSpeed = 0.3f;
    static constexpr float near = 0.01f;

    Level39() {
        initItems({LeverPickUp}, {itemLever});
        LeverPlaced->visible = false;
        LeverPickUp->usable = false;
        registerSides();
        for (int k = 0; k < 3; ++k) setHotspots(LeverList[k], 5, {.snapSpeed = 1});
        setHotspots(Lever3, 2, {.snapSpeed = 2});
        setHotspots(LeverBase, 2, {.snapSpeed = 1});
        // At 0.3 turns a second the crank makes up to 36 turns in the 120 seconds, so its position
        // has to wrap.
        handle->circular = true;
        currentTimeFromLevelStart = Time::now();
        levelEndTime = currentTimeFromLevelStart + levelDurationSeconds;
    }

    void processItems() {
        checkTakeItem(LeverPickUp, itemLever);
        if (placeItem(itemLever, LeverTarget, LeverPlaced)) play(LeverPlaced, {.speed = 4});
        LeverBase->usable = isAtEnd(LeverPlaced);
    }

    void process() {
        for (Element* lever : LeverList) dragLinear(lever);
        processFirstDoor();
        moveMarker();
        stamp();
        processReset();
        // The clock goes before the grid check: if time runs out on the event that completes the
        // grid, the ending no longer plays.
        runClock();
        dragLinear(LeverBase);
        if (isAtEnd(LeverBase)) play(BoxDoor1);
        if (isSolved() && handle->usable) {
            setAnimationClip(top, 2, 0);
            BoxEnding::EndingPlay(camOverview, top);
            handle->usable = false;
        }
    }

    /// Where the player stands, for the level's tests.
    int markerLocation() const { return frameIndex; }
    float timeLeft() const { return levelEndTime - currentTimeFromLevelStart; }

private:
    void processFirstDoor() const {
        const bool set = std::ranges::all_of(std::array{0, 1, 2}, [](int k) {
            const Element* lever = LeverList[k];
            // A lever dragged across its right place does not count until it is let go there.
            return std::abs(lever->current - backLeversCorrect[k]) <= near && !lever->focused;
        });
        if (!set) return;
        play(BoxDoor0);
        LeverPickUp->usable = true;
    }

    void moveMarker() const {
        SceneObject& marker = *FrameMove->gameObject;
        const Vec3 goal = FrameLocList[frameIndex]->gameObject->position();
        marker.setPosition(moveTowards(marker.position(), goal, markerSpeed * Time::deltaTime));
    }

    void stamp() {
        if (pressed(Button0) && isAtStart(Button0)) {
            play(Button0, {.speed = 10});
            // Lever3 anywhere off its start, even partway, gives face 1.
            play(FrameTileList[frameIndex], {.speed = 20, .target = isAtStart(Lever3) ? 0 : 1});
        }
        // The index moves on once the button is fully in, after the tile it named was set turning;
        // from the last tile it wraps, (8 + 1) % 9 = 0.
        if (currentEventType == InteractionEvent::Update && isAtEnd(Button0)) {
            play(Button0, {.speed = 20, .target = 0});
            frameIndex = (frameIndex + 1) % std::ssize(FrameTileList);
        }
    }

    void processReset() {
        if (pressed(ButtonReset) && isAtStart(ButtonReset)) {
            play(ButtonReset, {.speed = 20});
            // The marker walks back to the first tile at its usual speed, and the clock keeps
            // running.
            frameIndex = 0;
            for (Element* tile : FrameTileList) play(tile, {.speed = 5, .target = 0});
        }
        if (isAtEnd(ButtonReset)) play(ButtonReset, {.speed = 20, .target = 0});
    }

    void runClock() {
        // Other events reach this method too, and adding deltaTime on those would make the clock
        // run fast.
        if (currentEventType == InteractionEvent::Update && handle->usable) {
            offset(handle, crankSpeed * Time::deltaTime);
            currentTimeFromLevelStart += Time::deltaTime;
            // The needle ticks once a second.
            const float elapsed = std::floor(levelDurationSeconds - timeLeft());
            // After 30.7 seconds elapsed is 30, so the needle stands at 30 / 120 = 0.25.
            HandleFill1->current = std::clamp(elapsed / levelDurationSeconds, 0.0f, 1.0f);
        }
        if (currentTimeFromLevelStart > levelEndTime && handle->usable) {
            setAnimationClip(top, 2, 0);
            handle->usable = false;
        }
    }

    static bool matches(const std::array<int, 9>& pattern) {
        for (size_t k = 0; k < pattern.size(); ++k) {
            // A tile still turning towards 1 fails at 0.98, so the box opens only when the last
            // stamp has all but finished.
            if (std::abs(FrameTileList[k]->current - static_cast<float>(pattern[k])) > near) return false;
        }
        return true;
    }

    static bool isSolved() { return matches(gridCorrect) || matches(gridCorrectAlt); }

    float currentTimeFromLevelStart = 0;
    float levelEndTime = 0;
    /// The location that the marker is at or on its way to.
    int frameIndex = 0;
};

HX_LEVEL(Level39)

}  // namespace hx
