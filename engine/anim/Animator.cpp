/*
 * Runs a state machine whose states each play one clip on the owning object. Each Advance enters
 * the default state if none is current, takes at most one transition, samples the clip and sends
 * the events that the step crossed. Play and TakeTransition both switch through Enter, which
 * resets the clock and raises entryCount; the running step compares that count after each message
 * to notice a switch made by a handler. SetBool only stores a value, which the next Advance acts
 * on.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Messages.h"

namespace pelmora {

void Animator::OnEnable() {
    // Back from inactive or disabled: start over in the default state, as on the first run.
    currentState.clear();
}

// Building

void Animator::AddState(std::string stateName, AnimationClip clip) {
    if (defaultState.empty()) defaultState = stateName;
    // Replacing the current state's clip leaves stateTime and hasEnded alone, so the next step
    // carries on in the new clip from the same time.
    states.insert_or_assign(std::move(stateName), std::make_shared<const AnimationClip>(std::move(clip)));
}

bool Animator::HasState(std::string_view stateName) const { return states.contains(stateName); }

void Animator::SetDefaultState(std::string_view stateName) {
    if (!HasState(stateName)) {
        Log::Error("Animator on " + GetSceneObject().Path() + ": no state \"" + std::string(stateName) +
                   "\" to make the default (default stays \"" + defaultState + "\")");
        return;
    }
    defaultState = stateName;
}

void Animator::AddTransition(AnimatorTransition transition) {
    // Declaring the parameter here is what lets SetBool accept it later. It has to happen before
    // the transition is moved from.
    if (!transition.parameter.empty()) AddBool(transition.parameter);
    transitions.push_back(std::move(transition));
}

void Animator::AddBool(std::string parameterName, bool initialValue) {
    parameters.try_emplace(std::move(parameterName), initialValue);
}

// Parameters and states

void Animator::SetBool(std::string_view parameterName, bool value) {
    const auto parameter = parameters.find(parameterName);
    if (parameter == parameters.end()) {
        Log::Warning("Animator on " + GetSceneObject().Path() + ": no parameter \"" + std::string(parameterName) +
                     "\" (value not set)");
        return;
    }
    parameter->second = value;
}

bool Animator::GetBool(std::string_view parameterName) const {
    const auto parameter = parameters.find(parameterName);
    return parameter != parameters.end() && parameter->second;
}

void Animator::Play(std::string_view stateName) {
    if (!HasState(stateName)) {
        Log::Error("Animator on " + GetSceneObject().Path() + ": no state \"" + std::string(stateName) +
                   "\" (not played)");
        return;
    }
    // The name is copied first, so Play(CurrentStateName()) works even though the view then points
    // into currentState, which Enter assigns.
    Enter(std::string(stateName));
}

bool Animator::HasCurrentClipEnded() const { return hasEnded; }

const AnimationClip* Animator::CurrentClip() const {
    const auto state = states.find(currentState);
    return state == states.end() ? nullptr : state->second.get();
}

void Animator::Enter(const std::string& stateName) {
    currentState = stateName;
    stateTime = 0.0f;
    isFreshlyEntered = true;
    hasEnded = false;
    // Entering the same state again counts too, which comparing state names would miss.
    ++entryCount;
}

void Animator::TakeTransition() {
    for (const AnimatorTransition& transition : transitions) {
        // An empty `from` excludes the target state itself; otherwise the transition would restart
        // that state on every step while its parameter matched.
        const bool isFromHere = transition.from.empty() ? transition.to != currentState : transition.from == currentState;
        if (!isFromHere) continue;
        if (!transition.parameter.empty() && GetBool(transition.parameter) != transition.value) continue;
        // hasEnded comes from an earlier step, so the clip's last pose is shown for one step
        // before the transition is taken.
        if (transition.afterClipEnds && !hasEnded) continue;
        if (!HasState(transition.to)) continue;
        Enter(transition.to);
        // One switch per step: if A to B and B to C are both open, reaching C from A takes two
        // steps.
        return;
    }
}

// The frame step

void Animator::Advance(float seconds) {
    if (states.empty()) return;
    if (currentState.empty()) Enter(defaultState);
    TakeTransition();
    // Held by shared ownership: an event handler may replace this very state.
    const std::shared_ptr<const AnimationClip> clip = states.find(currentState)->second;
    // Read after the transition, so only entries made by event handlers during this step differ
    // from it.
    const unsigned entry = entryCount;
    const float length = clip->Length();
    SceneObject& object = GetSceneObject();

    if (isFreshlyEntered) {
        isFreshlyEntered = false;
        hasEnded = !clip->isLooping && length <= 0.0f;
        clip->Sample(object, 0.0f);
        // An event at exactly 0 would fail the strict lower bound if the range began at 0, so it
        // begins at minus infinity.
        FireEvents(*clip, -std::numeric_limits<float>::infinity(), 0.0f, entry);
        return;
    }
    // Written as a negated comparison so that a NaN step is ignored along with zero and negative
    // ones.
    if (hasEnded || !(seconds > 0.0f)) return;

    const float from = stateTime;
    float to = stateTime + seconds;
    // A looping clip of length 0 must take this branch too: std::fmod by zero gives NaN, and the
    // loop below would subtract 0 forever.
    if (!clip->isLooping || length <= 0.0f) {
        if (to >= length) {
            to = length;
            hasEnded = true;
        }
        stateTime = to;
        clip->Sample(object, to);
        FireEvents(*clip, from, to, entry);
        return;
    }

    // With length 1, stateTime 0.9 and a step of 0.3, `to` is 1.2 and the new time 0.2; events
    // fire over (0.9, 1] and then up to 0.2. The time is stored before any event is sent, so a
    // handler's Play can reset it without being overwritten.
    stateTime = std::fmod(to, length);
    clip->Sample(object, stateTime);
    // One pass per loop crossed; each later pass starts at the loop's start, which counts.
    if (!FireEvents(*clip, from, std::min(to, length), entry)) return;
    // Landing exactly on the end leaves `to` at 0, and that pass still fires events at 0. The next
    // step starts from 0 and excludes them, so they do not fire twice.
    for (to -= length; to >= 0.0f; to -= length) {
        if (!FireEvents(*clip, -std::numeric_limits<float>::infinity(), std::min(to, length), entry)) return;
    }
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, unsigned entry) {
    for (const AnimationEvent& event : clip.Events()) {
        if (event.time <= from || event.time > to) continue;
        SendMessage(GetSceneObject(), event.message, event.argument);
        // A handler that played another state, or switched this animator or its object off, ends
        // this clip's events for the frame.
        if (entry != entryCount || !IsActiveAndEnabled() || GetSceneObject().IsDestroyed()) return false;
    }
    return true;
}

}  // namespace pelmora
