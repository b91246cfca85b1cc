#include <map>
#include <string>

#include "playtest/Solution.h"

namespace {

// A count as the sign writes it: whole turns, then a quarter, a half or three quarters.
float countOf(const std::string& written) {
    const std::map<std::string, float> fractions{{"¼", 0.25f}, {"½", 0.5f}, {"¾", 0.75f}};
    float count = 0;
    size_t k = 0;
    for (; k < written.size() && std::isdigit(static_cast<unsigned char>(written[k])); ++k)
        count = count * 10 + static_cast<float>(written[k] - '0');
    if (k < written.size()) count += fractions.at(written.substr(k));
    return count;
}

}  // namespace

HX_SOLUTION(Level35) {
    // Side C lists the releases: for each, a crank's symbol and the count at which its counter is let go.
    player.zoomTo("CSide");
    player.look("combination");
    const std::vector<Drawn> sign = player.drawn("BoxHints", "symbol");
    const std::vector<std::string_view> cranks{"handle", "handle2"};
    // ★ is on side B and ☾ on side D; both counters stand at 0.
    const std::map<std::string_view, std::string_view> sides{{"handle", "BSide"}, {"handle2", "DSide"}};
    std::map<std::string_view, float> counts;
    for (size_t k = 0; k + 1 < sign.size(); ++k) {
        if (sign[k].value != "★" && sign[k].value != "☾") continue;
        const std::string_view crank = player.bearerOf(cranks, sign[k].value);
        const float count = countOf(sign[k + 1].value);
        player.step(fmt::format("{} to {}", sign[k].value, count), [&] {
            player.zoomTo(sides.at(crank));
            player.turnBy(crank, count - counts[crank]);
            counts[crank] = count;
        });
    }
    player.look("ending");
    player.waitUntil("the curtain to fall", [&] { return player.isShown("FadeScreen/background"); });
}
