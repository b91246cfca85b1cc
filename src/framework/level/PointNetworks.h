#pragma once

#include <initializer_list>

#include "framework/Element.h"

namespace hx {

/// A network of tracks: for each point, the points that can be reached from it. Keeps the order of insertion, which
/// decides between equally near points.
class PointMap {
public:
    struct Entry {
        Ref<Element> point;
        ElementList neighbours;
    };

    PointMap() = default;
    /// `PointMap{{a, {b}}, {b, {a, c}}, {c, {b}}}`
    PointMap(std::initializer_list<Entry> entries);

    /// The neighbours of a point, which is added when new.
    ElementList& operator[](Element* point);
    /// Empty for a point that is no key.
    const ElementList& neighbours(const Element* point) const;
    const ElementList& keys() const { return points; }

private:
    ElementList points;
    std::vector<ElementList> links;
};

/// Speeds are world units per second.
struct PointListOptions {
    ElementList taken = {};  ///< Points that the mover must not head for.
    float maxSpeed = infinity;
    float snapSpeed = 0;  ///< Toward the nearest point once released; 0 stays where it is.
    float vibrateLength = -1;
    bool overrideFocusedCheck = false;
};

/// As for a list, but snapping by default.
struct PointNetworkOptions {
    ElementList taken = {};
    float maxSpeed = infinity;
    float snapSpeed = 1;
    float vibrateLength = -1;
    bool overrideFocusedCheck = false;
};

/// Drags a mover along straight tracks between point elements. The mover's object is moved, not its `current`, and on
/// release it becomes a child of the nearest point. The finger is followed on a plane with the world normal given.
struct PointNetworks {
    /// From the mover to where the finger holds it; zero between drags.
    static inline Vec3 dragAlongBranch_pointerInitialOffset{0};
    static inline Vec3 dragAlongBranch_moverVelocity{0};

    static void dragAlongPointList(Element* mover, const ElementList& points, Vec3 planeNormal,
                                   const PointListOptions& options = {});
    static void dragAlongPointNetwork(Element* mover, const PointMap& pointsMap, Vec3 planeNormal,
                                      const PointNetworkOptions& options = {});

    /// One step from `root`, the point nearest the mover, toward the one of `nodes` that lies most the finger's way.
    static void dragAlongBranch(Element* mover, Element* root, const ElementList& nodes, Vec3 planeNormal,
                                const PointListOptions& options);

    static void resetDragAlong();
};

}  // namespace hx
