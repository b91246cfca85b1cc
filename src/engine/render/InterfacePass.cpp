#include "engine/render/InterfacePass.h"

#include <optional>
#include <span>

#include "engine/platform/Platform.h"

namespace hx {

namespace {

/// Taken off the level worked out here, so that the device's own rounding of the same steps never finds a finer one.
constexpr float levelSlack = 1.0f / 64;

/// The finest level of the picture's that the device's filter reads anywhere in these triangles: from the texels that
/// a step of a pixel crosses. The device takes the longer of the steps across and up, which is never less than the
/// largest change of a coordinate that this takes. In software the nearest level is read, and elsewhere the two about
/// the point, of which this is the finer.
int finestLevelRead(const Texture& texture, std::span<const ui::DrawVertex> vertices, Vec2 ui::DrawVertex::*uv) {
    const Vec2 texels(texture.width(), texture.height());
    float least = infinity;
    for (size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
        const ui::DrawVertex* triangle = &vertices[corner];
        const Vec2 along = triangle[1].position - triangle[0].position,
                   up = triangle[2].position - triangle[0].position;
        const float area = along.x * up.y - along.y * up.x;
        // A triangle of no area draws no pixel.
        if (std::abs(area) < 1e-6f) continue;
        const Vec2 alongUv = (triangle[1].*uv - triangle[0].*uv) * texels;
        const Vec2 upUv = (triangle[2].*uv - triangle[0].*uv) * texels;
        const Vec2 perX = (alongUv * up.y - upUv * along.y) / area, perY = (upUv * along.x - alongUv * up.x) / area;
        least = std::min(least, std::max({std::abs(perX.x), std::abs(perX.y), std::abs(perY.x), std::abs(perY.y)}));
    }
    if (!(least < infinity) || least <= 1) return 0;
    const float level = std::log2(least) + (Platform::graphics.software ? 0.5f : 0.0f) - levelSlack;
    return std::max(static_cast<int>(std::floor(level)), 0);
}

}  // namespace

InterfacePass::InterfacePass(TextureCache& textures)
    : textures_(textures),
      stream_(sizeof(ui::DrawVertex), {{2, GL_FLOAT, offsetof(ui::DrawVertex, position)},
                                       {2, GL_FLOAT, offsetof(ui::DrawVertex, uv)},
                                       {2, GL_FLOAT, offsetof(ui::DrawVertex, maskUv)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(ui::DrawVertex, color)}}) {
    // More than a frame shows, so that a frame that brings new pictures need not allocate.
    constexpr size_t mostPictures = 128;
    finest_.reserve(mostPictures);
    arriving_.reserve(mostPictures);
}

void InterfacePass::draw(const gl::Viewport& output) {
    output.bind();
    gl::setDepth(gl::Depth::Ignore);
    gl::setBlending(gl::Blending::Over);
    stream_.write(list_.vertices);
    // A baked picture is read only as large as it is drawn in this frame: its finer levels are left off the device.
    finest_.clear();
    for (const ui::DrawBatch& batch : list_.batches) {
        const std::span<const ui::DrawVertex> vertices(list_.vertices.data() + batch.firstVertex, batch.vertexCount);
        for (const auto& [texture, uv] :
             {std::pair(batch.texture, &ui::DrawVertex::uv), std::pair(batch.mask, &ui::DrawVertex::maskUv)}) {
            if (!texture || texture->name().empty()) continue;
            const int level = finestLevelRead(*texture, vertices, uv);
            const auto found = std::ranges::find(finest_, texture, &std::pair<const Texture*, int>::first);
            if (found == finest_.end()) {
                finest_.emplace_back(texture, level);
            } else {
                found->second = std::min(found->second, level);
            }
        }
    }
    const auto finest = [&](const Texture& texture) {
        const auto found = std::ranges::find(finest_, &texture, &std::pair<const Texture*, int>::first);
        return found != finest_.end() ? found->second : 0;
    };
    // The pictures that have just come, or that are drawn larger than their copies hold, are brought to the device
    // together before any is drawn.
    arriving_.clear();
    for (const auto& [texture, level] : finest_) {
        if (!textures_.holds(*texture, level)) arriving_.push_back(texture);
    }
    if (!arriving_.empty()) {
        textures_.bringUp(arriving_, finest);
    }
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
        gl::bind(gl::Unit::mask, batch.mask ? textures_.current(*batch.mask, finest(*batch.mask)) : 0);
        // Plain white is read from a texel too, as the glyphs are: a program of its own would cost a megabyte, more
        // than the fetch costs the few plain quads, such as a fade.
        gl::bind(gl::Unit::picture,
                 batch.texture ? textures_.current(*batch.texture, finest(*batch.texture)) : textures_.white());
        if (masked != (batch.mask != nullptr)) {
            masked = batch.mask != nullptr;
            glUniform2f(shaders_.use({*masked})["screenSize"], screen.x, screen.y);
        }
        gl::drawVertices(batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hx
