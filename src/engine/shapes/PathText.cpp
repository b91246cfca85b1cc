/*
 * Reads path text in one pass, consuming `rest` from the front. `read` takes a command letter or,
 * where a number follows directly, reuses the command that `perform` returned last. `perform`
 * reads the operands and extends the newest contour, with curves flattened at once; text it cannot
 * read throws a `ShapeError`.
 */
#include <cctype>
#include <charconv>
#include <string>

#include "engine/shapes/Outline.h"
#include "engine/shapes/Shapes.h"

namespace hx {
namespace {

constexpr int quadraticSteps = 5;
constexpr int cubicSteps = 7;

class PathReader {
public:
    explicit PathReader(std::string_view text) : rest(text) {}

    Outline read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest.front()))) {
                command = rest.front();
                rest.remove_prefix(1);
            }
            command = perform(command);
        }
        return contours;
    }

private:
    /// Returns the command that further numbers would repeat.
    char perform(char command) {
        const bool relative = std::islower(static_cast<unsigned char>(command));
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Fixed before any operand is read, so all control points of a relative curve are measured
        // from its start.
        origin = relative ? pen : glm::vec2();
        if (kind == 'M') contours.emplace_back();
        if (contours.empty()) throw ShapeError("expected a path that starts with M");
        Contour& contour = contours.back();
        switch (kind) {
            case 'M':
            case 'L': contour.push_back(point()); break;
            case 'H': contour.emplace_back(origin.x + number(), pen.y); break;
            case 'V': contour.emplace_back(pen.x, origin.y + number()); break;
            case 'Q': appendCurve(contour, {point(), point()}, quadraticSteps); break;
            case 'C': appendCurve(contour, {point(), point(), point()}, cubicSteps); break;
            // No point is added, since contours are closed anyway. Returning 0 makes a number
            // straight after Z an error.
            case 'Z': pen = contour.front(); return 0;
            default: throw ShapeError("expected one of the path commands M, L, H, V, Q, C and Z");
        }
        pen = contour.back();
        // Further pairs after M draw lines: `M 0 0 1 0` reads as M 0 0, then L 1 0.
        if (kind == 'M') return relative ? 'l' : 'L';
        return command;
    }

    bool skipSeparators() {
        // When only separators remain the search finds nothing, and the minimum then drops the
        // whole rest.
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\n\t"), rest.size()));
        return !rest.empty();
    }

    float number() {
        skipSeparators();
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) throw ShapeError("expected a number in the path at '" + std::string(rest) + "'");
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return value;
    }

    // The braces matter: they evaluate left to right, so x is read before y. In a call with
    // parentheses the order would be open.
    glm::vec2 point() { return origin + glm::vec2{number(), number()}; }

    std::string_view rest;
    Outline contours;
    glm::vec2 pen{};
    glm::vec2 origin{};
};

}  // namespace

Outline pathOutline(std::string_view text) {
    return PathReader(text).read();
}

}  // namespace hx
