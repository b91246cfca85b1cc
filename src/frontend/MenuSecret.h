#pragma once

namespace hx {

/// What the menu box shares with the controller.
struct MenuSecret {
    /// The menu box fades its secret text in while this is set.
    static inline bool SSShowText = false;
};

}  // namespace hx
