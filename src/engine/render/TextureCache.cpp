#include "engine/render/TextureCache.h"

#include <bit>

#include "engine/platform/Platform.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// The slope that a step from black to white over two texels gives, in 127ths.
constexpr int reliefGain = 3;
/// Pictures are converted a strip at a time: touching fresh memory for a whole one costs more than converting it.
constexpr int stripRows = 32;

using Slope = glm::u8vec2;

void premultiplyRow(const Pixel* from, int width, Pixel* to) {
    for (int x = 0; x < width; ++x) {
        const auto scaled = [&](uint8_t channel) { return static_cast<uint16_t>(channel * from[x].a) / 255; };
        to[x] = Pixel(scaled(from[x].r), scaled(from[x].g), scaled(from[x].b), from[x].a);
    }
}

/// The brightness of a row, with the texel that wraps round added at each end.
void measureRow(const Texture& texture, int y, std::vector<uint8_t>& heights) {
    const int width = texture.width();
    const Pixel* row = &texture.pixels()[(y + texture.height()) % texture.height() * width];
    heights.resize(width + 2);
    uint8_t* inner = heights.data() + 1;
    for (int x = 0; x < width; ++x) {
        const int brightness = (row[x].r * 3 + row[x].g * 6 + row[x].b) / 10;
        inner[x] = static_cast<uint8_t>(255 - (255 - brightness) * row[x].a / 255);
    }
    heights.front() = inner[width - 1];
    heights.back() = inner[0];
}

void slopeRow(const uint8_t* below, const uint8_t* row, const uint8_t* above, int width, Slope* to) {
    const auto encode = [](int sobel) { return std::clamp(128 + sobel * reliefGain / 8, 1, 255); };
    for (int left = 0; left < width; ++left) {
        const int x = left + 1, right = left + 2;
        const int alongX = below[right] + 2 * row[right] + above[right] - below[left] - 2 * row[left] - above[left];
        const int alongY = above[left] + 2 * above[x] + above[right] - below[left] - 2 * below[x] - below[right];
        to[left] = Slope(encode(alongX), encode(alongY));
    }
}

/// Fills the bound texture with what `makeRow(y, texels)` writes, from the bottom up.
template <class Texel, class MakeRow>
void fill(const Texture& source, GLenum layout, MakeRow makeRow) {
    const int width = source.width();
    std::vector<Texel> strip(static_cast<size_t>(width) * stripRows);
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(Texel));
    for (int first = 0; first < source.height(); first += stripRows) {
        const int rows = std::min(stripRows, source.height() - first);
        for (int row = 0; row < rows; ++row) makeRow(first + row, &strip[row * width]);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width, rows, layout, GL_UNSIGNED_BYTE, strip.data());
    }
}

void fillWithColors(const Texture& source) {
    const Pixel* pixels = source.pixels().data();
    fill<Pixel>(source, GL_RGBA,
                [&](int y, Pixel* to) { premultiplyRow(pixels + y * source.width(), source.width(), to); });
}

void fillWithSlopes(const Texture& source) {
    std::array<std::vector<uint8_t>, 3> rows;
    measureRow(source, -1, rows[1]);
    measureRow(source, 0, rows[2]);
    fill<Slope>(source, GL_RG, [&](int y, Slope* to) {
        std::ranges::rotate(rows, rows.begin() + 1);
        measureRow(source, y + 1, rows[2]);
        slopeRow(rows[0].data(), rows[1].data(), rows[2].data(), source.width(), to);
    });
}

struct Storage {
    bool slopes = false;
    bool repeats = false;
    bool mipmaps = true;
    int skippedLevels = 0;
};

gl::Texture upload(const Texture& source, const Storage& storage) {
    const int levels = storage.mipmaps ? std::bit_width(unsigned(std::max(source.width(), source.height()))) : 1;
    gl::Texture copy = gl::makeTexture(storage.slopes ? GL_RG8 : GL_RGBA8, {source.width(), source.height()}, levels);
    (storage.slopes ? fillWithSlopes : fillWithColors)(source);
    if (storage.repeats) {
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    }
    if (levels == 1) return copy;
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels doubles the cost of a fetch in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Platform::graphics.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(storage.skippedLevels, 0, levels - 1));
    return copy;
}

/// The pictures on the scene's meshes and particles, shown or not, and whether each is wanted as a relief too.
std::map<std::string, bool> picturesOfScene() {
    std::map<std::string, bool> pictures;
    Scenes::world().forEach<ParticleSystem>([&](const ParticleSystem& system) { pictures[system.settings.picture]; });
    Scenes::world().forEach<MeshRenderer>([&](const MeshRenderer& renderer) {
        if (!renderer.mesh) return;
        for (const Mesh::Section& section : renderer.mesh->sections) {
            if (section.finish.texture.empty()) continue;
            pictures[section.finish.texture] |= showsRelief(renderer.material, section.finish);
        }
    });
    return pictures;
}

}  // namespace

bool showsRelief(const Material& material, const Finish& finish) {
    return finish.bump > 0 && material.lit && RenderSettings::quality.relief;
}

GLuint TextureCache::current(const Texture& texture) {
    Held& held = held_[&texture];
    if (held.source && held.version == texture.version()) return held.copy;
    const bool baked = !texture.name().empty();
    if (held.source) {
        gl::bind(gl::Unit::picture, held.copy);
        fillWithColors(texture);
        if (baked) glGenerateMipmap(GL_TEXTURE_2D);
    } else {
        held.copy = upload(texture, {.repeats = texture.repeats, .mipmaps = baked});
    }
    held.source = &texture;
    held.version = texture.version();
    texture.releasePixels();
    return held.copy;
}

GLuint TextureCache::picture(const std::string& name) {
    return named(name, false);
}

GLuint TextureCache::relief(const std::string& name) {
    return named(name, true);
}

GLuint TextureCache::named(const std::string& name, bool slopes) {
    Names& names = slopes ? reliefs_ : pictures_;
    if (const auto found = names.find(name); found != names.end()) return found->second;
    decoded_ = Texture::load(name);
    const Storage storage{.slopes = slopes, .repeats = true, .skippedLevels = textureLimit_};
    return names.try_emplace(name, upload(*decoded_, storage)).first->second;
}

void TextureCache::update() {
    std::erase_if(held_, [](const auto& entry) { return !entry.second.source; });
    if (std::exchange(textureLimit_, RenderSettings::quality.textureLimit) != RenderSettings::quality.textureLimit) {
        pictures_.clear();
        reliefs_.clear();
    }
    if (std::exchange(scene_, Scenes::loadCount()) != Scenes::loadCount()) takeOnScene();
    decoded_.reset();
}

void TextureCache::takeOnScene() {
    const auto wanted = picturesOfScene();
    // A scene of interface alone lies between two that share the room's pictures.
    if (wanted.empty()) return;
    for (Names* names : {&pictures_, &reliefs_}) {
        std::erase_if(*names, [&](const auto& entry) { return !wanted.contains(entry.first); });
    }
    for (const auto& [name, withRelief] : wanted) {
        picture(name);
        if (withRelief) relief(name);
    }
}

}  // namespace hx
