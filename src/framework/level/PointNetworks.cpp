/*
 * Moves an element along straight segments between point elements, following the finger during a
 * drag and easing it to the nearest point in Update events afterwards. The list and network entry
 * points find the point nearest the mover, gather the points reachable from it and pass both to
 * dragAlongBranch, which makes one step per call. No segment is remembered between calls: each
 * step works out its root afresh from where the mover stands. The grab offset is static and so
 * shared by all movers; it is taken on the first step of a drag and must be zero again before the
 * next.
 */
#include "framework/level/PointNetworks.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/LevelBase.h"
#include "framework/level/DragGeometry.h"
#include "framework/level/DragSounds.h"

namespace hx {
namespace {

/// A mover this near to a segment's line lies on it.
constexpr float ON_TRACK_DISTANCE = 0.0001f;

/// Whether a call drags or snaps the mover. Most calls do neither, and need not search for the root.
bool acts(const Element* mover, const auto& options) {
    const bool snaps =
        options.snapSpeed != 0 && LevelBase::currentEventType == InteractionEvent::Update && !mover->focused;
    return snaps || drag::isDragging(mover, options.overrideFocusedCheck);
}

/// The last of the free nodes that lie most nearly in the direction of `target`.
const Element* chooseBranch(Vec3 moverPosition, Vec3 target, const ElementList& nodes, const ElementList& taken) {
    const Element* chosen = nullptr;
    float smallest = infinity;
    for (const Element* node : nodes) {
        if (contains(taken, node)) continue;
        // Starting from infinity lets a node at any angle win, even one behind the finger; goalOn
        // then clamps the goal to the junction. The result is null only when no node is free.
        const float angle = angleBetween(target, LevelBase::getPosition(node) - moverPosition);
        if (angle <= smallest) {
            smallest = angle;
            chosen = node;
        }
    }
    return chosen;
}

/// A mover that is on another segment goes back to the junction first.
Vec3 goalOn(const drag::Line& segment, Vec3 moverPosition, Vec3 target) {
    // With a junction at the origin and a branch along z, a mover at x = 0.3 is 0.3 off the line
    // and is sent to the origin, so it never cuts a corner between two tracks.
    if (length(projectOnPlane(moverPosition - segment.start, segment.span())) >= ON_TRACK_DISTANCE)
        return segment.start;
    const Vec3 direction = normalized(segment.span());
    // On a segment of length 2, a target reaching 2.7 along it gives the far end, and one reaching
    // -0.4 gives the junction.
    return segment.start + direction * std::clamp(dot(target, direction), 0.0f, length(segment.span()));
}

/// Answers the distance covered.
float moveAtSpeed(Element* mover, Vec3 goal, float speed) {
    const Vec3 before = LevelBase::getPosition(mover);
    // The step is capped by speed times frame time, so an infinite speed reaches the goal in one
    // call.
    const Vec3 after = moveTowards(before, goal, speed * drag::arFactor() * Time::deltaTime);
    if (after != before) LevelBase::setPosition(mover, after);
    return distance(before, after);
}

void followFinger(Element* mover, const Element* root, const ElementList& nodes, Vec3 planeNormal,
                  const PointListOptions& options) {
    const Vec3 position = LevelBase::getPosition(mover);
    const Vec3 rootPosition = LevelBase::getPosition(root);
    Vec3& grabOffset = LevelBase::dragAlongBranch_pointerInitialOffset;
    // Zero means that no offset has been taken yet. Without it the mover would jump to centre
    // itself under the finger on the first step.
    if (isZero(grabOffset)) grabOffset = LevelBase::pointerDownPositionWorldSpace - position;

    const Vec3 finger = drag::planePoint(planeNormal, LevelBase::pointerDownPositionWorldSpace);
    // The place where the finger wants the mover, relative to the junction. With the root at x =
    // 1, an offset of 0.2 and the finger at 1.7, it is 0.5.
    const Vec3 target = finger - (rootPosition + grabOffset);
    const Element* branch = chooseBranch(position, target, nodes, options.taken);
    if (!branch) return;

    const Vec3 goal = goalOn({rootPosition, LevelBase::getPosition(branch)}, position, target);
    const float moved = moveAtSpeed(mover, goal, options.maxSpeed);
    // The motion is measured in squared world units, and on a table the box and its moves are scaled down: the
    // threshold with them, so that a move heard at full size is heard there too.
    const float scale = drag::arFactor();
    DragSounds::syncToDraggedSoundElements(mover, LevelBase::getPosition(mover),
                                           drag::POSITION_SOUND_DIFF * scale * scale);
    LevelBase::checkElementVibrationWorldSpace(mover, options.vibrateLength, moved);
}

}  // namespace

PointMap::PointMap(std::initializer_list<Entry> entries) {
    // A point listed twice keeps its first place but takes the neighbours of the later entry.
    for (const Entry& entry : entries) (*this)[entry.point] = entry.neighbours;
}

ElementList& PointMap::operator[](Element* point) {
    // Both vectors run in parallel, so a new point must be appended to each. The reference
    // returned points into a vector, and adding another point can invalidate it.
    if (const int place = indexOf(points, point); place >= 0) return links[place];
    points.emplace_back(point);
    return links.emplace_back();
}

const ElementList& PointMap::neighbours(const Element* point) const {
    // Gives the returned reference something that outlives the call.
    static const ElementList none;
    const int place = indexOf(points, point);
    return place < 0 ? none : links[place];
}

void PointNetworks::dragAlongPointList(Element* mover, const ElementList& points, Vec3 planeNormal,
                                       const PointListOptions& options) {
    if (points.empty() || !acts(mover, options)) return;
    Element* root = LevelBase::getClosestElement(mover, points);
    const int place = indexOf(points, root);

    static ElementList nodes;  // Kept, because snapping runs in every idle frame.
    // The list is shared by all calls, so what the last one left must go first. An end point gets
    // one neighbour, and a lone point gets none and can only be snapped to.
    nodes.clear();
    if (place > 0) nodes.push_back(points[place - 1]);
    if (place + 1 < std::ssize(points)) nodes.push_back(points[place + 1]);
    dragAlongBranch(mover, root, nodes, planeNormal, options);
}

void PointNetworks::dragAlongPointNetwork(Element* mover, const PointMap& pointsMap, Vec3 planeNormal,
                                          const PointNetworkOptions& options) {
    if (pointsMap.keys().empty() || !acts(mover, options)) return;
    Element* root = LevelBase::getClosestElement(mover, pointsMap.keys());
    // Snapping does not read the taken points, so an empty list does for it and spares the copy.
    const bool dragging = drag::isDragging(mover, options.overrideFocusedCheck);
    dragAlongBranch(mover, root, pointsMap.neighbours(root), planeNormal,
                    {.taken = dragging ? options.taken : ElementList{},
                     .maxSpeed = options.maxSpeed,
                     .snapSpeed = options.snapSpeed,
                     .vibrateLength = options.vibrateLength,
                     .overrideFocusedCheck = options.overrideFocusedCheck});
}

void PointNetworks::dragAlongBranch(Element* mover, Element* root, const ElementList& nodes, Vec3 planeNormal,
                                    const PointListOptions& options) {
    if (!acts(mover, options)) return;
    // The root is tried last and loses a tie to a neighbour. Taken points count here, as they only
    // bar the choice of a branch.
    const auto nearestPoint = [&] { return LevelBase::getClosestElement(mover, nodes, {.extraElement = root}); };

    if (LevelBase::currentEventType == InteractionEvent::Update) {
        // At a snap speed of 1 and a scale of 1, a frame of 0.02 seconds moves the mover by at
        // most 0.02 units.
        moveAtSpeed(mover, LevelBase::getPosition(nearestPoint()), options.snapSpeed);
        return;
    }

    mover->owner = Owner::You;
    followFinger(mover, root, nodes, planeNormal, options);
    // The release comes after the last step, so that the new parent is the point nearest to where
    // the mover ended up. Keeping the world pose leaves it in place, and later Update events close
    // the gap.
    if (LevelBase::currentEventType == InteractionEvent::DragEnd) {
        dragAlongBranch_pointerInitialOffset = Vec3(0);
        mover->worldSpaceVibrateCumulativeDistanceTraveled = 0;
        mover->gameObject->setParent(nearestPoint()->gameObject, Keep::WorldPose);
    }
}

void PointNetworks::resetDragAlong() {
    dragAlongBranch_moverVelocity = Vec3(0);
    // A leftover offset would be reused by the next drag, since followFinger takes a new one only
    // when it finds zero.
    dragAlongBranch_pointerInitialOffset = Vec3(0);
}

}  // namespace hx
