#include "engine/render/Gl.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Platform.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/scene/RenderSettings.h"

namespace hx::gl {
namespace {

/// Whether a shader has been compiled since the driver last let its compiler go.
bool compilerHeld = false;

/// In the order of `Unit`.
constexpr const char* samplerNames[] = {"picture", "relief", "keyShadow", "fillShadow", "glow", "mask"};

/// Kept in the program, so that no damaged file can leave the game without a way to draw.
std::string_view readShader(std::string_view name) {
    for (const BuiltInText& shader : builtInShaders) {
        if (shader.name == name) return shader.text;
    }
    throw AssetError(fmt::format("the program has no shader {}", name));
}

GLuint attachStage(GLuint program, GLenum stage, std::string_view name, const std::string& body) {
    const std::string source =
        (stage == GL_VERTEX_SHADER ? "#version 300 es\n#define VERTEX\n" : "#version 300 es\n") + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    compilerHeld = true;
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on while it is attached.

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw AssetError(fmt::format("the shader {} does not compile: {}", name, log));
}

constexpr char storedMark[4] = {'H', 'X', 'P', 'B'};

/// The forms in which the driver gives programs, and takes them back.
const std::vector<GLint>& programFormats() {
    static const std::vector<GLint> formats = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
        std::vector<GLint> found(static_cast<size_t>(std::max(count, 0)));
        if (!found.empty()) glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, found.data());
        return found;
    }();
    return formats;
}

/// The file in `RenderSettings::programStore` for a program of this source on this driver, or none.
std::filesystem::path storedProgramPath(std::string_view body) {
    const std::filesystem::path& folder = RenderSettings::programStore;
    if (folder.empty() || programFormats().empty()) return {};
    // 64-bit FNV-1a, over the driver's name and version and the source, and the number of processors that the process
    // may run on: the software renderer refuses a program that was given when there were more or fewer.
    uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](std::string_view text) {
        for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3;
    };
    for (const GLenum name : {GL_RENDERER, GL_VERSION}) add(reinterpret_cast<const char*>(glGetString(name)));
    if (Platform::graphics.software) add(fmt::format("{} processors", Platform::processorsAvailable()));
    add(body);
    return folder / fmt::format("{:016x}.program", hash);
}

constexpr size_t storedHeader = sizeof storedMark + sizeof(GLenum);

