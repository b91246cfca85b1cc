/*
 * Posts scripted input events all at once, steps the engine and spells the touch phases seen after
 * each step as a string. The queue has to spread events that arrive together over several steps,
 * so that none of the phases is skipped.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace hx {
namespace {

using enum InputEvent::Type;

/// A word for each step, with a letter for the phase of each finger in it.
std::string phasesOf(const std::vector<InputEvent>& events, int steps) {
    Engine::reset();
    for (const InputEvent& event : events) Input::post(event);
    std::string phases;
    for (int step = 1; step <= steps; ++step) {
        Engine::step(step);
        // The phase's numeric value picks the letter, so this string must follow the order of its
        // enumerators.
        for (const Touch& touch : Input::touches()) phases += "BMSEC"[static_cast<int>(touch.phase)];
        phases += '|';
    }
    return phases;
}

TEST(InputQueue, DealsSamplesToSteps) {
    // With times, a press at 1.5 first shows in step 2 and a release at 4.5 in step 5.
    const struct {
        const char* what;
        std::vector<InputEvent> events;
        const char* phases;
    } cases[] = {
        {"two clicks within one step", {{Down}, {Up}, {Down}, {Up}}, "B|E|B|E||"},
        {"a flick within one step", {{Down}, {Move, {5, 0}}, {Move, {9, 0}}, {Up, {9, 0}}}, "B|M|E|||"},
        {"by their times", {{.type = Down, .time = 1.5}, {.type = Up, .time = 4.5}}, "|B|S|S|E|"},
        {"a second finger",
         {{Down}, {.type = Down, .finger = 1, .time = 2}, {.type = Cancel, .time = 3}},
         "B|SB|CS|S|S|"},
        {"a release without a press", {{Move}, {Up}}, "|||||"},
    };
    for (const auto& [what, events, phases] : cases) EXPECT_EQ(phasesOf(events, 5), phases) << what;
}

}  // namespace
}  // namespace hx
