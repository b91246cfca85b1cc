#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "framework/ButtonGroup.h"
#include "framework/LevelBase.h"
#include "levels/box/frame/PuzzleState.h"

namespace hx {

/// A level's constant table, written in place or taken from its scene file.
template <class T>
struct Table : std::vector<T> {
    using std::vector<T>::vector;

    template <class Entry, size_t Size>
    Table(const std::array<Entry, Size>& entries) : std::vector<T>(entries.begin(), entries.end()) {}
};

/// Base of the puzzles that boxes share. Each takes its parts and tables when it is made, which is its set-up, and has
/// a `process` that a level calls on every event.
struct Mechanic : protected LevelBase {
    static bool isUpdate() { return currentEventType == InteractionEvent::Update; }
    /// The box rules have marked the puzzle of that number as done, for good.
    static bool isFinished(int puzzle);
    static bool isInView(const Element* sideCamera);

    /// Takes controls out of the player's hand and out of reach.
    static void lock(Element* control) { control->focused = control->usable = false; }
    static void lock(const ElementList& controls);
    /// Makes each part's emission follow its position, times the factor.
    static void glow(const ElementList& parts, float factor = 1);
    /// Gives each follower the position of the leader with the same index.
    static void follow(const ElementList& followers, const ElementList& leaders);

    /// Makes the lights of a group glow as deep as its button is in; `follow` keeps them there.
    static void glow(const ButtonGroup& group);
    static void glow(std::span<const ButtonGroup> groups);
    static void follow(const ButtonGroup& group);
    static void follow(std::span<const ButtonGroup> groups);
    static ElementList buttonsOf(std::span<const ButtonGroup> groups);
    /// A sprung button: a press sends it in where `takes` allows, and once all the way in it comes back out. Answers
    /// whether a press sent it in during this event.
    static bool spring(Element* button, float speed, bool takes);
};

}  // namespace hx
