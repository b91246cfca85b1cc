/*
 * Merges a written list of objects into the entries that exist already. The list is first expanded
 * into mentions, one for each round and family member, with names filled in and marks taken off.
 * Each mention then changes, removes or adds an entry, and the last step joins the listed entries
 * with those that nobody moved.
 */
#include "Entries.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Expression.h"
#include "Settings.h"

namespace hx::bake {
namespace {

constexpr std::string_view restMark = "...";

/// One object as a list names it.
struct Mention {
    std::string name;
    std::optional<bool> bound;  ///< when the name starts with '+' or '~'
    bool removed = false;
    Instance layer;
};

void takeMarks(Mention& mention) {
    // The search gives `npos` for a name that is empty or all marks, hence the minimum.
    const size_t marks = std::min(mention.name.size(), mention.name.find_first_not_of("+~"));
    // A '~' among the marks wins: "+Box" gives true, "~Box" and "+~Box" give false.
    if (marks > 0) mention.bound = mention.name.find('~') >= marks;
    mention.name.erase(0, marks);
}

/// A name may be a plain `$parameter` too.
std::string nameTemplate(const Node& named) {
    // Turns "+$part" into "+{part}", so that `interpolate` can fill it in like any other template.
    const std::string& name = named.isMap() ? named.items[0].key : named.text;
    const size_t marks = std::min(name.size(), name.find_first_not_of("+~"));
    const std::string_view variable = plainVariable(std::string_view(name).substr(marks));
    return variable.empty() ? name : fmt::format("{}{{{}}}", name.substr(0, marks), variable);
}

void addMentions(const Written& entry, std::vector<Mention>& mentions) {
    const Node& node = *entry.node;
    if (node.isMap() && node.items.size() != 1) {
        node.fail("expected one name with its keys; are they indented deeper than the name?");
    }
    const Written keys = node.isMap() ? entry.at(node.items[0]) : entry;
    if (node.isMap()) keys.node->entries();

    for (const Instance& round : rounds(keys)) {
        for (auto& [name, instance] : familyOf(nameTemplate(node), round)) {
            const bool admitted = admit(instance);
            // Only a name that is sure to make sense can take an object away.
            if (!admitted && name.find('{') != name.npos) continue;
            Mention mention{.name = interpolate(name, instance), .removed = !admitted, .layer = instance};
            takeMarks(mention);
            if (mention.name.empty() || mention.name.find('/') != name.npos) {
                node.fail(fmt::format("expected a name without '/', not '{}'", mention.name));
            }
            mentions.push_back(std::move(mention));
        }
    }
}

void change(Entry& entry, const Mention& mention) {
    // Only a tagged name replaces the old one, so a mention that leaves the tag off does not lose
    // it.
    if (mention.name.find('#') != std::string::npos) entry.name = mention.name;
    entry.bound = mention.bound.value_or(entry.bound);
    if (mention.layer.node->isMap()) entry.layers.push_back(mention.layer);
}

Entry newEntry(const Mention& mention) {
    const Data* binds = mention.layer.scope.value(bindsByDefault);
    Entry entry{.name = mention.name, .bound = mention.bound.value_or(binds && isTrue(*binds))};
    // A bare name has no keys, but its object still needs a place to be blamed at.
    entry.layers.push_back(mention.layer);
    return entry;
}

}  // namespace

std::string_view withoutTag(std::string_view name) {
    return name.substr(0, name.find('#'));
}

// An exact match goes first. After that tags are ignored on both sides, so "Box" and "Box#1" both
// find "Box#2" if it is the first Box. The pointer is good only until the vector changes.
Entry* findEntry(std::vector<Entry>& entries, std::string_view name) {
    auto found = std::ranges::find(entries, name, &Entry::name);
    if (found == entries.end()) {
        found = std::ranges::find(entries, withoutTag(name), [](const Entry& entry) { return withoutTag(entry.name); });
    }
    return found == entries.end() ? nullptr : &*found;
}

void applyList(std::vector<Entry>& entries, const Written& list, Listing listing) {
    std::vector<Mention> mentions;
    for (const Written& entry : entriesOf(list)) addMentions(entry, mentions);
    // A rest mark anywhere in the list decides for all mentions, so they must be collected before
    // the first is applied.
    const bool orders = listing == Listing::Orders || std::ranges::count(mentions, restMark, &Mention::name) > 0;

    std::vector<Entry> listed;
    std::optional<size_t> restPlace;
    for (const Mention& mention : mentions) {
        Entry* existing = findEntry(entries, mention.name);
        if (mention.name == restMark) {
            restPlace = listed.size();
        } else if (!existing) {
            if (!mention.removed) listed.push_back(newEntry(mention));
        } else {
            change(*existing, mention);
            // The copy must be made after `change` and before the entry is erased.
            if (orders && !mention.removed) listed.push_back(*existing);
            if (orders || mention.removed) entries.erase(entries.begin() + (existing - entries.data()));
        }
    }
    // What is left in `entries` goes to the rest mark, or after the listed ones when the list
    // orders without a mark, or else before the new ones. With A, B, C and the list C, ..., A,
    // `listed` is C, A with the place 1, and B goes between them.
    listed.insert(listed.begin() + restPlace.value_or(orders ? listed.size() : 0), entries.begin(), entries.end());
    entries = std::move(listed);
}

}  // namespace hx::bake
