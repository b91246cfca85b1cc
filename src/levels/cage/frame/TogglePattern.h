#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// Marks that a press switches in or out, each time the other way, judged against patterns of in and out. A mark is
/// a button, or a light that a tap on its area switches. What a pattern opens, and which may be judged when, is the
/// level's.
///
/// A pattern has a character for each mark, `1` in and `0` out, layer after layer (spaces are read past): a mark is in
/// when it rests at its end and out when it rests at its start, and one that is held or moving is neither. With `rows`
/// the pattern is instead the table of what was pressed, a row for each stop of the wheel.
class TogglePattern {
public:
    /// Which way a pressed mark heads.
    enum class Press {
        Nearest,    ///< Away from the nearer of its ends, also while it moves.
        AtRest,     ///< A moving mark takes no press; one at its start goes in, any other out.
        FromStart,  ///< In from its start; from anywhere else out, so that a mark on its way in is sent back.
    };

    /// Buttons that pick what the marks mean. With several layers, presses reach the marks of a layer only while its
    /// selector is in; with one, pattern i is judged only while selector i is in; with none they are a row of buttons
    /// of which one at most is in. A selector pressed at its start goes in and sends out the others that are still
    /// usable.
    struct Selector {
        ElementList buttons;
        ElementList followers = {};  ///< Take the position of the selector with the same index.
        /// Pressing one in first sends every mark out.
        bool clears = false;
        /// A selector that is in goes out when pressed again; else it stays in.
        bool letsOut = true;
        float speed = 1;
    };

    /// The marks show the presses kept for the stop on which a wheel rests; a press is taken only while it rests on
    /// one, and the mark follows the row once it has arrived.
    struct Rows {
        Ref<Element> wheel;
        int stops = 6;
    };

    struct Setup {
        /// Marks of equal number share an area.
        std::vector<ElementList> layers;
        ElementList areas = {};  ///< Tapped to switch the marks; the marks themselves when empty.
        std::vector<std::string> patterns = {};
        /// The exact inverse of a pattern counts as the pattern.
        bool inverse = false;
        Press press = Press::Nearest;
        float speed = 1;
        /// Each list takes the positions of the first layer's marks, by number, such as their glows.
        std::vector<ElementList> followers = {};
        Selector selector = {};
        Rows rows = {};
    };

    explicit TogglePattern(Setup setup);

    /// The presses of this event, then the followers. A level whose marks no longer take presses may go on calling
    /// `follow`.
    void process();
    void follow() const;

    /// The marks show the pattern, and its selector, where there is one, is in.
    bool shows(int pattern) const;
    /// The first pattern that `shows`, or -1.
    int shown() const;

    /// Every mark goes out; with `heard`, only that one makes its sound. Presses kept for a wheel's stops are kept.
    void clear(const Element* heard = nullptr) const;
    /// The selectors that are still usable go out, and their followers with them.
    void deselect() const;

    /// Sends one mark the way of its kind, as a press does; for a level whose taps reach marks in a way of its own.
    static void toggle(Element* mark, Press press, float speed = 1);

    /// Is a mark in, out or neither: 1, 0 or -1.
    static int stateOf(const Element* mark);

    const Setup setup;

private:
    void pressSelectors();
    void pressMarks();
    void pressRows();
    bool takesPresses(size_t layer) const;
    bool matches(std::string_view pattern) const;
    bool matches(std::string_view pattern, bool inverted) const;

    std::vector<std::vector<bool>> pressedAtStop;
};

}  // namespace hx
