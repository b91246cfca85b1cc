#include "LevelBase124.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SymbolSlots.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, with side A shared and side D split between them. Side A: eight buttons pressed in the order that the
/// shutters under them hide, judged on the leader's device; then four doors open over two buttons, which the two hold
/// down at once. Side D: only the leader sees the four symbol buttons, and only the partner the three slots that
/// each press fills with its symbol, whose lamps light where the symbol is the one that the slot's sign asks for.
class Level124 : public TwoPlayerBox<Level124, LevelBase124> {
public:
    enum NetInts { SequenceIndex, PlayGemRPC };
    /// The leader's buttons of side D are hidden on the partner's device, where the cards of the slots stand in
    /// their place: a mark there would point at a card. Side A's buttons stand close in two rows, with the shutters
    /// and the strip of the order round them: a mark may stand over the button that it marks.
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC,
                                              .hide = HideStep::First,
                                              .partnerMarks = {.onlyWhatIsDrawn = true, .overThePart = true}};

    /// The card of the two buttons held at once, between them.
    static std::vector<SceneObject*> markKeepsInSight() { return {p200Frame5->gameObject.get()}; }

    static constexpr float buttonSpeed = 15;
    static constexpr float doorSpeed = 10;
    /// How fast a shutter that is let go slides back over its place in the order.
    static constexpr float shutterReturn = 5;
    /// How fast a let-go final button rises again, on every event.
    static constexpr float holdReturn = 10;
    static constexpr float slotButtonSpeed = 10;
    static constexpr float slotButtonReturn = 5;
    /// The final buttons answer once every door is open this far.
    static constexpr float doorsOpen = 0.5f;
    /// A slot's lamp counts toward the progress once it glows this far.
    static constexpr float lampCounts = 0.8f;
    /// The steps of side A: the eight buttons, and the final hold.
    static constexpr int sequenceSteps = static_cast<int>(buttonSequence.size()) + 1;

    Level124() {
        for (Element* frame : {p201Frame1, p201Frame2, p201Frame0}) frame->dontSync = true;
        for (const ElementList* lights : {&p201ButtBlightList, &p201ButtLightList, &p200RndBLightList,
                                          &p200RndLightList, &p200ButtBlightList, &p200ButtLightList}) {
            for (Element* light : *lights) light->animateMaterialTo = 1;
        }
    }

    std::array<PuzzleState, 2> progress() const {
        return {PuzzleState{sequenceIndex(), sequenceSteps},
                PuzzleState{slots.litCount(lampCounts), slots.slotCount()}};
    }

    void processSteps() {
        updateNets();
        sliderPuzzle();
        slotsPuzzle();
        processBox();
        // The card of the two buttons held at once shows once the doors open over them.
        holdCard->setActive(!isAtStart(p200Door0) || p200Door0->animating);
    }

    void hide(bool leading) {
        if (leading) {
            p201Frame1->visible = p201Frame2->visible = false;
        } else {
            p201Frame0->visible = false;
            // The card of the two held buttons shows this phone by the right one, which the partner holds.
            holdCard = p200Frame5->gameObject->require("HoldCardThere");
        }
    }

    void receive(const NetInt& message) {
        if (message.type != SequenceIndex) return;
        // The count comes from the other device: one that no count of this box can be is dropped.
        if (message.number < 0 || message.number > sequenceSteps) return;
        finalHeld = message.number == sequenceSteps;
        sequence.setStepsDone(message.number);
        if (message.number == 0) letOwnButtonsOut();
    }

