#include "engine/scene/Texture.h"

#include <fmt/core.h>
#include <png.h>

#include <unistd.h>

#include <algorithm>

#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Heap.h"

namespace hx {
namespace {

/// What a picture that cannot be read shows: the interface's paper, which neither hides nor shouts.
constexpr Pixel plain{243, 229, 192, 255};

std::string assetName(std::string_view name) {
    return fmt::format("art/{}.png", name);
}

/// A baked picture whose header has been read.
class PngFile {
public:
    explicit PngFile(std::string_view name) : path_(Assets::path(assetName(name))) {
        const PlainFile file(path_, Assets::LARGEST);
        file_ = file.stream();
        if (!file_) {
            throw AssetError(fmt::format("cannot read the picture {}: {}", path_,
                                         describe(file.problem().value_or(Unread::Failed))));
        }
        check(png_image_begin_read_from_stdio(&image_, file_.get()));
    }
    PngFile(const PngFile&) = delete;
    ~PngFile() { png_image_free(&image_); }

    int width() const { return static_cast<int>(image_.width); }
    int height() const { return static_cast<int>(image_.height); }
    int channels() const { return static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(image_.format)); }

    std::vector<Pixel> decode() {
        image_.format = PNG_FORMAT_RGBA;
        std::vector<Pixel> pixels(size_t{image_.width} * image_.height);
        check(png_image_finish_read(&image_, nullptr, pixels.data(), -width() * 4, nullptr));
        return pixels;
    }

private:
    void check(int succeeded) const {
        if (!succeeded) throw AssetError(fmt::format("cannot read the picture {}: {}", path_, image_.message));
    }

    std::string path_;
    std::unique_ptr<FILE, int (*)(FILE*)> file_{nullptr, &std::fclose};
    png_image image_{.version = PNG_IMAGE_VERSION};
};

/// Reads a picture's rows from the top, one at a time, into `row` as RGBA, and calls `read(fromTop)` after each, where
/// the file keeps 8 bits a channel of grey or colour, with or without alpha, unlaced and with no word of gamma or
/// colour space: the form in which pictures are baked, which reads as `PngFile::decode` reads it. False where the file
/// is in another form, having read no row, or turns out to be damaged. libpng reports a fault by a long jump back to
/// here, over its own frames alone.
bool readPngRowsJumping(png_structp png, png_infop info, FILE* file, glm::ivec2 size, Pixel* row,
                        const std::function<void(int)>& read) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    const int type = png_get_color_type(png, info);
    constexpr png_uint_32 describesColour =
        PNG_INFO_tRNS | PNG_INFO_gAMA | PNG_INFO_sRGB | PNG_INFO_iCCP | PNG_INFO_cHRM;
    if (png_get_bit_depth(png, info) != 8 || (type & PNG_COLOR_MASK_PALETTE) != 0 ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_valid(png, info, describesColour) != 0 ||
        png_get_image_width(png, info) != static_cast<png_uint_32>(size.x) ||
        png_get_image_height(png, info) != static_cast<png_uint_32>(size.y)) {
        return false;
    }
    if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if ((type & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (int fromTop = 0; fromTop < size.y; ++fromTop) {
        png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
        read(fromTop);
    }
    return true;
}

bool readPngRows(const std::string& path, glm::ivec2 size, Pixel* row, const std::function<void(int)>& read) {
    const auto file = PlainFile(path, Assets::LARGEST).stream();
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool whole = info && readPngRowsJumping(png, info, file.get(), size, row, read);
    png_destroy_read_struct(&png, &info, nullptr);
    return whole;
}

/// Decodes pictures on a thread of its own, which is kept, so that a picture that comes as the game runs takes nothing
/// from the heap of the thread that draws.
class Decoder {
public:
    /// The one of this process: a child forked from it has none of its parent's threads.
    static Decoder& current() {
        // Never destroyed, so that nothing waits for the thread as the program ends.
        static Decoder* decoder = nullptr;
        if (!decoder || decoder->process_ != getpid()) decoder = new Decoder;
        return *decoder;
    }

    /// Starts on a picture, decoding it with `decode` where given. The one before must be finished.
    void begin(const Texture& texture, const std::function<void(const Texture&)>& decode) {
        {
            const std::lock_guard lock(mutex_);
            job_ = &texture;
            decode_ = decode ? &decode : nullptr;
        }
        changed_.notify_all();
    }
    /// Waits for the picture begun last.
    void finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !job_; });
    }

