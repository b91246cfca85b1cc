#include <algorithm>
#include <array>
#include <vector>

#include "LevelBase116.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/level/DragSounds.h"
#include "levels/box/twoplayer/HeldDoors.h"
#include "levels/box/twoplayer/SharedToken.h"
#include "levels/box/twoplayer/StopToStop.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, and either may do anything. Side A: a rubbed and held grip opens six doors, and the buttons behind
/// them count only while the doors stand open, so one player holds while the other presses; once all six are in, a
/// block rises, and the doors let fall onto it twice from wide open break it. Side D: a four-way stick rolls a ball
/// along a maze, from stop to stop, wherever the groove goes on the way that the stick is pushed.
class Level116 : public TwoPlayerBox<Level116, LevelBase116> {
public:
    enum class LeverDirection { Up, Down, Left, Right, Neutral };
    enum NetTypes {
        DoorsHolding,
        LeverPosition,
        LastPointVisitedIndex,
        MoverPosition,
        LeverParent,
        ButtonsPressed,
        WoodHitCounter,
        PlayGemRPC
    };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC, .cameraCTwice = true};

    /// Side A's rule and its cards under the doors stay in sight of the other player's mark on the grip below them,
    /// and side D's maze of the mark on the stick under it.
    static std::vector<SceneObject*> markKeepsInSight() {
        return {p185Maze->gameObject.get(),
                Box->gameObject->require("p184Rule"),
                Box->gameObject->require("p184RoleCard0"),
                Box->gameObject->require("p184RoleCard1"),
                Box->gameObject->require("p184StrikeCard0"),
                Box->gameObject->require("p184StrikeCard1")};
    }

    static constexpr int buttonCount = 6;
    /// The six buttons and the broken block.
    static constexpr int doorSteps = buttonCount + 1;
    static constexpr int strikesToBreak = 2;
    /// How far the doors open for a pointer's move over the whole screen, in a second's events.
    static constexpr float openingPerMove = 2.5f * 8;
    static constexpr float fallSpeed = 5;
    /// The touch areas take a touch from this opening, the buttons count from that one, and doors that fall from wide
    /// open onto the block strike it once they are down to the last.
    static constexpr float areasOpenAt = 0.5f;
    static constexpr float buttonsOpenAt = 0.7f;
    static constexpr float wideOpen = 0.7f;
    static constexpr float down = 0.2f;
    static constexpr float areaGrowth = 2;
    static constexpr float buttonSpeed = 12;
    static constexpr float blockSpeed = 16;
    static constexpr float pieceSpeed = 4;
    /// The ball's pace, in world units a second, and how near it must come to a stop.
    static constexpr float moverSpeed = 0.1f;
    static constexpr float stopReach = 0.01f;
    static constexpr float armReach = 0.1f;
    static constexpr float moverSendDistance = 0.01f;
    /// How far the grip's pad slides for a move of the finger, and how far it may go from the middle.
    static constexpr float padPerMove = 0.6f;
    static constexpr float padReach = 0.17f;

    Level116() {
        p184Wood2->visible = false;
        for (size_t k = 0; k < p184RndButtonList.size(); ++k) {
            Element* area = p184RndButtonColliderList[k];
            p184RndButtonList[k]->area = area;
            SceneObject& object = *area->gameObject;
            object.setLocalScale(object.localScale() * Vec3{areaGrowth, 1, areaGrowth});
            area->dontSync = true;
        }
        for (Element* door : p184doorList) door->dontSync = true;
        // A button's ring is dark until it is pressed.
        for (Element* light : p184RndLightList) light->animateMaterialTo = 1;
    }

    std::array<PuzzleState, 2> progress() const {
        return {PuzzleState{pressedButtons(), doorSteps}, PuzzleState{mover.nearest(), 13}};
    }

    void processSteps() {
        processBox();
        processCageBaseRotationMP(TableTop);
        leverPuzzle();
        doorPuzzle();
        updateNets();
    }

    void receive(const NetInt& message) {
        if (lever.receive(message)) return;
        // The numbers come from the other device: one outside its range is dropped.
        const auto within = [&](int last) { return message.number >= 0 && message.number <= last; };
        switch (message.type) {
            case DoorsHolding:
                if (within(10)) doorCurrentToMatch = message.number;
                break;
            case LastPointVisitedIndex:
                if (within(static_cast<int>(p185MazeEmptyList.size()) - 1)) {
                    lastPointVisited = p185MazeEmptyList[static_cast<size_t>(message.number)];
                }
                break;
            case ButtonsPressed:
                if (within(doorSteps)) toldPressed = std::max(toldPressed, message.number);
                break;
            case WoodHitCounter:
                if (within(strikesToBreak)) woodHitCounter = message.number;
                break;
            default: break;
        }
    }
    void receive(const NetVector3& message) {
        if (lever.receive(message)) return;
        if (message.type == MoverPosition) {
            p185Mover->gameObject->setLocalPosition({message.x, message.y, message.z});
            lastSentMoverPosition = p185Mover->gameObject->localPosition();
        }
    }

    /// The buttons in, counted from those that no longer take a press, so that presses made on both devices at once
    /// all count; and the count that the partner told, which may come before its buttons do.
    int pressedButtons() const {
        if (woodHitCounter >= strikesToBreak || gemHasBegun(0)) return doorSteps;
        const auto in = std::ranges::count_if(p184RndButtonList, [](const Element* button) { return !button->usable; });
        return std::max(static_cast<int>(in), std::min(toldPressed, buttonCount));
    }

