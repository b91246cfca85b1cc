#pragma once

#include <span>

#include "engine/math/Geometry.h"
#include "engine/math/Math.h"
#include "framework/FingerState.h"
#include "framework/GestureType.h"

namespace hx {

class Camera;
class NotesBook;
class SceneObject;
struct AnimationFile;
struct Element;

namespace ui {
class Image;
class Rect;
}  // namespace ui

/// What the mechanics ask of the controller that runs them: the level's place in the campaign, the camera, the parts
/// of the interface that they drive, and the record of what the player finds. The controller fills it in once for the
/// whole process; a mechanic reaches it through `get`, while a level runs.
class LevelHost {
public:
    static LevelHost& get() { return *filledIn; }
    /// Set by the controller.
    static inline LevelHost* filledIn = nullptr;

    // The level.
    /// The position of the running level in the campaign, or of the one that is about to be loaded.
    virtual int position() const = 0;
    /// Where the save keeps the gems and notes of the running level, or -1.
    virtual int saveSlot() const = 0;
    /// The keyframes of the running scene; null between scenes.
    virtual const AnimationFile* keyframes() const = 0;
    virtual bool inMenu() const = 0;
    /// The tutorial and the face levels leave the first slot of the inventory empty.
    virtual bool leavesFirstSlotEmpty() const = 0;

    // The camera.
    virtual Camera& camera() const = 0;
    /// From the camera through a point of the screen, in pixels.
    virtual Ray rayThrough(Vec2 pixels) const = 0;
    /// Where a point lies on the screen, in pixels, and its depth.
    virtual Vec3 pixelsOf(Vec3 point) const = 0;
    /// The opening flight has not ended; in the table mode too.
    virtual bool openingFlight() const = 0;
    /// Back into the orbit.
    virtual void unzoom() = 0;

    // The table.
    /// The puzzle's size on the table, against its own.
    virtual float tableScale() const = 0;
    /// The puzzle root.
    virtual SceneObject* cage() const = 0;
    /// How the puzzle stands on the table.
    virtual Quat tableTurn() const = 0;

    // What lies over the scene.
    virtual SceneObject* canvas() const = 0;
    virtual ui::Rect& inventorySlot(int slot) const = 0;
    /// Null for an item without one.
    virtual ui::Rect* itemIcon(const Element& item) const = 0;
    /// The gem that flies from an older cage to the help button.
    virtual ui::Image& gemPicture() const = 0;
    virtual Vec2 helpButton() const = 0;
    virtual void openGemsScreen() = 0;
    /// Null in a scene without one.
    virtual NotesBook* notesBook() const = 0;
    /// The warning that the tracked face is lost comes after a moment, pulses, and fades once the face is back.
    virtual void showFaceWarning(bool faceSeen) = 0;

    // The spells.
    /// Shows the screen on which spells are drawn, with the spell's shape and without its name.
    virtual void openSpellScreen() = 0;
    /// Names the spell that is being drawn, and shows its shape unless it is a secret one.
    virtual void showSpellNeeded(GestureType spell) = 0;
    /// The spell's name flashes as it is cast, and its shape fades.
    virtual void flashSpell() = 0;
    virtual void closeSpellScreen() = 0;

    // What the player finds.
    /// Records a gem of the running level in the save.
    virtual void registerGem(int gem) = 0;
    virtual void registerNote() = 0;
    /// The banners that say so; with the last gem, that the secret note is unlocked, where the level has one.
    virtual void announceGem(bool secretNote) = 0;
    virtual void announceIngredient() = 0;

    // A hint's recording, as it plays.
    virtual void hintStarted() = 0;
    virtual void hintEnded() = 0;
    virtual void showHintFinger(Vec2 position, float fieldOfView, FingerState state) = 0;
    /// `items` holds the item id in each slot; -1 is no item.
    virtual void showHintItems(std::span<const int> items, int selected, Vec2 position, float fieldOfView,
                               FingerState state) = 0;
    /// The spell screen as recorded, and the spell being drawn on it, or `None`.
    virtual void showHintSpell(bool screenOpen, GestureType drawn) = 0;

protected:
    ~LevelHost() = default;
};

}  // namespace hx
