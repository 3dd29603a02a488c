#pragma once
// A clip built in code: keyframed tracks on the animated object or on objects below it (by slash
// path, "" for the object itself), and events at times. Between keys values move linearly; before
// the first key a track holds its first value, after the last key its last. Active-flag tracks
// switch at their keys.
//
//   AnimationClip open("Open");
//   open.Scale("", {{0.0f, {0.8f, 0.8f, 1.0f}}, {0.25f, {1.0f, 1.0f, 1.0f}}})
//       .Alpha<Image>("", {{0.0f, 0.0f}, {0.25f, 1.0f}})
//       .Event(0.25f, "OnOpened");

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MessageArgument.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"

namespace pelmora {


template <class Value>
struct Keyframe {
    float time = 0.0f;
    Value value{};
};

// Writes an animated number into an object (an image's alpha, a fill amount).
using FloatSetter = std::function<void(SceneObject& object, float value)>;

// Calls `SetAlpha` on the first component of type T of the object (an image, a sprite renderer),
// so clips can fade any graphic without this layer knowing the UI classes.
template <class T>
FloatSetter AlphaOf() {
    return [](SceneObject& object, float alpha) {
        if (T* graphic = object.template GetComponent<T>()) graphic->SetAlpha(alpha);
    };
}

struct AnimationEvent {
    float time = 0.0f;
    // The named message sent to the animated object (SendMessage) when the time is crossed.
    std::string message{};
    MessageArgument argument{};
};

enum class ClipWrap { Once, Loop };

class AnimationClip {
public:
    explicit AnimationClip(std::string clipName = "", ClipWrap wrap = ClipWrap::Once)
        : name(std::move(clipName)), isLooping(wrap == ClipWrap::Loop) {}

    std::string name;
    bool isLooping = false;
    // The clip's length; 0 means up to the last key or event.
    float duration = 0.0f;

    AnimationClip& Position(std::string path, std::vector<Keyframe<Vector3>> keys);
    AnimationClip& Scale(std::string path, std::vector<Keyframe<Vector3>> keys);
    // Degrees about the depth axis.
    AnimationClip& Rotation(std::string path, std::vector<Keyframe<float>> keys);
    AnimationClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
    AnimationClip& Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter setter);
    template <class T>
    AnimationClip& Alpha(std::string path, std::vector<Keyframe<float>> keys) {
        return Float(std::move(path), std::move(keys), AlphaOf<T>());
    }
    AnimationClip& Event(float time, std::string message, MessageArgument argument = {});

    float Length() const;
    const std::vector<AnimationEvent>& Events() const { return events; }

    // Puts every track at `time` (clamped into the clip) on the objects below `root`; a path that
    // names no object is skipped.
    void Sample(SceneObject& root, float time) const;
    // The same tracks played backwards over the same length (a closing from an opening). Events
    // are not carried over: where one belongs in the reverse is the caller's choice.
    AnimationClip Reversed(std::string reversedName) const;

    // The value of a track at a time, as Sample computes it.
    static Vector3 ValueAt(const std::vector<Keyframe<Vector3>>& keys, float time);
    static float ValueAt(const std::vector<Keyframe<float>>& keys, float time);
    static bool ValueAt(const std::vector<Keyframe<bool>>& keys, float time);

private:
    enum class Property { Position, Scale, Rotation, Active, Float };

    struct Track {
        std::string path{};
        Property property = Property::Position;
        std::vector<Keyframe<Vector3>> vectorKeys{};
        std::vector<Keyframe<float>> floatKeys{};
        std::vector<Keyframe<bool>> flagKeys{};
        FloatSetter setter{};

        float LastKeyTime() const;
    };

    AnimationClip& Add(Track track);

    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;
};

}  // namespace pelmora
