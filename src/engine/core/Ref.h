#pragma once

#include <cstddef>
#include <cstdint>

namespace hx {

/// Base of everything that a Ref can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked();

private:
    template <class T>
    friend class Ref;

    /// A counter that outlives this object and moves on when it dies.
    uint32_t* generation_;
};

/// A handle that reads as null once its target is gone. Store these; pass plain pointers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        generation_ = static_cast<const Tracked*>(target)->generation_;
        expected_ = *generation_;
    }

    T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    const uint32_t* generation_ = nullptr;
    uint32_t expected_ = 0;
};

}  // namespace hx
