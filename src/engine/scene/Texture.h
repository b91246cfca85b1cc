#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace hx {

using Pixel = glm::u8vec4;  ///< Red, green, blue and straight alpha.

/// A picture in memory. Rows run from the bottom up, so (0, 0) is the bottom left in texels and in uv alike.
class Texture : public Tracked {
public:
    /// The baked picture of that path under `art`, as in "ui/ticket", shared by all who hold it. Its pixels are decoded
    /// when first asked for. Throws AssetError when it is missing.
    static std::shared_ptr<Texture> load(std::string_view name);
    static bool exists(std::string_view name);
    /// Decodes the pixels of these pictures that are not in memory and calls `use` with each in turn, after which its
    /// pixels may be released. They are decoded on another thread, each while the one before is in use, so that two
    /// are held at most: in a scene's first frame, when its pictures come up, the peak of memory comes later, with
    /// its shaders. `decode`, where given, decodes each in its place on that thread, as by `readRows`; it runs beside
    /// `use` of the picture before, and must not touch what that changes.
    static void decodeAll(const std::vector<const Texture*>& textures, const std::function<void(const Texture&)>& use,
                          const std::function<void(const Texture&)>& decode = {});

    Texture(int width, int height, Pixel fill = Pixel(0));
    /// White ink, of which each texel holds only how much it covers, in a byte here and on the device alike: a quarter
    /// of the memory of colours. Its `pixels` stay empty.
    struct Coverage {};
    Texture(int width, int height, Coverage);

    /// Empty for a texture made at run time.
    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// How many channels its texels need, as its file keeps them: 1 for grey, 2 for grey with alpha, 3 for colour and
    /// 4 for colour with alpha. `pixels` are RGBA whatever the file holds. A texture made at run time, or one that
    /// stands in for a file that cannot be decoded, has 4.
    int channels() const { return damaged_ ? 4 : channels_; }

    const std::vector<Pixel>& pixels() const;
    Pixel pixel(int x, int y) const { return pixels()[y * width_ + x]; }
    /// For writing. Counts as a change.
    std::vector<Pixel>& edit();
    void setPixel(int x, int y, Pixel value) { edit()[y * width_ + x] = value; }
    bool holdsCoverage() const { return holdsCoverage_; }
    /// From the bottom up, as pixels are.
    const std::vector<uint8_t>& coverage() const { return coverage_; }
    /// For writing. Counts as a change.
    std::vector<uint8_t>& editCoverage();
    /// Grows with every change, so that the renderer knows when to upload again.
    uint32_t version() const { return version_; }
    /// Frees the pixels of an unchanged baked picture; they are decoded again on demand.
    void releasePixels() const;
    /// Gives `each(y, row)` the rows of the pixels from the top down, y from `height() - 1` to 0. Those of a baked
    /// picture that is not in memory are read from its file one at a time and not kept, and its cells are found on
    /// the way, as `pixels` finds them. Where the file cannot be read so, its pixels are decoded whole; where it turns
    /// out to be damaged part of the way, the rows of what stands in for it follow from the top.
    void readRows(const std::function<void(int y, const Pixel* row)>& each) const;

    /// Where a baked picture has something to show, found as its pixels are decoded for one that `keepCells` marks.
    /// Squares of `texels` that hold no texel that is not wholly transparent, near enough to be read by the filter,
    /// show nothing; the rest are kept as a few rectangles, each row's runs of squares merged with the same run in
    /// the rows above.
    struct Cells {
        static constexpr int texels = 16;
        /// Finer squares in which the texels are first looked at.
        static constexpr int finer = 4;
        /// Kept for reading levels 0 to 4; drawn smaller, a picture is drawn whole.
        static constexpr int levels = 5;
        struct Span {
            /// In squares, the last excluded, from the bottom left.
            uint16_t x0, y0, x1, y1;
            bool operator==(const Span&) const = default;
        };
        glm::ivec2 size;
        /// For each level that the filter may read, the rectangles that hold whatever it may take from a texel that
        /// is not wholly transparent; none at all where every square holds something.
        std::array<std::vector<Span>, levels> spans;
        std::array<bool, levels> whole{};
        /// For each level, the rectangles in which the filter can take nothing but wholly opaque texels, so that the
        /// picture hides whatever lies under them; none of them over another.
        std::array<std::vector<Span>, levels> opaque;
    };
    /// The cells of these pixels. A texel of level L of a picture's levels is the mean of a square of 2^L texels,
    /// and the filter's two texels of a level around a point reach at most 3 x 2^L texels of the picture's own from it,
    /// with the odd texels that the smaller levels leave out.
    static Cells cellsOf(const Pixel* pixels, glm::ivec2 size);
    /// Finds the cells of a picture from its rows, given in any order.
    class CellsFinder {
    public:
        explicit CellsFinder(glm::ivec2 size);
        void add(int y, const Pixel* row);
        Cells finish() const;

    private:
        glm::ivec2 size_, fine_;
        /// Whether each of the finer squares holds a texel that is not wholly transparent, and one that is not wholly
        /// opaque.
        std::vector<uint8_t> held_, seen_;
    };
    /// Marks a baked picture as drawn flat, so that its cells are found when its pixels are decoded.
    void keepCells() const { keepsCells_ = true; }
    /// Null until the pixels have been decoded after `keepCells`, for a small picture, and once it is changed.
    const Cells* cells() const { return version_ == 0 ? cells_.get() : nullptr; }

    /// Throws when the file cannot be written.
    void writePng(const std::string& file) const;

    bool repeats = false;

private:
    std::string name_;
    int width_;
    int height_;
    int channels_ = 4;
    uint32_t version_ = 0;
    mutable std::vector<Pixel> pixels_;
    std::vector<uint8_t> coverage_;
    bool holdsCoverage_ = false;
    /// Its file could not be decoded, and plain pixels stand in.
    mutable bool damaged_ = false;
    mutable bool keepsCells_ = false;
    mutable std::unique_ptr<const Cells> cells_;

    /// Whether cells are to be found as the pixels are decoded.
    bool findsCells() const;
};

}  // namespace hx
