#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Motion.h"

namespace hx {

/// Moves an object's descendants through named states, which triggers and parameters choose between (docs/scenes.md).
/// It starts afresh whenever its object is switched on.
class Animator : public Component {
public:
    /// Stays set until a transition takes it, or the object is switched off.
    void setTrigger(std::string_view name) { setInteger(name, 1); }
    /// A name that no transition asks about is ignored.
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value) { setInteger(name, value); }
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const { return getInteger(name) != 0; }

    /// Goes straight to a state, at that many of its lengths from its start. Warns about an unknown one.
    void play(std::string_view state, float normalizedTime = 0);
    /// Empty while no state runs.
    std::string_view stateName() const;

    float speed = 1;
    /// Called with the name of each of a state's events as its moment passes.
    std::function<void(std::string_view)> onEvent;

    void read(const Data& data) override;
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    static constexpr int noState = -1;

    struct Event {
        float time = 0;
        std::string name;
    };
    struct State {
        std::string name;
        Motion motion;
        bool loops = false;
        std::vector<Event> events;
    };
    struct Transition {
        std::vector<int> from;  ///< Empty for any state but `to`.
        int to = 0;
        std::string trigger;
        std::map<std::string, int> conditions;
        bool atEnd = false;
        float fade = 0;
    };
    /// A descendant that some state moves.
    struct Joint {
        Ref<SceneObject> object;
        Pose rest;
        Pose fadeStart;
        std::vector<const Motion::Track*> tracks;  ///< By state; null where it rests.
    };

    int findState(std::string_view name) const;
    Transition readTransition(const Data& data);
    bool allows(const Transition& transition, bool ended) const;
    void enter(int next, float fade);
    bool advance();
    void pose();

    std::shared_ptr<const std::vector<State>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, int, std::less<>> parameters_;
    std::vector<Joint> joints_;
    int startState_ = noState;
    int state_ = noState;
    float time_ = 0;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
};

}  // namespace hx
