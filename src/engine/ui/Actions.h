#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace hx {
class Data;
}

namespace hx::ui {

/// What follows an action's name, or else the value of its control. It turns into what the operation takes.
struct ActionArgument {
    std::string_view text;
    std::optional<float> number;

    bool given() const { return number || !text.empty(); }
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    operator T() const { return static_cast<T>(number.value_or(0)); }
    operator std::string_view() const { return text; }
    operator std::string() const { return std::string(text); }
};

/// The operations that screen files can name.
class Actions {
public:
    using Operation = std::function<void(SceneObject& control, const ActionArgument&)>;

    static bool add(std::string_view name, Operation operation);
    static bool knows(std::string_view name);
    /// Runs a call such as "Menu.FadeToScreen 2". An unknown name is logged as an error.
    static void run(std::string_view call, SceneObject& control, std::optional<float> value = {});
    static std::string_view nameIn(std::string_view call) { return call.substr(0, call.find(' ')); }
    /// The names "Type.operation" of the operations of that name, of any class.
    static std::vector<std::string> named(std::string_view operation);

    /// For HX_UI_OPERATIONS: each of the two callables can only be called if the operation is of its kind.
    template <class T, class AsStatic, class AsMember>
    static bool addOperation(std::string_view name, AsStatic asStatic, AsMember asMember) {
        return add(name, [=]([[maybe_unused]] SceneObject& control, const ActionArgument& argument) {
            if constexpr (std::is_invocable_v<AsStatic, T*> || std::is_invocable_v<AsStatic, T*, ActionArgument>) {
                call(asStatic, static_cast<T*>(nullptr), argument);
            } else {
                T* target = control.getInParents<T>();
                if (!target) target = Scenes::world().getInChildren<T>();
                if (!target) return reportNoTarget(name);
                call(asMember, target, argument);
            }
        });
    }

private:
    template <class Callable, class T>
    static void call(Callable callable, T* target, const ActionArgument& argument) {
        if constexpr (!std::is_invocable_v<Callable, T*, ActionArgument>) {
            callable(target);
        } else if constexpr (!std::is_invocable_v<Callable, T*>) {
            callable(target, argument);
        } else if (argument.given()) {
            callable(target, argument);
        } else {
            callable(target);
        }
    }
    static void reportNoTarget(std::string_view name);
};

/// What a control does when it is used: the calls that its screen file names, then the listeners that code added.
class Event {
public:
    std::vector<std::string> calls;

    /// A listener takes nothing, or the control's value.
    template <class Listener>
    void add(Listener listener) {
        if constexpr (std::is_invocable_v<Listener>) {
            listeners_.push_back([listener](float) mutable { listener(); });
        } else {
            listeners_.push_back(listener);
        }
    }
    void clear() { *this = {}; }
    void raise(SceneObject& control, std::optional<float> value = {}) const;
    /// One call or a list of them.
    void read(const Data& data);

private:
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace hx::ui

/// In a source file: lets screen files call these public operations of a class as "Type.operation".
#define HX_UI_OPERATIONS(Type, ...)                                                   \
    [[maybe_unused]] static const bool HX_UI_NAME(operationsRegistered, __LINE__)[] { \
        HX_UI_RESCAN(HX_UI_EACH(Type, __VA_ARGS__))                                   \
    }

#define HX_UI_OPERATION(Type, name)                                                                       \
    ::hx::ui::Actions::addOperation<Type>(                                                                \
        #Type "." #name,                                                                                  \
        []<class T>(T*, auto... given) -> decltype(void(T::name(given...))) { (void)T::name(given...); }, \
        [](auto* self, auto... given) -> decltype(void(self->name(given...))) { (void)self->name(given...); })
#define HX_UI_EACH(Type, name, ...) \
    HX_UI_OPERATION(Type, name) __VA_OPT__(, HX_UI_AGAIN HX_UI_PARENS(Type, __VA_ARGS__))
#define HX_UI_AGAIN() HX_UI_EACH
#define HX_UI_PARENS ()
#define HX_UI_RESCAN(...) HX_UI_RESCAN16(HX_UI_RESCAN16(HX_UI_RESCAN16(HX_UI_RESCAN16(__VA_ARGS__))))
#define HX_UI_RESCAN16(...) HX_UI_RESCAN4(HX_UI_RESCAN4(HX_UI_RESCAN4(HX_UI_RESCAN4(__VA_ARGS__))))
#define HX_UI_RESCAN4(...) HX_UI_RESCAN1(HX_UI_RESCAN1(HX_UI_RESCAN1(HX_UI_RESCAN1(__VA_ARGS__))))
#define HX_UI_RESCAN1(...) __VA_ARGS__
#define HX_UI_NAME(a, b) HX_UI_NAME_(a, b)
#define HX_UI_NAME_(a, b) a##b
