#pragma once

#include <functional>

#include "levels/box/mechanics/HoldButton.h"
#include "levels/box/mechanics/Mechanic.h"
#include "levels/box/mechanics/PressClick.h"

namespace hx {

/// Lights that come on one at a time, going round a pattern, and buttons that each answer for some of them. The
/// player presses the button of the light that is on, and after as many right presses in a row as the pattern has
/// lights the next pattern begins. A press with no light of its button on starts the count again, silently.
class LitPresses : Mechanic {
public:
    struct Setup {
        ButtonGroups buttons;
        ElementList lights;
        /// The lights of each pattern, in the order in which they come on.
        std::vector<Table<int>> patterns;
        /// For each light, the button that answers for it.
        Table<int> owners;
        /// A right press keeps its button's lights on for as long as the light that it answered is on, so that it can
        /// be told from a wrong one.
        bool showHits = false;
    };

    explicit LitPresses(Setup setup);
    /// The progress counts the patterns done.
    PuzzleState process();

private:
    void press(int button);
    void showPattern();
    bool isLit(int button) const;

    const Setup setup;
    /// For each button, whether it answered the light that is on.
    std::vector<bool> answered;
    int pattern = 0;
    int hits = 0;
    /// The place in the pattern of the light that comes on next.
    size_t next = 0;
};

/// Buttons on which sequences are played back: a tap on a sequence's first button lights the others one after another,
/// and each must be tapped while its light is on. A wrong or late tap loses the sequence under way; one that is done
/// stays done. Solved when all are done.
class LitSequences : Mechanic {
public:
    struct Setup {
        /// Each button with the light on it.
        ButtonGroups buttons;
        /// The light beside each button, which shows the sequences.
        ElementList cues;
        /// The buttons of each sequence, by their place in the list.
        std::vector<Table<int>> sequences;
        /// The steps of all that the frame counts.
        int total;
    };

    explicit LitSequences(Setup setup);
    PuzzleState process();

private:
    void press(int button);
    void start(int sequence);
    /// The sequence that the button begins and that is not done, or -1.
    int begunBy(int button) const;
    /// The one between its first and last steps, or -1.
    int underWay() const;

    const Setup setup;
    std::vector<int> done;
};

/// A lamp that blinks to a rhythm, a button held down, and gauges that fill one after another: held while the lamp
/// shows any light, the button fills the gauge under way; held while the lamp is dark, it drains that gauge twice as
/// fast. Each gauge has its own rhythm, which starts again when one is full. Solved when all are full.
///
/// On a box for two players the lamp may be the partner's, who sees it while this player holds the button: the level
/// then says whether it is lit (`lit`), and the button and its gauges move on every event, as a two-player box's
/// parts do, the button gliding in while held and out once let go.
class LitHold : Mechanic {
public:
    struct Setup {
        ButtonGroup button;
        /// Null where the lamp is another device's.
        Element* lamp = nullptr;
        ElementList gauges;
        /// For each gauge, how long each phase of the lamp lasts, starting with the one that turns it dark.
        std::vector<Table<float>> rhythms = {};
        float fillSpeed = 0.4f;
        float drainSpeed = 0.8f;
        /// Whether the lamp that another device shows is lit, as that device last told this one; in place of `lamp`
        /// and `rhythms`.
        std::function<bool()> lit = {};
        /// How fast the button glides in and out, with `lit`.
        float glideSpeed = 10;
    };

    explicit LitHold(Setup setup);
    /// The progress counts the full gauges, taken before this event's hold.
    PuzzleState process();

private:
    /// One event of a hold whose lamp another device shows.
    PuzzleState processAcross(const PuzzleState& state);

    const Setup setup;
    HoldButton button{{.button = setup.button}};
    /// The button's press, where it glides as the partner's lamp decides.
    PressClick click;
    int phase = 0;
    float phaseSince = 0;
};

}  // namespace hx
