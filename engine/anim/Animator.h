#pragma once
// A state machine of clips on a scene object. Each state plays one clip; transitions move between
// states when a bool parameter takes a value (or when a clip has played to its end), and Play
// jumps to a state at once, from its start, even when it is the current one. The first state
// added is the default, entered when the animator first runs and again whenever it is re-enabled
// or its object reactivated; parameters keep their values across that.
//
//   Animator& animator = panel.AddComponent<Animator>();
//   animator.AddState("Closed", closing);
//   animator.AddState("Open", opening);
//   animator.AddTransition({.from = "Closed", .to = "Open", .parameter = "IsOpen", .value = true});
//   animator.AddTransition({.from = "Open", .to = "Closed", .parameter = "IsOpen", .value = false});
//   animator.SetBool("IsOpen", true);
//
// The AnimationSystem advances animators in the animation phase, on game time: a state entered in
// a frame shows its clip's start in that frame; each event fires exactly once every time the play
// time crosses it (every loop of a looping clip). A clip that has ended stops writing, so code
// may move the objects afterwards.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace pelmora {

struct AnimatorTransition {
    // "" for any state other than `to`.
    std::string from{};
    std::string to{};
    // The bool parameter that triggers it, and the value it waits for; "" for none.
    std::string parameter{};
    bool value = true;
    // Also wait until the current clip has played to its end (a looping clip never ends).
    bool afterClipEnds = false;
};

class Animator : public Component {
public:
    void OnEnable() override;

    // Adds or replaces a state.
    void AddState(std::string stateName, AnimationClip clip);
    bool HasState(std::string_view stateName) const;
    // A state already added; refused (logged) otherwise.
    void SetDefaultState(std::string_view stateName);
    // Declares the transition's parameter (false) when it is new. Checked in the order added;
    // one transition at most per frame.
    void AddTransition(AnimatorTransition transition);

    // Declares a parameter with its starting value; a declared one keeps its value.
    void AddBool(std::string parameterName, bool initialValue = false);
    // An undeclared name is refused with a logged warning.
    void SetBool(std::string_view parameterName, bool value);
    // false for an undeclared name.
    bool GetBool(std::string_view parameterName) const;

    // Switches to the state from its start; an unknown name is refused with a logged error.
    void Play(std::string_view stateName);

    // "" before the first state is entered.
    const std::string& CurrentStateName() const { return currentState; }
    bool IsInState(std::string_view stateName) const { return currentState == stateName; }
    // Seconds into the current state's clip (within the clip for a looping one).
    float CurrentStateTime() const { return stateTime; }
    // The current clip is not looping and has played to its end.
    bool HasCurrentClipEnded() const;

    // One step of the state machine and its clip, called by the AnimationSystem.
    void Advance(float seconds);

private:
    const AnimationClip* CurrentClip() const;
    void Enter(const std::string& stateName);
    void TakeTransition();
    // Fires the events with times in (from, to] of one pass through the clip; stops early when a
    // handler changed the state or switched the animator off.
    bool FireEvents(const AnimationClip& clip, float from, float to, unsigned entry);

    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;
    std::map<std::string, bool, std::less<>> parameters;

    std::string currentState;
    float stateTime = 0.0f;
    // Set when a state is entered: the next Advance shows the clip's start instead of moving on.
    bool isFreshlyEntered = false;
    bool hasEnded = false;
    // Counts entries, so an event handler that calls Play is noticed.
    unsigned entryCount = 0;
};

}  // namespace pelmora
