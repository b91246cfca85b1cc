#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numeric>

#include "engine/platform/Platform.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/Scenes.h"

namespace hx {
namespace {

/// The slope that a step from black to white over two texels gives, in 127ths.
constexpr int reliefGain = 3;
/// More than the interface and the scene's own textures hold at once.
constexpr size_t mostHeld = 256;
/// The widest picture that may be brought up as the game runs: the title and the awning of the interface, wider than a
/// page of glyphs.
constexpr int widestShownInPlay = 1440;
/// Pictures are converted a strip at a time: touching fresh memory for a whole one costs more than converting it.
constexpr int stripRows = 32;
constexpr size_t keptStripTexels = size_t{2 * widestShownInPlay} * stripRows;
constexpr int mostLevels = 32;
/// A picture read from a finer level than its first goes up as its file is read where that level is at least this
/// large: held whole, it would lie in memory beside its copy, which the device clears as it makes it.
constexpr size_t streamedFromBytes = 512 << 10;

using Slope = glm::u8vec2;
using Grey = glm::vec<1, uint8_t>;
using GreyAlpha = glm::u8vec2;

/// How a scene's picture is kept on the device. A grey one keeps one channel, and another for alpha where it has one,
/// read through a swizzle as the same texels that RGBA would give: a quarter or a half of the memory.
enum class Layout { colour, grey, greyAlpha };

glm::ivec2 sizeOf(const Texture& source) {
    return {source.width(), source.height()};
}

Layout layoutOf(const Texture& source) {
    switch (source.channels()) {
        case 1: return Layout::grey;
        case 2: return Layout::greyAlpha;
        default: return Layout::colour;
    }
}

uint8_t premultiplied(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>(static_cast<uint16_t>(channel * alpha) / 255);
}

void premultiplyRow(const Pixel* from, int width, Pixel* to) {
    for (int x = 0; x < width; ++x) {
        const uint8_t a = from[x].a;
        to[x] = Pixel(premultiplied(from[x].r, a), premultiplied(from[x].g, a), premultiplied(from[x].b, a), a);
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

/// Averages each pair of texels across the two rows. An odd last texel is left out, as the sizes of the levels drop it.
template <class Texel>
void halveRow(const Texel* low, const Texel* high, int width, Texel* to) {
    using Sum = glm::vec<Texel::length(), unsigned>;
    const int step = std::min(width - 1, 1);
    for (int x = 0; x < std::max(width / 2, 1); ++x) {
        const int left = 2 * x, right = left + step;
        to[x] = Texel((Sum(low[left]) + Sum(low[right]) + Sum(high[left]) + Sum(high[right]) + 2u) / 4u);
    }
}

/// Where `fill` and `fillFromTop` keep their strips. Kept, so that a picture that comes as the game runs, such as the
/// glyph atlas or one of the interface, comes up without the heap: `giveBackStrips` gives back what a larger one
/// needed.
template <class Texel>
std::vector<Texel>& stripRoom() {
    static thread_local std::vector<Texel> strips;
    // Reliefs and grey pictures come only with a scene, as it arrives.
    if constexpr (std::is_same_v<Texel, Pixel>) strips.reserve(keptStripTexels);
    return strips;
}

template <class Texel>
void giveBackStrips() {
    if (std::vector<Texel>& strips = stripRoom<Texel>(); strips.capacity() > keptStripTexels) strips = {};
}

/// Fills the bound texture with what `makeRow(y, texels)` writes, from the bottom up, and its smaller levels with
/// halves of it, leaving off the `first` finest: level `first` of the picture's is the texture's first. A software
/// renderer that makes the levels itself compiles a program for each kind of picture.
///
/// Each level is made a strip at a time from the strips of the one above it, so that no level is held whole: the
/// strips of all the levels take less than two of the picture's own. Strips start on even rows, so that the two rows
/// that make one of the next level lie in the same strip.
template <class Texel, class MakeRow>
void fill(glm::ivec2 size, GLenum layout, int levels, int first, MakeRow makeRow) {
    const auto sizeOf = [&](int level) { return glm::max(size >> level, 1); };
    std::vector<Texel>& strips = stripRoom<Texel>();
    struct Strip {
        size_t start = 0;
        /// Rows of the level written before this strip, and in it.
        int done = 0, rows = 0;
    };
    std::array<Strip, mostLevels> levelStrips{};
    size_t texels = 0;
    for (int level = 0; level < levels; ++level) {
        levelStrips[level].start = texels;
        texels += static_cast<size_t>(sizeOf(level).x) * stripRows;
    }
    strips.resize(texels);
    const auto row = [&](int level, int index) {
        return &strips[levelStrips[level].start + static_cast<size_t>(index) * sizeOf(level).x];
    };
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(Texel));
    // Called once a strip is full or holds the last of its level's rows: brings it up and halves it into the next.
    const auto flush = [&](const auto& self, int level) -> void {
        Strip& strip = levelStrips[level];
        const glm::ivec2 shape = sizeOf(level);
        if (level >= first) {
            glTexSubImage2D(GL_TEXTURE_2D, level - first, 0, strip.done, shape.x, strip.rows, layout, GL_UNSIGNED_BYTE,
                            row(level, 0));
        }
        if (level + 1 < levels) {
            Strip& next = levelStrips[level + 1];
            const int nextRows = sizeOf(level + 1).y;
            // An odd last row is left out, as the sizes of the levels drop it; a single row is halved with itself.
            for (int pair = 0; pair < strip.rows && (strip.done + pair) / 2 < nextRows; pair += 2) {
                halveRow(row(level, pair), row(level, shape.y == 1 ? pair : pair + 1), shape.x,
                         row(level + 1, next.rows));
                if (++next.rows == stripRows || next.done + next.rows == nextRows) self(self, level + 1);
            }
        }
        strip.done += strip.rows;
        strip.rows = 0;
    };
    Strip& top = levelStrips[0];
    for (int y = 0; y < size.y; ++y) {
        makeRow(y, row(0, top.rows));
        if (++top.rows == stripRows || y + 1 == size.y) flush(flush, 0);
    }
    giveBackStrips<Texel>();
}

/// As `fill` with nothing left off, from rows that `feed(put)` gives as `put(y, row)` from the top down, as a picture's
/// file is read, so that not even its first level is held whole. A strip of each level holds the rows from a multiple
/// of `stripRows` up, and goes up once its lowest has come; it then makes the rows of the next level that its pairs
/// make, from the top down too. The texels are those that `fill` makes.
template <class Texel, class Feed>
void fillFromTop(glm::ivec2 size, GLenum layout, int levels, Feed feed) {
    const auto sizeOf = [&](int level) { return glm::max(size >> level, 1); };
    std::vector<Texel>& strips = stripRoom<Texel>();
    std::array<size_t, mostLevels> starts{};
    size_t texels = 0;
    for (int level = 0; level < levels; ++level) {
        starts[level] = texels;
        texels += static_cast<size_t>(sizeOf(level).x) * stripRows;
    }
    strips.resize(texels);
    const auto row = [&](int level, int y) {
        return &strips[starts[level] + static_cast<size_t>(y % stripRows) * sizeOf(level).x];
    };
    glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(Texel));
    // Called once row `y` of `level` is in its strip.
    const auto arrived = [&](const auto& self, int level, int y) -> void {
        if (y % stripRows != 0) return;
        const glm::ivec2 shape = sizeOf(level);
        const int top = std::min(y + stripRows, shape.y) - 1;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, y, shape.x, top - y + 1, layout, GL_UNSIGNED_BYTE, row(level, y));
        if (level + 1 == levels) return;
        // An odd last row is left out, as the sizes of the levels drop it; a single row is halved with itself.
        const int nextRows = sizeOf(level + 1).y;
        for (int next = std::min(nextRows - 1, shape.y == 1 ? 0 : (top - 1) / 2); next >= y / 2; --next) {
            halveRow(row(level, 2 * next), row(level, shape.y == 1 ? 0 : 2 * next + 1), shape.x, row(level + 1, next));
            self(self, level + 1, next);
        }
    };
    feed([&](int y, const Texel* texels) {
        std::copy_n(texels, sizeOf(0).x, row(0, y));
        arrived(arrived, 0, y);
    });
    giveBackStrips<Texel>();
}

int levelsOf(const Texture& source, bool mipmaps) {
    return mipmaps ? std::bit_width(unsigned(std::max(source.width(), source.height()))) : 1;
}

/// Gives `put(y, row)` each row of level `level` of a picture's copy, from the top down, made from its rows as they are
/// read: each texel is the mean of two premultiplied rows' pairs, as `fill` makes the levels. The picture's sides halve
/// evenly down to that level, as they do wherever a copy leaves its finer levels off (`levelsLeftOff`).
template <class Put>
void reduceRows(const Texture& source, int level, Put put) {
    const glm::ivec2 size = sizeOf(source);
    // For each finer level, the odd row that waits for the even one below it to be halved with, and the row of the next
    // that they make.
    std::vector<std::vector<Pixel>> waiting(level), halves(level);
    for (int finer = 0; finer < level; ++finer) {
        waiting[finer].resize(size.x >> finer);
        halves[finer].resize(size.x >> (finer + 1));
    }
    const auto add = [&](const auto& self, int at, int y, const Pixel* row) -> void {
        if (at == level) {
            put(y, row);
        } else if (y % 2 == 1) {
            std::copy_n(row, size.x >> at, waiting[at].data());
        } else {
            halveRow(row, waiting[at].data(), size.x >> at, halves[at].data());
            self(self, at + 1, y / 2, halves[at].data());
        }
    };
    std::vector<Pixel> premultipliedRow(size.x);
    source.readRows([&](int y, const Pixel* row) {
        premultiplyRow(row, size.x, premultipliedRow.data());
        add(add, 0, y, premultipliedRow.data());
    });
}

/// Level `level` of a picture's copy, made as `reduceRows` makes it.
void reduce(const Texture& source, int level, TextureCache::Level& into) {
    into.level = level;
    into.size = sizeOf(source) >> level;
    into.texels.resize(static_cast<size_t>(into.size.x) * into.size.y);
    const auto width = static_cast<size_t>(into.size.x);
    reduceRows(source, level,
               [&](int y, const Pixel* row) { std::copy_n(row, width, &into.texels[static_cast<size_t>(y) * width]); });
}

/// From `from` where the picture was decoded as that level alone; or, where it `streams`, from its rows as they are
/// read.
void fillWithColors(const Texture& source, int levels, int first, const TextureCache::Level* from, bool streams) {
    if (streams) {
        return fillFromTop<Pixel>(sizeOf(source) >> first, GL_RGBA, levels - first,
                                  [&](const auto& put) { reduceRows(source, first, put); });
    }
    if (from) {
        const int width = from->size.x;
        fill<Pixel>(from->size, GL_RGBA, levels - from->level, first - from->level,
                    [&](int y, Pixel* to) { std::copy_n(&from->texels[static_cast<size_t>(y) * width], width, to); });
        return;
    }
    const Pixel* pixels = source.pixels().data();
    fill<Pixel>(sizeOf(source), GL_RGBA, levels, first,
                [&](int y, Pixel* to) { premultiplyRow(pixels + y * source.width(), source.width(), to); });
}

/// The red of each texel, which is its green and blue too; premultiplied, and with its alpha beside it, unless the
/// picture is opaque.
void fillWithGrey(const Texture& source, Layout layout, int levels, int first) {
    const Pixel* pixels = source.pixels().data();
    const int width = source.width();
    if (layout == Layout::grey) {
        fill<Grey>(sizeOf(source), GL_RED, levels, first, [&](int y, Grey* to) {
            for (int x = 0; x < width; ++x) to[x] = Grey(pixels[y * width + x].r);
        });
        return;
    }
    fill<GreyAlpha>(sizeOf(source), GL_RG, levels, first, [&](int y, GreyAlpha* to) {
        for (const Pixel* from = pixels + y * width; from < pixels + (y + 1) * width; ++from) {
            *to++ = GreyAlpha(premultiplied(from->r, from->a), from->a);
        }
    });
}

void fillWithSlopes(const Texture& source, int levels, int first) {
    std::array<std::vector<uint8_t>, 3> rows;
    measureRow(source, -1, rows[1]);
    measureRow(source, 0, rows[2]);
    fill<Slope>(sizeOf(source), GL_RG, levels, first, [&](int y, Slope* to) {
        std::ranges::rotate(rows, rows.begin() + 1);
        measureRow(source, y + 1, rows[2]);
        slopeRow(rows[0].data(), rows[1].data(), rows[2].data(), source.width(), to);
    });
}

/// Coverage is uploaded as it is kept, and read as premultiplied white.
gl::Texture uploadCoverage(glm::ivec2 size) {
    gl::Texture copy = gl::makeTexture(GL_R8, size);
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    return copy;
}

void fillWithCoverage(const Texture& source) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width(), source.height(), GL_RED, GL_UNSIGNED_BYTE,
                    source.coverage().data());
}

