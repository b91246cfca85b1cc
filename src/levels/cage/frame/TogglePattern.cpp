/*
 * Lets marks be pressed in and out and compares their states with patterns written as strings of
 * characters. process handles the selector buttons, then the marks, and last copies positions to
 * the followers, so that these show the result of the same event. Without a wheel a mark's state
 * is read from its position. With a wheel the same marks stand for a row at each stop, and
 * `pressedAtStop` remembers every row while the marks display the one at hand.
 */
#include "levels/cage/frame/TogglePattern.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace hx {
namespace {

// Spaces only group the marks for the reader: "10 01" counts as four.
std::string compact(std::string_view pattern) {
    std::string marks;
    std::ranges::copy_if(pattern, std::back_inserter(marks), [](char c) { return c != ' '; });
    return marks;
}

}  // namespace

TogglePattern::TogglePattern(Setup given) : setup(std::move(given)) {
    size_t marks = 0;
    for (const ElementList& layer : setup.layers) marks += layer.size();
    if (setup.rows.wheel) {
        if (setup.layers.size() != 1) Log::error("A toggle pattern on a wheel's stops wants one layer");
        // Three marks on a wheel of four stops make four rows of three, all out at first, and a
        // pattern then wants 12 characters.
        pressedAtStop.assign(setup.rows.stops, std::vector<bool>(marks));
        marks *= setup.rows.stops;
    }
    for (const std::string& pattern : setup.patterns) {
        if (compact(pattern).size() != marks) Log::error("A toggle pattern wants a character for each mark");
    }
    if (!setup.areas.empty() &&
        std::ranges::any_of(setup.layers, [&](const ElementList& layer) { return layer.size() != setup.areas.size(); }))
        Log::error("A toggle pattern wants an area for each mark");
}

void TogglePattern::process() {
    pressSelectors();
    if (setup.rows.wheel)
        pressRows();
    else
        pressMarks();
    follow();
}

void TogglePattern::follow() const {
    // Static so that `leaders` has an empty list to refer to when there are no layers.
    static const ElementList none;
    const ElementList& leaders = setup.layers.empty() ? none : setup.layers.front();
    for (const ElementList& followers : setup.followers) {
        for (size_t i = 0; i < std::min(followers.size(), leaders.size()); ++i)
            followers[i]->current = leaders[i]->current;
    }
    const Selector& selector = setup.selector;
    for (size_t i = 0; i < std::min(selector.followers.size(), selector.buttons.size()); ++i)
        selector.followers[i]->current = selector.buttons[i]->current;
}

// A button pressed at its start goes in and sends the other usable ones out, so that one at a time
// is chosen. One already in comes out only with `letsOut`, and a press on a button midway does
// nothing.
void TogglePattern::pressSelectors() {
    const Selector& selector = setup.selector;
    for (Element* button : selector.buttons) {
        if (!LevelBase::pressed(button)) continue;
        if (LevelBase::isAtStart(button)) {
            if (selector.clears) clear();
            for (Element* other : selector.buttons) {
                if (other != button && other->usable) LevelBase::play(other, {.speed = selector.speed, .target = 0});
            }
            LevelBase::play(button, {.speed = selector.speed});
        } else if (selector.letsOut && LevelBase::isAtEnd(button)) {
            LevelBase::play(button, {.speed = selector.speed, .target = 0});
        }
    }
}

// Layers may share their areas, so with several layers a press counts only for the one whose
// selector is fully in. `at` throws when there are fewer selectors than layers.
bool TogglePattern::takesPresses(size_t layer) const {
    const ElementList& selectors = setup.selector.buttons;
    return setup.layers.size() < 2 || selectors.empty() || LevelBase::isAtEnd(selectors.at(layer));
}

void TogglePattern::pressMarks() {
    for (size_t layer = 0; layer < setup.layers.size(); ++layer) {
        const ElementList& marks = setup.layers[layer];
        for (size_t i = 0; i < marks.size(); ++i) {
            // Area i serves mark i of every layer.
            const Element* area = setup.areas.empty() ? marks[i].get() : setup.areas[i].get();
            if (LevelBase::pressed(area) && takesPresses(layer)) toggle(marks[i], setup.press, setup.speed);
        }
    }
}

void TogglePattern::pressRows() {
    Element* wheel = setup.rows.wheel;
    const ElementList& marks = setup.layers.front();
    for (int stop = 0; stop < setup.rows.stops; ++stop) {
        // Between stops no row is at hand, so presses are not heard and the marks stay as they
        // are.
        if (!LevelBase::isAtHotspot(wheel, stop)) continue;
        std::vector<bool>& row = pressedAtStop[stop];
        for (size_t i = 0; i < marks.size(); ++i) {
            Element* mark = marks[i];
            const Element* area = setup.areas.empty() ? mark : setup.areas[i].get();
            // The press changes the memory alone, even while the mark still moves; the lines below
            // bring the mark to it once it rests. They also redraw the row after a turn: with 10
            // at one stop and 01 at the next, both marks move on arrival.
            if (LevelBase::pressed(area)) row[i] = !row[i];
            if (mark->animating) continue;
            if (row[i] && LevelBase::isAtStart(mark)) LevelBase::play(mark, {.speed = setup.speed});
            if (!row[i] && LevelBase::isAtEnd(mark)) LevelBase::play(mark, {.speed = setup.speed, .target = 0});
        }
    }
}

