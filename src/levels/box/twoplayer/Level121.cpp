#include "LevelBase121.h"
#include "engine/core/Log.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, and either may press anything, while the leader's device judges every press: hold the small green
/// button to open the doors over the order of six buttons, and press them in it; press the start button, and then
/// both buttons of each pair whose rings light, one pair after the other.
class Level121 : public TwoPlayerBox<Level121, LevelBase121> {
public:
    enum NetInts { HintSequenceIndex, PairSequenceIndex, SequenceInProgress, PlayGemRPC };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC, .ownSides = true};

    static constexpr float hintButtonSpeed = 20;
    static constexpr float doorSpeed = 15;
    static constexpr float buttonSpeed = 15;
    static constexpr float resetSpeed = 6;
    /// A pair button counts once it is in this close to its end. Pressed on the partner's device, it reaches the
    /// leader's by element synchronisation, which eases toward each value that it receives and so only nears the end
    /// while the partner holds it; and the button springs back as soon as it is let go.
    static constexpr float pressedDepth = 0.1f;
    /// How fast the pair buttons drift back out once the pairs are done.
    static constexpr float driftSpeed = 5;

    Level121() {
        // Each device has its own hint button; the doors that it opens are shared.
        p195RndButton0->dontSync = true;
        for (size_t k = 0; k < p195ButtonList.size(); ++k) {
            p195ButtBlightList[k]->animateMaterialTo = 1;
            p195ButtLightList[k]->animateMaterialTo = 1;
        }
        for (size_t k = 0; k < p194ButtonList.size(); ++k) {
            // Each device lights the rings of the pair that is due from the shared count.
            p194ButtBlightList[k]->dontSync = true;
            p194ButtBlightList[k]->animateMaterialTo = 1;
            p194ButtLightList[k]->animateMaterialTo = 1;
            p194ButtonList[k]->usable = false;
        }
        p194RndBLight0->animateMaterialTo = 1;
        p194RndLight0->animateMaterialTo = 1;
        p194RndLight0->dontSync = true;
    }

    std::array<PuzzleState, 2> progress() const {
        return {PuzzleState{hintSequence.stepsDone(), hintSequence.stepCount()},
                PuzzleState{pairSequence.stepsDone(), pairSequence.stepCount()}};
    }

    void processSteps() {
        hintPuzzle();
        pairSequencePuzzle();
        processBox();
        updateNets();
    }

    void receive(const NetInt& message) {
        switch (message.type) {
            case HintSequenceIndex: hintSequence.setStepsDone(message.number); break;
            case PairSequenceIndex:
                pairSequence.setStepsDone(message.number);
                if (pairSequence.stepsDone() == 0) letOwnPairButtonsOut();
                break;
            case SequenceInProgress:
                if (!sequenceInProgress) setUsable();
                sequenceInProgress = message.number != 0;
                break;
            default: break;
        }
    }

