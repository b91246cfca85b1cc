#include "engine/scene/Texture.h"

#include <fmt/core.h>
#include <png.h>

#include <unistd.h>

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
    return pixels_;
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
