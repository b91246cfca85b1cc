#pragma once

#include "framework/AnimationFile.h"
#include "framework/Element.h"

namespace hx {

/// Moves the level's elements and brings their objects in line with them.
struct GameElements {
    /// The keyframes of the running scene; null between scenes.
    static inline const AnimationFile* levelAnimationShared = nullptr;
    /// The sockets that gems have landed in.
    static inline ElementList playingPlacedGems;

    AnimationFile levelAnimation;

protected:
    /// Applies what the level's set-up asked for: timelines, loop sounds and material values.
    void startElements();
    /// Advances play animations and raises Animation for each that arrives.
    void stepAnimations();
    void presentElements();

private:
    void pose(const Element& element) const;
};

}  // namespace hx
