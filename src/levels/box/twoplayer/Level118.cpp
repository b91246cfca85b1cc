#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "LevelBase118.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/twoplayer/HeldDoors.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, each with half of the clues. Side A: the leader sees the order of six symbols, and only the partner
/// sees and presses the six buttons that bear them. Side D: both see and press six buttons, and the ring of the next
/// one to press lights, but each player sees only every other ring. Side C: while one holds the round button two doors
/// stand open, and the other taps the button behind them, quickly and often, until the mover reaches its end.
class Level118 : public TwoPlayerBox<Level118, LevelBase118> {
public:
    enum NetInts { SequenceIndex, SecondSequenceIndex, MoverPosition, PlayGemRPC };
    static constexpr TwoPlayerOptions options{
        .gemMessage = PlayGemRPC, .hide = HideStep::BeforeEvent, .hidesWhilePlaced = true, .cameraCTwice = true};

    /// Side D's rules over and under the buttons, and side C's cards of who holds and who taps.
    static std::vector<SceneObject*> markKeepsInSight() {
        return {p188Frame1->gameObject->require("p188Rule"), p188Frame1->gameObject->require("p188TagRule"),
                Box->gameObject->require("p189RoleCard0"), Box->gameObject->require("p189RoleCard1")};
    }

    static constexpr float buttonSpeed = 12;
    static constexpr float lightSpeed = 6;
    static constexpr float resetSpeed = 5;
    /// How fast the parts that a hold moves go in and come back, and the rings light and go out.
    static constexpr float holdSpeed = 5;
    /// A button of side D counts once it is in by this share of its travel.
    static constexpr float pressedDepth = 0.1f;
    static constexpr float tapSpeed = 60;
    /// What a counted tap pushes the mover on, and how fast it slides back between taps.
    static constexpr float tapPush = 0.1f;
    static constexpr float moverSlide = 0.2f;
    static constexpr int tapsToEnd = 10;

    Level118() {
        for (const ElementList* local : {&p190P2ButtonList, &p190P2ButtLightList, &p190P2ButtBlightList,
                                         &p188ButtLightList, &p188ButtBlightList, &p189DoorList, &p190PList}) {
            for (Element* element : *local) element->dontSync = true;
        }
        for (const ElementList* lights : {&p190P2ButtLightList, &p190P2ButtBlightList, &p188ButtLightList,
                                          &p188ButtBlightList, &p189RndLightList, &p189RndBLightList}) {
            for (Element* light : *lights) light->animateMaterialTo = 1;
        }
    }

    std::array<PuzzleState, 3> progress() const {
        return {PuzzleState{symbols.stepsDone(), symbols.stepCount()},
                PuzzleState{rings.stepsDone(), rings.stepCount()}, moverSteps()};
    }

    /// Side C's bulbs count the mover's way in tenths, a tap's push each, as the ticks beside it do: they go out as it
    /// slides back, and the last lights only once its end is reached.
    PuzzleState moverSteps() const {
        if (moverPosition == 1) return {tapsToEnd, tapsToEnd};
        const auto risen = static_cast<int>(p189_Mover0->current * tapsToEnd + 0.01f);
        return {std::min(risen, tapsToEnd - 1), tapsToEnd};
    }

    void processSteps() {
        processBox();
        moverClickingPuzzle();
        buttonLightsPuzzle();
        buttonSequencePuzzle();
        updateNets();
    }

    void hide(bool leading) {
        // Side C's card of who holds and who taps, this phone being the tapping one on the leader's device.
        Box->gameObject->require(fmt::format("p189RoleCard{}", leading ? 0 : 1))->setActive(true);
        // Each button whose ring goes is tagged as the other phone's.
        for (size_t k = leading ? 0 : 1; k < p188ButtonList.size(); k += 2) {
            p188Frame0->gameObject->require(fmt::format("p188Elsewhere{}", k))->setActive(true);
        }
        if (leading) {
            // The buttons' place, on the other phone.
            p190->gameObject->require("p190Elsewhere")->setActive(true);
            for (Element* button : p190P2ButtonList) button->visible = false;
            for (Element* part : {p190P2, p188ButtBlight0, p188ButtBlight2, p188ButtBlight4}) part->visible = false;
        } else {
            for (Element* part : {p190P1, p188ButtBlight1, p188ButtBlight3, p188ButtBlight5}) part->visible = false;
        }
    }

