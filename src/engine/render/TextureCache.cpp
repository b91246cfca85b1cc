#include "engine/render/TextureCache.h"

#include <bit>

#include "engine/platform/Platform.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// Enough to carry the room's pictures from one level over the loading scenes to the next.
constexpr int scenesKept = 3;
/// The slope that a step from black to white over two texels gives, in 127ths.
constexpr int reliefGain = 3;

std::vector<Pixel> premultiplied(const Texture& texture) {
    std::vector<Pixel> pixels = texture.pixels();
    for (Pixel& pixel : pixels) {
        if (pixel.a != 255) pixel = Pixel(glm::uvec3(pixel) * unsigned{pixel.a} / 255u, pixel.a);
    }
    return pixels;
}

std::vector<Pixel> slopes(const Texture& texture) {
    const int width = texture.width(), height = texture.height();
    std::vector<uint8_t> heights;
    heights.reserve(texture.pixels().size());
    for (Pixel pixel : texture.pixels()) {
        const int brightness = (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10;
        heights.push_back(static_cast<uint8_t>(255 - (255 - brightness) * pixel.a / 255));
    }
    const auto encode = [](int sobel) { return std::clamp(128 + sobel * reliefGain / 8, 1, 255); };
    std::vector<Pixel> pixels(heights.size());
    for (int y = 0; y < height; ++y) {
        const uint8_t* below = &heights[(y + height - 1) % height * width];
        const uint8_t* row = &heights[y * width];
        const uint8_t* above = &heights[(y + 1) % height * width];
        for (int x = 0; x < width; ++x) {
            const int left = x > 0 ? x - 1 : width - 1, right = x + 1 < width ? x + 1 : 0;
            const int alongX = below[right] + 2 * row[right] + above[right] - below[left] - 2 * row[left] - above[left];
            const int alongY = above[left] + 2 * above[x] + above[right] - below[left] - 2 * below[x] - below[right];
            pixels[y * width + x] = Pixel(encode(alongX), encode(alongY), 255, 255);
        }
    }
    return pixels;
}

struct Sampling {
    bool repeats = false;
    bool mipmaps = true;
    int skippedLevels = 0;
};

gl::Texture upload(const Texture& source, const std::vector<Pixel>& pixels, const Sampling& sampling) {
    const int levels = sampling.mipmaps ? std::bit_width(unsigned(std::max(source.width(), source.height()))) : 1;
    gl::Texture copy = gl::makeTexture(GL_RGBA8, {source.width(), source.height()}, levels);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width(), source.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (sampling.repeats) {
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    }
    if (levels == 1) return copy;
    glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two levels doubles the cost of a fetch in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Platform::graphics.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(sampling.skippedLevels, 0, levels - 1));
    return copy;
}

}  // namespace

GLuint TextureCache::current(const Texture& texture) {
    Held& held = held_[&texture];
    if (!held.source || held.version != texture.version()) {
        held.source = &texture;
        held.version = texture.version();
        const bool baked = !texture.name().empty();
        held.copy = upload(texture, premultiplied(texture), {.repeats = texture.repeats, .mipmaps = baked});
        texture.releasePixels();
    }
    return held.copy;
}

GLuint TextureCache::picture(const std::string& name) {
    return named(pictures_, name, premultiplied);
}

GLuint TextureCache::relief(const std::string& name) {
    return named(reliefs_, name, slopes);
}

GLuint TextureCache::named(Names& names, const std::string& name, std::vector<Pixel> (*convert)(const Texture&)) {
    auto found = names.find(name);
    if (found == names.end()) {
        // Held until the frame is over, so that a picture and its relief are decoded once.
        const Texture& source = *decoded_.emplace_back(Texture::load(name));
        found = names.try_emplace(name).first;
        found->second.copy = upload(source, convert(source), {.repeats = true, .skippedLevels = textureLimit_});
    }
    found->second.lastScene = Scenes::loadCount();
    return found->second.copy;
}

void TextureCache::collect() {
    decoded_.clear();
    std::erase_if(held_, [](const auto& entry) { return !entry.second.source; });
    const bool resized = textureLimit_ != RenderSettings::quality.textureLimit;
    textureLimit_ = RenderSettings::quality.textureLimit;
    for (Names* names : {&pictures_, &reliefs_}) {
        std::erase_if(*names, [&](const auto& entry) {
            return resized || std::abs(Scenes::loadCount() - entry.second.lastScene) > scenesKept;
        });
    }
}

}  // namespace hx
