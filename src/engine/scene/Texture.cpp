#include "engine/scene/Texture.h"

#include <fmt/core.h>
#include <png.h>

#include <unistd.h>

#include <algorithm>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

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
        check(png_image_begin_read_from_file(&image_, path_.c_str()));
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
    png_image image_{.version = PNG_IMAGE_VERSION};
};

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

    /// Starts on a picture. The one before must be finished.
    void begin(const Texture& texture) {
        {
            const std::lock_guard lock(mutex_);
            job_ = &texture;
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
            lock.unlock();
            texture->pixels();
            lock.lock();
            job_ = nullptr;
            changed_.notify_all();
        }
    }

    pid_t process_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const Texture* job_ = nullptr;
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

void Texture::decodeAll(const std::vector<const Texture*>& textures, const std::function<void(const Texture&)>& use) {
    Decoder& decoder = Decoder::current();
    for (const Texture* texture : textures) {
        decoder.begin(*texture);
        decoder.finish();
        use(*texture);
    }
}

bool Texture::exists(std::string_view name) {
    return Assets::exists(assetName(name));
}

Texture::Texture(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Texture::Texture(int width, int height, Coverage)
    : width_(width), height_(height), coverage_(static_cast<size_t>(width) * height), holdsCoverage_(true) {}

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
    // Smaller pictures save little, and their smallest levels are not halves of them.
    constexpr int smallest = 64;
    if (keepsCells_ && !cells_ && !damaged_ && std::min(width_, height_) >= smallest) {
        cells_ = std::make_unique<const Cells>(cellsOf(pixels_.data(), {width_, height_}));
    }
    return pixels_;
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
    constexpr int finer = Cells::finer, ratio = Cells::texels / finer;
    const glm::ivec2 fine = (size + finer - 1) / finer;
    // Whether each of the finer squares holds a texel that is not wholly transparent, and one that is not wholly
    // opaque.
    std::vector<uint8_t> held(static_cast<size_t>(fine.x) * fine.y), seen(held.size());
    for (int y = 0; y < size.y; ++y) {
        const Pixel* row = pixels + static_cast<ptrdiff_t>(y) * size.x;
        uint8_t* line = &held[static_cast<size_t>(y / finer) * fine.x];
        uint8_t* through = &seen[static_cast<size_t>(y / finer) * fine.x];
        for (int square = 0; square < fine.x; ++square) {
            uint8_t opacity = 0, least = 255;
            for (int x = square * finer; x < std::min((square + 1) * finer, size.x); ++x) {
                opacity |= row[x].a;
                least = std::min(least, row[x].a);
            }
            line[square] |= opacity != 0;
            through[square] |= least != 255;
        }
    }
    // How many of the finer squares are so below and left of each corner between them.
    const int stride = fine.x + 1;
    const auto counted = [&](const std::vector<uint8_t>& squares) {
        std::vector<int> below(static_cast<size_t>(stride) * (fine.y + 1));
        for (int y = 0; y < fine.y; ++y) {
            for (int x = 0; x < fine.x; ++x) {
                below[(y + 1) * stride + x + 1] = squares[static_cast<size_t>(y) * fine.x + x] +
                                                  below[(y + 1) * stride + x] + below[y * stride + x + 1] -
                                                  below[y * stride + x];
            }
        }
        return below;
    };
    const std::vector<int> holding = counted(held), showingThrough = counted(seen);
    const auto any = [&](const std::vector<int>& below, glm::ivec2 low, glm::ivec2 high) {
        low = glm::clamp(low, glm::ivec2(0), fine);
        high = glm::clamp(high, glm::ivec2(0), fine);
        return below[high.y * stride + high.x] - below[low.y * stride + high.x] - below[high.y * stride + low.x] +
                   below[low.y * stride + low.x] >
               0;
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
