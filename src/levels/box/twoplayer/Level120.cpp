#include <algorithm>

#include <fmt/format.h>

#include "LevelBase120.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/ScannerLevers.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, each with half of both puzzles. Side A: three movers to stand at their stars at once; the leader's
/// buttons lower the outer two and the partner's raise them, and the middle one swings by itself until both players
/// hold their middle buttons. Side D: the leader's lever picks a row of the board and the partner's a column; where
/// the cursor stands on the cell of the next button to press, a ring lights round it, and either player presses the
/// button that bears the cell's figure.
class Level120 : public TwoPlayerBox<Level120, LevelBase120> {
public:
    enum NetTypes { MoverIndex, SequenceIndex, PlayGemRPC, midPressedUp, midPressedDown };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC, .hide = HideStep::First, .ownSides = true};

    /// The board's figures stay in sight beside the levers that the partner moves, and the card of its lit ring
    /// beside the buttons.
    static std::vector<SceneObject*> markKeepsInSight() {
        return {shell.box->gameObject->findDescendant("p193Frame0"), shell.box->gameObject->findDescendant("p191Rule")};
    }

    /// Of the hold buttons, in and out; of the push buttons; of the movers that buttons push, and of the one that
    /// swings alone.
    static constexpr float holdSpeed = 10;
    static constexpr float pushSpeed = 5;
    static constexpr float moverSpeed = 0.5f;
    static constexpr float swingSpeed = 1;
    static constexpr float slowSwingSpeed = 0.5f;
    /// A hold button counts as held once it is in by a tenth of its travel.
    static constexpr float heldDepth = 0.9f;
    /// How near its star a mover must stand; the middle one counts toward the light a little farther off.
    static constexpr float star = 0.5f;
    static constexpr float starWindow = 0.1f;
    static constexpr float middleLightWindow = 0.2f;

    Level120() {
        for (Element* half :
             {LeversP1, LeversP2, p193_P2LeverFrame0, p193_P2LeverFrame1, p193_P1LeverFrame0, p193_P1LeverFrame1}) {
            half->dontSync = true;
        }
        for (size_t k = 0; k < p191ButtonList.size(); ++k) {
            p193HintList[k]->visible = false;
            p193HintList[k]->dontSync = true;
            p191ButtBlightList[k]->dontSync = true;
            p191ButtBlightList[k]->visible = false;
            p191ButtLightList[k]->dontSync = true;
            p191ButtLightList[k]->animateMaterialTo = 1;
        }
        for (size_t k = 0; k < p192RndButtonList.size(); ++k) {
            p192RndBLightList[k]->animateMaterialTo = 1;
            p192RndLightList[k]->animateMaterialTo = 1;
        }
        p192LeverMover2->current = 1;
    }

    std::array<PuzzleState, 2> progress() const {
        int movers = 0;
        for (size_t row = 0; row < p192LeverMoverList.size(); ++row) {
            const bool middle = row == 1;
            if (middle && !bothMiddlesHeld()) continue;
            movers += closeEnough(p192LeverMoverList[row]->current, star, middle ? middleLightWindow : starWindow);
        }
        const int played = isAtStart(GemShard0) ? 0 : 1;
        return {PuzzleState{movers + played, static_cast<int>(p192LeverMoverList.size()) + 1},
                PuzzleState{sequence.stepsDone(), sequence.stepCount()}};
    }

    void processSteps() {
        processBox();
        processHider();
        processLevers();
        updateNets();
    }

    void hide(bool leading) {
        // Where the other player's buttons are, this player sees what they do.
        for (size_t k = leading ? 3 : 0, last = k + 3; k < last; ++k) {
            p192->gameObject->require(fmt::format("p192Other{}", k))->setActive(true);
        }
        // Beside the other player's lever, how it moves.
        p193->gameObject->require(fmt::format("p193Other{}", leading ? 0 : 1))->setActive(true);
        for (Element* half : leading ? std::array{p193_P2LeverFrame0, p193_P2LeverFrame1, LeversP2}
                                     : std::array{p193_P1LeverFrame0, p193_P1LeverFrame1, LeversP1}) {
            half->visible = false;
        }
    }

    void receive(const NetInt& message) {
        if (scanner.receive(message)) return;
        switch (message.type) {
            case SequenceIndex:
                // A count within the order: the number comes from the other device.
                if (message.number >= 0 && message.number <= sequence.stepCount()) {
                    sequence.setStepsDone(message.number);
                }
                break;
            case midPressedUp: middleHeld[0] = message.number; break;
            case midPressedDown: middleHeld[1] = message.number; break;
            default: break;
        }
    }

