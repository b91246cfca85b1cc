#pragma once

#include <optional>

#include "levels/box/mechanics/HoldButton.h"

namespace hx {

/// A tracker that runs along its clip while a button is held. A killer that meets it throws it back to the start.
/// Let go short of its end, it may slide back on its own.
class TrackerRun : Mechanic {
public:
    /// How near a killer must come, on every axis, unless the setup says otherwise.
    static constexpr float defaultReach = 0.04f;

    /// Parts that run through their clips for ever: killers, or what carries them.
    struct Loop {
        ElementList parts;
        /// In clips per second, as are the tracker's speeds.
        float speed;
    };

    /// A killer that a button of its own pushes along its clip while it is held, and that creeps back when it is not.
    struct Pushed {
        HoldButton::Setup button;
        Ref<Element> part;
        /// In clips per second.
        float push, creep;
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
        float reach = defaultReach;
        /// Its speed at its end, where it slows on its way there from `speed` at its start.
        std::optional<float> endSpeed{};
        /// Where it slides back at this share of its speed at its place, in place of `backRate`.
        float backShare = 0;
        std::optional<Pushed> pushed{};
    };

    explicit TrackerRun(Setup setup);
    PuzzleState process();

private:
    /// In clips per second, where it stands.
    float speedHere() const;
    void moveKillers() const;
    bool isCaught() const;
    void throwBack() const;

    const Setup setup;
    HoldButton button{setup.button};
    std::optional<HoldButton> pushButton;
};

}  // namespace hx