private:
    int sequenceIndex() const { return sequence.stepsDone() + (finalHeld ? 1 : 0); }

    /// Side A: the shutters, the order of the eight buttons, the doors and the final hold.
    void sliderPuzzle() {
        if (gemHasBegun(0)) return;
        for (Element* slider : p200SliderList) {
            dragLinear(slider);
            if (!slider->focused && slider->owner == Owner::You) offset(slider, -shutterReturn * Time::deltaTime);
        }
        if (!sequenceComplete) pressInOrder();
        if (sequenceComplete && isAtStart(p200Door0) && !p200Door0->animating) {
            for (Element* door : p200DoorList) play(door, {.speed = doorSpeed});
        }
        if (!isAtEndAllDoors()) return;
        for (size_t k = 0; k < p200ButtonList.size(); ++k) {
            const ElementList parts{p200ButtonList[k], p200ButtBlightList[k], p200ButtLightList[k]};
            if (touch(p200ButtonList[k])) {
                for (Element* part : parts) play(part, {.speed = buttonSpeed});
            } else if (!p200ButtonList[k]->focused && p200ButtonList[k]->owner == Owner::You) {
                for (Element* part : parts) offset(part, -holdReturn * Time::deltaTime);
            }
        }
        if (isAtEnd(p200Button0) && isAtEnd(p200Button1) && isPriviliged()) {
            finalHeld = true;
            syncNetInt(SequenceIndex, sequenceIndex());
            playGem(0, true);
        }
    }

    /// A pressed button stays in until a wrong one sends them all back out. The leader's device judges each one as it
    /// arrives at its end, once: a button that the partner pressed stays in here until the partner's device lets it
    /// out, and judged again meanwhile it would start the order again and again.
    void pressInOrder() {
        const bool judges = isPriviliged();
        for (size_t k = 0; k < p200RndButtonList.size(); ++k) {
            Element* button = p200RndButtonList[k];
            // One on its way back out is not pushed in again until it is out: held on after a wrong press, it would
            // stay in.
            if (touch(button) && !button->animating) {
                for (Element* part : ElementList{button, p200RndBLightList[k], p200RndLightList[k]}) {
                    play(part, {.speed = buttonSpeed});
                }
            }
            const bool in = isAtEnd(button);
            const bool arrived = in && !judgedIn[k];
            judgedIn[k] = in;
            if (!arrived || !judges) continue;
            switch (sequence.judge(button)) {
                case OrderedSequence::Verdict::Wrong:
                    letOwnButtonsOut();
                    syncNetInt(SequenceIndex, 0);
                    break;
                case OrderedSequence::Verdict::None: break;
                default: sequenceComplete = sequence.isComplete(); syncNetInt(SequenceIndex, sequenceIndex());
            }
        }
    }

    /// Each device lets out the buttons that its own player pressed.
    void letOwnButtonsOut() const {
        for (const ElementList* parts : {&p200RndButtonList, &p200RndBLightList, &p200RndLightList}) {
            for (Element* part : *parts) {
                if (part->owner == Owner::You) play(part, {.speed = buttonSpeed, .target = 0});
            }
        }
    }

    static bool isAtEndAllDoors() {
        return std::ranges::all_of(p200DoorList, [](const Element* door) { return isAtEnd(door, 1 - doorsOpen); });
    }

    /// Side D, run by the leader's device alone: each press of a symbol button fills the partner's next slot.
    void slotsPuzzle() {
        if (gemHasBegun(1) || !isPriviliged()) return;
        for (size_t k = 0; k < p201ButtonList.size(); ++k) {
            Element* button = p201ButtonList[k];
            p201ButtBlightList[k]->current = p201ButtLightList[k]->current = button->current;
            if (touch(button) && isAtStart(button) && !button->animating) play(button, {.speed = slotButtonSpeed});
            if (!isAtEnd(button) || button->animating) continue;
            if (slots.press(static_cast<int>(k)) == SymbolSlots::Fill::Complete) {
                for (Element* each : p201ButtonList) {
                    each->current = 1;
                    each->usable = false;
                }
                playGem(1, true);
            }
            play(button, {.speed = slotButtonReturn, .target = 0});
        }
    }

    static OrderedSequence inOrder() {
        ElementList buttons;
        for (const int k : buttonSequence) buttons.push_back(p200RndButtonList[static_cast<size_t>(k)]);
        return OrderedSequence::of(buttons);
    }

    /// Judged on the leader's device; the partner's takes the counts that it is sent.
    OrderedSequence sequence = inOrder();
    bool sequenceComplete = false;
    /// The final hold is done: the ninth step of side A.
    bool finalHeld = false;
    /// Each button of the order that was in at the last event.
    std::array<bool, buttonSequence.size()> judgedIn{};
    SymbolSlots slots{{.slots = {p201hint0_hintList, p201hint1_hintList, p201hint2_hintList},
                       .lamps = p201LedList,
                       .wanted = {slotSequence.begin(), slotSequence.end()}}};
    /// The card of the two buttons held at once as this phone shows it.
    SceneObject* holdCard = p200Frame5->gameObject->require("HoldCardHere");
};

HX_LEVEL(Level124)

}  // namespace hx
