#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/Element.h"

namespace hx {

class SceneObject;

/// How the other player's moves are marked.
struct PartnerMarkRules {
    /// Both players work the same parts: a part is this player's only while under this player's finger and for
    /// a moment after, and the other player's moves of it are marked again after that.
    bool partsOfBoth = false;
    /// A part that this device does not draw gets no mark: where the box draws its cards in the place of the
    /// other player's half, a mark there would point at a card.
    bool onlyWhatIsDrawn = false;
    /// The card may also stand over the part itself, with no line, and does where every side beside it would cover
    /// more than a little of another part or run its line over one: among buttons set close in rows, a card beside
    /// one stood over its neighbour, or its line ran through the neighbour to end on it, and read as the neighbour's.
    bool overThePart = false;
};

/// Marks, on this device, each part that the other player's finger moves while it moves: beside it, facing the
/// device, the other player (a figure over the other phone in its orange band), and a short orange line to the part;
/// the mark stays while the partner's device still reports the part, as it does while its finger holds it.
/// The card stands on the side of the part where, as the device sees it, it covers the fewest other parts that a
/// finger takes, no number or sign that the box draws (not even one that a part uncovers as it moves), and the
/// fewest of what the box asks to keep in sight; it keeps that side while it shows. Parts that
/// this player has moved, and parts that move by the box's rules, get none. Only what this device draws: nothing of
/// it is sent.
class PartnerTouchMarks {
public:
    /// The parts that a finger can take, under `holder`, whose scale the marks take. `keepInSight`: what else no
    /// mark may cover, as the gems and what a box shows to read.
    void init(SceneObject* holder, std::vector<SceneObject*> keepInSight = {}, PartnerMarkRules rules = {});
    /// The cards stand under this height of the holder, where the band round the top of the box begins, whose
    /// moulding stands out further than a card and would cover it.
    void keepUnder(float height) { ceiling = height; }
    /// One frame: marks what the partner's reports moved since the last one, and lets go of the rest.
    void update(float dt);
    /// Marks `element` as under the partner's finger in this frame, where the box learns that from a message of its
    /// own rather than from the part's moves: as a button that shows only on the other phone, held there.
    void touchedThere(Element* element);

private:
    struct Watched {
        Ref<Element> element;
        Ref<SceneObject> touched;  ///< Where the finger takes it.
        float current;
        float claim = -1;  ///< The partner's claim of it in the last frame, to tell a new report from its running down.
        float sinceReport = infinity;  ///< Seconds since the partner's device last reported it.
        Vec3 place;  ///< In the holder's space: a part that moves off its clip, as a dragged token does.
        float shown = 0;
        bool touchedHere = false;  ///< This player's finger has been on it in this play, or lately, as `partsOfBoth`.
        float sinceTouched = 0;    ///< Seconds since this player's finger left it.
        Ref<SceneObject> mark;
        Ref<SceneObject> leader;
        int side = -1;                ///< Where the card stands, as `placements()` counts them; chosen when it shows.
        Vec2 cardMin{0}, cardMax{0};  ///< Where the card stands on the screen, in pixels, as last placed.
    };
    /// A number or a sign that the box draws: a glyph on one of its objects, in that object's space.
    struct Sign {
        Ref<SceneObject> object;
        Vec3 at;
        float size;
        Vec3 facing;  ///< The way that it faces, in the object's space; nothing where that is not known.
    };

    Vec3 placeOf(const Watched& watched) const;
    /// The glyphs that the build drew on the box, as it lists them beside the scene.
    void readSigns();
    void place(Watched& entry);

    Ref<SceneObject> holder;
    std::vector<Watched> watched;
    std::vector<Ref<SceneObject>> keepInSight;
    std::vector<Sign> signs;
    PartnerMarkRules rules;
    float ceiling = infinity;
    /// Every part that a finger takes, also those that each device keeps to itself: no mark covers those shown.
    std::vector<std::pair<Ref<Element>, Ref<SceneObject>>> touchable;
};

}  // namespace hx
