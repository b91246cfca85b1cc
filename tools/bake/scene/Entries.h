#pragma once

#include <string>
#include <vector>

#include "Repetition.h"

namespace hx::bake {

/// What a level says about an object of its shell under a key such as `P/Box`.
struct Amendment {
    std::vector<std::string> path;  ///< from the object that holds the amendment; empty when it means that object
    Written change;                 ///< a list of children in order, or a map of keys
};

/// An object whose name is known and whose keys have not been looked at yet.
struct Entry {
    std::string name;
    bool bound = false;
    std::vector<Instance> layers;  ///< each a map; later ones override earlier ones
    std::vector<Amendment> amendments;
};

/// Whether a list that names some of the existing entries also moves them.
enum class Listing { Extends, Orders };

/// Adds a list of objects to the entries that a shell or a part has made; one of the same name is changed instead.
void applyList(std::vector<Entry>& entries, const Written& list, Listing listing);

/// The entry of that name, for which the '#' tag may be left off; null when there is none.
Entry* findEntry(std::vector<Entry>& entries, std::string_view name);
std::string_view withoutTag(std::string_view name);

}  // namespace hx::bake
