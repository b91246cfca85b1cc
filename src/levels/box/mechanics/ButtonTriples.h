#pragma once

#include <array>

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// Buttons that a tap pushes in and the next tap lets out, of which three in at once make a triple. The triples are
/// due in a fixed order: the one that comes in its turn lights its triangles and lets its buttons out; any other puts
/// every button out and starts the order again. Buttons in that make no triple stay in.
class ButtonTriples : Mechanic {
public:
    using Triple = std::array<int, 3>;

    struct Setup {
        int puzzle;
        ButtonGroups buttons;
        ElementList triangles;
        /// In their order. Where several stand complete at once, the first in the list decides.
        Table<Triple> triples;
        /// The triangles that each triple lights; -1 fills a row.
        Table<Table<int>> lights;
        /// The order may also be run from its last triple back to its first.
        bool eitherWay = false;
        /// Lit triangles stay lit until a wrong triple puts them out; otherwise each flashes once.
        bool lightsStay = false;
        /// Of a tap, and of the buttons that a right triple lets out.
        float buttonSpeed = 20;
        /// Of the buttons that a wrong triple lets out.
        float wrongSpeed = 10;
        float triangleSpeed = 5;
    };

    explicit ButtonTriples(Setup setup);
    PuzzleState process();

private:
    enum class Way { Open, Forward, Back };

    void toggle() const;
    /// The first triple whose buttons are all in, or -1.
    int complete() const;
    void judge(int triple);
    bool isDue(int triple, Way way) const;

    const Setup setup;
    const ElementList buttons;
    Way way = Way::Open;
    int done = 0;
};

}  // namespace hx