private:
    Decoder() : process_(getpid()) {
        std::thread([this] { run(); }).detach();
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [&] { return job_ != nullptr; });
            const Texture* texture = job_;
            const std::function<void(const Texture&)>* decode = decode_;
            lock.unlock();
            if (decode) {
                (*decode)(*texture);
            } else {
                texture->pixels();
            }
            lock.lock();
            job_ = nullptr;
            changed_.notify_all();
        }
    }

    pid_t process_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const Texture* job_ = nullptr;
    const std::function<void(const Texture&)>* decode_ = nullptr;
};

}  // namespace

std::shared_ptr<Texture> Texture::load(std::string_view name) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    auto& entry = loaded[std::string(name)];
    if (auto shared = entry.lock()) return shared;

    std::shared_ptr<Texture> texture;
    try {
        const PngFile file(name);
        texture = std::make_shared<Texture>(0, 0);
        texture->name_ = name;
        texture->width_ = file.width();
        texture->height_ = file.height();
        texture->channels_ = file.channels();
    } catch (const AssetError& error) {
        Log::error("{}; a plain one stands in for it", error.what());
        texture = std::make_shared<Texture>(1, 1, plain);
    }
    entry = texture;
    return texture;
}

void Texture::decodeAll(const std::vector<const Texture*>& textures, const std::function<void(const Texture&)>& use,
                        const std::function<void(const Texture&)>& decode) {
    Decoder& decoder = Decoder::current();
    bool next = false;
    for (size_t i = 0; i < textures.size(); ++i) {
        if (!std::exchange(next, false)) decoder.begin(*textures[i], decode);
        decoder.finish();
        // The next is decoded while this one is used, unless it is this one again.
        if (i + 1 < textures.size() && textures[i + 1] != textures[i]) {
            decoder.begin(*textures[i + 1], decode);
            next = true;
        }
        try {
            use(*textures[i]);
        } catch (...) {
            // The picture being decoded, and whatever decodes it, may go with the exception.
            decoder.finish();
            throw;
        }
    }
}

bool Texture::exists(std::string_view name) {
    return Assets::exists(assetName(name));
}

Texture::Texture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Texture::Texture(int width, int height, Coverage)
    : width_(width), height_(height), coverage_(static_cast<size_t>(width) * height), holdsCoverage_(true) {
    // A page of glyphs fills from its top as they come: the rest is cleared, and need not be resident until written.
    releasePages(std::as_writable_bytes(std::span(coverage_)));
}

std::vector<uint8_t>& Texture::editCoverage() {
    ++version_;
    return coverage_;
}

const std::vector<Pixel>& Texture::pixels() const {
    if (!pixels_.empty() || name_.empty() || damaged_) return pixels_;
    try {
        pixels_ = PngFile(name_).decode();
    } catch (const AssetError& error) {
        Log::error("{}; a plain one stands in for it", error.what());
        damaged_ = true;
        pixels_.assign(static_cast<size_t>(width_) * height_, plain);
    }
    if (findsCells()) cells_ = std::make_unique<const Cells>(cellsOf(pixels_.data(), {width_, height_}));
    return pixels_;
}

bool Texture::findsCells() const {
    // Smaller pictures save little, and their smallest levels are not halves of them.
    constexpr int smallest = 64;
    return keepsCells_ && !cells_ && !damaged_ && std::min(width_, height_) >= smallest;
}

