#pragma once

#include <array>
#include <functional>

#include "framework/Element.h"

namespace hx {

/// The parts of a two-sided ring box: three rotators, each of which turns one ring on each face of a box that turns
/// round. Index k of every list belongs to rotator k + 1.
struct RingBoxParts {
    ElementList rotators;
    ElementList frontRings;
    ElementList backRings;
    /// The ice on each rotator's gear, at its end when the gear is free; on the back face only free gears turn, and
    /// every free gear turns with the one that the finger turns.
    ElementList ice;
    Element* box = nullptr;  ///< At its start it shows the front face, at its end the back.
    ElementList doors;       ///< Open once both faces stand solved; the first one tells.
    int solution = 4;        ///< The stop at which every ring of both faces must stand.
};

/// The rings follow only the rotators' changes, never their stops, so a rotator keeps its place when the box turns.
/// Solving the front face turns the box to its back unless that is solved too; solving the back turns it to its front,
/// where the doors open.
class RingBox {
public:
    static constexpr int rings = 3;

    /// `turn` lets the finger turn one rotator.
    explicit RingBox(RingBoxParts parts, std::function<void(Element*)> turn = turnFlat);

    static void turnFlat(Element* rotator);

    void process();

    /// The front face has been solved once, and has turned the box.
    bool frontSolved() const { return frontSolvedOnce; }
    bool gearFree(int k) const;

private:
    void processFront();
    void processBack();
    void remember();
    float change(int k) const;
    bool standsSolved(const ElementList& set) const;
    void snap(Element* ring);

    RingBoxParts parts;
    std::function<void(Element*)> turn;
    std::array<float, rings> before{};
    bool frontSolvedOnce = false;
};

}  // namespace hx
