/*
 * Turns SDL's mouse, touch, wheel and key events into one list of samples in which every pointer
 * is a finger with a small id. The left mouse button acts as one finger, the middle button as two
 * side by side, and a turn of the wheel as a whole pinch. Fingers that are down are remembered by
 * their source, so that later moves and lifts find the id given at the press. Samples gather in
 * order of arrival, and a separate step then spreads their times over the frame.
 */
#include "engine/platform/InputMapper.h"

#include <SDL.h>

#include <algorithm>

namespace hx {
namespace {

using Type = InputEvent::Type;

// Shares one range of numbers with SDL's finger ids, so the mouse takes the lowest values for
// itself.
constexpr int64_t mouseSource = std::numeric_limits<int64_t>::min();
/// The two fingers of the wheel's pinch: their ids, and their distances from the middle of the screen.
constexpr int pinchFingers[] = {100, 101};
constexpr float pinchWide = 90, pinchNarrow = 20;
/// The middle button drags two fingers side by side, this far apart.
constexpr int64_t pairSources[] = {mouseSource + 1, mouseSource + 2};
constexpr float pairReach = 30;
/// One turn of the wheel gives many notches, but is one pinch.
constexpr uint32_t pinchRestMilliseconds = 300;

constexpr std::pair<SDL_Keycode, Key> keys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
    {SDLK_e, Key::E},
    {SDLK_j, Key::J},
    {SDLK_k, Key::K},
    {SDLK_q, Key::Q},
    {SDLK_s, Key::S},
    {SDLK_w, Key::W},
    {SDLK_f, Key::F},
    {SDLK_r, Key::R},
    {SDLK_SPACE, Key::Space},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_LALT, Key::LeftAlt},
};

}  // namespace

// Sizes are raised to at least 1, because mouse positions are divided by the window's size in
// points.
GameArea GameArea::within(glm::ivec2 pixels, glm::ivec2 points) {
    pixels = glm::max(pixels, 1);
    return {{0, 0}, pixels, pixels, glm::max(points, 1)};
}

void InputMapper::translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: mouseButton(event); break;
        case SDL_MOUSEMOTION: {
            // The half aims at the middle of the point. In a window 400 points and 800 pixels
            // wide, x = 100 becomes 100.5 / 400 * 800 = 201 pixels.
            const Vec2 at = toScreen((Vec2(event.motion.x, event.motion.y) + 0.5f) / area.windowPoints);
            point(Type::Move, mouseSource, at);
            pair(Type::Move, at);
            hover = mouseIsDown() ? std::nullopt : std::optional(at);
            if (allowKeys_) samples.push_back({Type::MouseMotion, Vec2(event.motion.xrel, -event.motion.yrel)});
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.y != 0) pinch(event.wheel.y < 0, event.wheel.timestamp);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad reports fingers too, but they are the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
            point(event.type == SDL_FINGERDOWN ? Type::Down
                  : event.type == SDL_FINGERUP ? Type::Up
                                               : Type::Move,
                  event.tfinger.fingerId, toScreen({event.tfinger.x, event.tfinger.y}));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, mapped] : keys) {
                // Repeats are dropped, so a key held down gives one KeyDown.
                if (code == event.key.keysym.sym && !event.key.repeat) key(mapped, event.type == SDL_KEYDOWN);
            }
            break;
        default: break;
    }
}

bool InputMapper::switchesFullscreen(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

bool InputMapper::mouseIsDown() const {
    return std::ranges::count(fingers_, mouseSource, &Finger::source) > 0;
}

// Fingers are cancelled where they last were. Every key is released whether or not it was down, so
// a KeyUp can come without a KeyDown before it.
void InputMapper::releaseAll() {
    hover.reset();
    for (const Finger& finger : fingers_) samples.push_back({Type::Cancel, finger.position, finger.id});
    fingers_.clear();
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) key(static_cast<Key>(i), false);
}

void InputMapper::stampSamples(double frameStart, double frameSeconds) {
    // The extra one keeps the last sample short of the frame's end, and avoids dividing by zero
    // when there are none. In a frame of 16 ms, a Down and two Moves are 4 ms apart and land at 0,
    // 4 and 8 ms.
    double spacing = frameSeconds / static_cast<double>(samples.size() + 1);
    // A stroke that ends within the frame did not fill it. It keeps its pace, or a flick would lose its speed.
    if (std::ranges::count(samples, Type::Up, &InputEvent::type) > 0) spacing = std::min(spacing, lastSpacing_);
    // If 7 samples in 16 ms set a pace of 2 ms, a Move and an Up in the next frame keep those 2 ms
    // instead of taking 5.3.
    lastSpacing_ = spacing;
    for (double time = frameStart; InputEvent & sample : samples) {
        // Fingers that come down together must not be parted.
        sample.time = sample.type == Type::Down ? time : time += spacing;
    }
}

