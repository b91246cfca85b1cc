#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace hx {

/// What the scene compiler drew on each object of a level that bears a clue: its symbols, numerals and marks, in the
/// order in which they were drawn. The build writes it beside the compiled scene; the game reads it only to keep the
/// marks of a two-player box off what it draws, and the scripted player takes its answers from nothing else.
struct DrawnClues {
    struct Clue {
        std::string kind;   ///< "symbol" for a glyph; otherwise the key of the scene's `clue:` that drew it
        std::string value;  ///< the text, or the number as the scene wrote it
        Vec3 at{0};         ///< in the object's own space
        float size = 0;     ///< of a glyph, as written; 0 for the others
        /// The way in the object's own space that it is drawn to be seen from; nothing where that is not known.
        Vec3 facing{0};
        /// A point of its drawing's face, in the object's own space, where a person sees it or not.
        Vec3 seenAt{0};
    };
    struct Object {
        std::string path;  ///< under the puzzle root
        std::vector<Clue> clues;
    };

    std::vector<Object> objects;

    /// One line for each clue: path, kind, value, place, size, facing and the point where it is seen, parted by tabs.
    std::string write() const;
    /// Throws DataError on a line that it cannot read.
    static DrawnClues read(std::string_view text);
};

}  // namespace hx
