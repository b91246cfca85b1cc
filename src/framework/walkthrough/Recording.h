#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace hx {

// The record tree of one hint. Keys stand in ascending time. A 16-bit timestamp counts 1/256 s, a float one seconds.

struct Vector3Compressed {
    Vec3 data{0};
    std::uint16_t timestamp = 0;
    bool operator==(const Vector3Compressed&) const = default;
};

struct QuaternionCompressed {
    Quat data{1, 0, 0, 0};
    std::uint16_t timestamp = 0;
    bool operator==(const QuaternionCompressed&) const = default;
};

struct MetaCompressed {
    std::int16_t animateMaterialTo = -128;  ///< In 1/128; negative for no emission animation.
    std::uint8_t current = 0;               ///< In 1/255.
    bool visible = true;
    std::uint16_t timestamp = 0;
    bool animateDissolve = false;
    bool operator==(const MetaCompressed&) const = default;
};

/// The keys of one object. An empty channel leaves that property alone.
struct ObjectDataCompressed {
    std::vector<Vector3Compressed> position;     ///< World.
    std::vector<QuaternionCompressed> rotation;  ///< World.
    std::vector<Vector3Compressed> scale;        ///< Local.
    std::vector<MetaCompressed> meta;
    bool operator==(const ObjectDataCompressed&) const = default;
};

struct CameraDataCompressed {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    std::uint16_t timestamp = 0;
    bool operator==(const CameraDataCompressed&) const = default;
};

struct ItemData {
    static constexpr std::uint8_t NONE_SELECTED = 255;

    std::uint64_t items = 0;  ///< One byte a slot, lowest first: the item's id + 1, or 0.
    std::uint8_t selected = NONE_SELECTED;
    float timestamp = 0;
    bool operator==(const ItemData&) const = default;
};

struct FingerData {
    Vec3 position{0};        ///< x and y in fractions of the screen.
    std::uint8_t state = 0;  ///< A FingerState.
    float timestamp = 0;
    bool operator==(const FingerData&) const = default;
};

struct SpellData {
    bool spellScreenActive = false;
    std::uint8_t spellCastStart = 0;  ///< The GestureType whose drawing starts here.
    float timestamp = 0;
    bool operator==(const SpellData&) const = default;
};

/// The recorded solution of one puzzle.
struct RecordingCompressed {
    std::vector<ObjectDataCompressed> data;  ///< One entry for each LevelObjectId of the puzzle, in hierarchy order.
    std::vector<CameraDataCompressed> camera;
    std::vector<ItemData> inventory;
    std::vector<FingerData> finger;
    float duration = 0;
    float fieldOfView = 0;  ///< Vertical, in degrees.
    std::vector<SpellData> spell;
    bool operator==(const RecordingCompressed&) const = default;
};

}  // namespace hx