struct Storage {
    bool slopes = false;
    /// Of the picture, when not `slopes`.
    Layout layout = Layout::colour;
    bool repeats = false;
    bool mipmaps = true;
    int skippedLevels = 0;
    /// The finest and coarsest levels that are brought up: the others are neither made nor kept. All from the first,
    /// where `lastLevel` is negative.
    int firstLevel = 0, lastLevel = -1;
    /// Of a picture in colour, where it has been decoded as one of its levels alone, no finer than `firstLevel`.
    const TextureCache::Level* from = nullptr;
    /// Whether a picture in colour goes up as its file is read, from `firstLevel` on.
    bool streams = false;
};

/// The most of a picture's finest levels that can be left off its copy without changing what the device reads from
/// the rest: the device works out the level to read from the size of the copy's first, which is then exactly the
/// picture's own halved, and so picks the same one.
int levelsLeftOff(const Texture& source) {
    const int evenHalvings =
        std::min(std::countr_zero(unsigned(source.width())), std::countr_zero(unsigned(source.height())));
    return std::min(evenHalvings, levelsOf(source, true) - 1);
}

gl::Texture upload(const Texture& source, const Storage& storage) {
    const int first = storage.firstLevel, pictureLevels = levelsOf(source, storage.mipmaps);
    const int levels = storage.lastLevel < 0 ? pictureLevels : std::min(pictureLevels, storage.lastLevel + 1);
    const glm::ivec2 size = glm::max(glm::ivec2(source.width(), source.height()) >> first, 1);
    gl::Texture copy;
    if (storage.slopes) {
        copy = gl::makeTexture(GL_RG8, size, levels - first);
        fillWithSlopes(source, levels, first);
    } else if (storage.layout == Layout::colour) {
        copy = gl::makeTexture(GL_RGBA8, size, levels - first);
        fillWithColors(source, levels, first, storage.from, storage.streams);
    } else {
        const bool opaque = storage.layout == Layout::grey;
        copy = gl::makeTexture(opaque ? GL_R8 : GL_RG8, size, levels - first);
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, opaque ? GL_ONE : GL_GREEN);
        fillWithGrey(source, storage.layout, levels, first);
    }
    if (storage.repeats) {
        for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, axis, GL_REPEAT);
    }
    if (levels - first == 1) return copy;
    // Blending two levels doubles the cost of a fetch in software.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    Platform::graphics.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(storage.skippedLevels, 0, levels - first - 1));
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

