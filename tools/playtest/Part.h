#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/Element.h"

namespace hx {

/// An element of the running level, given as itself or by its field's name.
class Part {
public:
    Part(const Element* element);
    Part(const Ref<Element>& element) : Part(element.get()) {}
    /// Throws PlayFailure when the level has no such element.
    Part(std::string_view name);
    Part(const char* name) : Part(std::string_view(name)) {}
    Part(const std::string& name) : Part(std::string_view(name)) {}
    /// A member of a numbered family: {"p3Tile", 4}.
    Part(std::string_view family, int number) : Part(std::string(family) + std::to_string(number)) {}

    /// Null when the level has no such element.
    static const Element* find(std::string_view name);

    /// For looking only.
    const Element* operator->() const { return element_; }
    const Element* get() const { return element_; }
    std::string_view name() const;
    Vec3 position() const;
    /// Where it is drawn, and how it is turned and sized, in the world.
    Mat4 pose() const;
    /// The same, on its parent.
    Mat4 localPose() const;
    /// How far along its clip its pose stands, from its rest at 0 to its end at 1; nothing while it is not drawn.
    std::optional<float> shownAlong() const;

private:
    const Element* element_;
};

}  // namespace hx
