#include <algorithm>

#include "LevelBase125.h"
#include "levels/box/mechanics/LitPresses.h"
#include "levels/box/twoplayer/CrossedDoors.h"
#include "levels/box/twoplayer/TwoPlayerBox.h"

namespace hx {

/// Two players, each with their own half of two puzzles. The leader holds a button while its lamp is lit, which only
/// the partner sees, and its lever rises to the star; held while the other lamp is lit, it sinks. And each player
/// presses a row of six buttons in the order that its doors bear, each while its door is open, which one of the other
/// player's levers does, standing low, in the middle or high.
class Level125 : public TwoPlayerBox<Level125, LevelBase125> {
public:
    enum NetInts { ActiveLight, PlayGem, LeaderCount, PartnerCount };
    static constexpr TwoPlayerOptions options{.gemMessage = PlayGem,
                                              .hide = HideStep::BeforeEvent,
                                              .hidesOnceSetUp = true,
                                              .ownSides = true,
                                              .partnerMarks = {.onlyWhatIsDrawn = true}};

    /// How fast the partner's lamps take turns: a change-over each time the timer fills.
    static constexpr float lightTimerSpeed = 0.5f;
    /// How fast the hold buttons and their lights go in and come out.
    static constexpr float holdSpeed = 10;
    /// A held button's lever rises this fast while its lamp is lit, and sinks that fast while the other one is.
    static constexpr float riseSpeed = 0.15f;
    static constexpr float sinkSpeed = 0.5f;

    Level125() {
        // Each player's half is shown on their own device only.
        for (Element* half : {p202_p1, p202_p2, p203_p1_part1, p203_p1_part2, p203_p2_part1, p203_p2_part2}) {
            half->dontSync = true;
        }
        p203p1FrameOther->visible = p203p2FrameOther->visible = false;
        for (Element* lamp : p202LedList) lamp->animateMaterialTo = 1;
    }

    std::array<PuzzleState, 2> progress() const {
        return {rowBulbs(leaderRow.count() + partnerRow.count(), leaderRow.length() + partnerRow.length()),
                PuzzleState{static_cast<int>(std::ranges::count_if(p202_LeverList, isFull)),
                            static_cast<int>(p202_LeverList.size())}};
    }

    void processSteps() {
        processBox();
        lightButtonPuzzle();
        leverDoorsPuzzle();
        updateNets();
    }

    void hide(bool leading) {
        for (Element* half : leading ? std::array{p202_p2, p203_p1_part2, p203_p2_part2}
                                     : std::array{p202_p1, p203_p1_part1, p203_p2_part1}) {
            half->visible = false;
        }
    }

    void receive(const NetInt& message) {
        // Numbers that the other device never sends are dropped: a count beyond its row, a lamp that is not there.
        const auto inRow = [&](const CrossedDoors& row) {
            return message.number >= 0 && message.number <= row.length();
        };
        switch (message.type) {
            case ActiveLight:
                if (message.number == 0 || message.number == 1) activeLight = message.number;
                break;
            case LeaderCount:
                if (inRow(leaderRow)) leaderRow.setCount(message.number);
                break;
            case PartnerCount:
                if (inRow(partnerRow)) partnerRow.setCount(message.number);
                break;
            default: break;
        }
    }

private:
    static bool isFull(const Element* lever) { return isAtEnd(lever); }

    /// The rows' presses together, a bulb for each of the twelve on their lock plate: every right press of either row
    /// lights the next one.
    static PuzzleState rowBulbs(int pressed, int total) { return {std::min(pressed, total), total}; }

    /// The partner's lamps take turns; the leader holds the button of the lamp that is lit.
    void lightButtonPuzzle() {
        const float dt = Time::deltaTime;
        if (gemHasBegun(1)) {
            for (Element* part :
                 {p202RndButton0, p202RndBLight0, p202RndLight0, p202RndButton1, p202RndBLight1, p202RndLight1}) {
                offset(part, -holdSpeed * dt);
            }
            return;
        }
        if (!isPriviliged()) {
            activeLightTimer += lightTimerSpeed * dt;
            if (activeLightTimer >= 1) {
                activeLight = activeLight == 0 ? 1 : 0;
                activeLightTimer = 0;
                syncNetInt(ActiveLight, activeLight);
            }
            p202Led0->current = static_cast<float>(1 - activeLight);
            p202Led1->current = static_cast<float>(activeLight);
            return;
        }
        for (LitHold& lever : lightLevers) lever.process();
        if (std::ranges::all_of(p202_LeverList, isFull)) playGem(1, true);
    }

    /// Each player's row, opened by the other's levers; the leader awards the gem once both are complete.
    void leverDoorsPuzzle() {
        if (gemHasBegun(0)) return;
        const bool leading = isPriviliged();
        CrossedDoors& own = leading ? leaderRow : partnerRow;
        if (own.process()) syncNetInt(leading ? LeaderCount : PartnerCount, own.count());
        if (leading && leaderRow.count() == leaderRow.length() && partnerRow.count() == partnerRow.length()) {
            playGem(0, true);
        }
    }

    LitHold lightLever(int lamp) {
        const auto k = static_cast<size_t>(lamp);
        return LitHold({.button = p202RndButtonGroups[k],
                        .gauges = {p202_LeverList[k]},
                        .fillSpeed = riseSpeed,
                        .drainSpeed = sinkSpeed,
                        .lit = [this, lamp] { return activeLight == lamp; },
                        .glideSpeed = holdSpeed});
    }
    /// The side of one player: their levers, the other's, their doors and their row in its order.
    static CrossedDoors side(int levers, int otherLevers, int firstDoor, const auto& order) {
        const auto lever = [](int k) -> Element* { return p203_LeverList[static_cast<size_t>(k)]; };
        CrossedDoors::Setup setup{.levers = {lever(levers), lever(levers + 1)},
                                  .otherLevers = {lever(otherLevers), lever(otherLevers + 1)}};
        for (int k = firstDoor; k < firstDoor + 6; ++k) {
            const auto& [which, stop] = doorOpensAt[static_cast<size_t>(k % 6)];
            setup.doors.push_back({p203DoorList[static_cast<size_t>(k)], which, static_cast<CrossedDoors::Stop>(stop)});
        }
        for (const int button : order) {
            const auto k = static_cast<size_t>(button);
            setup.buttons.push_back(p203ButtonList[k]);
            setup.covers.push_back(p203DoorList[k]);
            setup.lights.push_back({p203ButtLightList[k], p203ButtBlightList[k]});
        }
        return CrossedDoors(std::move(setup));
    }

    /// Which of the partner's lamps is lit: 0 or 1. The partner keeps the time; the leader takes its word.
    int activeLight = 0;
    float activeLightTimer = 0;
    std::array<LitHold, 2> lightLevers{lightLever(0), lightLever(1)};
    /// The leader's row (buttons 6 to 11), opened by the partner's levers 2 and 3, and the partner's row.
    CrossedDoors leaderRow = side(0, 2, 6, leaderOrder);
    CrossedDoors partnerRow = side(2, 0, 0, partnerOrder);
};

HX_LEVEL(Level125)

}  // namespace hx