void TogglePattern::toggle(Element* mark, Press press, float speed) {
    bool in = false;
    switch (press) {
        // The nearer end decides, so a press during the move turns the mark round: one more than
        // halfway in goes back out.
        case Press::Nearest: in = LevelBase::getHotspot(mark) == 0; break;
        case Press::AtRest:
            if (mark->animating) return;
            in = LevelBase::isAtStart(mark);
            break;
        // A mark that has left its start, however little, is sent back out.
        case Press::FromStart: in = LevelBase::isAtStart(mark); break;
    }
    LevelBase::play(mark, {.speed = speed, .target = in ? -1 : 0});
}

// 1 is in and 0 is out; -1 is undecided, for a mark that moves, is focused or rests between its
// ends.
int TogglePattern::stateOf(const Element* mark) {
    if (mark->animating || mark->focused) return -1;
    if (LevelBase::isAtEnd(mark)) return 1;
    return LevelBase::isAtStart(mark) ? 0 : -1;
}

bool TogglePattern::matches(std::string_view pattern, bool inverted) const {
    // Read in place, past the spaces, as this runs on every event and a copy of a long pattern would allocate.
    size_t next = 0;
    const auto skipSpaces = [&] {
        while (next < pattern.size() && pattern[next] == ' ') ++next;
    };
    // Consumes one character for each mark. Only '1' means in, and `inverted` swaps the meaning: a
    // '0' then agrees with a mark that is in. A pattern that runs out early does not agree.
    const auto agrees = [&](bool in) {
        skipSpaces();
        return next < pattern.size() && ((pattern[next++] == '1') != inverted) == in;
    };
    const auto atEnd = [&] {
        skipSpaces();
        return next == pattern.size();
    };
    // Rows come in the order of the stops and are judged from memory, so all of them count though
    // the marks can display only one.
    if (setup.rows.wheel) {
        for (const std::vector<bool>& row : pressedAtStop) {
            for (const bool in : row) {
                if (!agrees(in)) return false;
            }
        }
        return atEnd();
    }
    for (const ElementList& layer : setup.layers) {
        for (const Element* mark : layer) {
            const int state = stateOf(mark);
            // One undecided mark fails the whole pattern, inverted or not, so nothing matches
            // until the marks have settled.
            if (state < 0 || !agrees(state == 1)) return false;
        }
    }
    // Characters left over mean that the pattern is longer than the marks, which is no match;
    // trailing spaces are allowed.
    return atEnd();
}

bool TogglePattern::matches(std::string_view pattern) const {
    // With `inverse`, the pattern 1100 is also met by 0011.
    return matches(pattern, false) || (setup.inverse && matches(pattern, true));
}

bool TogglePattern::shows(int pattern) const {
    const ElementList& selectors = setup.selector.buttons;
    // With a single layer the selectors choose among patterns: pattern 2 needs button 2 fully in,
    // and a pattern beyond the last button never shows. With several layers they choose the layer
    // to press, and a pattern spans the marks of all layers.
    if (setup.layers.size() == 1 && !selectors.empty() &&
        (pattern >= static_cast<int>(selectors.size()) || !LevelBase::isAtEnd(selectors[pattern])))
        return false;
    return matches(setup.patterns.at(pattern));
}

// When several patterns match, the lowest rank wins.
int TogglePattern::shown() const {
    for (int pattern = 0; pattern < static_cast<int>(setup.patterns.size()); ++pattern) {
        if (shows(pattern)) return pattern;
    }
    return -1;
}

// With `heard` null each mark plays its sound; otherwise only that mark does, which keeps many
// marks from sounding at once.
void TogglePattern::clear(const Element* heard) const {
    for (const ElementList& layer : setup.layers) {
        for (Element* mark : layer)
            LevelBase::play(mark, {.speed = setup.speed, .target = 0, .supressAudio = heard && mark != heard});
    }
}

void TogglePattern::deselect() const {
    const Selector& selector = setup.selector;
    for (size_t i = 0; i < selector.buttons.size(); ++i) {
        // An unusable button stays where it is, and so does its follower.
        if (!selector.buttons[i]->usable) continue;
        LevelBase::play(selector.buttons[i], {.speed = selector.speed, .target = 0});
        if (i < selector.followers.size())
            LevelBase::play(selector.followers[i], {.speed = selector.speed, .target = 0});
    }
}

}  // namespace hx
