#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace hx {

/// The book of the story and the letter in which a note arrives, as the controller and the levels reach it. The front
/// end's notes screen is the one there is.
class NotesBook : public Component {
public:
    /// The pack whose notes a secret notes screen was opened for.
    int packToFill = 0;
    /// The letter is opening, or closing.
    bool isNoteShowing = false;

    /// Opens the letter of a note that has a page. The envelope comes from and leaves for the given screen positions,
    /// unless they are zero.
    virtual void ShowNote(int noteId, Vec2 overrideStartPosition = {}, Vec2 overrideEndPosition = {}) = 0;
    virtual void HideNote() = 0;
    /// Brings back the book, which a letter hides.
    virtual void showNotesScreen() = 0;
    virtual void removeAllNotes() = 0;
    /// Page 0 is the prologue, and each pack's follows.
    virtual void moveToPage(int page) = 0;
};

}  // namespace hx
