/*
 * Feeds hand-made SDL events to the mapper and checks the input samples, hover position and key
 * events it makes of them. The mapper turns window points with y downwards into pixels with y
 * upwards, and keeps state between events, such as a held button and the pace of a drag. The last
 * test passes its samples on to the engine's input queue and watches the touches step by step.
 */
#include "engine/platform/InputMapper.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace hx {
namespace {

using Type = InputEvent::Type;

SDL_Event button(Uint32 type, Uint8 which, int x = 0, int y = 0) {
    return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}
SDL_Event keyDown(SDL_Keycode code) {
    return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}};
}
SDL_Event wheel(int notches, Uint32 milliseconds) {
    return {.wheel = {.type = SDL_MOUSEWHEEL, .timestamp = milliseconds, .y = notches}};
}

/// A window of 1000 x 400 points at two pixels to a point.
InputMapper after(std::initializer_list<SDL_Event> events, bool allowKeys = false) {
    InputMapper mapper(allowKeys);
    // Must be set before the events, since their positions are converted as they are translated.
    mapper.area = GameArea::within({2000, 800}, {1000, 400});
    for (const SDL_Event& event : events) mapper.translate(event);
    return mapper;
}

TEST(InputMapper, TheGameFillsTheWindowAtAnyShape) {
    for (const glm::ivec2& pixels : {glm::ivec2(720, 1280), glm::ivec2(1920, 1080), glm::ivec2(3000, 400)}) {
        const GameArea area = GameArea::within(pixels, pixels / 2);
        EXPECT_EQ(area.origin, glm::ivec2(0));
        EXPECT_EQ(area.size, pixels);
    }
}

TEST(InputMapper, AFlickKeepsItsPaceIntoTheSlowFrameInWhichItEnds) {
    InputMapper mapper = after({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 100)});
    // With the press these make nine samples, the last at 0.08: a hundredth of a second for each
    // move.
    for (int x = 401; x <= 408; ++x) mapper.translate(motion(x, 100));
    mapper.stampSamples(0, 0.1);
    EXPECT_NEAR(mapper.samples.back().time, 0.08, 1e-6);

    // Clears the samples as if a frame had consumed them; the pace must survive in the mapper
    // itself.
    mapper.samples.clear();
    mapper.translate(motion(409, 100));
    mapper.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 409, 100));
    mapper.stampSamples(0.1, 0.1);
    // Spread over the whole 0.1 seconds, these two samples would make the finger seem to slow down
    // just before its release, and the flick would lose its speed.
    EXPECT_NEAR(mapper.samples.back().time, 0.12, 1e-6);
}

TEST(InputMapper, TheLeftButtonIsAFingerThatStaysOnTheScreen) {
    const auto samples = after({motion(400, 100), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100),
                                motion(1100, 100), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1100, 100)})
                             .samples;
    // Four events give three samples, because the motion before the press is no finger's.
    ASSERT_EQ(samples.size(), 3u);
    EXPECT_EQ(samples[0].type, Type::Down);
    // Point 100 covers two pixels, with its middle at 201. Counted from the bottom of 800 pixels,
    // the same middle is at 599.
    EXPECT_LT(distance(samples[0].position, Vec2(201, 599)), 0.01f);
    // The pointer left the window at 1100 of 1000 points, so x is held at the right edge.
    EXPECT_EQ(samples[1].position.x, 2000);
    EXPECT_EQ(samples[2].type, Type::Up);
}

TEST(InputMapper, TheMouseHoversOnlyWithNoButtonDown) {
    InputMapper mapper = after({motion(400, 100)});
    ASSERT_TRUE(mapper.hover);
    EXPECT_LT(distance(*mapper.hover, Vec2(801, 599)), 0.01f);
    EXPECT_TRUE(mapper.samples.empty()) << "hovering is not a finger";

    mapper.translate(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 100));
    EXPECT_FALSE(mapper.hover);
    mapper.translate(motion(410, 100));
    EXPECT_FALSE(mapper.hover);
    mapper.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 410, 100));
    // Hovering resumes with the release itself, without waiting for another motion.
    EXPECT_TRUE(mapper.hover);
    mapper.releaseAll();
    EXPECT_FALSE(mapper.hover);
}

TEST(InputMapper, LosingTheFocusCancelsTheFinger) {
    InputMapper mapper = after({button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 100)});
    mapper.releaseAll();
    // The release still arrives after the focus is lost. It must add nothing, as the finger has
    // already ended with the cancel.
    mapper.translate(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 100));
    EXPECT_EQ(std::ranges::count(mapper.samples, Type::Cancel, &InputEvent::type), 1);
    EXPECT_EQ(std::ranges::count(mapper.samples, Type::Up, &InputEvent::type), 0);
}

TEST(InputMapper, F11AndAltEnterSwitchTheFullScreenOncePerPress) {
    // The defaults describe a fresh press without modifiers, so each call names just what differs.
    const auto key = [](SDL_Keycode code, Uint16 modifiers = 0, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN) {
        return SDL_Event{.key = {.type = type, .repeat = repeat, .keysym = {.sym = code, .mod = modifiers}}};
    };
    EXPECT_TRUE(InputMapper::switchesFullscreen(key(SDLK_F11)));
    EXPECT_TRUE(InputMapper::switchesFullscreen(key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_TRUE(InputMapper::switchesFullscreen(key(SDLK_KP_ENTER, KMOD_RALT)));
    EXPECT_FALSE(InputMapper::switchesFullscreen(key(SDLK_RETURN)));
    EXPECT_FALSE(InputMapper::switchesFullscreen(key(SDLK_F11, 0, 1))) << "a key held down repeats";
    EXPECT_FALSE(InputMapper::switchesFullscreen(key(SDLK_F11, 0, 0, SDL_KEYUP)));
}

TEST(InputMapper, OnlyTheBackKeyPassesUnlessKeysAreAllowed) {
    const auto samples =
        after({keyDown(SDLK_w), keyDown(SDLK_k), keyDown(SDLK_ESCAPE), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)})
            .samples;
    // The two letters are dropped. The Escape key and the right mouse button remain, and both
    // count as Escape.
    ASSERT_EQ(samples.size(), 2u);
    for (const InputEvent& sample : samples) EXPECT_EQ(sample.key, Key::Escape);
    EXPECT_EQ(after({keyDown(SDLK_w)}, true).samples.at(0).key, Key::W);
    // The key that opens the secret box at once.
    EXPECT_EQ(after({keyDown(SDLK_k)}, true).samples.at(0).key, Key::K);
}

TEST(InputMapper, ATurnOfTheWheelIsOnePinchAndNeverASingleFinger) {
    Engine::reset();
    // Two notches 50 milliseconds apart have to merge into one gesture, not start a pinch each.
    for (const InputEvent& sample : after({wheel(-1, 1000), wheel(-1, 1050)}).samples) Input::post(sample);
    std::vector<float> spreads;
    // Steps before looking at the count, since posted samples become touches only in a step. Both
    // fingers must come and go together: a step with one of them alone would look like a tap or a
    // drag.
    for (Engine::step(); Input::touchCount() > 0; Engine::step()) {
        ASSERT_EQ(Input::touchCount(), 2);
        spreads.push_back(distance(Input::touches()[0].position, Input::touches()[1].position));
    }
    ASSERT_EQ(spreads.size(), 3u);
    // Turning the wheel by negative notches brings the fingers closer together.
    EXPECT_GT(spreads.front() - spreads.back(), 50);
}

}  // namespace
}  // namespace hx