    void receive(const NetInt& message) {
        // The numbers come from the other device: one beyond its order, or a mover past its end, is dropped.
        const auto within = [&](int last) { return message.number >= 0 && message.number <= last; };
        switch (message.type) {
            case SequenceIndex:
                if (!within(symbols.stepCount())) break;
                // Where the buttons are the other phone's, the count that grows tells which one its finger pressed.
                if (!p190P2->visible && message.number > symbols.stepsDone()) {
                    const auto step = static_cast<size_t>(message.number - 1);
                    markPartnersTouch(p190P2ButtonList.at(static_cast<size_t>(symbolOrder.at(step))));
                }
                symbols.setStepsDone(message.number);
                break;
            case SecondSequenceIndex:
                if (within(rings.stepCount())) rings.setStepsDone(message.number);
                break;
            case MoverPosition:
                if (within(1)) moverPosition = message.number;
                break;
            default: break;
        }
    }

private:
    /// Side A: the partner's six buttons in the order that the leader's plaque shows.
    void buttonSequencePuzzle() {
        if (symbols.isComplete()) {
            for (size_t k = 0; k < p190P2ButtonList.size(); ++k) {
                Element* button = p190P2ButtonList[k];
                if (button->owner == Owner::You) offset(button, -resetSpeed * Time::deltaTime);
                p190P2ButtLightList[k]->current = p190P2ButtBlightList[k]->current = button->current;
            }
            return;
        }
        if (!p190P2->visible) return;
        const auto pressedOne =
            std::ranges::find_if(p190P2ButtonList, [](const Element* part) { return pressed(part); });
        if (pressedOne == p190P2ButtonList.end()) return;
        const auto k = static_cast<size_t>(pressedOne - p190P2ButtonList.begin());
        play(*pressedOne, {.speed = buttonSpeed});
        play(p190P2ButtLightList[k], {.speed = lightSpeed});
        if (symbols.judge(*pressedOne) == OrderedSequence::Verdict::Wrong) {
            for (const ElementList* parts : {&p190P2ButtonList, &p190P2ButtLightList, &p190P2ButtBlightList}) {
                for (Element* part : *parts) play(part, {.speed = resetSpeed, .target = 0});
            }
            syncNetInt(SequenceIndex, 0);
            return;
        }
        play(p190P2ButtBlightList[k], {.speed = lightSpeed});
        syncNetInt(SequenceIndex, symbols.stepsDone());
        if (symbols.isComplete()) playGem(0, true);
    }

    /// Side D: six buttons in the order that their rings show, one ring at a time.
    void buttonLightsPuzzle() {
        if (gemHasBegun(1)) {
            for (size_t k = 0; k < p188ButtonList.size(); ++k) {
                if (p188ButtonList[k]->owner == Owner::You) offset(p188ButtonList[k], -holdSpeed * Time::deltaTime);
                p188ButtLightList[k]->current = p188ButtBlightList[k]->current = 0;
            }
            markNextRing();
            return;
        }
        const bool judges = isPriviliged();
        for (size_t k = 0; k < p188ButtonList.size(); ++k) {
            Element* button = p188ButtonList[k];
            p188ButtLightList[k]->current = button->current;
            if (touch(button)) play(button, {.speed = holdSpeed});
            if (!button->focused && button->owner == Owner::You && !button->animating) {
                offset(button, -holdSpeed * Time::deltaTime);
            }
            if (judges && isAtEnd(button, 1 - pressedDepth) && !rings.isComplete()) {
                if (rings.judge(button) != OrderedSequence::Verdict::None) {
                    syncNetInt(SecondSequenceIndex, rings.stepsDone());
                }
                if (rings.isComplete()) playGem(1, true);
            }
            Element* ring = stepRings[k];
            ring->current = moveTowards(ring->current, static_cast<int>(k) <= rings.stepsDone() ? 1.0f : 0.0f,
                                        holdSpeed * Time::deltaTime);
        }
        markNextRing();
    }

