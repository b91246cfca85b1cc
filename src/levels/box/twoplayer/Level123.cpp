#include <vector>

#include "LevelBase123.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/twoplayer/CoupledLevers.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players who see different clues and work the same parts. Side A: four coupled levers to be set to three rows
/// in turn, which lamps that only the leader sees show; the last row wants both levers of a pair up, so one player
/// holds one while the other moves its pair. Side D: nine buttons to be held down in three groups of three steps, one
/// or two buttons a step, which a board of lamps that only the partner sees shows; two buttons take two hands.
class Level123 : public TwoPlayerBox<Level123, LevelBase123> {
public:
    enum NetTypes { LeverIndex, ButtonGroup, ButtonSequence, PlayGemRPC };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC,
                                              .hide = HideStep::First,
                                              .ownSides = true,
                                              .sharedLights = true,
                                              .partnerMarks = {.partsOfBoth = true}};

    /// No mark of the other player's finger covers the lamps: the rows' lamps over and under the levers, and the
    /// plates that count the rows and the steps.
    static std::vector<SceneObject*> markKeepsInSight() {
        std::vector<SceneObject*> lamps;
        for (const char* plate : {"p198Frame0", "p198Frame1", "p198Frame2", "p199Frame1"}) {
            lamps.push_back(shell.box->gameObject->findDescendant(plate));
        }
        return lamps;
    }

    static constexpr float buttonSpeed = 10;
    static constexpr int stepsInGroup = 3;
    static constexpr int noSecond = -1;

    Level123() {
        for (Element* own : {p199p1, p198p1}) own->dontSync = true;
        for (const ElementList* lights : {&p198LedHintList, &p199LedHintList, &p198LedList, &p199LedList}) {
            for (Element* light : *lights) {
                light->dontSync = true;
                light->animateMaterialTo = 1;
            }
        }
        for (Element* lever : {p198_Lever2, p198_Lever3}) lever->current = 1;
    }

    std::array<PuzzleState, 2> progress() const {
        return {PuzzleState{levers.patternsDone(), levers.patternCount()},
                PuzzleState{group, static_cast<int>(buttonSteps.size())}};
    }

    void processSteps() {
        processLevers();
        processButtons();
        updateNets();
        processBox();
    }

    void hide(bool leading) { (leading ? p199p1 : p198p1)->visible = false; }

    void receive(const NetInt& message) {
        // Counts within the puzzles: the numbers come from the other device, and index their tables.
        const auto within = [&](int last) { return message.number >= 0 && message.number <= last; };
        switch (message.type) {
            case LeverIndex: levers.setPatternsDone(message.number); break;
            case ButtonGroup:
                if (within(static_cast<int>(buttonSteps.size()))) group = message.number;
                break;
            case ButtonSequence:
                if (within(stepsInGroup - 1)) step = message.number;
                break;
            default: break;
        }
    }

private:
    void processLevers() {
        showCount(p198LedList, levers.patternsDone());
        if (!levers.process()) return;
        if (levers.isComplete()) playGem(0, true);
        syncNetInt(LeverIndex, levers.patternsDone());
    }

    /// The buttons of each step held down at once; other buttons held with them neither help nor hurt.
    void processButtons() {
        showCount(p199LedList, group);
        if (gemHasBegun(1) || group >= static_cast<int>(buttonSteps.size())) return;
        const auto g = static_cast<size_t>(group), s = static_cast<size_t>(step);
        const int first = buttonSteps[g][s], second = secondButtons[g][s];
        for (size_t k = 0; k < p199LedHintList.size(); ++k) {
            const int lamp = static_cast<int>(k);
            p199LedHintList[k]->current = lamp == first || lamp == second ? 1.0f : 0.0f;
        }
        for (SharedHoldButton& button : holdButtons) button.process();
        if (!isPriviliged()) return;
        int missing = second == noSecond ? 1 : 2;
        for (size_t k = 0; k < p199ButtonList.size(); ++k) {
            if (!isAtEnd(p199ButtonList[k])) continue;
            const int button = static_cast<int>(k);
            if (button == first) --missing;
            if (second != noSecond && button == second) --missing;
        }
        if (missing != 0) return;
        Log::message("button down");
        if (++step == stepsInGroup) {
            Log::message("sequence finished");
            ++group;
            step = 0;
            if (group == static_cast<int>(buttonSteps.size())) playGem(1, true);
        }
        syncNetInt(ButtonGroup, group);
        syncNetInt(ButtonSequence, step);
    }

    /// The first `count` lamps lit.
    static void showCount(const ElementList& lamps, int count) {
        for (size_t k = 0; k < lamps.size(); ++k) lamps[k]->current = static_cast<int>(k) < count ? 1.0f : 0.0f;
    }

    static std::vector<std::vector<int>> rows() {
        std::vector<std::vector<int>> patterns;
        for (const auto& row : leverRows) patterns.emplace_back(row.begin(), row.end());
        return patterns;
    }
    static std::vector<SharedHoldButton> makeHoldButtons() {
        std::vector<SharedHoldButton> buttons;
        for (size_t k = 0; k < p199ButtonList.size(); ++k) {
            buttons.emplace_back(SharedHoldButton::Setup{.button = p199ButtonList[k],
                                                         .lights = {p199ButtBlightList[k], p199ButtLightList[k]},
                                                         .speed = buttonSpeed,
                                                         .fingerHolds = true});
        }
        return buttons;
    }

    /// Levers 0 and 2, and 1 and 3, are pairs.
    CoupledLevers levers{
        {.levers = p198_LeverList, .pairs = {2, 3, 0, 1}, .patterns = rows(), .lamps = p198LedHintList}};
    std::vector<SharedHoldButton> holdButtons = makeHoldButtons();
    /// The groups done, and the steps done of the group due: the leader's device counts them and tells them.
    int group = 0;
    int step = 0;
};

HX_LEVEL(Level123)

}  // namespace hx
