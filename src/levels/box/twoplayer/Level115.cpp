#include "LevelBase115.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, each with half of every puzzle: hold a lever of each side down together to light its pair of lamps,
/// hold the two buttons that a wire joins down together to lock them, and press six buttons in turn, one player
/// after the other, each time the one whose ring glows.
class Level115 : public TwoPlayerBox<Level115, LevelBase115> {
public:
    static constexpr TwoPlayerOptions options{.gemMessage = 0, .hide = HideStep::First};

    static constexpr size_t sequenceLength = 6;
    static constexpr float leverHold = 0.5f;
    /// How fast a held button goes down and a let-go one comes up, and a let-go lever springs home.
    static constexpr float springSpeed = 5;

    Level115() {
        // Registration leaves every part of this box unshared: the parts that the players move are shared.
        for (Element* shared : {handle0, handle1, handle2, HandleCtrl, TableTop}) shared->dontSync = false;
        for (const ElementList* list : {&p181P1ButtonList, &p181P2ButtonList, &p183P1ButtonList, &p183P2ButtonList,
                                        &p182_P1LeverList, &p182_P2LeverList, &p182P1LedList, &p182P2LedList}) {
            for (Element* element : *list) element->dontSync = false;
        }
        for (const ElementList* list : {&p183P1ButtBlightList, &p183P1ButtLightList, &p183P2ButtBlightList,
                                        &p183P2ButtLightList, &p181P1ButtLightList, &p181P2ButtLightList,
                                        &p181P1ButtBlightList, &p181P2ButtBlightList, &p182P1LedList, &p182P2LedList}) {
            for (Element* element : *list) element->animateMaterialTo = 1;
        }
    }

    std::array<PuzzleState, 3> progress() const {
        const auto lit = [](const Ref<Element>& element) { return element->current > 0.5f; };
        int rows = 0;
        for (const auto& row : buttonBacklightPairs) rows += lit(row[0]) || lit(row[1]) ? 1 : 0;
        const int entered = isAtStart(GemShard2) ? sequence.stepsDone() : sequence.stepCount();
        return {PuzzleState{static_cast<int>(std::ranges::count_if(p182P2LedList, lit)), 3}, PuzzleState{rows, 3},
                PuzzleState{entered, static_cast<int>(sequenceLength)}};
    }

    void processSteps() {
        processBox();
        updateNets();
        sequencePuzzle();
        linesPuzzle();
        leversPuzzle();
    }

    void hide(bool leading) {
        for (Element* half : leading ? std::array{p181FrameP2, p182emptyP2, p183emptyP2}
                                     : std::array{p181FrameP1, p182emptyP1, p183emptyP1}) {
            half->visible = false;
        }
    }

private:
    /// Six buttons in turn, the leader's and the partner's by turns.
    void sequencePuzzle() {
        if (!isAtStart(GemShard2)) return;
        const float step = Time::deltaTime;
        for (size_t k = 0; k < sequenceLength; ++k) {
            offset(sequenceRings[k], static_cast<int>(k) <= sequence.stepsDone() ? step : -step);
        }
        for (size_t i = 0; i < p181P1ButtonList.size(); ++i) {
            for (const auto& [buttons, lights] : {std::pair{&p181P1ButtonList, &p181P1ButtLightList},
                                                  std::pair{&p181P2ButtonList, &p181P2ButtLightList}}) {
                Element* button = (*buttons)[i];
                (*lights)[i]->current = button->current;
                if (touch(button) && !isPlaying(button)) play(button, {.speed = 20});
            }
            for (Element* button : {p181P1ButtonList[i], p181P2ButtonList[i]}) enter(button);
        }
        if (!sequence.isComplete()) return;
        playGem(2, true);
        for (const ElementList* list : {&p181P1ButtonList, &p181P2ButtonList}) {
            for (Element* button : *list) button->usable = false;
        }
        sequence.restart();
    }

    /// A button found down that is not yet entered: the next one of the order is taken, any other starts it again.
    /// Once six are in, a seventh found down in the same pass starts nothing new.
    void enter(Element* button) {
        if (isAtEnd(button) && sequence.judge(button) == OrderedSequence::Verdict::Wrong) resetSequence();
    }

    /// Each device lets up only the buttons that its own player pressed; the partner's come up on theirs.
    void resetSequence() {
        for (size_t i = 0; i < p181P1ButtonList.size(); ++i) {
            for (Element* button : {p181P1ButtonList[i], p181P2ButtonList[i]}) {
                if (button->owner == Owner::You) play(button, {.speed = 6, .target = 0});
            }
        }
    }

