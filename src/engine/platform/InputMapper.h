#pragma once

#include <optional>
#include <vector>

#include "engine/input/Input.h"

union SDL_Event;

namespace hx {

/// Where in its window the game is shown: all of it.
struct GameArea {
    /// `pixels` and `points` are the window's size as it is drawn and as the mouse counts it.
    static GameArea within(glm::ivec2 pixels, glm::ivec2 points);

    glm::ivec2 origin{0};
    glm::ivec2 size{1};
    Vec2 windowPixels{1};
    Vec2 windowPoints{1};
};

/// Makes a desktop feel like a phone: the left button is a finger, the right one and Escape are the back key, the
/// middle one drags two fingers side by side, and the wheel pinches. Real fingers pass through.
class InputMapper {
public:
    explicit InputMapper(bool allowKeys) : allowKeys_(allowKeys) {}

    void translate(const SDL_Event& event);
    /// F11 or Alt+Enter, which the window takes for itself.
    static bool switchesFullscreen(const SDL_Event& event);
    /// Cancels every finger and lets go of every key, as when the window loses the focus.
    void releaseAll();
    /// Gives the samples of one frame their times. The system stamps an event when it is fetched, not when it happened:
    /// all that is known is that they came, in this order, during the frame.
    void stampSamples(double frameStart, double frameSeconds);

    GameArea area;
    /// What has been translated and not yet taken.
    std::vector<InputEvent> samples;
    /// Where the mouse rests with no button down, while it is over the window.
    std::optional<Vec2> hover;

private:
    struct Finger {
        int64_t source;
        int id;
        Vec2 position;
    };

    /// From a share of the window, counted from its top left.
    Vec2 toScreen(Vec2 share) const;
    void point(InputEvent::Type type, int64_t source, Vec2 position);
    void mouseButton(const SDL_Event& event);
    void key(Key key, bool down);
    bool mouseIsDown() const;
    void pinch(bool inwards, uint32_t milliseconds);
    /// The middle button's two fingers.
    void pair(InputEvent::Type type, Vec2 at);

    bool allowKeys_;
    std::vector<Finger> fingers_;
    std::optional<uint32_t> lastPinch_;
    /// The time between two samples of the last frame.
    double lastSpacing_ = infinity;
};

}  // namespace hx
