/*
 * Runs three puzzles: pieces exchanged between slots, pieces turned up in pairs, and rotators
 * brought to given hotspots. The first two take choices on Up and go on when the animation of the
 * second chosen piece ends, which `hasArrived` detects; the exchange also moves its pieces on
 * Update. Progress lives in the caller's record or in the rotators themselves, so the same ones
 * must come back with each event.
 */
#include "framework/older/OlderPuzzles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "framework/LevelBase.h"
#include "framework/level/LevelHost.h"

namespace hx {
namespace {

using Swap = OlderPuzzles::Swap;
using SwapState = OlderPuzzles::SwapState;
using Memory = OlderPuzzles::Memory;

constexpr float FIRST_LIFT_SPEED = 4.5f;
constexpr float SECOND_LIFT_SPEED = 9;
constexpr float EXCHANGES_PER_SECOND = 3;

bool isPlaying(const Element* element) {
    return element->animationState == AnimationState::Playing;
}

bool hasArrived(const Element* element, InteractionEvent type) {
    return element && type == InteractionEvent::Animation && LevelBase::animationEnded == element;
}

void chooseSwapPiece(Swap& swap, Element* piece) {
    Element* lift = LevelBase::getFirstChild(piece);
    // A third choice is refused until `endExchange` has cleared both, and a lift still in motion
    // keeps its piece from being chosen or put back.
    if (!lift || isPlaying(lift) || swap.piece2) return;
    // Choosing the same piece again takes the choice back. Without `resetCurrent` the lift returns
    // from where it stands.
    if (swap.piece1 == piece) {
        LevelBase::playAnimation(lift, {.speed = -FIRST_LIFT_SPEED, .resetCurrent = false});
        swap.piece1 = nullptr;
    } else if (!swap.piece1) {
        LevelBase::playAnimation(lift, {.speed = FIRST_LIFT_SPEED});
        swap.piece1 = piece;
    } else {
        LevelBase::playAnimation(lift, {.speed = SECOND_LIFT_SPEED, .clipCount = 2});
        swap.piece2 = piece;
    }
}

void beginExchange(Swap& swap) {
    swap.time = Time::now();
    // The starting points are kept because the pieces move on every update and can't serve as
    // fixed ends themselves.
    swap.position1 = LevelBase::getPosition(swap.piece1);
    swap.position2 = LevelBase::getPosition(swap.piece2);
    swap.state = SwapState::Swapping;
}

void moveSwapPieces(Swap& swap) {
    // Grows from 0 to 1 while the clock gains 1/3; a gain of 0.1 gives 0.3.
    const float share = (Time::now() - swap.time) * EXCHANGES_PER_SECOND;
    LevelBase::setPosition(swap.piece1, lerp(swap.position1, swap.position2, share));
    LevelBase::setPosition(swap.piece2, lerp(swap.position2, swap.position1, share));
    if (share < 1) return;

    LevelBase::playAnimation(LevelBase::getFirstChild(swap.piece1), {.speed = -FIRST_LIFT_SPEED});
    LevelBase::playAnimation(LevelBase::getFirstChild(swap.piece2),
                             {.clip = 1, .speed = -SECOND_LIFT_SPEED, .clipCount = 2});
    // The chosen pieces stay set, as `swapUpdate` needs `piece2` to notice that its lift is back
    // down.
    swap.state = SwapState::ReturningToSlots;
}

bool standsFor(const Swap& swap, const Element* piece, const Element* needed) {
    // The first group that holds the needed piece decides. With a group of A and B, a slot that
    // needs A takes B as well; a needed piece in no group is matched by itself alone.
    for (const ElementList& group : swap.duplicates)
        if (contains(group, needed)) return contains(group, piece);
    return piece == needed;
}

void endExchange(Swap& swap) {
    swap.time = -1;
    // Both searches succeed because chosen pieces come out of `swap.pieces`, which still has the
    // order from before the exchange.
    swap.index1 = indexOf(swap.pieces, swap.piece1);
    swap.index2 = indexOf(swap.pieces, swap.piece2);
    std::swap(swap.pieces[swap.index1], swap.pieces[swap.index2]);
    swap.piece1 = swap.piece2 = nullptr;

    const bool solved =
        std::ranges::equal(swap.pieces, swap.solution,
                           [&](const Element* piece, const Element* needed) { return standsFor(swap, piece, needed); });
    swap.state = solved ? SwapState::Finished : SwapState::TakingInput;
}

void chooseMemoryPiece(Memory& memory, Element* piece) {
    // The last test matters: a piece chosen twice would pass as its own partner in `arePair`.
    if (isPlaying(piece) || memory.piece2 || memory.piece1 == piece) return;
    (memory.piece1 ? memory.piece2 : memory.piece1) = piece;
    LevelBase::playAnimation(piece);
}

bool arePair(const Memory& memory) {
    // Tests entries 0 and 1, then 2 and 3, and so on. Writing `i + 1` on the left leaves out an
    // odd last entry and avoids an underflow on an empty list.
    for (std::size_t i = 0; i + 1 < memory.pairs.size(); i += 2) {
        const auto pair = std::span(memory.pairs).subspan(i, 2);
        if (contains(pair, memory.piece1) && contains(pair, memory.piece2)) return true;
    }
    return false;
}

void judgeMemoryPair(Memory& memory) {
    const bool found = arePair(memory);
    for (Element* piece : {memory.piece1, memory.piece2}) {
        if (found) {
            if (Element* holder = LevelBase::getParent(piece)) LevelBase::playAnimation(holder);
            // The test for the end below counts the pieces that are still usable.
            piece->usable = false;
        } else {
            LevelBase::playReversed(piece);
        }
    }
    memory.piece1 = memory.piece2 = nullptr;
    if (found && std::ranges::none_of(memory.pieces, [](const Element* piece) { return piece->usable; }))
        memory.finished = true;
}

}  // namespace

Swap OlderPuzzles::swapInit(const ElementList& original, const std::vector<int>& startingPositions,
                            const std::vector<ElementList>& duplicates) {
    std::vector<Vec3> slots;
    // All slots are measured before any piece moves; otherwise a later slot could be read from a
    // piece that already stands elsewhere.
    for (const Element* piece : original) slots.push_back(LevelBase::getPosition(piece));

    Swap swap{.solution = original, .duplicates = duplicates};
    for (std::size_t i = 0; i < original.size(); ++i) {
        // Entry i tells which piece starts in slot i: with 2, 0, 1 the first slot gets the third
        // piece. A short list or a bad index throws.
        swap.pieces.push_back(original.at(startingPositions.at(i)));
        LevelBase::setPosition(swap.pieces[i], slots[i]);
    }
    return swap;
}

bool OlderPuzzles::swapUpdate(Swap& swap, InteractionEvent type) {
    // The same lift arrives twice, first up and then back down. The state decides whether that
    // begins the exchange or ends it.
    const bool secondArrived = swap.piece2 && hasArrived(LevelBase::getFirstChild(swap.piece2), type);
    if (swap.state == SwapState::TakingInput && type == InteractionEvent::Up) {
        for (Element* piece : swap.pieces)
            if (piece->hit) chooseSwapPiece(swap, piece);
    } else if (swap.state == SwapState::TakingInput && secondArrived) {
        beginExchange(swap);
    } else if (swap.state == SwapState::Swapping && type == InteractionEvent::Update) {
        moveSwapPieces(swap);
    } else if (swap.state == SwapState::ReturningToSlots && secondArrived) {
        endExchange(swap);
    }
    return swap.state == SwapState::Finished;
}

Memory OlderPuzzles::memoryInit(const ElementList& pieces, const ElementList& pairs) {
    return {.pieces = pieces, .pairs = pairs};
}

bool OlderPuzzles::memoryUpdate(Memory& memory, InteractionEvent type) {
    if (type == InteractionEvent::Up) {
        for (Element* piece : memory.pieces)
            if (piece->hit) chooseMemoryPiece(memory, piece);
    } else if (hasArrived(memory.piece2, type)) {
        judgeMemoryPair(memory);
    }
    return memory.finished;
}

void OlderPuzzles::rotatorPuzzleInit(const ElementList& rotators, const std::vector<float>& startingPositions,
                                     int numHotspots) {
    for (std::size_t i = 0; i < rotators.size(); ++i) {
        rotators[i]->current = rotators[i]->commited = startingPositions.at(i);
        if (numHotspots != 0) LevelBase::hotspotRepeatUniform(rotators[i], numHotspots);
    }
}

bool OlderPuzzles::rotatorPuzzleUpdate(const ElementList& rotators, InteractionEvent type, float rotateSpeed,
                                       const std::vector<int>& rotatorSolution) {
    if (type == InteractionEvent::Drag || type == InteractionEvent::DragEnd) {
        // An infinite turn stands for a dead zone. The rotator then loses its focus, so later drag
        // events pass it by until it is focused again.
        for (Element* rotator : rotators)
            if (rotator->focused && std::isinf(LevelBase::spinRotate(rotator, rotateSpeed, type)))
                rotator->focused = false;
    }
    // The solution is judged on Update alone; a drag event answers false even if the rotators are
    // right.
    if (type != InteractionEvent::Update) return false;
    if (!rotatorSolution.empty()) return combinationLock(rotators, rotatorSolution);
    return std::ranges::all_of(rotators, [](const Element* rotator) { return rotator->commitedHotspot == 0; });
}

bool OlderPuzzles::combinationLock(const ElementList& locks, const std::vector<int>& correct) {
    // Surplus entries in `correct` are ignored, while a missing one throws if the loop gets that
    // far. An empty list of locks counts as open.
    for (std::size_t i = 0; i < locks.size(); ++i)
        if (locks[i]->commitedHotspot != correct.at(i)) return false;
    return true;
}

void OlderPuzzles::syncFaceNotVisible(bool isVisible) {
    LevelHost::get().showFaceWarning(isVisible);
}

}  // namespace hx
