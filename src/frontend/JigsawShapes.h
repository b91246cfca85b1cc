#pragma once

#include <memory>

#include "engine/scene/Texture.h"

namespace hx {

inline constexpr int jigsawColumns = 4;
inline constexpr int jigsawRows = 5;

/// The cut of one jigsaw piece. Both textures cover its cell and a margin for the tabs.
struct JigsawShape {
    /// In cells, on every side.
    static constexpr float margin = 0.3f;

    /// White, and opaque inside the piece: coverage alone.
    std::shared_ptr<Texture> outline;
    /// The light and shade of its rounded edge.
    std::shared_ptr<Texture> bevel;

    /// Rows count from the bottom. Every picture is cut alike, and shares the textures while they are in use.
    static JigsawShape of(int column, int row);
};

}  // namespace hx
