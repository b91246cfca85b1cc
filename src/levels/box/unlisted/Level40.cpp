// A box on a pedestal against a clock: five rings open a hatch on the crank, which wound on its shaft opens the box.
// Three levers open a second hatch, and a handle turns the tile that two more levers pick.
#include <algorithm>
#include <cmath>

#include "LevelBase40.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/frame/UnlistedBox.h"
#include "levels/items/ItemSteps.h"

namespace hx {

class Level40 : public UnlistedBox<Level40, LevelBase40> {
public:
    static constexpr BoxRules rules = BoxRules::endingOnly;

    static constexpr float levelDurationSeconds = 120;
    /// Turns a second of the gears and the shaft while the crank is away.
    static constexpr float gearSpeed = 0.3f;
    static constexpr float near = 0.01f;

    Level40() {
        initItems({handlePickUp}, {itemHandle});
        handlePlaced->visible = false;
        handlePickUp->usable = false;
        registerSides();
        setHotspots(handlePlaced, 13, {.snapSpeed = 1});
        for (Element* lever : {Lever1.get(), Lever2.get()}) setHotspots(lever, 3, {.snapSpeed = 1});
        for (Element* lever : {Lever3.get(), Lever4.get(), Lever5.get()}) setHotspots(lever, 5, {.snapSpeed = 1});
        for (Element* ring : RingList) setHotspots(ring, 9, {.circular = true, .snapSpeed = 1});
        for (Element* tile : TileList) setHotspots(tile, {0.0f, 0.5f}, {.circular = true, .snapSpeed = 1});
        for (Element* wheel : {RotationHandle.get(), Gear0.get(), Gear1.get(), Gear2.get(), handleShaft.get()})
            wheel->circular = true;
        currentTimeFromLevelStart = Time::now();
        levelEndTime = currentTimeFromLevelStart + levelDurationSeconds;
    }

    void processItems() {
        checkTakeItem(handlePickUp, itemHandle);
        placeItem(itemHandle, handleShaft, handlePlaced);
    }

    void process() {
        wind();
        for (Element* lever : LeverList) dragLinear(lever);
        for (Element* ring : RingList) rotateFacing(ring, ring->gameObject->right(), {.radius = 0.1f});
        if (isRingCodeSet()) {
            play(Hatch2);
            handlePickUp->usable = true;
        }
        if (areLeversSet()) play(Hatch1);
        turnTile();
        runClock();
    }

    float timeLeft() const { return levelEndTime - currentTimeFromLevelStart; }

private:
    void wind() const {
        rotateAbove(handlePlaced, {.speed = -1, .deadZoneMin = 0.1f});
        if (handlePlaced->current >= 1 && handlePlaced->usable) {
            setAnimationClip(top, 2, 0);
            BoxEnding::EndingPlay(camOverview, top);
            handlePlaced->usable = false;
        }
    }

    static bool isRingCodeSet() {
        for (size_t k = 0; k < RingList.size(); ++k) {
            const Element* ring = RingList[k];
            if (ring->focused || std::abs(ring->current - ringsCorrect[k]) > near) return false;
        }
        return true;
    }

    static bool areLeversSet() {
        const std::array levers{Lever3.get(), Lever4.get(), Lever5.get()};
        for (size_t k = 0; k < levers.size(); ++k) {
            if (levers[k]->focused || std::abs(levers[k]->current - backLeversCorrect[k]) > near) return false;
        }
        return true;
    }

    /// The handle turns the picked tile with it while it is held; let go, the tile settles on the nearer half turn.
    void turnTile() {
        rotateAbove(RotationHandle, {.speed = -1, .deadZoneMin = 0.1f});
        // Held, it leaves the tiles where it turns them; only their snap changes, so that no event allocates.
        for (Element* tile : TileList) tile->hotspotSnapSpeed = RotationHandle->focused ? 0 : 1;

        const float position = RotationHandle->current;
        float delta = position - rotationHandleLastCurrent;
        if (std::abs(rotationHandleLastCurrent - position) > 0.5f) delta += position < 0.5f ? 1 : -1;
        rotationHandleLastCurrent = position;
        Element* tile = TileList[3 * getHotspot(Lever2) + getHotspot(Lever1)];
        offset(tile, delta);
    }

    void runClock() {
        if (currentEventType == InteractionEvent::Update) {
            if (handlePlaced->visible) {
                for (Element* wheel : {Gear0.get(), Gear1.get(), Gear2.get(), handleShaft.get()})
                    wheel->current = handlePlaced->current;
            } else {
                for (Element* wheel : {Gear0.get(), Gear1.get(), Gear2.get(), handleShaft.get()})
                    offset(wheel, gearSpeed * Time::deltaTime);
                currentTimeFromLevelStart += Time::deltaTime;
            }
        }
        if (currentTimeFromLevelStart > levelEndTime && handlePlaced->usable) {
            setAnimationClip(top, 2, 0);
            handlePlaced->usable = false;
        }
    }

    float rotationHandleLastCurrent = 0;
    float currentTimeFromLevelStart = 0;
    float levelEndTime = 0;
};

HX_LEVEL(Level40)

}  // namespace hx
