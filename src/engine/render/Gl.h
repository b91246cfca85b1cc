#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Owning wrappers around OpenGL objects. Only the renderer's sources include this.
namespace hx::gl {

/// One object name, made and deleted by a pair of the `glGen*` and `glDelete*` calls.
template <auto generate, auto release>
class Name {
public:
    Name() { generate(1, &id); }
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() { release(1, &id); }
    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Query = Name<glGenQueries, glDeleteQueries>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Name<glGenSamplers, glDeleteSamplers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The texture units. A sampler of the same name in any shader is bound to its unit.
enum class Unit { picture, relief, keyShadow, fillShadow, glow, mask };

void bind(Unit unit, GLuint texture);

/// Makes a texture that is filtered and clamped, and leaves it bound to `Unit::picture`.
Texture makeTexture(GLenum format, glm::ivec2 size, int levels = 1);

/// Lets the driver free what it needs only to compile shaders, if a shader has been compiled since it last did; it
/// makes that again for the next one, in a few milliseconds. Returns whether it had any to free.
bool releaseCompiler();

/// Where linked programs are kept from one run to the next in the driver's own form, which a later run hands back to
/// the driver instead of compiling: that spares the time and the compiler, some 6 MB while it is held. Empty keeps
/// none. A program that the driver no longer takes, as after it changed, is compiled and kept anew.
inline std::filesystem::path programStore;

/// A linked shader, from `assets/shaders/NAME.glsl`, which holds both of its stages and is kept in the program.
class Program {
public:
    /// `defines` are preprocessor lines that choose a variant. Throws when the shader does not compile.
    explicit Program(std::string_view name, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void use() const { glUseProgram(id); }
    GLint operator[](const char* uniform) const { return glGetUniformLocation(id, uniform); }

private:
    void link(std::string_view name, const std::string& body, const std::filesystem::path& stored);

    GLuint id;
};

/// The variants of one shader, each compiled when it is first asked for.
class Variants {
public:
    /// `switches` are the names of the shader's macros, each of which takes a value from 0 to 15.
    Variants(std::string name, std::vector<std::string> switches);
    Variants(const Variants&) = delete;
    Variants& operator=(const Variants&) = delete;
    ~Variants();

    /// Makes the variant with these values, in the order of the switches, current.
    const Program& use(std::initializer_list<int> values);
    /// Whether the variant with these values is compiled.
    bool has(std::initializer_list<int> values) const { return programs.contains(keyOf(values)); }
    /// Deletes the variant with these values, if it is compiled.
    void forget(std::initializer_list<int> values) { programs.erase(keyOf(values)); }

    /// Begins a new span of use, and returns its number.
    static uint64_t markUses();
    /// Deletes the variants of every shader that have not been used since the span `mark` began.
    static void forgetUnusedSince(uint64_t mark);

private:
    struct Compiled {
        Program program;
        uint64_t used = 0;
        Compiled(std::string_view name, std::string_view defines) : program(name, defines) {}
    };

    static uint64_t keyOf(std::initializer_list<int> values);

    std::string name;
    std::vector<std::string> switches;
    std::map<uint64_t, Compiled> programs;
};

/// A rectangle of a framebuffer to draw into.
struct Viewport {
    GLuint framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    /// The framebuffer's depth where it is a renderbuffer of one sample and of `size`, as in a `Target`, and 0 for the
    /// default framebuffer's. A target of the same size may take it as its own, as a frame drawn through a target
    /// reads no depth in its output.
    GLuint depth = 0;

    void bind() const;
};

/// An off-screen colour buffer. With several samples it must be resolved before its texture is read.
class Target {
public:
    struct Format {
        glm::ivec2 size{1};
        bool depth = false;
        int samples = 1;
        /// A depth renderbuffer of this size and one sample to take instead of one of its own, as `Viewport::depth`
        /// offers it.
        GLuint sharedDepth = 0;
        bool operator==(const Format&) const = default;
    };

