#pragma once

#include "levels/box/mechanics/Mechanic.h"

namespace hx {

/// The crank of a box that has no gem shards to bring it out: the box's own rules let it out, and from then on it is
/// wound as any crank is, its end opening the box. Let go, it runs to its nearer end.
class ReleasedCrank : Mechanic {
public:
    struct Setup {
        Ref<Element> crank, fill;
        /// The parts that spring out, the shaft first.
        ElementList parts;
        Ref<Element> overview, lid, camera;
    };

    explicit ReleasedCrank(Setup setup);

    /// `letOut` brings it out, once; it stays out.
    void process(bool letOut) const;

    /// Takes the parts from a binding class in the campaign's layout.
    template <class Binding>
    static Setup of() {
        return {.crank = Binding::HandleCtrl,
                .fill = Binding::HandleFill0R,
                .parts = Binding::handleList,
                .overview = Binding::camOverview,
                .lid = Binding::top,
                .camera = Binding::camBSide};
    }

private:
    const Setup setup;
};

}  // namespace hx
