#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Bytes.h"

namespace hx {

/// Why a file was not read.
enum class Unread { Missing, NotAPlainFile, TooLarge, Failed };

/// For the log, after the file's path: "it is not a plain file".
std::string_view describe(Unread reason);

/// A plain file held open for reading: the one way in which the game opens a file. A pipe, a device or a folder is
/// refused without waiting on it, and so is a file larger than the reader's bound, so that no reader takes more than
/// the bound, whatever lies at the path.
class PlainFile {
public:
    PlainFile(const std::filesystem::path& path, std::uintmax_t largest);
    PlainFile(PlainFile&& other) noexcept;
    PlainFile& operator=(PlainFile&& other) noexcept;
    ~PlainFile();

    explicit operator bool() const { return !problem_; }
    /// Why the file is not open, or why it could not be read in full.
    std::optional<Unread> problem() const { return problem_; }
    std::uintmax_t size() const { return size_; }
    /// The bytes from `offset` on; false when the file ends before them or cannot be read.
    bool readAt(std::uintmax_t offset, std::span<std::uint8_t> bytes) const;
    /// The first `count` bytes, at most the file's size.
    std::optional<Bytes> readFirst(std::uintmax_t count);
    std::optional<Bytes> readAll() { return readFirst(size_); }
    /// A stream from the start of the file, for a library that reads through stdio; null when it is not open.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream() const;

private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    std::optional<Unread> problem_;
};

/// The bytes of a plain file of at most `largest` bytes; nothing when there is none, or it is something else.
std::optional<Bytes> readFile(const std::filesystem::path& path, std::uintmax_t largest);

/// Replaces a file so that a crash or a full disk leaves the old content whole. Makes missing folders.
[[nodiscard]] bool writeFileSafely(const std::filesystem::path& path, ByteSpan content);

/// Removes the temporary files that `writeFileSafely` left in `folder` when its process died before it was done. Those
/// of a process that is still running, this one or another copy of the game, stay.
void removeDeadWritersFiles(const std::filesystem::path& folder);

/// For build products: leaves a file that already has this content untouched, and throws when it cannot write.
void writeFileIfChanged(const std::filesystem::path& path, ByteSpan content);

/// An asset that the game cannot do without is missing or damaged.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files that the build baked: `assets` beside the program, or in `share/hexcrate` once installed.
struct Assets {
    /// Far beyond the largest that the build makes: a file beyond this is not one of them.
    static constexpr std::uintmax_t LARGEST = std::uintmax_t{256} << 20;

    static const std::filesystem::path& root();
    /// Files here stand in for the baked ones of the same name, as a test's damaged copies do.
    static inline std::filesystem::path overlay;
    static std::filesystem::path path(std::string_view name);
    /// Something is there, if perhaps not a file that can be read.
    static bool exists(std::string_view name);
    /// Nothing when there is no such asset. Throws FormatError, as a reader of damaged bytes does, for anything there
    /// that is not a plain file of at most `largest` bytes, or cannot be read.
    static std::optional<Bytes> tryRead(std::string_view name, std::uintmax_t largest = LARGEST);
    /// Throws AssetError when there is no such asset, and FormatError as `tryRead` does.
    static Bytes read(std::string_view name, std::uintmax_t largest = LARGEST);
};

}  // namespace hx