    /// Both buttons of a wire held down at once lock them.
    void linesPuzzle() {
        if (!isAtStart(GemShard1)) return;
        bool decide = isPriviliged();
        for (size_t row = 0; row < buttonPairs.size(); ++row) {
            for (SharedHoldButton& button : lineButtons[row]) button.process();
            if (isAtEnd(buttonPairs[row][0], 0.1f) && isAtEnd(buttonPairs[row][1], 0.1f)) {
                for (size_t side = 0; side < 2; ++side) {
                    Element* button = buttonPairs[row][side];
                    if (button->owner != Owner::You || !button->usable) continue;
                    button->usable = false;
                    play(buttonBacklightPairs[row][side]);
                }
            }
            if (buttonPairs[row][0]->usable || buttonPairs[row][1]->usable) decide = false;
        }
        if (decide) playGem(1, true);
    }

    /// A lever of each side held at its end together, for half a second, lights their lamps.
    void leversPuzzle() {
        if (!isAtStart(GemShard0)) return;
        const bool leading = isPriviliged();
        bool decide = leading;
        for (size_t pair = 0; pair < p182_P1LeverList.size(); ++pair) {
            Element* const leds[]{p182P1LedList[pair], p182P2LedList[pair]};
            if (leading && isAtEnd(p182_P1LeverList[pair], 0.2f) && isAtEnd(p182_P2LeverList[pair], 0.2f)) {
                leverHoldTimer += Time::deltaTime;
                if (leverHoldTimer > leverHold) {
                    for (Element* led : leds) {
                        play(led);
                        led->usable = false;
                    }
                    leverHoldTimer = 0;
                }
            }
            Element* lever = (leading ? p182_P1LeverList : p182_P2LeverList)[pair];
            if (lever->focused) {
                dragLinear(lever);
            } else {
                offset(lever, -springSpeed * Time::deltaTime);
            }
            decide = decide && isAtEnd(leds[0]);
        }
        if (decide) playGem(0, true);
    }

    OrderedSequence sequence =
        OrderedSequence::of({p181P1Button0, p181P2Button4, p181P1Button2, p181P2Button6, p181P1Button8, p181P2Button2});
    const std::array<Ref<Element>, sequenceLength> sequenceRings{p181P1ButtBlight0, p181P2ButtBlight4,
                                                                 p181P1ButtBlight2, p181P2ButtBlight6,
                                                                 p181P1ButtBlight8, p181P2ButtBlight2};
    /// Column 0 is the leader's button of each wire, column 1 the partner's.
    using Pairs = std::array<std::array<Ref<Element>, 2>, 3>;
    const Pairs buttonPairs{
        {{p183P1Button0, p183P2Button0}, {p183P1Button1, p183P2Button2}, {p183P1Button2, p183P2Button1}}};
    const Pairs buttonLightPairs{{{p183P1ButtLight0, p183P2ButtLight0},
                                  {p183P1ButtLight1, p183P2ButtLight2},
                                  {p183P1ButtLight2, p183P2ButtLight1}}};
    const Pairs buttonBacklightPairs{{{p183P1ButtBlight0, p183P2ButtBlight0},
                                      {p183P1ButtBlight1, p183P2ButtBlight2},
                                      {p183P1ButtBlight2, p183P2ButtBlight1}}};
    /// A line button goes down while held and comes back up when let go, unless its row has locked.
    static SharedHoldButton lineButton(Element* button, Element* light) {
        return SharedHoldButton({.button = button,
                                 .lights = {light},
                                 .speed = springSpeed,
                                 .returns = SharedHoldButton::Returns::OwnUnlocked,
                                 .fingerHolds = true});
    }
    std::array<std::array<SharedHoldButton, 2>, 3> lineButtons{{
        {lineButton(buttonPairs[0][0], buttonLightPairs[0][0]), lineButton(buttonPairs[0][1], buttonLightPairs[0][1])},
        {lineButton(buttonPairs[1][0], buttonLightPairs[1][0]), lineButton(buttonPairs[1][1], buttonLightPairs[1][1])},
        {lineButton(buttonPairs[2][0], buttonLightPairs[2][0]), lineButton(buttonPairs[2][1], buttonLightPairs[2][1])},
    }};
    /// One timer for the three pairs, cleared only when it lights one.
    float leverHoldTimer = 0;
};

HX_LEVEL(Level115)

}  // namespace hx
