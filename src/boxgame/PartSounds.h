#pragma once

namespace hx {

struct Element;

/// Gives the element's object the sounds of the kind of part that its name says it is, in the running pack's variant.
/// A name that says nothing leaves it silent.
void addPartSounds(const Element& element);

}  // namespace hx
