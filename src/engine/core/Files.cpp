/*
 * Reads plain files within a size limit, replaces files so that a crash leaves either the old or
 * the new content, and finds the game's assets. `PlainFile` holds one open descriptor and
 * remembers why a file is unusable, which `Assets::tryRead` turns into either an empty result or
 * an error. `writeFileSafely` and `removeDeadWritersFiles` share a naming scheme for temporary
 * files, so the two have to change together.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <utility>

namespace hx {
namespace fs = std::filesystem;
namespace {

bool write(const fs::path& path, ByteSpan content) {
    std::error_code ignored;
    // A failure here needs no handling of its own, as the file then cannot be opened and the
    // result is false.
    fs::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file << asText(content);
    // Closing flushes the buffer, so it has to come before `good` for a full disk to be noticed.
    file.close();
    return file.good();
}

bool syncToDisk(const fs::path& path) {
    // Opened for reading only, which also works for a folder; `writeFileSafely` relies on that.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

}  // namespace

std::string_view describe(Unread reason) {
    switch (reason) {
        case Unread::Missing: return "it is missing";
        case Unread::NotAPlainFile: return "it is not a plain file";
        case Unread::TooLarge: return "it is far larger than any such file";
        case Unread::Failed: break;
    }
    return "it cannot be read";
}

PlainFile::PlainFile(const fs::path& path, std::uintmax_t largest) {
    // The kind is looked at before the file is opened, as opening a device or a pipe may do something of its own, and
    // again after, in case the path was changed in between.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        problem_ = errno == ENOENT || errno == ENOTDIR ? Unread::Missing : Unread::Failed;
        return;
    }
    // Should a pipe or terminal have taken the path since the check, O_NONBLOCK keeps the open
    // from waiting and O_NOCTTY keeps the terminal from becoming the controlling one.
    if (S_ISREG(status.st_mode)) descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // From here on `status` describes the file that was opened, not whatever the path names now.
    if (descriptor_ >= 0 && ::fstat(descriptor_, &status) != 0) problem_ = Unread::Failed;
    if (!S_ISREG(status.st_mode)) {
        problem_ = Unread::NotAPlainFile;
    } else if (descriptor_ < 0) {
        problem_ = Unread::Failed;
    } else if (static_cast<std::uintmax_t>(status.st_size) > largest) {
        problem_ = Unread::TooLarge;
    }
    size_ = problem_ ? 0 : static_cast<std::uintmax_t>(status.st_size);
}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
PlainFile::PlainFile(PlainFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), size_(other.size_), problem_(other.problem_) {}

PlainFile& PlainFile::operator=(PlainFile&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        size_ = other.size_;
        problem_ = other.problem_;
    }
    return *this;
}

PlainFile::~PlainFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool PlainFile::readAt(std::uintmax_t offset, std::span<std::uint8_t> bytes) const {
    // Subtracting only after `offset` is known to be within the file avoids wrapping around. With
    // a size of 100 and an offset of 90, 20 bytes are refused because only 10 are left.
    if (problem_ || offset > size_ || bytes.size() > size_ - offset) return false;
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t count =
            ::pread(descriptor_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (count < 0 && errno == EINTR) continue;
        // The file was cut short since it was opened.
        if (count <= 0) return false;
        done += static_cast<size_t>(count);
    }
    return true;
}

std::optional<Bytes> PlainFile::readFirst(std::uintmax_t count) {
    if (problem_) return std::nullopt;
    Bytes content(static_cast<size_t>(std::min(count, size_)));
    if (readAt(0, content)) return content;
    // Records a failure that came after opening, so that `problem` has a reason to give.
    problem_ = Unread::Failed;
    return std::nullopt;
}

std::unique_ptr<std::FILE, int (*)(std::FILE*)> PlainFile::stream() const {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(nullptr, &std::fclose);
    if (problem_) return stream;
    // The stream closes its own descriptor, and this object keeps the original. Duplicates share
    // one file position, though, so taking a second stream rewinds the first.
    const int copy = ::dup(descriptor_);
    if (copy < 0) return stream;
    ::lseek(copy, 0, SEEK_SET);
    stream.reset(::fdopen(copy, "rb"));
    // When `fdopen` fails it does not take over the descriptor.
    if (!stream) ::close(copy);
    return stream;
}

std::optional<Bytes> readFile(const fs::path& path, std::uintmax_t largest) {
    return PlainFile(path, largest).readAll();
}

bool writeFileSafely(const fs::path& path, ByteSpan content) {
    // Each writer has a name of its own, so that two of them never write into one file.
    static std::atomic<unsigned> writes = 0;
    // The temporary file sits beside its target, as a rename replaces a file in one step only
    // within one file system.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", path.string(), ::getpid(), writes++);
    std::error_code error;
    // The content reaches the disk before the rename, otherwise a crash could leave the final name
    // on an incomplete file.
    if (write(temporary, content) && syncToDisk(temporary)) {
        fs::rename(temporary, path, error);
        if (!error) {
            // Makes the rename itself last. Its result is not passed on, since the new content is
            // already in place.
            syncToDisk(path.parent_path());
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

void removeDeadWritersFiles(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // NAME.PID-COUNT.tmp, as `writeFileSafely` names them.
        const std::string name = entry->path().filename().string();
        if (!name.ends_with(".tmp")) continue;
        const size_t dash = name.rfind('-');
        // In "save.dat.412-7.tmp" the last dash and the dot before it enclose the process number
        // 412, and the count is 7.
        const size_t dot = dash == std::string::npos ? std::string::npos : name.rfind('.', dash);
        if (dot == std::string::npos) continue;
        const std::string_view digits = std::string_view(name).substr(dot + 1, dash - dot - 1);
        const std::string_view count = std::string_view(name).substr(dash + 1, name.size() - 4 - dash - 1);
        pid_t writer = 0;
        const auto [last, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // Only names that match the pattern in full are candidates for removal; other .tmp files
        // stay.
        const bool isNumbered = problem == std::errc{} && last == digits.data() + digits.size() && writer > 0 &&
                                !count.empty() &&
                                std::ranges::all_of(count, [](char c) { return c >= '0' && c <= '9'; });
        // A process that cannot be signalled for want of permission is running all the same.
        if (!isNumbered || writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) fs::remove(entry->path(), ignored);
    }
}

void writeFileIfChanged(const fs::path& path, ByteSpan content) {
    // A larger file is not the same, and is not read.
    if (const auto present = readFile(path, content.size()); present && std::ranges::equal(*present, content)) return;
    if (!write(path, content)) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

const fs::path& Assets::root() {
    static const fs::path folder = [] {
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = programFolder.parent_path() / "share" / "hexcrate";
        // A folder beside the program wins over the installed one. If neither exists, the path
        // beside the program is still returned, and reading from it then reports missing assets.
        return !fs::exists(programFolder / "assets") && fs::exists(installed) ? installed : programFolder / "assets";
    }();
    return folder;
}

fs::path Assets::path(std::string_view name) {
    std::error_code ignored;
    // Decided for each name separately, so an overlay needs to hold only the assets it replaces.
    if (!overlay.empty() && fs::exists(overlay / name, ignored)) return overlay / name;
    return root() / name;
}

bool Assets::exists(std::string_view name) {
    std::error_code ignored;
    return fs::exists(path(name), ignored);
}

std::optional<Bytes> Assets::tryRead(std::string_view name, std::uintmax_t largest) {
    PlainFile file(path(name), largest);
    auto content = file.readAll();
    // Absence alone gives an empty result. Other problems throw, so that a fallback for a missing
    // asset does not hide an unreadable one.
    if (!content && file.problem() != Unread::Missing) throw FormatError(std::string(describe(*file.problem())));
    return content;
}

Bytes Assets::read(std::string_view name, std::uintmax_t largest) {
    auto content = tryRead(name, largest);
    if (!content) throw AssetError(fmt::format("the asset {} is missing", path(name).string()));
    return std::move(*content);
}

}  // namespace hx
