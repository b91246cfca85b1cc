#pragma once

#include <cstdint>

namespace hx {

/// What the partner's device last knew of an element.
struct NetElement {
    std::int32_t id = 0;
    float current = 0;
    bool visible = false;
    bool usable = false;
};

/// A level's message of one number; the level chooses the meaning of `type`.
struct NetInt {
    std::int32_t type = 0;
    std::int32_t number = 0;
};

/// A level's message of one vector; the level chooses the meaning of `type`.
struct NetVector3 {
    std::int32_t type = 0;
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The height of the stand under the box on a real table, and the sender's time in seconds.
struct NetStandHeight {
    float height = 0;
    float timestamp = 0;
};

}  // namespace hx
