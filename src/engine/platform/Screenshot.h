#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/scene/Texture.h"

namespace hx {

/// What one frame took.
struct FrameCost {
    int drawCalls = 0;
    int triangles = 0;
    /// Until the device had finished it.
    double milliseconds = 0;
};

/// Draws the present frame with no display, at the size of `Screen`. Keep one for many pictures: making it is slow.
/// Those that exist at one time share a device; none may exist beside a `Window`.
class Screenshot {
public:
    /// Throws `std::runtime_error` when there is no usable OpenGL.
    Screenshot();
    ~Screenshot();

    /// Draws the scene and the interface as they stand, without stepping.
    FrameCost draw();
    /// As a window draws: nothing when the frame would look as the last one drawn, and only what lies over the scene
    /// when nothing else has changed since.
    std::optional<FrameCost> drawIfChanged();

    /// Draws, and writes the picture as a PNG. Throws when the file cannot be written.
    FrameCost save(const std::filesystem::path& file);

    /// The last picture drawn.
    Texture picture() const;

private:
    struct Device;
    std::shared_ptr<Device> device;
};

}  // namespace hx
