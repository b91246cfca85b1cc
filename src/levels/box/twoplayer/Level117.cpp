#include "LevelBase117.h"
#include "levels/box/twoplayer/OrderedSequence.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/SharedToken.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, and either may do anything: set the three levers so that their tiles lie in the pawn's way and walk
/// the pawn to the star; hold the green button to see five of the nine buttons light in turn, and press them in that
/// order. Whoever acts decides, and tells the other device.
class Level117 : public TwoPlayerBox<Level117, LevelBase117> {
public:
    enum NetTypes { ButtonSequence, CurrentButtonGlow, LeverPosition, LeverParent, PlayGemRPC };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC, .cameraCTwice = true};

    /// The hint shows the next light after each whole unit of held time, which runs at this pace.
    static constexpr float glowPace = 0.5f;
    static constexpr float buttonSpeed = 10;

    Level117() {
        for (size_t k = 0; k < p187_LeverList.size(); ++k) {
            setHotspots(p187_LeverList[k], 3, {.snapSpeed = 1});
            // Each device moves the tiles from the levers, which are shared.
            setHotspots(p187TileList[k], 3);
            p187TileList[k]->dontSync = true;
        }
        for (size_t k = 0; k < p186ButtonList.size(); ++k) {
            p186ButtLightList[k]->dontSync = true;
            p186ButtBlightList[k]->animateMaterialTo = 1;
            p186ButtLightList[k]->animateMaterialTo = 1;
        }
    }

    std::array<PuzzleState, 2> progress() const {
        return {PuzzleState{pawn.nearest(), static_cast<int>(endLeverPath.size()) - 1},
                PuzzleState{buttons.stepsDone(), buttons.stepCount()}};
    }

    void processSteps() {
        processBox();
        updateNets();
        leversPuzzle();
        buttonsPuzzle();
    }

    void receive(const NetInt& message) {
        if (pawn.receive(message)) return;
        if (message.type == CurrentButtonGlow) buttons.setStepsDone(message.number);
    }
    void receive(const NetVector3& message) { pawn.receive(message); }

private:
    void leversPuzzle() {
        if (gemHasBegun(0)) return;
        for (size_t k = 0; k < p187_LeverList.size(); ++k) {
            dragLinear(p187_LeverList[k]);
            p187TileList[k]->current = p187_LeverList[k]->current;
        }
        // A tile lies in the way only at its middle stop.
        ElementList taken;
        for (Element* tile : p187TileList) {
            if (!isAtHotspot(tile, 1, {.maxOffset = 0.001f})) taken.push_back(tile);
        }
        if (!pawn.process(taken)) return;
        if (closeEnough(p187_LeverEnd->gameObject->position(), p187LeverPos1->gameObject->position(), 0.01f)) {
            playGem(0, true);
        }
    }

    void buttonsPuzzle() {
        for (size_t k = 0; k < p186ButtonList.size(); ++k) p186ButtLightList[k]->current = p186ButtonList[k]->current;
        if (gemHasBegun(1)) return;
        if (hint.process() == SharedHoldButton::Move::Out) glowTimer = 0;
        if (p186RndButton0->owner == Owner::You) {
            if (isAtEnd(p186RndButton0) && p186RndButton0->focused) {
                // Counted once a frame, so that each light shows for two seconds however many events a frame brings.
                if (currentEventType == InteractionEvent::Update) glowTimer += glowPace * Time::deltaTime;
                const auto shown = static_cast<size_t>(glowTimer);
                if (shown < buttonHintSequence.size()) play(buttonHintSequence[shown]);
            }
            for (Element* light : buttonHintSequence) {
                if (isAtEnd(light) && !light->animating) play(light, {.target = 0});
            }
        }
        for (Element* button : p186ButtonList) {
            if (touch(button)) play(button, {.speed = buttonSpeed});
            if (button->owner != Owner::You || !isAtEnd(button) || button->animating || buttons.isComplete()) continue;
            if (buttons.judge(button) == OrderedSequence::Verdict::Complete) playGem(1, true);
            syncNetInt(CurrentButtonGlow, buttons.stepsDone());
            play(button, {.speed = buttonSpeed, .target = 0});
        }
    }

    const ElementList endLeverPath{p187LeverPos0, p187Tile0, p187Tile1, p187Tile2, p187LeverPos1};
    const ElementList buttonHintSequence{p186ButtBlight5, p186ButtBlight6, p186ButtBlight1, p186ButtBlight3,
                                         p186ButtBlight4};
    /// A button comes back out after each press, and may be pressed again: a press of the last one is judged too.
    OrderedSequence buttons = OrderedSequence::of({p186Button5, p186Button6, p186Button1, p186Button3, p186Button4},
                                                  OrderedSequence::Repeats::Judged);
    SharedToken pawn{{.token = p187_LeverEnd,
                      .points = endLeverPath,
                      .placeMessage = LeverPosition,
                      .restMessage = LeverParent,
                      .sendDistance = 1 / 60.0f}};
    SharedHoldButton hint{{.button = p186RndButton0,
                           .lights = {p186RndLight0},
                           .speed = buttonSpeed,
                           .travel = SharedHoldButton::Travel::Play,
                           .returnsFromEnd = true}};
    /// Held time at half pace: each whole unit shows the next light.
    float glowTimer = 0;
};

HX_LEVEL(Level117)

}  // namespace hx