TextureCache::TextureCache() : white_(uploadCoverage({1, 1})) {
    const uint8_t whole = 255;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RED, GL_UNSIGNED_BYTE, &whole);
    held_.reserve(mostHeld);
}

int TextureCache::firstLevelKept(const Texture& texture, int finest) {
    return texture.name().empty() || texture.holdsCoverage() ? 0 : std::clamp(finest, 0, levelsLeftOff(texture));
}

int TextureCache::lastLevelKept(const Texture& texture, int coarsest) {
    const int levels = levelsOf(texture, !texture.name().empty());
    return texture.name().empty() || texture.holdsCoverage() ? levels - 1 : std::clamp(coarsest, 0, levels - 1);
}

std::pair<int, int> TextureCache::levelsKept(const Texture& texture, LevelsRead read) const {
    int first = firstLevelKept(texture, read.finest);
    int last = std::max(lastLevelKept(texture, read.coarsest), first);
    const auto found = std::ranges::find(held_, &texture, &Held::texture);
    if (found != held_.end() && found->source && found->version == texture.version()) {
        first = std::min(first, found->firstLevel);
        last = std::max(last, found->lastLevel);
    }
    return {first, last};
}

GLuint TextureCache::current(const Texture& texture, LevelsRead read) {
    return copyOf(texture, read, nullptr, false);
}

