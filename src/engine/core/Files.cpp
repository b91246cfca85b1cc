#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace hx {
namespace fs = std::filesystem;
namespace {

bool write(const fs::path& path, ByteSpan content) {
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file << asText(content);
    file.close();
    return file.good();
}

bool syncToDisk(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

std::optional<Bytes> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    Bytes content(size);
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(content.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool writeFileSafely(const fs::path& path, ByteSpan content) {
    // Each writer has a name of its own, so that two of them never write into one file.
    static std::atomic<unsigned> writes = 0;
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", path.string(), ::getpid(), writes++);
    std::error_code error;
    if (write(temporary, content) && syncToDisk(temporary)) {
        fs::rename(temporary, path, error);
        if (!error) {
            syncToDisk(path.parent_path());
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

void writeFileIfChanged(const fs::path& path, ByteSpan content) {
    if (const auto present = readFile(path); present && std::ranges::equal(*present, content)) return;
    if (!write(path, content)) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

const fs::path& Assets::root() {
    static const fs::path folder = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = programFolder.parent_path() / "share" / "hexcrate";
        return !fs::exists(programFolder / "assets") && fs::exists(installed) ? installed : programFolder / "assets";
    }();
    return folder;
}

fs::path Assets::path(std::string_view name) {
    std::error_code ignored;
    if (!overlay.empty() && fs::exists(overlay / name, ignored)) return overlay / name;
    return root() / name;
}

bool Assets::exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(path(name), ignored);
}

Bytes Assets::read(std::string_view name) {
    auto content = tryRead(name);
    if (!content) throw AssetError(fmt::format("the asset {} is missing", path(name).string()));
    return std::move(*content);
}

}  // namespace hx
