#pragma once

#include <limits>
#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/scene/Texture.h"

namespace hx {

struct Finish;
struct Material;

/// Whether a surface that has a picture is drawn with that picture's relief.
bool showsRelief(const Material& material, const Finish& finish);

/// The levels of a baked picture that the device's filter reads where a frame draws it.
struct LevelsRead {
    int finest = 0;
    /// Past the picture's last level: all of them.
    int coarsest = std::numeric_limits<int>::max();
};

/// The device's copies of pictures, with premultiplied alpha. Those of a scene's meshes are made when it arrives, so
/// that none holds up play by coming into view; others when first drawn.
class TextureCache {
public:
    /// One level of a picture's copy, premultiplied, in memory.
    struct Level {
        int level = 0;
        glm::ivec2 size{0};
        std::vector<Pixel> texels;
    };

    /// Whether `bringUp` decodes a baked picture that is read from a finer level than its first as that level alone.
    /// Either way the copies are the same; only a test turns it off.
    static inline bool decodesLevelAlone = true;

    TextureCache();

    /// A texture that somebody else holds, as it is now. Of a baked picture, the levels finer or coarser than those
    /// `read` are neither made nor kept, where that leaves what the device reads from the others as it was; when the
    /// picture is later asked for with levels that its copy lacks, it is brought up again with them, and with those
    /// that it had.
    GLuint current(const Texture& texture, LevelsRead read = {});
    /// Brings these textures up as `current` does, decoding each on another thread while the one before is brought up
    /// (see `Texture::decodeAll`). A baked picture that is read from a finer level than its first is decoded a row at a
    /// time into that level alone, as the device's copy is made, so that it is never held whole: the poster of the
    /// interface, drawn from its second level, takes 1.2 MB so where it took 4.8.
    void bringUp(const std::vector<const Texture*>& textures, const std::function<LevelsRead(const Texture&)>& read);
    /// Whether `current` has that texture as it is now, with the levels `read`.
    bool holds(const Texture& texture, LevelsRead read = {}) const;
    /// The baked picture of that name, repeating.
    GLuint picture(const std::string& name);
    /// The slopes of that picture's brightness, in red and green about one half.
    GLuint relief(const std::string& name);
    /// As `picture`, or `relief` when `slopes`, if it is on the device already, and otherwise 0. Calls no GL, and so
    /// may be called from another thread while this one does not change the cache.
    GLuint made(const std::string& name, bool slopes) const;
    /// The texels of a `picture` across its first level that is drawn, or none for another texture.
    glm::ivec2 pictureSize(GLuint picture) const;
    /// One texel that reads as white, kept as the glyphs' coverage is, so that the driver reads both alike.
    GLuint white() const { return white_; }

    /// Once a frame: frees the copies of textures that are gone, and exchanges the last scene's pictures for a new
    /// one's. Tells whether a new scene arrived.
    bool update();

private:
    struct Held {
        /// Tells the texture, and is never followed.
        const Texture* texture = nullptr;
        Ref<const Texture> source;
        uint32_t version = 0;
        /// The picture's levels that are the copy's first and last.
        int firstLevel = 0, lastLevel = 0;
        gl::Texture copy;
    };
    using Names = std::unordered_map<std::string, gl::Texture>;

    static int firstLevelKept(const Texture& texture, int finest);
    static int lastLevelKept(const Texture& texture, int coarsest);
    /// The picture's first and last levels that its copy is to hold where a frame reads `read`, with those that it
    /// holds already.
    std::pair<int, int> levelsKept(const Texture& texture, LevelsRead read) const;
    /// As `current`, from `level` where it is not null, or from the picture's rows as they are read where it `streams`.
    GLuint copyOf(const Texture& texture, LevelsRead read, const Level* level, bool streams);
    GLuint named(const std::string& name, bool slopes);
    void noteSize(GLuint picture, const Texture& source);
    void takeOnScene();

    /// Few enough to be searched, and kept in room of their own, so that a picture's first frame need not allocate.
    std::vector<Held> held_;
    Names pictures_, reliefs_;
    std::unordered_map<GLuint, glm::ivec2> pictureSizes_;
    /// Held so that a picture and its relief are decoded once.
    std::shared_ptr<Texture> decoded_;
    int scene_ = 0;
    int textureLimit_ = 0;
    gl::Texture white_;
};

}  // namespace hx
