#include "engine/render/InterfacePass.h"

#include <optional>
#include <span>

#include "engine/platform/Platform.h"

namespace hx {

namespace {

/// Taken off the finest level worked out here and added to the coarsest, so that the device's own rounding of the same
/// steps never finds one beyond them.
constexpr float levelSlack = 1.0f / 64;

/// The finest and coarsest levels of the picture's that the device's filter reads anywhere in these triangles, from the
/// texels that a step of a pixel crosses. The device takes the longer of the steps across and up, which lies between
/// the largest change of a coordinate in a step, from which the finest is found here, and the step's length, from which
/// the coarsest is. In software the nearest level is read, and elsewhere the two about the point.
LevelsRead levelsRead(const Texture& texture, std::span<const ui::DrawVertex> vertices, Vec2 ui::DrawVertex::*uv) {
    const Vec2 texels(texture.width(), texture.height());
    float least = infinity, most = 0;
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
        most = std::max({most, glm::length(perX), glm::length(perY)});
    }
    if (!(least < infinity)) return {};
    const bool software = Platform::graphics.software;
    const auto level = [&](float step, float slack) {
        return step <= 1
                   ? 0
                   : std::max(static_cast<int>(std::floor(std::log2(step) + (software ? 0.5f : 0.0f) + slack)), 0);
    };
    return {.finest = level(least, -levelSlack), .coarsest = level(most, levelSlack) + (software || most <= 1 ? 0 : 1)};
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
    read_.reserve(mostPictures);
    arriving_.reserve(mostPictures);
}

void InterfacePass::draw(const gl::Viewport& output) {
    output.bind();
    gl::setDepth(gl::Depth::Ignore);
    gl::setBlending(gl::Blending::Over);
    stream_.write(list_.vertices);
    // A baked picture is read only as large and as small as it is drawn in this frame: the levels that it does not read
    // are left off the device.
    read_.clear();
    for (const ui::DrawBatch& batch : list_.batches) {
        const std::span<const ui::DrawVertex> vertices(list_.vertices.data() + batch.firstVertex, batch.vertexCount);
        for (const auto& [texture, uv] :
             {std::pair(batch.texture, &ui::DrawVertex::uv), std::pair(batch.mask, &ui::DrawVertex::maskUv)}) {
            if (!texture || texture->name().empty()) continue;
            LevelsRead levels = levelsRead(*texture, vertices, uv);
            // A masked picture keeps its coarser levels, as does its mask, so that the kinds of copy that the program
            // reads together stay few (see `warmUp`).
            if (batch.mask) levels.coarsest = LevelsRead{}.coarsest;
            const auto found = std::ranges::find(read_, texture, &Read::first);
            if (found == read_.end()) {
                read_.emplace_back(texture, levels);
            } else {
                found->second = {.finest = std::min(found->second.finest, levels.finest),
                                 .coarsest = std::max(found->second.coarsest, levels.coarsest)};
            }
        }
    }
    const auto read = [&](const Texture& texture) {
        const auto found = std::ranges::find(read_, &texture, &Read::first);
        return found != read_.end() ? found->second : LevelsRead{};
    };
    // The pictures that have just come, or that are drawn larger or smaller than their copies hold, are brought to the
    // device together before any is drawn.
    arriving_.clear();
    for (const auto& [texture, levels] : read_) {
        if (!textures_.holds(*texture, levels)) arriving_.push_back(texture);
    }
    if (!arriving_.empty()) {
        textures_.bringUp(arriving_, read);
    }
    glEnable(GL_SCISSOR_TEST);
    const Vec2 screen = output.size;
    if (Platform::graphics.software && !list_.batches.empty() && !std::exchange(warmed_, true)) warmUp(screen);
    // A trimmed picture comes as several batches of the same triangles in rectangles of their own, which need not
    // choose and set up their program again.
    std::optional<bool> masked;
    for (const ui::DrawBatch& batch : list_.batches) {
        const glm::ivec2 low = glm::round(glm::clamp(batch.clip.min, Vec2(0), screen));
        const glm::ivec2 high = glm::round(glm::clamp(batch.clip.max, Vec2(0), screen));
        if (high.x <= low.x || high.y <= low.y) continue;
        glScissor(output.origin.x + low.x, output.origin.y + low.y, high.x - low.x, high.y - low.y);

        // The mask goes first: uploading it would unbind the picture.
        gl::bind(gl::Unit::mask, batch.mask ? textures_.current(*batch.mask, read(*batch.mask)) : 0);
        // Plain white is read from a texel too, as the glyphs are: a program of its own would cost a megabyte, more
        // than the fetch costs the few plain quads, such as a fade.
        gl::bind(gl::Unit::picture,
                 batch.texture ? textures_.current(*batch.texture, read(*batch.texture)) : textures_.white());
        if (masked != (batch.mask != nullptr)) {
            masked = batch.mask != nullptr;
            glUniform2f(shaders_.use({*masked})["screenSize"], screen.x, screen.y);
        }
        gl::drawVertices(batch.firstVertex, batch.vertexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

void InterfacePass::warmUp(Vec2 screen) {
    // In software the device compiles a program of its own for each kind of picture that it reads, at the first draw
    // that reads one: a copy of a single level is one kind and a copy of several another, and a picture's copy can
    // come as either, as it is drawn larger or smaller. Both are read once here, out of sight, so that no picture
    // that comes later compiles one in the middle of play.
    glScissor(0, 0, 0, 0);
    gl::bind(gl::Unit::mask, 0);
    glUniform2f(shaders_.use({false})["screenSize"], screen.x, screen.y);
    for (const int levels : {1, 2}) {
        const gl::Texture kind = gl::makeTexture(GL_RGBA8, {3, 3}, levels);
        if (levels > 1) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        gl::drawVertices(list_.batches.front().firstVertex, 3);
    }
}

}  // namespace hx
