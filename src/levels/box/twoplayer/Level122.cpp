#include <bit>

#include <fmt/format.h>

#include "LevelBase122.h"
#include "engine/scene/SceneObject.h"
#include "levels/box/twoplayer/SharedHoldButton.h"
#include "levels/box/twoplayer/SharedToken.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players. Side A: a pawn walked along a winding way of 28 points to the star, past three blockers that a lever
/// moves between their two places; one player has the working lever and the other a locked look-alike, and the first
/// time the pawn comes to the middle of the way the working one goes over to the other player. Side D: six bars in
/// three pairs, each player holding a button of each pair: both bars of a pair up at once, and the pair stays up. The
/// leader moves the blockers and plays both gems; each player reports only their own row of buttons.
class Level122 : public TwoPlayerBox<Level122, LevelBase122> {
public:
    enum NetTypes {
        LabyrinthPlayer,
        LabyrinthToken,
        BlockerState,
        BarsCorrect,
        PlayGemRPC,
        TopRowButtons,
        BotRowButtons,
        TokenParent,
    };
    // Both players lead the pawn, one after the other: the other player's moves of it are marked once this player's
    // finger has long left it.
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGemRPC,
                                              .hide = HideStep::AfterRules,
                                              .ownSides = true,
                                              .partnerMarks = {.partsOfBoth = true}};

    /// The bases of side D's buttons stay in sight, the other player's empty ones too, beside the one that it holds.
    static std::vector<SceneObject*> markKeepsInSight() {
        std::vector<SceneObject*> bases;
        for (Element* base : p197ButtBlightList) bases.push_back(base->gameObject.get());
        return bases;
    }

    /// The points that hand the lever over, by their place along the way, and the last one, which earns the gem.
    static constexpr std::array handOverPoints{9, 10};
    static constexpr int lastPoint = 27;
    /// How fast the blockers and a let-go button move, and a bar rises or falls, per second of each event.
    static constexpr float blockerSpeed = 5;
    /// How fast the locked look-alike follows the working lever's end.
    static constexpr float lookAlikeSpeed = 5;
    static constexpr float buttonSpeed = 5;
    static constexpr float barSpeed = 1;
    /// How much of its light the other player's base shows while that player holds its button.
    static constexpr float heldGlow = 0.45f;
    /// The lever stands at an end within this.
    static constexpr float leverEnd = 0.1f;
    /// The pawn's place is told after each move of more than this, in the units of its parent's space.
    static constexpr float tokenSendDistance = 0.0125f;

    Level122() {
        for (const ElementList* list : {&p196blockerList, &p197ButtonList}) {
            for (Element* element : *list) element->dontSync = true;
        }
        for (const ElementList* list : {&p197ButtBlightList, &p197ButtLightList}) {
            for (Element* light : *list) {
                light->dontSync = true;
                light->animateMaterialTo = 1;
            }
        }
        for (Element* element : {P2Buttons, P1Buttons, p1, p2, p196_P2Lever0}) element->dontSync = true;
    }

    std::array<PuzzleState, 2> progress() const {
        const int steps = static_cast<int>(p196WayList.size());
        return {PuzzleState{pawn.nearest(), steps},
                PuzzleState{std::popcount(static_cast<unsigned>(barsCorrect & 7)), 3}};
    }

    void processSteps() {
        processBox();
        processLabyrinth();
        processButtons();
        updateNets();
    }

    void hide(bool leading) {
        for (Element* bar : p197PumpList) bar->owner = leading ? Owner::You : Owner::Somebody;
        P1Buttons->visible = leading;
        P2Buttons->visible = !leading;
        // The hand-over card of each player: the leader's lever locks, and the partner's opens.
        for (int k = 0; k < 2; ++k) {
            p196_LeverFrame0->gameObject->require(fmt::format("p196HandOverRule{}", k))->setActive((k == 0) == leading);
        }
    }

    void receive(const NetInt& message) {
        if (pawn.receive(message)) return;
        switch (message.type) {
            case LabyrinthPlayer: labyrinthPlayer = message.number; break;
            case BlockerState: blockersState = message.number; break;
            case BarsCorrect: barsCorrect = message.number; break;
            default: break;
        }
    }

    void receive(const NetVector3& message) {
        if (pawn.receive(message)) return;
        const std::array<float, 3> row{message.x, message.y, message.z};
        if (message.type == TopRowButtons) topRowButtons = row;
        if (message.type == BotRowButtons) botRowButtons = row;
    }

