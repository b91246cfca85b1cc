#pragma once

namespace hx {

/// The device's vibration motor. No platform that the game runs on has one, so nothing is ever felt.
class Haptics {
public:
    enum class Impact { Light, Medium, Heavy };

    static bool isSupported() { return motor != nullptr; }

    static void impact(Impact strength) {
        if (motor) motor(strength);
    }

    /// Set by a platform that can vibrate.
    static inline void (*motor)(Impact) = nullptr;
};

}  // namespace hx
