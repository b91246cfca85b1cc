#include <map>
#include <string>
#include <utility>
#include <vector>

#include "playtest/Solution.h"

HX_SOLUTION(Level35) {
    // The cranks stand on sides B and D, each with its symbol on its knob.
    const std::vector<std::string_view> cranks{"handle", "handle2"};
    std::map<std::string, std::pair<std::string_view, std::string_view>> bearers;  // crank and side, by symbol
    for (const std::string_view side : {"BSide", "DSide"}) {
        player.zoomTo(side);
        for (const std::string_view crank : cranks) {
            for (const Drawn& mark : player.drawn(crank, "symbol")) bearers[mark.value] = {crank, side};
        }
    }
    // Side C lists the releases: for each, a crank's symbol and the count at which its counter is let go. Both counters
    // stand at 0.
    player.zoomTo("CSide");
    player.look("combination");
    const std::vector<Drawn> sign = player.drawn("BoxHints");
    std::map<std::string_view, float> counts;
    std::pair<std::string_view, std::string_view> crank;
    for (const Drawn& each : sign) {
        if (bearers.contains(each.value)) crank = bearers.at(each.value);
        if (each.kind != "count") continue;
        if (crank.first.empty()) player.fail("a count stands beside no crank's symbol");
        const float count = each.number();
        player.step(fmt::format("{} to {}", crank.first, count), [&] {
            player.zoomTo(crank.second);
            if (!counts.contains(crank.first)) player.look(crank.first);
            player.turnBy(crank.first, count - counts[crank.first]);
            counts[crank.first] = count;
        });
    }
    player.watchEnding();
}