private:
    /// Six buttons in the order that the doors hide; a right one stays in.
    void hintPuzzle() {
        if (gemHasBegun(0)) return;
        const SharedHoldButton::Move moved = hintButton.process();
        if (moved != SharedHoldButton::Move::None) {
            for (Element* door : p195hintList) {
                play(door, {.speed = doorSpeed, .target = moved == SharedHoldButton::Move::In ? 1 : 0});
            }
        }
        const bool judges = isPriviliged();
        for (size_t k = 0; k < p195ButtonList.size(); ++k) {
            Element* button = p195ButtonList[k];
            p195ButtLightList[k]->current = button->current;
            if (touch(button) && !button->animating) play(button, {.speed = buttonSpeed});
            // One on its way back out after a wrong press is not judged again: counted, it would stand for a press
            // that the buttons no longer show.
            const bool returning = button->animating && button->animTargetHotspot == 0;
            if (!isAtEnd(button) || returning || !judges) continue;
            switch (hintSequence.judge(button)) {
                case OrderedSequence::Verdict::Wrong: restartHint(); break;
                case OrderedSequence::Verdict::None: break;
                default: syncNetInt(HintSequenceIndex, hintSequence.stepsDone());
            }
        }
        if (!hintSequence.isComplete() || !judges) return;
        playGem(0, true);
        for (Element* button : p195ButtonList) button->usable = false;
        for (Element* door : p195hintList) play(door, {.speed = doorSpeed, .target = 0});
        p195RndButton0->usable = false;
    }

    void restartHint() {
        syncNetInt(HintSequenceIndex, 0);
        for (Element* button : p195ButtonList) play(button, {.speed = resetSpeed, .target = 0});
    }

    /// The start button lights the rings of each pair in turn; both of a pair pressed, the next lights.
    void pairSequencePuzzle() {
        if (pairSequence.isComplete()) {
            for (Element* button : p194ButtonList) offset(button, -driftSpeed * Time::deltaTime);
            for (const ElementList* lights : {&p194ButtLightList, &p194ButtBlightList}) {
                for (Element* light : *lights) light->current = 0;
            }
            for (Element* part : {p194RndButton0, p194RndLight0, p194RndBLight0}) part->current = 0;
            return;
        }
        const bool judges = isPriviliged();
        if (touch(p194RndButton0) && !sequenceInProgress && !p194RndButton0->animating) {
            play(p194RndButton0, {.speed = buttonSpeed});
        }
        p194RndLight0->current = p194RndBLight0->current = p194RndButton0->current;
        if (isAtEnd(p194RndButton0) && !sequenceInProgress && judges) {
            setUsable();
            sequenceInProgress = true;
            syncNetInt(SequenceInProgress, 1);
        }
        for (size_t k = 0; k < p194ButtonList.size(); ++k) {
            Element* button = p194ButtonList[k];
            p194ButtLightList[k]->current = button->current;
            p194ButtBlightList[k]->current =
                sequenceInProgress && indexOf(pairSequence.due(), button) >= 0 ? 1.0f : 0.0f;
            pairButtons[k].process();
            if (!isAtEnd(button, pressedDepth) || !judges || pairSequence.isComplete()) continue;
            switch (pairSequence.judge(button)) {
                case OrderedSequence::Verdict::Wrong: restartPairs(); break;
                case OrderedSequence::Verdict::Step:
                case OrderedSequence::Verdict::Complete: syncNetInt(PairSequenceIndex, pairSequence.stepsDone()); break;
                default: break;
            }
        }
        if (!pairSequence.isComplete() || !judges) return;
        playGem(1, true);
        for (size_t k = 0; k < p194ButtonList.size(); ++k) {
            p194ButtonList[k]->usable = false;
            p194ButtLightList[k]->current = 1;
        }
        p194RndButton0->usable = false;
    }

    void restartPairs() {
        Log::message("SYNCING");
        sequenceInProgress = false;
        letOwnPairButtonsOut();
        syncNetInt(PairSequenceIndex, 0);
        syncNetInt(SequenceInProgress, 0);
    }

    /// Each device lets out the buttons that its own player pressed, the start button among them.
    void letOwnPairButtonsOut() const {
        for (Element* button : p194ButtonList) {
            if (button->owner == Owner::You) play(button, {.speed = buttonSpeed, .target = 0});
        }
        if (p194RndButton0->owner == Owner::You) play(p194RndButton0, {.speed = buttonSpeed, .target = 0});
    }

    void setUsable() const {
        for (Element* button : p194ButtonList) button->usable = true;
    }

    static OrderedSequence pairsInOrder() {
        std::vector<ElementList> pairs;
        for (const auto& [first, second] : pairOrder) {
            pairs.push_back({p194ButtonList[static_cast<size_t>(first)], p194ButtonList[static_cast<size_t>(second)]});
        }
        return OrderedSequence({.steps = std::move(pairs)});
    }
    static ElementList hintInOrder() {
        ElementList buttons;
        for (const int k : hintOrder) buttons.push_back(p195ButtonList[static_cast<size_t>(k)]);
        return buttons;
    }
    static std::vector<SharedHoldButton> springButtons() {
        std::vector<SharedHoldButton> buttons;
        for (Element* button : p194ButtonList) {
            buttons.emplace_back(SharedHoldButton::Setup{
                .button = button, .speed = buttonSpeed, .travel = SharedHoldButton::Travel::Play});
        }
        return buttons;
    }

    /// Judged on the leader's device, which counts each button once; the other device takes the counts it is sent.
    OrderedSequence hintSequence = OrderedSequence::of(hintInOrder());
    OrderedSequence pairSequence = pairsInOrder();
    bool sequenceInProgress = false;
    /// Held, it opens the doors; let go once in, they close.
    SharedHoldButton hintButton{{.button = p195RndButton0,
                                 .speed = hintButtonSpeed,
                                 .travel = SharedHoldButton::Travel::Play,
                                 .pressesFromStart = true,
                                 .returnsFromEnd = true}};
    /// They spring back out when let go.
    std::vector<SharedHoldButton> pairButtons = springButtons();
};

HX_LEVEL(Level121)

}  // namespace hx