private:
    /// The points that the blockers close in a state: their first places at -1, their second ones at +1.
    ElementList blockedPoints() const {
        ElementList blocked;
        for (const auto& ways : blockerWays) blocked.push_back(p196WayList[ways[blockersState == 1 ? 1 : 0]]);
        return blocked;
    }

    void processLabyrinth() {
        if (gemHasBegun(0)) return;
        const bool leads = isPriviliged();
        // Player 0 is the leader, player 1 the partner; alone, a device is the leader.
        if (labyrinthPlayer == 0 || labyrinthPlayer == 1) {
            const bool hasLever = (labyrinthPlayer == 0) == leads;
            p1->visible = hasLever;
            p2->visible = !hasLever;
            // The card of asking the other player to push the lever stands beside the locked one only.
            p196_LeverFrame0->gameObject->require("p196LeverRule")->setActive(!hasLever);
        }
        for (Element* blocker : p196blockerList) {
            offset(blocker, blockerSpeed * Time::deltaTime * static_cast<float>(blockersState));
        }
        dragLinear(p196_P1Lever0);
        // The look-alike stands at the end where the working lever last stood, so that the locked lever shows how
        // the blockers stand.
        p196_P2Lever0->current =
            moveTowards(p196_P2Lever0->current, blockersState == 1 ? 1.0f : 0.0f, lookAlikeSpeed * Time::deltaTime);
        pawn.process(blockedPoints());
        if (!leads) return;
        const int point = pawn.nearest();
        if (labyrinthPlayer == 0 && std::ranges::find(handOverPoints, point) != handOverPoints.end()) {
            labyrinthPlayer = 1;
            syncNetInt(LabyrinthPlayer, labyrinthPlayer);
        }
        const int target = isAtEnd(p196_P1Lever0, leverEnd)     ? 1
                           : isAtStart(p196_P1Lever0, leverEnd) ? -1
                                                                : blockersState;
        if (target != blockersState) {
            blockersState = target;
            syncNetInt(BlockerState, blockersState);
        }
        if (point == lastPoint) playGem(0, true);
    }

    void processButtons() {
        for (size_t k = 0; k < p197ButtonList.size(); ++k) {
            Element* button = p197ButtonList[k];
            const bool pushing = touch(button);
            clicks[k].process(button, pushing);
            if (pushing) {
                offset(button, buttonSpeed * Time::deltaTime);
            } else if (button->owner == Owner::You) {
                offset(button, -buttonSpeed * Time::deltaTime);
            }
            p197ButtLightList[k]->current = button->current;
        }
        // A pair's rings, on both rows, are lit once it has locked. The other player's empty bases glow half while
        // that player holds the button there, so that each sees which symbol the other holds.
        const bool leading = isPriviliged();
        const std::array<float, 3>& othersRow = leading ? topRowButtons : botRowButtons;
        for (size_t k = 0; k < p197ButtBlightList.size(); ++k) {
            const bool others = (k < 3) == leading;
            const bool held = others && othersRow[k % 3] == 1;
            p197ButtBlightList[k]->current = isLocked(k % 3) ? 1.0f : held ? heldGlow : 0.0f;
            // The other player's report is all that tells here whose finger holds that button.
            if (held && !isLocked(k % 3)) markPartnersTouch(p197ButtonList[k]);
        }
        const float step = barSpeed * Time::deltaTime;
        // A locked pair goes on up to the top, also after the gem: the gem may come while its bars still rise, and
        // they would stay short of the top on one device and not on the other.
        for (size_t k = 0; k < 3; ++k) {
            if (!isLocked(k)) continue;
            offset(p197PumpList[k], step);
            offset(p197PumpList[k + 3], step);
        }
        if (gemHasBegun(1)) return;
        const bool leads = isPriviliged();
        if (leads && (barsCorrect & 7) == 7) playGem(1, true);
        reportRow(leads);
        for (size_t k = 0; k < 3; ++k) {
            if (isLocked(k)) continue;
            Element* partners = p197PumpList[k];
            Element* leaders = p197PumpList[k + 3];
            offset(partners, topRowButtons[k] == 1 ? step : -step);
            offset(leaders, botRowButtons[k] == 1 ? step : -step);
            if (isAtEnd(partners) && isAtEnd(leaders)) {
                barsCorrect |= 1 << k;
                syncNetInt(BarsCorrect, barsCorrect);
            }
        }
    }

    bool isLocked(size_t pair) const { return (barsCorrect >> pair & 1) != 0; }

    /// Tells the partner each change of this player's own buttons: which of them are fully in.
    void reportRow(bool leads) {
        std::array<float, 3>& row = leads ? botRowButtons : topRowButtons;
        const size_t first = leads ? 3 : 0;
        for (size_t k = 0; k < row.size(); ++k) {
            const float in = isAtEnd(p197ButtonList[first + k]) ? 1.0f : 0.0f;
            if (in == row[k]) continue;
            row[k] = in;
            syncNetVector3(leads ? BotRowButtons : TopRowButtons, {row[0], row[1], row[2]});
        }
    }

    SharedToken pawn{{.token = p196_Mover0,
                      .points = p196WayList,
                      .placeMessage = LabyrinthToken,
                      .restMessage = TokenParent,
                      .sendDistance = tokenSendDistance,
                      .waitsForPartner = false,
                      .tellsOnlyOwn = true}};
    /// 0 while the leader has the working lever, 1 once the pawn has handed it to the partner.
    int labyrinthPlayer = 0;
    /// -1 or +1: which of their two places the blockers hold.
    int blockersState = -1;
    /// Bit k: pair k has locked.
    int barsCorrect = 0;
    /// Of each pair, whether the partner's button (top row) and the leader's (bottom row) is fully in.
    std::array<float, 3> topRowButtons{};
    std::array<float, 3> botRowButtons{};
    std::array<PressClick, 6> clicks{};
};

HX_LEVEL(Level122)

}  // namespace hx