/// Whether the driver took the program kept at `path`.
bool readStoredProgram(GLuint program, const std::filesystem::path& path) {
    // Far more than any driver's program.
    constexpr std::uintmax_t largestFile = 64 << 20;
    const std::optional<Bytes> stored = path.empty() ? std::nullopt : readFile(path, largestFile);
    if (!stored || stored->size() <= storedHeader || std::memcmp(stored->data(), storedMark, sizeof storedMark) != 0) {
        return false;
    }
    GLenum format = 0;
    std::memcpy(&format, stored->data() + sizeof storedMark, sizeof format);
    const std::vector<GLint>& formats = programFormats();
    if (std::ranges::find(formats, static_cast<GLint>(format)) == formats.end()) return false;
    glProgramBinary(program, format, stored->data() + storedHeader,
                    static_cast<GLsizei>(stored->size() - storedHeader));
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void storeProgram(GLuint program, const std::filesystem::path& path) {
    if (path.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    Bytes stored(storedHeader + static_cast<size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, stored.data() + storedHeader);
    if (written <= 0) return;
    stored.resize(storedHeader + static_cast<size_t>(written));
    std::memcpy(stored.data(), storedMark, sizeof storedMark);
    std::memcpy(stored.data() + sizeof storedMark, &format, sizeof format);
    // Another run may be writing the same file, and one that is lost is compiled again next time.
    (void)writeFileSafely(path, stored);
}

void attachStorage(GLuint buffer, GLenum attachment, GLenum format, const Target::Format& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples > 1 ? target.samples : 0, format, target.size.x,
                                     target.size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

/// The software renderer clears a buffer's storage as it makes it, and so all of it is resident, where the frames
/// write only what the most triangles so far took: the cleared room goes back until a frame writes it.
void releaseClearedStorage(GLenum target, size_t capacity) {
    constexpr GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    void* bytes = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(capacity), access);
    if (!bytes) return;
    releasePages({static_cast<std::byte*>(bytes), capacity});
    glUnmapBuffer(target);
}

void refill(GLenum target, size_t& capacity, std::span<const std::byte> bytes) {
    // Fresh storage spares a real device the wait for the last draw. Software has nothing to wait for, and would only
    // spend time clearing it.
    if (bytes.size() > capacity || !Platform::graphics.software) {
        capacity = std::max(capacity, std::bit_ceil(bytes.size()));
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
        if (Platform::graphics.software) releaseClearedStorage(target, capacity);
    }
    if (!bytes.empty()) glBufferSubData(target, 0, std::ssize(bytes), bytes.data());
}

void count(size_t corners) {
    ++counters.drawCalls;
    counters.triangles += static_cast<int>(corners / 3);
}

}  // namespace

void bind(Unit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

bool releaseCompiler() {
    if (!std::exchange(compilerHeld, false)) return false;
    glReleaseShaderCompiler();
    return true;
}

Texture makeTexture(GLenum format, glm::ivec2 size, int levels) {
    Texture texture;
    bind(Unit::picture, texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Program::Program(std::string_view name, std::string_view defines) : id(glCreateProgram()) {
    const std::string body = fmt::format("#define SOFTWARE {:d}\n{}{}#line 1\n{}", Platform::graphics.software, defines,
                                         readShader("common"), readShader(name));
    const std::filesystem::path stored = storedProgramPath(body);
    if (!readStoredProgram(id, stored)) link(name, body, stored);
    use();
    for (int unit = 0; const char* sampler : samplerNames) glUniform1i((*this)[sampler], unit++);
}

void Program::link(std::string_view name, const std::string& body, const std::filesystem::path& stored) {
    const GLuint stages[] = {attachStage(id, GL_VERTEX_SHADER, name, body),
                             attachStage(id, GL_FRAGMENT_SHADER, name, body)};
    if (!stored.empty()) glProgramParameteri(id, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id);
    // A linked program needs its stages no more, and the driver holds their source and what it compiled of them for
    // as long as they stay attached.
    for (GLuint stage : stages) glDetachShader(id, stage);
    GLint linked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        throw AssetError(fmt::format("the shader {} does not link: {}", name, log));
    }
    storeProgram(id, stored);
}

namespace {

std::vector<Variants*>& allVariants() {
    static std::vector<Variants*> all;
    return all;
}

uint64_t currentUses = 0;

}  // namespace

Variants::Variants(std::string name, std::vector<std::string> switches)
    : name(std::move(name)), switches(std::move(switches)) {
    allVariants().push_back(this);
}

Variants::~Variants() {
    std::erase(allVariants(), this);
}

uint64_t Variants::keyOf(std::initializer_list<int> values) {
    uint64_t key = 0;
    for (int value : values) key = key << 4 | static_cast<uint64_t>(value);
    return key;
}

const Program& Variants::use(std::initializer_list<int> values) {
    const uint64_t key = keyOf(values);
    auto found = programs.find(key);
    if (found == programs.end()) {
        std::string defines;
        for (size_t i = 0; int value : values) defines += fmt::format("#define {} {}\n", switches.at(i++), value);
        found = programs.try_emplace(key, name, defines).first;
    }
    found->second.used = currentUses;
    found->second.program.use();
    return found->second.program;
}

uint64_t Variants::markUses() {
    return ++currentUses;
}

void Variants::forgetUnusedSince(uint64_t mark) {
    for (Variants* variants : allVariants()) {
        std::erase_if(variants->programs, [&](const auto& entry) { return entry.second.used < mark; });
    }
}

void Viewport::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
}

Target::Target(const Format& wanted) : format(wanted), color(makeTexture(GL_RGBA8, format.size)) {
    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (format.samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampled);
        attachStorage(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, format);
    }
    if (format.depth && format.sharedDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, format.sharedDepth);
    } else if (format.depth) {
        attachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, format);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {}x{} pixels", format.size.x, format.size.y));
    }
}