private:
    /// Side D: the stick, and the ball that it rolls. Only the leader moves the ball, and tells where it is.
    void leverPuzzle() {
        if (gemHasBegun(1)) return;
        lever.process();
        if (!isPriviliged()) return;
        direction = LeverDirection::Neutral;
        for (const auto& [end, way] : {std::pair{p185LeverEmpty1.get(), LeverDirection::Right},
                                       {p185LeverEmpty2.get(), LeverDirection::Up},
                                       {p185LeverEmpty3.get(), LeverDirection::Left},
                                       {p185LeverEmpty4.get(), LeverDirection::Down}}) {
            if (closeEnough(p185Lever0->gameObject->position(), end->gameObject->position(), armReach)) {
                direction = way;
                break;
            }
        }
        roll();
        if (distance(p185Mover->gameObject->localPosition(), lastSentMoverPosition) > moverSendDistance) {
            lastSentMoverPosition = p185Mover->gameObject->localPosition();
            syncNetVector3(MoverPosition, lastSentMoverPosition);
        }
        if (closeEnough(p185Mover->gameObject->position(), p185MazeEmpty13->gameObject->position(), stopReach)) {
            p185Lever0->usable = false;
            playGem(1, true);
        }
    }

    /// The ball runs the way of the stick while the stop that it left allows that way, and comes to rest on each
    /// stop that it reaches.
    void roll() {
        SceneObject& ball = *p185Mover->gameObject;
        if (direction != LeverDirection::Neutral && indexOf(waysFrom(direction), lastPointVisited.get()) >= 0) {
            const Vec3 axis = normalized(axisOf(direction, ball));
            std::vector<Vec3> places;
            for (const Element* stop : p185MazeEmptyList) places.push_back(stop->gameObject->position());
            const auto near = [](Vec3 a, Vec3 b) { return closeEnough(a, b, stopReach); };
            const float step = StopToStop::stepTo(ball.position(), axis, moverSpeed * Time::deltaTime, places, near);
            ball.setPosition(ball.position() + axis * step);
        }
        const Vec3 left = lastPointVisited->gameObject->position();
        for (size_t k = 0; k < p185MazeEmptyList.size(); ++k) {
            const Vec3 stop = p185MazeEmptyList[k]->gameObject->position();
            if (!closeEnough(ball.position(), stop, stopReach) || stop == left) continue;
            lastPointVisited = p185MazeEmptyList[k];
            syncNetInt(LastPointVisitedIndex, static_cast<int>(k));
            ball.setPosition(stop);
        }
    }

    const ElementList& waysFrom(LeverDirection way) const {
        switch (way) {
            case LeverDirection::Up: return upPoints;
            case LeverDirection::Down: return downPoints;
            case LeverDirection::Left: return leftPoints;
            default: return rightPoints;
        }
    }
    /// Each way runs along an axis of the ball's own.
    static Vec3 axisOf(LeverDirection way, const SceneObject& ball) {
        switch (way) {
            case LeverDirection::Right: return -ball.up();
            case LeverDirection::Up: return ball.forward();
            case LeverDirection::Left: return ball.up();
            default: return -ball.forward();
        }
    }

    /// Side A: the doors, the buttons behind them and the block.
    void doorPuzzle() {
        if (gemHasBegun(0)) {
            gripLit.setActive(false);
            doors.follow(0);
            if (isAtEnd(p184Wood2) && p184Wood2->owner == Owner::You) p184Wood2->visible = false;
            return;
        }
        for (Element* area : p184RndButtonColliderList) area->usable = doors.standOpen(areasOpenAt);
        const bool holds = touch(p184Cutter);
        // The grip lights while either player holds it: here, or as the partner's reported opening tells.
        gripLit.setActive(holds || doorCurrentToMatch > 0);
        // A held grip moves no more, and only the partner's reported opening tells whose finger it is under.
        if (!holds && doorCurrentToMatch > 0) markPartnersTouch(p184Cutter);
        slidePad(holds);
        showFallsLeft();
        showCards();
        if (holds) {
            hold();
        } else {
            doors.follow(static_cast<float>(doorCurrentToMatch) / 10);
            if (p184Cutter->owner == Owner::You && doors.opening() > 0) strike();
        }
        for (size_t k = 0; k < p184RndButtonList.size(); ++k) {
            Element* button = p184RndButtonList[k];
            if (!button->focused || !isAtStart(button) || !button->usable ||
                !doors.standOpen(buttonsOpenAt, HeldDoors::Which::All)) {
                continue;
            }
            play(button, {.speed = buttonSpeed});
            button->usable = false;
            play(p184RndLightList[k]);
            syncNetInt(ButtonsPressed, pressedButtons());
        }
        // The leader slides the block in, and the partner's device shows it: played on both, the two plays would
        // cross and could leave it short of its end on one of them, where it then takes no strike.
        if (pressedButtons() == buttonCount && isAtStart(p184Wood0) && isPriviliged()) {
            play(p184Wood0, {.speed = blockSpeed});
        }
    }

    /// This device's player holds the grip: the doors open as the finger moves, and the partner hears how far in
    /// tenths, and that they fall once it lets go.
    void hold() {
        const float moved = std::max(std::abs(changeRelative.x), std::abs(changeRelative.y));
        doors.open(moved * openingPerMove * Time::deltaTime);
        DragSounds::syncToDraggedSoundElements(p184Cutter, doors.opening());
        if (currentEventType == InteractionEvent::Drag && doors.tenths() != doorCurrentToMatch) {
            doorCurrentToMatch = doors.tenths();
            syncNetInt(DoorsHolding, doorCurrentToMatch);
        } else if (currentEventType == InteractionEvent::DragEnd || currentEventType == InteractionEvent::Up) {
            doorCurrentToMatch = 0;
            syncNetInt(DoorsHolding, 0);
        }
    }

    /// The pad under the holding finger slides along the grip as the finger rubs it, so that the rub shows; it is
    /// this device's alone, and gone once the finger lifts.
    void slidePad(bool holds) {
        gripPad.setActive(holds);
        if (!holds) {
            padAt = 0;
            return;
        }
        if (currentEventType == InteractionEvent::Drag)
            padAt = std::clamp(padAt + changeRelative.x * padPerMove, -padReach, padReach);
        gripPad.setLocalPosition({padAt, 0, 0});
    }

    /// The block bears a red arrow for each fall still to come, and a crack once it has been struck, on both
    /// devices as the strikes told.
    void showFallsLeft() {
        for (size_t k = 0; k < fallsLeft.size(); ++k) {
            fallsLeft[k]->setActive(static_cast<int>(k) < strikesToBreak - woodHitCounter);
        }
        crack.setActive(woodHitCounter > 0);
    }

    /// Under the doors, who does what until the block rises, each player's card marking that player's part as its
    /// own: the leader presses, the partner holds. Then, in its place, how the block is broken.
    void showCards() {
        const bool blockIn = !isAtStart(p184Wood0) || woodHitCounter > 0;
        for (size_t k = 0; k < roleCards.size(); ++k) {
            roleCards[k]->setActive(!blockIn && (k == 0) == isPriviliged());
        }
        for (size_t k = 0; k < strikeCards.size(); ++k) {
            strikeCards[k]->setActive(blockIn && (k == 0) == isPriviliged());
        }
    }

    /// Doors let fall from wide open onto the block strike it; the second strike breaks it.
    void strike() {
        if (!isAtEnd(p184Wood0)) return;
        if (doors.standOpen(wideOpen)) {
            cuttingDistance = true;
            return;
        }
        if (doors.opening() > down || !cuttingDistance) return;
        cuttingDistance = false;
        ++woodHitCounter;
        syncNetInt(WoodHitCounter, woodHitCounter);
        Log::message("HIT THE WOOD: {}", woodHitCounter);
        p184Wood2->current += 0.01f;
        p184Wood2->visible = true;
        if (woodHitCounter < strikesToBreak) return;
        syncNetInt(ButtonsPressed, pressedButtons());
        play(p184Wood2, {.speed = pieceSpeed});
        p184Cutter->usable = false;
        p184Wood0->current = 0;
        doors.set(0);
        playGem(0, true);
    }

    static PointMap leverNetwork() {
        PointMap network;
        network[p185LeverEmpty0] = {p185LeverEmpty1, p185LeverEmpty2, p185LeverEmpty3, p185LeverEmpty4};
        for (Element* end : {p185LeverEmpty1, p185LeverEmpty2, p185LeverEmpty3, p185LeverEmpty4}) {
            network[end] = {p185LeverEmpty0};
        }
        return network;
    }
    static ElementList stops(std::initializer_list<size_t> numbers) {
        ElementList found;
        for (const size_t k : numbers) found.push_back(p185MazeEmptyList[k]);
        return found;
    }

    HeldDoors doors{{.doors = p184doorList, .speed = fallSpeed, .motion = HeldDoors::Motion::Ease}};
    SceneObject& gripLit = *p184Cutter->gameObject->require("p184GripLit");
    SceneObject& gripPad = *p184Cutter->gameObject->require("p184GripPad");
    std::array<SceneObject*, 2> fallsLeft{p184Wood0->gameObject->require("p184FallLeft0"),
                                          p184Wood0->gameObject->require("p184FallLeft1")};
    SceneObject& crack = *p184Wood0->gameObject->require("p184Crack");
    std::array<SceneObject*, 2> roleCards{Box->gameObject->require("p184RoleCard0"),
                                          Box->gameObject->require("p184RoleCard1")};
    std::array<SceneObject*, 2> strikeCards{Box->gameObject->require("p184StrikeCard0"),
                                            Box->gameObject->require("p184StrikeCard1")};
    float padAt = 0;
    int woodHitCounter = 0;
    bool cuttingDistance = false;
    int doorCurrentToMatch = 0;
    /// What the partner last told of the buttons; a count of this device's own is taken from the buttons.
    int toldPressed = 0;

    /// The stops from which each way leads on to the next stop.
    const ElementList upPoints = stops({2, 6, 12});
    const ElementList downPoints = stops({0, 4, 8, 10});
    const ElementList leftPoints = stops({5, 7, 11});
    const ElementList rightPoints = stops({1, 3, 9});
    LeverDirection direction = LeverDirection::Neutral;
    Ref<Element> lastPointVisited = p185MazeEmpty0;
    Vec3 lastSentMoverPosition = p185Mover->gameObject->localPosition();
    const PointMap leverMap = leverNetwork();
    SharedToken lever{{.token = p185Lever0,
                       .points = p185LeverEmptyList,
                       .network = &leverMap,
                       .placeMessage = LeverPosition,
                       .restMessage = LeverParent,
                       .sendDistance = NetSync::MP_VECTOR_SYNC_THRESHOLD,
                       .maxSpeed = 4,
                       .snapSpeed = 1,
                       .tellsOnlyOwn = true}};
    /// The maze's nearest stop, as the ball's progress: a token that nobody drags.
    struct NearestStop {
        int nearest() const { return indexOf(p185MazeEmptyList, getClosestElement(p185Mover, p185MazeEmptyList)); }
    } mover;
};

HX_LEVEL(Level116)

}  // namespace hx
