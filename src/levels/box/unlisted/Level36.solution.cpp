#include <map>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Solution.h"

HX_SOLUTION(Level36) {
    // The cranks stand on sides B and D, each with its symbol on its knob.
    std::map<std::string, std::pair<std::string_view, std::string_view>> bearers;  // crank and side, by symbol
    for (const std::string_view side : {"BSide", "DSide"}) {
        player.zoomTo(side);
        for (const std::string_view crank : {"handle", "handle2"}) {
            for (const Drawn& mark : player.drawn(crank, "symbol")) bearers[mark.value] = {crank, side};
        }
    }
    // Side C numbers the releases: by each numeral a crank's symbol, and the count at which its counter is let go.
    player.zoomTo("CSide");
    player.look("combination");
    const std::vector<std::string> order = player.numberedList("Hint");
    const std::vector<Drawn> counts = player.drawn("Hint", "count");
    if (order.size() != counts.size()) player.fail("the sign has a crank without a count");
    // The counters go on from where they stood.
    std::map<std::string_view, float> at;
    for (size_t k = 0; k < order.size(); ++k) {
        if (!bearers.contains(order[k])) player.fail(fmt::format("no crank bears {}", order[k]));
        const auto [crank, side] = bearers.at(order[k]);
        player.zoomTo(side);
        if (k < 2) player.look(crank == "handle" ? "star" : "moon");
        player.turnBy(crank, counts[k].number() - at[crank]);
        at[crank] = counts[k].number();
    }
    player.watchEnding();
}
