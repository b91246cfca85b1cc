#pragma once

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A tracker that runs along its clip while a button is held. A killer that meets it throws it back to the start.
/// Let go short of its end, it may slide back on its own.
class TrackerRun : Mechanic {
public:
    /// How near a killer must come, on every axis.
    static constexpr float reach = 0.04f;

    /// Parts that run through their clips for ever: killers, or what carries them.
    struct Loop {
        ElementList parts;
        /// In clips per second, as are the tracker's speeds.
        float speed;
    };

    struct Setup {
        HoldButton::Setup button;
        Ref<Element> tracker;
        /// The point that killers must meet, if it is not the tracker itself.
        Ref<Element> marker{};
        float speed;
        /// How fast it slides back while the button is not held, until it reaches its end; 0 leaves it where it is.
        float backRate = 0;
        /// A catch makes no error sound.
        bool silent = false;
        std::vector<Loop> loops;
        std::vector<ElementList> killers;
    };

    explicit TrackerRun(Setup setup);
    PuzzleState process();

private:
    void moveKillers() const;
    bool isCaught() const;
    void throwBack() const;

    const Setup setup;
    HoldButton button{setup.button};
};

}  // namespace hx
