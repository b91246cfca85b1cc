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
    /// Brings up the device's programs for the kinds of copy that a picture of the interface can take.
    void warmUp(Vec2 screen);

    TextureCache& textures_;
    gl::Variants shaders_{"interface", {"MASK"}};
    gl::Stream stream_;
    ui::DrawList list_;
    /// The levels that each baked picture is read from in the frame.
    using Read = std::pair<const Texture*, LevelsRead>;
    std::vector<Read> read_;
    std::vector<const Texture*> arriving_;
    bool warmed_ = false;
};

}  // namespace hx
