#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <vector>

#include "framework/LevelBase.h"

namespace hx {

/// A network in which each chain links its points one after the other. Chains that share a point branch there.
PointMap networkOf(std::span<const ElementList> chains);
inline PointMap networkOf(std::initializer_list<ElementList> chains) {
    return networkOf(std::span(chains.begin(), chains.size()));
}

/// Tracks on carriers that turn in stops, such as turntables or stacked cubes, and so join other tracks at some stops
/// and not at others. A point that a carrier holds is its child in the scene, and a slider that rests there rides
/// along.
class CarriedNetwork {
public:
    /// The ends of tracks round a carrier, where they may meet those of the ring beside it.
    struct Ring {
        Ref<Element> carrier = {};  ///< Its stop is its nearest hotspot. None for a ring that stands still.
        /// One a stop, in the way that the carrier turns as its stop rises, as they lie at stop 0; null where no track
        /// ends.
        ElementList ports;
    };

    struct Setup {
        std::vector<ElementList> chains;  ///< The tracks, as for `networkOf`, whatever carries them.
        std::vector<Ring> rings;
        /// The rings whose ports meet. Port i of the first and port j of the second are linked when i plus the stop
        /// of the one equals j plus the stop of the other, round the ring.
        std::vector<std::pair<int, int>> joints;
    };

    explicit CarriedNetwork(Setup setup);

    /// For the stops at which the carriers are now.
    const PointMap& network();
    /// For a stop of each ring, in their order; a fixed ring's is ignored.
    PointMap networkAt(std::span<const int> stops) const;

    const Setup setup;

private:
    std::map<std::vector<int>, PointMap> made;
};

struct NetworkSliderOptions {
    /// The axis of each slider that stands out of the board.
    enum class Normal { Right, Left, Up };
    Normal normal = Normal::Right;
    Ref<Element> normalOf = {};  ///< Whose axis all sliders share, when not their own.
    PointNetworkOptions drag = {.maxSpeed = 1, .snapSpeed = 0.1f};
};

/// Sliders on one network of tracks, which cannot pass each other.
class NetworkSliders {
public:
    explicit NetworkSliders(ElementList sliders, PointNetworkOptions drag = {.maxSpeed = 1, .snapSpeed = 0.1f})
        : NetworkSliders(std::move(sliders), NetworkSliderOptions{.drag = std::move(drag)}) {}
    NetworkSliders(ElementList sliders, NetworkSliderOptions options)
        : sliders(std::move(sliders)), options(std::move(options)) {}

    void process(const PointMap& network);

    /// The point on which the slider has come to rest, or null.
    static Element* restingPoint(const Element* slider, const ElementList& points) {
        return LevelBase::getClosestElement(slider, points, {.minimumDistance = 0});
    }

private:
    Vec3 normalOf(const Element* slider) const;

    ElementList sliders;
    NetworkSliderOptions options;
};

}  // namespace hx