void TextureCache::bringUp(const std::vector<const Texture*>& textures,
                           const std::function<LevelsRead(const Texture&)>& read) {
    // Taken by one reference, so that the calls fit where they are kept without the heap. A picture is decoded into
    // one slot while the one before is brought up from the other: each side takes them in turn, in the same order.
    struct Slot {
        Level level;
        const Texture* reduced = nullptr;
        /// Read as it goes up, on this thread, while the next is decoded.
        const Texture* streamed = nullptr;
    };
    struct {
        TextureCache& cache;
        const std::function<LevelsRead(const Texture&)>& read;
        std::array<Slot, 2> slots;
        size_t decoded = 0, used = 0;
    } job{*this, read};
    Texture::decodeAll(
        textures,
        [&job](const Texture& texture) {
            Slot& slot = job.slots[job.used++ % 2];
            job.cache.copyOf(texture, job.read(texture), slot.reduced == &texture ? &slot.level : nullptr,
                             slot.streamed == &texture);
            slot.level.texels = {};
        },
        [&job](const Texture& texture) {
            Slot& slot = job.slots[job.decoded++ % 2];
            const int first = job.cache.levelsKept(texture, job.read(texture)).first;
            slot.reduced = slot.streamed = nullptr;
            if (!decodesLevelAlone || first == 0 || texture.holdsCoverage()) {
                texture.pixels();
            } else if (4 * static_cast<size_t>(texture.width() >> first) * (texture.height() >> first) >=
                       streamedFromBytes) {
                slot.streamed = &texture;
            } else {
                reduce(texture, first, slot.level);
                slot.reduced = &texture;
            }
        });
}