void Texture::readRows(const std::function<void(int y, const Pixel* row)>& each) const {
    if (pixels_.empty() && !name_.empty() && !damaged_) {
        std::vector<Pixel> row(static_cast<size_t>(width_));
        std::optional<CellsFinder> cells;
        if (findsCells()) cells.emplace(glm::ivec2(width_, height_));
        const bool read = readPngRows(Assets::path(assetName(name_)), {width_, height_}, row.data(), [&](int fromTop) {
            const int y = height_ - 1 - fromTop;
            if (cells) cells->add(y, row.data());
            each(y, row.data());
        });
        if (read) {
            if (cells) cells_ = std::make_unique<const Cells>(cells->finish());
            return;
        }
    }
    const bool held = !pixels_.empty();
    const std::vector<Pixel>& all = pixels();
    for (int y = height_ - 1; y >= 0; --y) each(y, &all[static_cast<size_t>(y) * width_]);
    if (!held) releasePixels();
}

namespace {

/// Rectangles that cover the cells that show, none of them over another. Runs of a row that lie fewer than `waste`
/// cells apart are taken as one, and a run joins the rectangle above it where that adds no more than `waste` cells of
/// nothing: each rectangle is a draw.
std::vector<Texture::Cells::Span> spansOf(const std::vector<uint8_t>& shows, glm::ivec2 size, int waste) {
    using Span = Texture::Cells::Span;
    std::vector<Span> spans;
    const auto area = [](const Span& span) { return (span.x1 - span.x0) * (span.y1 - span.y0); };
    const auto meet = [](const Span& a, const Span& b) {
        return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
    };
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = &shows[static_cast<size_t>(y) * size.x];
        for (int x = 0; x < size.x;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            for (int end = x; end < size.x && end - x <= waste; ++end) {
                if (row[end]) x = end + 1;
            }
            Span run{static_cast<uint16_t>(start), static_cast<uint16_t>(y), static_cast<uint16_t>(x),
                     static_cast<uint16_t>(y + 1)};
            // A rectangle that a run to the left has widened may hold this one's start already.
            for (const Span& span : spans) {
                if (meet(span, run)) run.x0 = std::max(run.x0, span.x1);
            }
            if (run.x1 <= run.x0) continue;
            bool joined = false;
            for (size_t index = 0; index < spans.size() && !joined; ++index) {
                const Span& above = spans[index];
                if (above.y1 < y || above.x1 <= run.x0 || run.x1 <= above.x0) continue;
                const Span both{std::min(above.x0, run.x0), above.y0, std::max(above.x1, run.x1), run.y1};
                if (area(both) - area(above) - area(run) > waste) continue;
                bool alone = true;
                for (size_t other = 0; other < spans.size() && alone; ++other) {
                    alone = other == index || !meet(both, spans[other]);
                }
                if (alone) {
                    spans[index] = both;
                    joined = true;
                }
            }
            if (!joined) spans.push_back(run);
        }
    }
    return spans;
}

}  // namespace

Texture::Cells Texture::cellsOf(const Pixel* pixels, glm::ivec2 size) {
    CellsFinder finder(size);
    for (int y = 0; y < size.y; ++y) finder.add(y, pixels + static_cast<ptrdiff_t>(y) * size.x);
    return finder.finish();
}

Texture::CellsFinder::CellsFinder(glm::ivec2 size)
    : size_(size),
      fine_((size + Cells::finer - 1) / Cells::finer),
      held_(static_cast<size_t>(fine_.x) * fine_.y),
      seen_(held_.size()) {}

