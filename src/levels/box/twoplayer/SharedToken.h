#pragma once

#include "framework/level/PointNetworks.h"
#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// A part of a two-player box that either player drags along points. Element synchronisation shares only where an
/// element stands on its clip, and this part moves off any clip, so its place travels as messages: where it is after
/// each move of more than `sendDistance`, and the point that it rests on once it is let go.
class SharedToken : Mechanic {
public:
    struct Setup {
        Element* token;
        /// The points, in order. It is dragged along them as a chain, unless `network` is given; either way the point
        /// it rests on is told by its place here.
        ElementList points;
        const PointMap* network = nullptr;
        /// The message kinds of its place (a vector) and of the point it rests on (a number).
        int placeMessage;
        int restMessage;
        /// In the units of its parent's space.
        float sendDistance;
        float maxSpeed = infinity;
        float snapSpeed = 0;
        /// While the partner holds it, it cannot be taken here. Otherwise both may drag it at once.
        bool waitsForPartner = true;
        /// Its place is told only while this device's player moved it last. Otherwise after any move here.
        bool tellsOnlyOwn = false;
    };

    explicit SharedToken(Setup setup);

    /// One event: drags it, with `taken` the points that it may not head for, and tells the partner where it went.
    /// Answers false, and does nothing, while it waits for the partner to let it go.
    bool process(const ElementList& taken = {});
    /// Applies a message of its own kinds, and answers whether it was one.
    bool receive(const NetInt& message);
    bool receive(const NetVector3& message);

    /// The partner's player holds it now.
    bool isHeldByPartner() const;
    /// The place in `points` of the point nearest to it.
    int nearest() const;
    Element* token() const { return setup.token; }

private:
    void tellPlace();

    const Setup setup;
    Vec3 lastPlace;
};

}  // namespace hx