GLuint TextureCache::copyOf(const Texture& texture, LevelsRead read, const Level* level, bool streams) {
    if (holds(texture, read)) return std::ranges::find(held_, &texture, &Held::texture)->copy;
    const auto [first, last] = levelsKept(texture, read);
    auto found = std::ranges::find(held_, &texture, &Held::texture);
    Held& held = found != held_.end() ? *found : held_.emplace_back(Held{.texture = &texture});
    const bool baked = !texture.name().empty();
    if (texture.holdsCoverage()) {
        if (held.source) {
            gl::bind(gl::Unit::picture, held.copy);
        } else {
            held.copy = uploadCoverage({texture.width(), texture.height()});
        }
        fillWithCoverage(texture);
    } else if (held.source && held.firstLevel == first && held.lastLevel == last) {
        gl::bind(gl::Unit::picture, held.copy);
        fillWithColors(texture, last + 1, first, level, streams);
    } else {
        // Drawn larger or smaller than before, the picture is read again with the levels that it lacked, in a copy of
        // their size.
        held.copy = upload(texture, {.repeats = texture.repeats,
                                     .mipmaps = baked,
                                     .firstLevel = first,
                                     .lastLevel = last,
                                     .from = level,
                                     .streams = streams});
        held.firstLevel = first;
    }
    held.lastLevel = last;
    held.source = &texture;
    held.version = texture.version();
    texture.releasePixels();
    return held.copy;
}

GLuint TextureCache::picture(const std::string& name) {
    return named(name, false);
}

glm::ivec2 TextureCache::pictureSize(GLuint picture) const {
    const auto found = pictureSizes_.find(picture);
    return found != pictureSizes_.end() ? found->second : glm::ivec2(0);
}

