#include "engine/render/InterfacePass.h"

#include <optional>

namespace hx {

InterfacePass::InterfacePass(TextureCache& textures)
    : textures_(textures),
      stream_(sizeof(ui::DrawVertex), {{2, GL_FLOAT, offsetof(ui::DrawVertex, position)},
                                       {2, GL_FLOAT, offsetof(ui::DrawVertex, uv)},
                                       {2, GL_FLOAT, offsetof(ui::DrawVertex, maskUv)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(ui::DrawVertex, color)}}) {}

void InterfacePass::draw(const gl::Viewport& output) {
    output.bind();
    gl::setDepth(gl::Depth::Ignore);
    gl::setBlending(gl::Blending::Over);
    stream_.write(list_.vertices);
    // The pictures that have just come are brought to the device together before any is drawn.
    arriving_.clear();
    for (const ui::DrawBatch& batch : list_.batches) {
        for (const Texture* texture : {batch.texture, batch.mask}) {
            if (texture && !texture->name().empty() && !textures_.holds(*texture) &&
                std::ranges::find(arriving_, texture) == arriving_.end()) {
                arriving_.push_back(texture);
            }
        }
    }
    if (!arriving_.empty()) Texture::decodeAll(arriving_, [&](const Texture& texture) { textures_.current(texture); });
    glEnable(GL_SCISSOR_TEST);
    const Vec2 screen = output.size;
    // A trimmed picture comes as several batches of the same triangles in rectangles of their own, which need not
    // choose and set up their program again.
    std::optional<bool> masked;
    for (const ui::DrawBatch& batch : list_.batches) {
        const glm::ivec2 low = glm::round(glm::clamp(batch.clip.min, Vec2(0), screen));
        const glm::ivec2 high = glm::round(glm::clamp(batch.clip.max, Vec2(0), screen));
        if (high.x <= low.x || high.y <= low.y) continue;
        glScissor(output.origin.x + low.x, output.origin.y + low.y, high.x - low.x, high.y - low.y);

        // The mask goes first: uploading it would unbind the picture.
        gl::bind(gl::Unit::mask, batch.mask ? textures_.current(*batch.mask) : 0);
        // Plain white is read from a texel too, as the glyphs are: a program of its own would cost a megabyte, more
        // than the fetch costs the few plain quads, such as a fade.
        gl::bind(gl::Unit::picture, batch.texture ? textures_.current(*batch.texture) : textures_.white());
        if (masked != (batch.mask != nullptr)) {
            masked = batch.mask != nullptr;
            glUniform2f(shaders_.use({*masked})["screenSize"], screen.x, screen.y);
        }
        gl::drawVertices(batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hx
