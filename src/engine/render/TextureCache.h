#pragma once

#include <unordered_map>

#include "engine/render/Gl.h"
#include "engine/scene/Texture.h"

namespace hx {

/// The device's copies of pictures, with premultiplied alpha. They are made when first drawn.
class TextureCache {
public:
    /// A texture that somebody else holds, as it is now.
    GLuint current(const Texture& texture);
    /// The baked picture of that name, repeating.
    GLuint picture(const std::string& name);
    /// The slopes of that picture's brightness, in red and green about one half.
    GLuint relief(const std::string& name);

    /// Once a frame: frees the copies of textures that are gone and of pictures that the last scenes did not draw.
    void collect();

private:
    struct Held {
        Ref<const Texture> source;
        uint32_t version = 0;
        gl::Texture copy;
    };
    struct Named {
        gl::Texture copy;
        int lastScene = 0;
    };
    using Names = std::unordered_map<std::string, Named>;

    GLuint named(Names& names, const std::string& name, std::vector<Pixel> (*convert)(const Texture&));

    std::unordered_map<const Texture*, Held> held_;
    Names pictures_, reliefs_;
    std::vector<std::shared_ptr<Texture>> decoded_;
    int textureLimit_ = 0;
};

}  // namespace hx