    explicit Target(const Format& format);

    const Format format;
    Viewport viewport() const;
    void resolve() const;
    GLuint texture() const { return color; }

private:
    Texture color;
    Renderbuffer sampledColor, depth;
    Framebuffer plain, sampled;
};

/// The target in `slot`, made anew when it has another format.
const Target& fit(std::optional<Target>& slot, const Target::Format& format);

/// One field of a vertex. Fields take the shader's locations in order; bytes are read as 0 to 1.
struct Attribute {
    int count;
    GLenum type;
    size_t offset;
};

/// Vertices and indices that are written anew for every frame.
class Stream {
public:
    Stream(size_t stride, std::initializer_list<Attribute> attributes);

    void bind() const { glBindVertexArray(layout); }
    /// Binds the stream and fills it.
    template <class Vertex>
    void write(const std::vector<Vertex>& newVertices, std::span<const uint32_t> newIndices = {}) {
        write(std::as_bytes(std::span(newVertices)), newIndices);
    }
    template <class Vertex>
    void write(std::span<const Vertex> newVertices, std::span<const uint32_t> newIndices) {
        write(std::as_bytes(newVertices), newIndices);
    }

    /// Where vertices and indices may be written straight into the stream, as many as it has room for, on any thread,
    /// until `close`. Software only: its device reads the stream only while a draw is called, and so never waits.
    struct Room {
        std::byte* vertices = nullptr;
        uint32_t* indices = nullptr;
        size_t vertexBytes = 0, indexCount = 0;
    };
    /// Copies the first of what the stream holds into these, which it must hold. Not while it is open.
    void read(std::span<std::byte> firstVertices, std::span<uint32_t> firstIndices);
    /// Empty where the stream has no room yet, as before its first `write`.
    Room open();
    /// Ends what `open` began, and binds the stream.
    void close();

private:
    void write(std::span<const std::byte> bytes, std::span<const uint32_t> newIndices);

    VertexArray layout;
    Buffer vertices, indices;
    size_t vertexCapacity = 0, indexCapacity = 0;
    bool opened = false;
};

/// Hands work to the device without running far ahead of it.
class Pacer {
public:
    Pacer() = default;
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    /// Starts the device on what has been drawn, and waits for what it was given two calls ago.
    void flush();

private:
    GLsync older = nullptr, newer = nullptr;
};

/// What has been drawn since the renderer last cleared it.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
};
inline Counters counters;

/// Draws indexed triangles of the bound stream.
void drawTriangles(size_t firstIndex, size_t indexCount);

/// Draws the bound stream's vertices, three to a triangle.
void drawVertices(size_t firstVertex, size_t vertexCount);

/// Draws one triangle that covers the viewport; the shader makes its corners.
void drawViewport();

/// In software, whether the renderer hands its work to the device so that the device's threads and the drawing thread
/// wait less for each other: in runs that begin short, and with the shadow maps' steps in an order in which nothing
/// waits for what need not be finished yet (see Waits in docs/rendering.md). Either way the pictures are the same.
inline bool overlapsDevice = true;
/// In software, whether the surfaces and the shadow maps are culled straight into the device's storage of their
/// streams (`Stream::open`), where they would otherwise go by vectors of their own and a copy. Either way the pictures
/// are the same.
inline bool writesInPlace = true;

/// Where the run of indices that holds `index` ends, in a pass whose runs begin at `start`: the first is `first` long,
/// and each after it twice as long as the one before, up to `longest`. A software renderer is flushed after each run,
/// so that its other threads draw the pixels of one while this thread sets up the next; they have nothing to do until
/// the first is flushed, which is why it is short.
size_t runEnd(size_t start, size_t index, size_t first, size_t longest);

/// How fragments meet what is there. Colours are premultiplied.
enum class Blending { Replace, Over, Add };
void setBlending(Blending blending);

enum class Depth { Ignore, Test, TestAndWrite };
void setDepth(Depth depth);

}  // namespace hx::gl
