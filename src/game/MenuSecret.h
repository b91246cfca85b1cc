#pragma once

namespace hx {

/// What the menu box shares with the menu and the controller.
struct MenuSecret {
    /// The menu box fades its secret text in while this is set.
    static inline bool SSShowText = false;
    /// Asks the camera to go one step back from the box. The next event takes it.
    static inline bool goBackSignal = false;
};

/// The same request to the briefcase, which is the menu of the cages.
struct BriefcaseSignal {
    static inline bool goBackSignal = false;
    /// Holds from the start of the process until a wrong ingredient goes into the briefcase's bowl; the ending flight
    /// then tells less.
    static inline bool addedQuill = true;
};

}  // namespace hx