void TextureCache::noteSize(GLuint picture, const Texture& source) {
    const int skipped = std::clamp(textureLimit_, 0, levelsOf(source, true) - 1);
    pictureSizes_[picture] = glm::max(glm::ivec2(source.width(), source.height()) >> skipped, 1);
}

GLuint TextureCache::relief(const std::string& name) {
    return named(name, true);
}

GLuint TextureCache::made(const std::string& name, bool slopes) const {
    const Names& names = slopes ? reliefs_ : pictures_;
    const auto found = names.find(name);
    return found != names.end() ? found->second : 0;
}

GLuint TextureCache::named(const std::string& name, bool slopes) {
    Names& names = slopes ? reliefs_ : pictures_;
    if (const auto found = names.find(name); found != names.end()) return found->second;
    decoded_ = Texture::load(name);
    // Decoded first, as a file that cannot be read stands in colour.
    decoded_->pixels();
    const Storage storage{
        .slopes = slopes, .layout = layoutOf(*decoded_), .repeats = true, .skippedLevels = textureLimit_};
    const GLuint made = names.try_emplace(name, upload(*decoded_, storage)).first->second;
    if (!slopes) noteSize(made, *decoded_);
    return made;
}

bool TextureCache::update() {
    std::erase_if(held_, [](const Held& held) { return !held.source; });
    if (std::exchange(textureLimit_, RenderSettings::quality.textureLimit) != RenderSettings::quality.textureLimit) {
        pictures_.clear();
        reliefs_.clear();
        pictureSizes_.clear();
    }
    const bool arrived = std::exchange(scene_, Scenes::loadCount()) != Scenes::loadCount();
    if (arrived) takeOnScene();
    decoded_.reset();
    return arrived;
}

void TextureCache::takeOnScene() {
    const auto wanted = picturesOfScene();
    // A scene of interface alone lies between two that share the room's pictures.
    if (wanted.empty()) return;
    for (Names* names : {&pictures_, &reliefs_}) {
        std::erase_if(*names, [&](const auto& entry) { return !wanted.contains(entry.first); });
    }
    std::erase_if(pictureSizes_, [&](const auto& entry) {
        return std::ranges::none_of(pictures_, [&](const auto& kept) { return kept.second == entry.first; });
    });
    std::vector<std::pair<std::string, bool>> missing;
    std::vector<std::shared_ptr<Texture>> loaded;
    for (const auto& [name, withRelief] : wanted) {
        if (pictures_.contains(name) && (!withRelief || reliefs_.contains(name))) continue;
        missing.emplace_back(name, withRelief);
        loaded.push_back(Texture::load(name));
    }
    // Each is decoded while the one before comes up, and coming up takes about as long as decoding: the largest go
    // first, so that what is decoded beside each is no larger.
    std::vector<size_t> order(missing.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t i) { return static_cast<int64_t>(loaded[i]->width()) * loaded[i]->height(); });
    std::vector<const Texture*> sources;
    for (size_t i : order) sources.push_back(loaded[i].get());
    size_t next = 0;
    Texture::decodeAll(sources, [&](const Texture& source) {
        const auto& [name, withRelief] = missing[order[next++]];
        const Storage storage{.layout = layoutOf(source), .repeats = true, .skippedLevels = textureLimit_};
        if (!pictures_.contains(name)) {
            noteSize(pictures_.try_emplace(name, upload(source, storage)).first->second, source);
        }
        if (withRelief && !reliefs_.contains(name)) {
            reliefs_.try_emplace(name,
                                 upload(source, {.slopes = true, .repeats = true, .skippedLevels = textureLimit_}));
        }
        source.releasePixels();
    });
}

bool TextureCache::holds(const Texture& texture, LevelsRead read) const {
    const auto found = std::ranges::find(held_, &texture, &Held::texture);
    return found != held_.end() && found->source && found->version == texture.version() &&
           found->firstLevel <= firstLevelKept(texture, read.finest) &&
           found->lastLevel >= lastLevelKept(texture, read.coarsest);
}

}  // namespace hx