Viewport Target::viewport() const {
    const bool lends = format.depth && format.samples == 1;
    return {format.samples > 1 ? sampled : plain,
            {0, 0},
            format.size,
            lends ? (format.sharedDepth ? format.sharedDepth : GLuint(depth)) : 0};
}

void Target::resolve() const {
    if (format.samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
    glBlitFramebuffer(0, 0, format.size.x, format.size.y, 0, 0, format.size.x, format.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

const Target& fit(std::optional<Target>& slot, const Target::Format& format) {
    if (!slot || slot->format != format) slot.emplace(format);
    return *slot;
}

Stream::Stream(size_t stride, std::initializer_list<Attribute> attributes) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    for (GLuint location = 0; const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.type != GL_FLOAT,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

void Stream::write(std::span<const std::byte> bytes, std::span<const uint32_t> newIndices) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    refill(GL_ARRAY_BUFFER, vertexCapacity, bytes);
    refill(GL_ELEMENT_ARRAY_BUFFER, indexCapacity, std::as_bytes(newIndices));
}

void Stream::read(std::span<std::byte> firstVertices, std::span<uint32_t> firstIndices) {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    const auto copy = [](GLenum target, std::span<std::byte> into) {
        if (into.empty()) return;
        const void* from = glMapBufferRange(target, 0, std::ssize(into), GL_MAP_READ_BIT);
        if (!from) throw std::runtime_error("the device cannot map a stream to be read");
        std::memcpy(into.data(), from, into.size());
        glUnmapBuffer(target);
    };
    copy(GL_ARRAY_BUFFER, firstVertices);
    copy(GL_ELEMENT_ARRAY_BUFFER, std::as_writable_bytes(firstIndices));
}

Stream::Room Stream::open() {
    if (vertexCapacity == 0 || indexCapacity == 0) return {};
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    // Unsynchronized, as nothing waits, and without invalidating, which could give the buffer fresh storage.
    constexpr GLbitfield access = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT;
    void* vertexBytes = glMapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexCapacity), access);
    void* indexBytes = glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexCapacity), access);
    opened = true;
    if (!vertexBytes || !indexBytes) {
        // Both are given back together, as if neither had been mapped.
        close();
        return {};
    }
    return {static_cast<std::byte*>(vertexBytes), static_cast<uint32_t*>(indexBytes), vertexCapacity,
            indexCapacity / sizeof(uint32_t)};
}

void Stream::close() {
    bind();
    if (!std::exchange(opened, false)) return;
    // A buffer that could not be mapped is not unmapped, which the device would take for an error.
    const auto unmap = [](GLenum target) {
        GLint mapped = GL_FALSE;
        glGetBufferParameteriv(target, GL_BUFFER_MAPPED, &mapped);
        if (mapped) glUnmapBuffer(target);
    };
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    unmap(GL_ARRAY_BUFFER);
    unmap(GL_ELEMENT_ARRAY_BUFFER);
}

Pacer::~Pacer() {
    glDeleteSync(older);
    glDeleteSync(newer);
}

void Pacer::flush() {
    constexpr GLuint64 longestWaitNanoseconds = 1'000'000'000;
    const GLsync due = std::exchange(older, std::exchange(newer, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
    glFlush();
    if (due) glClientWaitSync(due, 0, longestWaitNanoseconds);
    glDeleteSync(due);
}

void drawTriangles(size_t firstIndex, size_t indexCount) {
    count(indexCount);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

void drawVertices(size_t firstVertex, size_t vertexCount) {
    count(vertexCount);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(firstVertex), static_cast<GLsizei>(vertexCount));
}

size_t runEnd(size_t start, size_t index, size_t first, size_t longest) {
    size_t end = start + first;
    for (size_t length = first; end <= index; end += length) length = std::min(2 * length, longest);
    return end;
}

void drawViewport() {
    glBindVertexArray(0);
    drawVertices(0, 3);
}

void setBlending(Blending blending) {
    if (blending == Blending::Replace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Alpha holds the glow of what was drawn solid, which a veil can only dim.
    const GLenum kept = blending == Blending::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(GL_ONE, kept, GL_ZERO, kept);
}

void setDepth(Depth depth) {
    (depth == Depth::Ignore ? glDisable : glEnable)(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

}  // namespace hx::gl
