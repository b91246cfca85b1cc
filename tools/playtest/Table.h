#pragma once

#include <cstdint>

namespace hx {

/// A UDP port of this machine that nobody uses just now, and that no other run of the player on this machine is given
/// while this one lives; 0 when there is none.
std::uint16_t freePort();

/// The table switch on, as `hexcrate --table` sets it, for a game that listens on `port` and looks for its partner on
/// `partnerPort` of this machine. Call it before the first step. A game that plays a two-player box alone takes two
/// free ports, so that no other game on the machine is taken for its partner.
void switchTableOn(std::uint16_t port = freePort(), std::uint16_t partnerPort = freePort());

}  // namespace hx