// Takes a share of the window counted from the top left, and gives pixels from the area's origin
// with y up. The result can lie outside the area; point() deals with that.
Vec2 InputMapper::toScreen(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * area.windowPixels - Vec2(area.origin);
}

void InputMapper::point(Type type, int64_t source, Vec2 position) {
    auto finger = std::ranges::find(fingers_, source, &Finger::source);
    const Vec2 inside = glm::clamp(position, Vec2(0), Vec2(area.size));
    if (type == Type::Down) {
        // A press outside the area is ignored, and so are the moves and the lift that follow it,
        // as their source is not found. A finger already down may leave the area, but its position
        // stops at the edge.
        if (finger != fingers_.end() || inside != position) return;
        // Takes the lowest free id: with 0 and 2 down, the next finger gets 1.
        int id = 0;
        while (std::ranges::count(fingers_, id, &Finger::id)) ++id;
        finger = fingers_.insert(fingers_.end(), {source, id, position});
    }
    if (finger == fingers_.end()) return;
    finger->position = inside;
    samples.push_back({type, inside, finger->id});
    if (type == Type::Up) fingers_.erase(finger);
}

void InputMapper::mouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 at = toScreen((Vec2(event.button.x, event.button.y) + 0.5f) / area.windowPoints);
        point(down ? Type::Down : Type::Up, mouseSource, at);
        // Asked after point(), which has just added or removed the mouse's finger.
        hover = mouseIsDown() ? std::nullopt : std::optional(at);
    } else if (event.button.button == SDL_BUTTON_MIDDLE) {
        // Cancelled rather than lifted, as a pinch is.
        pair(down ? Type::Down : Type::Cancel,
             toScreen((Vec2(event.button.x, event.button.y) + 0.5f) / area.windowPoints));
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        key(Key::Escape, down);
        key(Key::RightMouse, down);
    }
}

void InputMapper::pair(Type type, Vec2 at) {
    const auto held = [this](int64_t source) { return std::ranges::count(fingers_, source, &Finger::source) > 0; };
    if (type != Type::Down && !held(pairSources[0])) return;
    // Keeps both fingers inside: at x = 10 the middle moves to 30, and the fingers land at 0 and
    // 60. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, in an area narrower than 60.
    const float middle = std::clamp(at.x, pairReach, std::max(pairReach, static_cast<float>(area.size.x) - pairReach));
    for (const int side : {0, 1}) {
        const Vec2 position(middle + (side == 0 ? -pairReach : pairReach), at.y);
        if (type == Type::Cancel) {
            const auto finger = std::ranges::find(fingers_, pairSources[side], &Finger::source);
            if (finger == fingers_.end()) continue;
            samples.push_back({Type::Cancel, finger->position, finger->id});
            fingers_.erase(finger);
        } else {
            point(type, pairSources[side], position);
        }
    }
}

void InputMapper::key(Key key, bool down) {
    // Escape passes even when keys are not allowed, which also lets the right mouse button through
    // as Escape.
    if (key == Key::Escape || allowKeys_) samples.push_back({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
}

void InputMapper::pinch(bool inwards, uint32_t milliseconds) {
    // The unsigned difference stays right when SDL's millisecond counter wraps round to zero.
    const bool resting = lastPinch_ && milliseconds - *lastPinch_ < pinchRestMilliseconds;
    // Set even for a notch that is ignored, so the rest counts from the latest one: notches at 0,
    // 200 and 400 ms make a single pinch.
    lastPinch_ = milliseconds;
    if (resting || !fingers_.empty()) return;
    const auto both = [&](Type type, float reach) {
        const Vec2 middle = Vec2(area.size) / 2.0f;
        samples.push_back({type, middle - Vec2(reach, 0), pinchFingers[0]});
        samples.push_back({type, middle + Vec2(reach, 0), pinchFingers[1]});
    };
    // The whole pinch is written in one call and does not enter the list of fingers, so nothing is
    // left to release afterwards.
    both(Type::Down, inwards ? pinchWide : pinchNarrow);
    both(Type::Move, inwards ? pinchNarrow : pinchWide);
    // Cancelled rather than lifted, so that no button under them is clicked.
    both(Type::Cancel, inwards ? pinchNarrow : pinchWide);
}

}  // namespace hx
