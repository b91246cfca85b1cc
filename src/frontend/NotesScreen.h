#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "framework/NotesBook.h"
#include "frontend/NoteLetter.h"
#include "frontend/NotePageScroll.h"

namespace hx {

namespace ui {
class Image;
class Text;
}  // namespace ui
class SliderExtension;

/// The book of the story, and the letter in which a note arrives. Its screen is the part `notesScreen`.
class NotesScreen : public NotesBook {
public:
    /// The names of the box campaign's pictures, page by page.
    static std::vector<std::string> campaignNoteGraphics();
    /// A page is built for each of these pictures.
    static inline std::vector<std::string> noteGraphics = campaignNoteGraphics();

    /// A secret notes screen builds no pages.
    bool isSecretScreen = false;
    bool isNoteHiding = false;
    int currentNoteInView = -1;

    // These work before the screen has ever been shown.
    NotePageScroll* GetScrollView() const;
    /// The controls under the pages, hidden while a jigsaw is assembled.
    SceneObject* scrollPage() const;
    SceneObject* jigsawAssembleBackButton() const;

    void ShowNote(int noteId, Vec2 overrideStartPosition = {}, Vec2 overrideEndPosition = {}) override;
    void HideNote() override;
    bool IsShowing() const { return isNoteShowing; }

    void showNotesScreen() override;
    void hideNotes();
    void hideScrollView();
    void onSliderChanged();
    /// Holds a pack's page in view for its jigsaw.
    void beginJigsawAssembly(int pack);
    void ButtonClickJigsawAssembleBack();

    void fillScrollView();
    void removeAllNotes() override;
    void moveToPage(int page) override;
    void addNoteSprite(int noteId, std::string_view sprite);
    /// With id -1 the page gets no text.
    static void addNoteSprite(SceneObject* page, std::string_view sprite, int id);
    /// Opens a page with one of the cage line's thirty secret notes.
    static void addSecretNoteSpriteOrText(SceneObject* page, int id);
    static void setAlpha(ui::Image* image, float value);

    void read(const Data& data) override;
    void onStart() override;
    void onUpdate() override;

private:
    bool hasPages() const { return scrollContent_ && scrollContent_->childCount() > 0; }
    void addPage(int id);
    void showBook(bool shown);
    void showPageNumber();
    NoteLetter* letter() const;

    Ref<SceneObject> scrollContent_;
};

}  // namespace hx
