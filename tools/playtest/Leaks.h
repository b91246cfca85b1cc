#pragma once

#include <map>
#include <string>

namespace hx {

/// Scenery stops no touch, so only colliders keep a finger from what is hidden. This aims at everything usable from all
/// round the orbit and from every close-up, as the scene stands now, and answers what can be touched from a place from
/// which it cannot be seen: its name, with one such view and what hides it.
std::map<std::string, std::string> findLeaks();

}  // namespace hx