    /// Rays round the ring of the next step, where this device shows that ring, so that it reads apart from the rings
    /// of the steps done.
    void markNextRing() {
        const bool going = !rings.isComplete() && !gemHasBegun(1);
        const size_t next = going ? static_cast<size_t>(ringOrder.at(static_cast<size_t>(rings.stepsDone()))) : 0;
        for (size_t k = 0; k < nextRays.size(); ++k) {
            nextRays[k]->setActive(going && k == next && p188ButtBlightList[k]->visible);
        }
    }

    /// Side C: a held round button opens the doors, and each tap behind them pushes the mover on.
    void moverClickingPuzzle() {
        if (moverPosition == 1) {
            doors.follow(0);
            if (p189RndButton0->owner == Owner::You) offset(p189RndButton0, -holdSpeed * Time::deltaTime);
            p189RndLight0->current = p189RndBLight0->current = 0;
            return;
        }
        roundButton.process();
        // A held button moves no more, and only its being held tells whose finger it is under.
        if (p189RndButton0->owner == Owner::Somebody && p189RndButton0->current > 0.5f) {
            markPartnersTouch(p189RndButton0);
        }
        doors.follow(p189RndButton0->current > 0.5f ? 1 : 0);
        if (p189Button0->focused && doors.opening() > 0.5f) {
            if (!isAtEnd(p189_Mover0)) {
                play(p189Button0, {.speed = tapSpeed});
                // No further than its end, which is all that the partner's device takes.
                p189_Mover0->current = std::min(p189_Mover0->current + tapPush, 1.0f);
                p189Button0->focused = false;
            }
        } else {
            if (!p189Button0->animating && p189Button0->owner == Owner::You) {
                play(p189Button0, {.speed = tapSpeed, .target = 0});
            }
            if (!isAtStart(p189_Mover0) && !isAtEnd(p189_Mover0)) offset(p189_Mover0, -moverSlide * Time::deltaTime);
        }
        if (!isPriviliged() || !isAtEnd(p189_Mover0)) return;
        moverPosition = 1;
        syncNetInt(MoverPosition, 1);
        playGem(2, true);
        doors.set(0);
    }

    template <size_t Count>
    static ElementList inOrder(const ElementList& parts, const std::array<int, Count>& order) {
        ElementList ordered;
        for (const int k : order) ordered.push_back(parts.at(static_cast<size_t>(k)));
        return ordered;
    }

    /// Judged on the device that shows the buttons: the partner's, or a device alone. A button that is in may be
    /// pressed again, and then starts the order again.
    OrderedSequence symbols =
        OrderedSequence::of(inOrder(p190P2ButtonList, symbolOrder), OrderedSequence::Repeats::Judged);
    /// Judged on the leader's device; a button of a step done is passed over.
    OrderedSequence rings = OrderedSequence::of(inOrder(p188ButtonList, ringOrder));
    /// The ring of each step, in the order's steps.
    const ElementList stepRings = inOrder(p188ButtBlightList, ringOrder);
    SharedHoldButton roundButton{
        {.button = p189RndButton0, .lights = {p189RndLight0, p189RndBLight0}, .speed = holdSpeed}};
    HeldDoors doors{{.doors = p189DoorList, .speed = holdSpeed}};
    int moverPosition = 0;
    const std::array<SceneObject*, 6> nextRays = [this] {
        std::array<SceneObject*, 6> rays{};
        for (size_t k = 0; k < rays.size(); ++k) {
            rays[k] = p188Frame0->gameObject->require(fmt::format("p188Next{}", k));
        }
        return rays;
    }();
};

HX_LEVEL(Level118)

}  // namespace hx
