#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hx {

namespace ui {
class Group;
class Image;
class Text;
}  // namespace ui

enum class FadeState { Idle, FromBlack, ToBlack, ShowingNote, DismissingNote, LoadingNextLevel };

/// Where a fade to black leads.
enum class FadeTo { Menu, NextLevel, Restart };

/// The black curtain between scenes: the level's title on the way in; its end panel, perhaps a story note, and the
/// next scene on the way out.
class FadeScreen : public Component {
public:
    struct Options {
        /// Neither of these two has an effect.
        bool secretLevel = false;
        float delay = -8;
        /// Allows a note. One follows only the tutorial, the secret level and the campaign's last box.
        bool showNote = true;
        bool allLevelsJustFinished = false;
        /// The end panel shows on the way to the menu too, as it does on the way to the next level.
        bool endPanel = false;
        /// The key of the text over the curtain on the way out, in place of the one that the kind of fade chooses.
        std::string_view title;
        /// The key of a line under the end panel's title, which says what was done; none by default.
        std::string_view caption;
    };

    /// For the prologue, the end of the campaign and the secret level.
    static constexpr std::array<std::string_view, 3> noteImages{"notes/prologue", "notes/finale", "notes/secret"};

    FadeState state = FadeState::Idle;
    /// Holds the fade until the controller has run its first frame.
    bool fadingPaused = false;
    FadeTo fadeTo = FadeTo::Menu;
    bool shouldShowNote = false;
    bool shouldShowEndPanel = false;
    /// Seconds in the current state.
    float timer = 0;
    /// The pack's count of jigsaw pieces on the end panel.
    Ref<ui::Text> levelCompleteJigsawText;

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;

    void fadeToBlack(FadeTo fadeToSet, const Options& options);
    void fadeToBlack(FadeTo fadeToSet) { fadeToBlack(fadeToSet, Options{}); }
    void showNote();
    void dismissNote();
    void loadNextScene();
    /// Takes the marks off the end panel's jigsaw display, for a level without pieces.
    void hideJigsawMarks() const;

    static void setImageAlpha(ui::Image* image, float alpha);
    static void setTextAlpha(ui::Text* text, float alpha);

private:
    void writeStartTitle();
    void fadeIn();
    void fadeOut();
    void showEndPanel();
    void leaveOrShowNote();
    void scaleNote(float target, float step);
    void setStartPanelAlpha(float alpha);
    void setEndPanelAlpha(float alpha);
    void setJigsawAlpha(float alpha);
    void showJigsaw(bool shown);

    Ref<ui::Image> background;
    Ref<ui::Image> levelComplete;
    Ref<ui::Text> levelCompleteTxt;
    Ref<ui::Text> levelCompleteCaption;
    bool shouldShowCaption = false;
    Ref<ui::Group> levelCompleteJigsawCollected;
    Ref<ui::Group> levelCompleteJigsawCount;
    Ref<ui::Image> levelStart;
    Ref<ui::Text> levelStartTxt;
    Ref<ui::Text> dots;
    Ref<ui::Group> notePanel;
    Ref<ui::Image> noteImage;
    Ref<ui::Text> noteText;
};

}  // namespace hx
