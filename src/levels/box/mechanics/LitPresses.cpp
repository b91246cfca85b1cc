/*
 * Runs three puzzles of lights and buttons, each of which takes its state before it acts on the
 * event, so that progress shows in the next one. LitPresses goes round a pattern of lights and
 * judges a press by whether a light of that button is on. LitSequences lets a tap schedule a row
 * of cues and keeps the answers to them as a count for each sequence in `done`. LitHold moves the
 * first gauge that is not full, up or down by a lamp that it blinks itself or that `lit` reports
 * on.
 */
#include "levels/box/mechanics/LitPresses.h"

#include <numeric>

#include "engine/core/Time.h"

namespace hx {
namespace {

constexpr float pressSpeed = 30;
constexpr float sequencePressSpeed = 20;
constexpr float cueSpeed = 10;
/// The cues of a sequence come on this far apart, the first this much later than the tap.
constexpr float cueGap = 1.1f;
constexpr float firstCue = 0.6f;
constexpr float lightingSpeed = 10;
constexpr float fadingSpeed = 20;
/// How long a light stays on once it is fully lit.
constexpr float onSeconds = 1;

}  // namespace

LitPresses::LitPresses(Setup given) : setup(std::move(given)), answered(setup.buttons.size(), false) {
    glow(setup.buttons);
    glow(setup.lights);
}

PuzzleState LitPresses::process() {
    const PuzzleState state{pattern, static_cast<int>(setup.patterns.size())};
    for (int i = 0; i < std::ssize(setup.buttons); ++i) {
        Element* button = setup.buttons[i].button;
        if (pressed(button) && isAtStart(button) && !state.solved) {
            play(button, {.speed = pressSpeed});
            press(i);
        }
        if (isAtEnd(button)) play(button, {.speed = pressSpeed, .target = 0});
    }
    follow(setup.buttons);
    // Comes after follow(), which sets the lights by the depth of their buttons and would
    // otherwise overwrite the full glow of an answered button.
    for (size_t i = 0; i < setup.buttons.size(); ++i) {
        if (answered[i] && !isLit(static_cast<int>(i))) answered[i] = false;
        if (!answered[i]) continue;
        for (Element* light : setup.buttons[i].lights) light->current = 1;
    }
    if (!state.solved) showPattern();
    return state;
}

void LitPresses::press(int button) {
    if (!isLit(button)) {
        // Only the count is lost; `next` stays, so the lights go on round the pattern from where
        // they were.
        hits = 0;
        return;
    }
    answered[button] = setup.showHits;
    // In a pattern of three lights, the third right press in a row brings in the next pattern,
    // which begins with its first light.
    if (++hits < std::ssize(setup.patterns[pattern])) return;
    ++pattern;
    hits = 0;
    next = 0;
}

bool LitPresses::isLit(int button) const {
    for (size_t light = 0; light < setup.lights.size(); ++light) {
        // Coming on, on, or going out.
        if (setup.owners[light] == button && !isAtStart(setup.lights[light])) return true;
    }
    return false;
}

// Goes by what the lights are doing: while one moves it waits, with all out it brings on the next,
// and with one fully on it sends them out after a pause. `next` wraps round, so the pattern 2, 0,
// 1 goes on with 2.
void LitPresses::showPattern() {
    const auto& lights = setup.lights;
    // Reached in the event whose press finished the last pattern; from the next event on the state
    // is solved and showPattern() is not called.
    if (pattern == std::ssize(setup.patterns)) {
        // The show ends with every light out.
        for (Element* light : lights) {
            if (!isAtStart(light) && !light->animating) play(light, {.speed = fadingSpeed, .target = 0});
        }
        return;
    }
    if (std::ranges::any_of(lights, [](const Element* light) { return light->animating; })) return;
    if (std::ranges::all_of(lights, [](const Element* light) { return isAtStart(light); })) {
        const Table<int>& shown = setup.patterns[pattern];
        play(lights[shown[next]], {.speed = lightingSpeed, .target = 1});
        next = (next + 1) % shown.size();
        return;
    }
    for (Element* light : lights) play(light, {.speed = fadingSpeed, .delay = onSeconds, .target = 0});
}

LitSequences::LitSequences(Setup given) : setup(std::move(given)), done(setup.sequences.size(), 0) {
    for (const ButtonGroup& group : setup.buttons) glow(group.lights, 3);
    glow(setup.cues, 3);
}

PuzzleState LitSequences::process() {
    const int steps = std::accumulate(done.begin(), done.end(), 0);
    // The length of the first sequence stands for that of the others, so they must be equally
    // long.
    const bool all = std::ranges::all_of(done, [&](int each) { return each == std::ssize(setup.sequences[0]); });
    const PuzzleState state{all ? setup.total : steps, setup.total};
    for (int k = 0; k < std::ssize(setup.buttons); ++k) {
        Element* button = setup.buttons[k].button;
        if (pressed(button) && isAtStart(button) && !state.solved) {
            play(button, {.speed = sequencePressSpeed});
            press(k);
        }
        if (isAtEnd(button)) play(button, {.speed = sequencePressSpeed, .target = 0});
        Element* cue = setup.cues[k];
        // A cue already on its way is left to run, not sent out again on each event.
        if (isAtEnd(cue) && !cue->animating) play(cue, {.speed = cueSpeed, .delay = onSeconds, .target = 0});
    }
    follow(setup.buttons);
    return state;
}

// For the sequence 0, 2, 1 a tap on 0 makes the count 1, a tap on 2 while its cue is lit makes it
// 2, and then one on 1 makes it 3, which is done. underWay() picks a sequence whose count is below
// its length, so the index stays in range.
void LitSequences::press(int button) {
    const int begun = begunBy(button);
    const int current = underWay();
    if (current < 0) {
        if (begun >= 0) start(begun);
        return;
    }
    int& count = done[current];
    if (setup.sequences[current][count] == button && !isAtStart(setup.cues[button])) {
        ++count;
        return;
    }
    count = 0;
    // The wrong tap may itself begin a sequence, the lost one included. The count is cleared
    // first, so that no two are under way at once.
    if (begun >= 0) start(begun);
}

void LitSequences::start(int sequence) {
    for (Element* cue : setup.cues) setToHotspot(cue, 0);
    const Table<int>& buttons = setup.sequences[sequence];
    // Three buttons to follow light up 0.6, 1.7 and 2.8 seconds after the tap. The first button
    // gets no cue, as the tap on it is what started the sequence.
    for (int step = 1; step < std::ssize(buttons); ++step) {
        play(setup.cues[buttons[step]], {.speed = cueSpeed, .delay = firstCue + cueGap * (step - 1)});
    }
    done[sequence] = 1;
}

// Where two sequences begin with the same button, the earlier in the list is played until it is
// done, and then the later one.
int LitSequences::begunBy(int button) const {
    for (int s = 0; s < std::ssize(setup.sequences); ++s) {
        if (setup.sequences[s][0] == button && done[s] < std::ssize(setup.sequences[s])) return s;
    }
    return -1;
}

int LitSequences::underWay() const {
    for (int s = std::ssize(setup.sequences) - 1; s >= 0; --s) {
        if (done[s] >= 1 && done[s] < std::ssize(setup.sequences[s])) return s;
    }
    return -1;
}

LitHold::LitHold(Setup given) : setup(std::move(given)), phaseSince(Time::now()) {
    if (setup.lamp) glow({setup.lamp});
}

PuzzleState LitHold::process() {
    const auto& gauges = setup.gauges;
    const PuzzleState state = PuzzleState::counting(gauges.size(), [&](int g) { return isAtEnd(gauges[g]); });
    if (setup.lit) return processAcross(state);
    button.process(!state.solved);
    if (!isUpdate() || state.solved) return state;
    // There is one whenever the state is not solved, so the result can be dereferenced. The gauges
    // before it are full and are not drained again.
    const auto moving = std::ranges::find_if(gauges, [](const Element* gauge) { return !isAtEnd(gauge); });
    const Table<float>& rhythm = setup.rhythms[moving - gauges.begin()];
    if (Time::now() > phaseSince + rhythm[phase]) {
        // Even phases turn the lamp dark and odd ones light it: with a rhythm of 1 and 0.5 it goes
        // dark after a second and comes on half a second later. An even number of phases keeps the
        // two taking turns when the rhythm wraps.
        play(setup.lamp, {.speed = 10, .target = phase % 2});
        phase = (phase + 1) % std::ssize(rhythm);
        phaseSince = Time::now();
    }
    if (!button.isTouched()) return state;
    // A lamp on its way out still counts as lit.
    if (isAtStart(setup.lamp)) {
        offset(*moving, -setup.drainSpeed * Time::deltaTime);
        return state;
    }
    offset(*moving, setup.fillSpeed * Time::deltaTime);
    // The next rhythm starts from its first phase, timed from the last change.
    if (isAtEnd(*moving)) phase = 0;
    return state;
}

// Uses no rhythm: `lit` is asked only while the button is held and a gauge is still to be filled.
// The button goes on gliding after the puzzle is solved, as it is moved before that check.
PuzzleState LitHold::processAcross(const PuzzleState& state) {
    Element* pressed = setup.button.button;
    const bool held = pressed->focused;
    click.process(pressed, held);
    offset(pressed, (held ? setup.glideSpeed : -setup.glideSpeed) * Time::deltaTime);
    follow(setup.button);
    if (!held || state.solved) return state;
    // A full gauge stays full, whatever the lamp does since.
    Element* moving = *std::ranges::find_if(setup.gauges, [](const Element* gauge) { return !isAtEnd(gauge); });
    offset(moving, (setup.lit() ? setup.fillSpeed : -setup.drainSpeed) * Time::deltaTime);
    return state;
}

}  // namespace hx
