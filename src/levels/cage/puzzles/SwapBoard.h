#pragma once

#include <vector>

#include "framework/Element.h"

namespace hx::Puzzles {

/// How the pieces of a swap puzzle travel, in world units.
struct SwapMotion {
    /// The two pieces of an exchange pass each other at these heights; the one picked first flies higher.
    float lowerHeight = 0.015f;
    float heigherHeight = 0.03f;
    float swapSpeed = 0.25f;
    /// In the pieces' own axes.
    Vec3 raiseDirection{0};
};

/// One piece. It rises, glides and sinks in turn: each change waits until the piece has arrived.
struct Swap {
    Ref<Element> element;
    int value = 0;
    bool empty = false;         ///< Stands for a gap, and cannot be picked first.
    bool ridesOnPlace = false;  ///< Is a child of its place, and so moves with it.
    Vec3 raiseDirection{0};
    Ref<Element> targetElement = {};
    Ref<Element> nextTarget = {};
    float height = 0;
    float nextHeight = 0;

    void snapToTarget(Element* target);
    /// The same, for a piece that may ride on its place.
    void setOrigin(Element* newTarget);
    void setNextTarget(Element* target) { nextTarget = target; }
    void setNextHeight(float newHeight) { nextHeight = newHeight; }
    /// Takes effect at once, with the sound of lifting or lowering.
    void setHeight(float newHeight);
    void swapTargetsWith(Swap& other);
    void update(float moveSpeed);

    int getValue() const { return value; }
    bool isEmpty() const { return empty; }
    bool isFocused() const { return element->focused; }
    /// `tolerance` is along each axis; 0 wants the piece to have landed.
    bool isAtElement(const Element* testElement, float tolerance = 0) const;
    bool isAtTarget() const;
    bool isAnimating() const { return !isAtTarget() || height != nextHeight || targetElement != nextTarget; }

private:
    Vec3 goal() const;
    void headFor(Element* target);
};

/// What all swap puzzles share: pieces on places, of which a tap lifts one and a second tap exchanges two.
class SwapBoard {
public:
    /// Puts piece i on the place `initialPositions[i]`.
    SwapBoard(std::vector<Swap> pieces, const ElementList& places, const std::vector<int>& initialPositions,
              const SwapMotion& motion);

    void glidePieces();
    void processTaps();

    /// Null while the place's piece is lifted or under way.
    const Swap* getSwapInPlace(const Element* place) const;

    std::vector<Swap> swaps;
    ElementList places;
    int selected = -1;  ///< The lifted piece that waits for a partner.

private:
    void tap(int piece);

    SwapMotion motion;
};

}  // namespace hx::Puzzles