void Texture::CellsFinder::add(int y, const Pixel* row) {
    constexpr int finer = Cells::finer;
    uint8_t* line = &held_[static_cast<size_t>(y / finer) * fine_.x];
    uint8_t* through = &seen_[static_cast<size_t>(y / finer) * fine_.x];
    for (int square = 0; square < fine_.x; ++square) {
        uint8_t opacity = 0, least = 255;
        for (int x = square * finer; x < std::min((square + 1) * finer, size_.x); ++x) {
            opacity |= row[x].a;
            least = std::min(least, row[x].a);
        }
        line[square] |= opacity != 0;
        through[square] |= least != 255;
    }
}

Texture::Cells Texture::CellsFinder::finish() const {
    constexpr int finer = Cells::finer, ratio = Cells::texels / finer;
    const glm::ivec2 size = size_, fine = fine_;
    const std::vector<uint8_t>&held = held_, &seen = seen_;
    // How many of the finer squares are so below and left of each corner between them, in 16 bits, half the room of
    // an int: the count in a rectangle is the same to the last 16 bits, and no rectangle asked of holds 65,536 squares.
    const int stride = fine.x + 1;
    const auto counted = [&](const std::vector<uint8_t>& squares) {
        std::vector<uint16_t> below(static_cast<size_t>(stride) * (fine.y + 1));
        for (int y = 0; y < fine.y; ++y) {
            for (int x = 0; x < fine.x; ++x) {
                below[(y + 1) * stride + x + 1] =
                    static_cast<uint16_t>(squares[static_cast<size_t>(y) * fine.x + x] + below[(y + 1) * stride + x] +
                                          below[y * stride + x + 1] - below[y * stride + x]);
            }
        }
        return below;
    };
    const std::vector<uint16_t> holding = counted(held), showingThrough = counted(seen);
    const auto any = [&](const std::vector<uint16_t>& below, glm::ivec2 low, glm::ivec2 high) {
        low = glm::clamp(low, glm::ivec2(0), fine);
        high = glm::clamp(high, glm::ivec2(0), fine);
        return static_cast<uint16_t>(below[high.y * stride + high.x] - below[low.y * stride + high.x] -
                                     below[high.y * stride + low.x] + below[low.y * stride + low.x]) > 0;
    };

    Cells cells{.size = (size + Cells::texels - 1) / Cells::texels};
    std::vector<uint8_t> shows(static_cast<size_t>(cells.size.x) * cells.size.y), hides(shows.size());
    for (int level = 0; level < Cells::levels; ++level) {
        const int reach = ((3 << level) + finer - 1) / finer;
        for (int y = 0; y < cells.size.y; ++y) {
            for (int x = 0; x < cells.size.x; ++x) {
                const glm::ivec2 low = glm::ivec2(x, y) * ratio - reach,
                                 high = glm::ivec2(x + 1, y + 1) * ratio + reach;
                shows[static_cast<size_t>(y) * cells.size.x + x] = any(holding, low, high);
                // A square at the picture's edge, which the filter reads beyond, is not taken to hide.
                hides[static_cast<size_t>(y) * cells.size.x + x] =
                    glm::all(glm::greaterThanEqual(low, glm::ivec2(0))) && glm::all(glm::lessThanEqual(high, fine)) &&
                    !any(showingThrough, low, high);
            }
        }
        cells.opaque[level] = spansOf(hides, cells.size, 0);
        cells.whole[level] = std::ranges::all_of(shows, [](uint8_t cell) { return cell != 0; });
        if (cells.whole[level]) continue;
        // A draw costs about as much as 4096 pixels, and a pixel at least 4^(level - 1) texels.
        cells.spans[level] = spansOf(shows, cells.size, 16 << (2 * std::max(level - 1, 0)));
    }
    return cells;
}

std::vector<Pixel>& Texture::edit() {
    pixels();
    ++version_;
    return pixels_;
}

void Texture::releasePixels() const {
    if (!name_.empty() && version_ == 0 && !damaged_) pixels_ = std::vector<Pixel>();
}

void Texture::writePng(const std::string& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels().data(), -width_ * 4, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file, image.message));
    }
}

}  // namespace hx
