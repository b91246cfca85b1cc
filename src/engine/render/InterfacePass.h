#pragma once

#include "engine/render/TextureCache.h"
#include "engine/ui/DrawList.h"

namespace hx {

/// Draws the interface over the finished picture, at the screen's full resolution.
class InterfacePass {
public:
    explicit InterfacePass(TextureCache& textures);

    /// Gathers the interface as it is now.
    void prepare() { ui::buildDrawList(list_); }
    const ui::DrawList& list() const { return list_; }
    /// Draws what was last prepared.
    void draw(const gl::Viewport& output);

private:
    TextureCache& textures_;
    gl::Variants shaders_{"interface", {"MASK"}};
    gl::Stream stream_;
    ui::DrawList list_;
    /// The finest level that each baked picture is read from in the frame.
    std::vector<std::pair<const Texture*, int>> finest_;
    std::vector<const Texture*> arriving_;
};

}  // namespace hx