private:
    /// The board and its buttons: the ring round the cursor's cell lights while it is the next button's.
    void processHider() {
        for (size_t k = 0; k < p191ButtonList.size(); ++k) p191ButtLightList[k]->current = p191ButtonList[k]->current;
        if (gemHasBegun(1)) return;
        scanner.process();
        const auto& due = sequence.due();
        for (size_t k = 0; k < p193HintList.size(); ++k) {
            p193HintList[k]->visible = !due.empty() && due.front() == p191ButtonList[k] && scanner.cell() == int(k);
        }
        for (Element* button : p191ButtonList) {
            if (touch(button)) play(button, {.speed = pushSpeed});
            if (button->owner != Owner::You || !isAtEnd(button)) continue;
            play(button, {.speed = pushSpeed, .target = 0});
            switch (sequence.judge(button)) {
                case OrderedSequence::Verdict::None: break;
                case OrderedSequence::Verdict::Complete:
                    syncNetInt(SequenceIndex, sequence.stepsDone());
                    playGem(1, true);
                    break;
                default: syncNetInt(SequenceIndex, sequence.stepsDone());
            }
        }
        scanner.moveCursor();
    }

    /// The three movers: buttons push the outer two, and the middle one swings until both middle buttons are held.
    void processLevers() {
        const bool played = gemHasBegun(0);
        if (played) {
            for (Element* mover : p192LeverMoverList) {
                mover->current = moveTowards(mover->current, star, Time::deltaTime);
            }
        }
        for (SharedHoldButton& button : holdButtons) button.process();
        for (size_t row = 0; row < p192_LeverFrameList.size(); ++row) {
            const bool atStars = closeEnough(p192LeverMoverList[row]->current, star, starWindow);
            p192_LeverFrameList[row]->gameObject->require(fmt::format("p192StarsLit{}", row))->setActive(atStars);
        }
        if (played) return;
        const bool leads = isPriviliged();
        // Each device tells whether its own player holds the middle button of their side.
        const size_t own = leads ? 0 : 1;
        const int held = isHeld(leversButtons[1][own]) ? 1 : 0;
        if (held != middleHeld[own]) {
            middleHeld[own] = held;
            syncNetInt(leads ? midPressedUp : midPressedDown, held);
        }
        if (!leads) return;
        for (size_t row = 0; row < p192_LeverFrameList.size(); ++row) {
            const std::array<bool, 2> pushed{isHeld(leversButtons[row][0]), isHeld(leversButtons[row][1])};
            for (size_t side = 0; side < 2; ++side) {
                const size_t k = row + 3 * side;
                p192RndBLightList[k]->current = p192RndLightList[k]->current = pushed[side] ? 1.0f : 0.0f;
            }
            Element* mover = p192LeverMoverList[row];
            if (row != 1) {
                offset(mover, moverSpeed * Time::deltaTime * float(int(pushed[1]) - int(pushed[0])));
            } else if (bothMiddlesHeld()) {
                const bool atStars = std::ranges::all_of(p192LeverMoverList, [](const Element* each) {
                    return closeEnough(each->current, star, starWindow);
                });
                if (atStars) playGem(0, true);
            } else {
                swing(mover);
            }
        }
    }

    /// Back and forth between the ends of its slot, slower while one middle button is held.
    void swing(Element* mover) {
        if (currentEventType == InteractionEvent::Update) {
            const float speed = middleHeld[0] == 1 || middleHeld[1] == 1 ? slowSwingSpeed : swingSpeed;
            offset(mover, speed * Time::deltaTime * float(swingDirection));
        }
        if (swingDirection > 0 && isAtEnd(mover)) swingDirection = -1;
        if (swingDirection < 0 && isAtStart(mover)) swingDirection = 1;
    }

    bool bothMiddlesHeld() const { return middleHeld[0] == 1 && middleHeld[1] == 1; }
    static bool isHeld(const Element* button) { return isAtEnd(button, heldDepth); }

    static ElementList dueButtons() {
        ElementList buttons;
        for (const int k : sequenceOrder) buttons.push_back(p191ButtonList[static_cast<size_t>(k)]);
        return buttons;
    }
    static std::vector<SharedHoldButton> makeHoldButtons() {
        std::vector<SharedHoldButton> buttons;
        for (Element* button : p192RndButtonList) {
            buttons.emplace_back(SharedHoldButton::Setup{.button = button,
                                                         .speed = holdSpeed,
                                                         .returns = SharedHoldButton::Returns::AllButPartners,
                                                         .fingerHolds = true});
        }
        return buttons;
    }

    /// The hold buttons by the mover's row, and by side: the leader's (0) and the partner's (1).
    const std::array<std::array<Ref<Element>, 2>, 3> leversButtons{
        {{p192RndButton0, p192RndButton3}, {p192RndButton1, p192RndButton4}, {p192RndButton2, p192RndButton5}}};
    std::vector<SharedHoldButton> holdButtons = makeHoldButtons();
    /// Whether the leader (0) and the partner (1) hold their middle buttons, as each device tells.
    std::array<int, 2> middleHeld{};
    int swingDirection = 1;

    ScannerLevers scanner{{.rowLever = p193_P1Lever0,
                           .columnLever = p193_P2Lever0,
                           .rowMirror = p193_P2Lever1,
                           .columnMirror = p193_P1Lever1,
                           .cells = p193magMoverList,
                           .cursor = p193Mover,
                           .cellMessage = MoverIndex}};
    /// Either device judges the presses of its own player; a press that counted last counts nothing again.
    OrderedSequence sequence = OrderedSequence::of(dueButtons(), OrderedSequence::Repeats::LastIgnored);
};

HX_LEVEL(Level120)

}  // namespace hx
