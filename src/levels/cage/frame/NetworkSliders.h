#pragma once

#include <initializer_list>

#include "framework/LevelBase.h"

namespace hx {

/// A network in which each chain links its points one after the other. Chains that share a point branch there.
PointMap networkOf(std::initializer_list<ElementList> chains);

/// Sliders on one network of tracks, which cannot pass each other. A slider's right axis stands out of the board.
class NetworkSliders {
public:
    explicit NetworkSliders(ElementList sliders, PointNetworkOptions options = {.maxSpeed = 1, .snapSpeed = 0.1f})
        : sliders(std::move(sliders)), options(std::move(options)) {}

    void process(const PointMap& network);

    /// The point on which the slider has come to rest, or null.
    static Element* restingPoint(const Element* slider, const ElementList& points) {
        return LevelBase::getClosestElement(slider, points, {.minimumDistance = 0});
    }

private:
    ElementList sliders;
    PointNetworkOptions options;
};

}  // namespace hx
