/*
 * Builds keyframed clips and writes their values at a given time into a tree of scene objects. The
 * track builders each fill one of a track's three key lists and pass it through Add, which sorts
 * it so that the lookups can use a binary search. Sample clamps the time to the clip's length,
 * finds each track's target by path and gives the list chosen by the track's property to the
 * matching ValueAt. Reversed copies the tracks with their times mirrored about the length. A clip
 * holds no play position; the caller supplies the time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace pelmora {
namespace {

// The index of the first key after `time`; keys are kept sorted by time.
template <class Value>
std::size_t NextKey(const std::vector<Keyframe<Value>>& keys, float time) {
    // The search is strict, so a key exactly at `time` counts as passed: with keys at 0, 1 and 2,
    // time 1 gives index 2. The result is 0 before the first key and keys.size() at or after the
    // last, and callers must handle both before reading keys[index].
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float at, const Keyframe<Value>& key) { return at < key.time; });
    return static_cast<std::size_t>(after - keys.begin());
}

// The fraction of the way from key `index - 1` to key `index`, for a time between them.
template <class Value>
float Fraction(const std::vector<Keyframe<Value>>& keys, std::size_t index, float time) {
    const float span = keys[index].time - keys[index - 1].time;
    // With keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25. The check keeps two keys at the same
    // time from causing a division by zero.
    return span <= 0.0f ? 1.0f : (time - keys[index - 1].time) / span;
}

template <class Value>
void SortByTime(std::vector<Keyframe<Value>>& keys) {
    // Stable, so keys sharing a time keep the order they were given in. That makes a jump
    // possible: with values 0 and then 1 both at 0.5, the track reaches 0.5 heading for 0 and
    // reads 1 from there on.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

template <class Value>
std::vector<Keyframe<Value>> Mirrored(const std::vector<Keyframe<Value>>& keys, float length) {
    std::vector<Keyframe<Value>> mirrored;
    mirrored.reserve(keys.size());
    // Walking backwards keeps the new times ascending without another sort: with length 2, keys at
    // 0 and 0.5 become keys at 1.5 and 2.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) mirrored.push_back({length - key->time, key->value});
    return mirrored;
}

// A switch holds its value from its key to the next one, so backwards each value starts where
// the following key was.
std::vector<Keyframe<bool>> MirroredSwitches(const std::vector<Keyframe<bool>>& keys, float length) {
    std::vector<Keyframe<bool>> mirrored;
    if (keys.empty()) return mirrored;
    mirrored.push_back({0.0f, keys.back().value});
    // With length 3, false at 0 and true at 1 become true at 0 and false at 2. The first key's own
    // time is not needed, because its value also holds before it.
    for (std::size_t index = keys.size() - 1; index > 0; --index) {
        mirrored.push_back({length - keys[index].time, keys[index - 1].value});
    }
    return mirrored;
}

}  // namespace

AnimationClip& AnimationClip::Position(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Add({.path = std::move(path), .property = Property::Position, .vectorKeys = std::move(keys)});
}

AnimationClip& AnimationClip::Scale(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Add({.path = std::move(path), .property = Property::Scale, .vectorKeys = std::move(keys)});
}

AnimationClip& AnimationClip::Rotation(std::string path, std::vector<Keyframe<float>> keys) {
    return Add({.path = std::move(path), .property = Property::Rotation, .floatKeys = std::move(keys)});
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
    return Add({.path = std::move(path), .property = Property::Active, .flagKeys = std::move(keys)});
}

AnimationClip& AnimationClip::Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter setter) {
    return Add({.path = std::move(path),
                .property = Property::Float,
                .floatKeys = std::move(keys),
                .setter = std::move(setter)});
}

AnimationClip& AnimationClip::Event(float time, std::string message, MessageArgument argument) {
    events.push_back({.time = time, .message = std::move(message), .argument = std::move(argument)});
    // Length reads the last event as the latest, and the animator sends events in list order, so
    // the list is sorted after every addition. Events at the same time stay in the order they were
    // added.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return *this;
}

// Every builder ends here, because ValueAt and LastKeyTime rely on sorted keys. The lists a track
// does not use are empty, and sorting them does nothing.
AnimationClip& AnimationClip::Add(Track track) {
    SortByTime(track.vectorKeys);
    SortByTime(track.floatKeys);
    SortByTime(track.flagKeys);
    tracks.push_back(std::move(track));
    return *this;
}

float AnimationClip::Track::LastKeyTime() const {
    // Starting from 0 keeps the result from going negative, even if all keys lie before 0.
    float last = 0.0f;
    if (!vectorKeys.empty()) last = std::max(last, vectorKeys.back().time);
    if (!floatKeys.empty()) last = std::max(last, floatKeys.back().time);
    if (!flagKeys.empty()) last = std::max(last, flagKeys.back().time);
    return last;
}

float AnimationClip::Length() const {
    // A positive duration wins even when it is shorter than the last key, and Sample then never
    // reaches the keys beyond it. Without one, keys up to 0.5 and an event at 0.8 give a length of
    // 0.8.
    if (duration > 0.0f) return duration;
    float length = 0.0f;
    for (const Track& track : tracks) length = std::max(length, track.LastKeyTime());
    if (!events.empty()) length = std::max(length, events.back().time);
    return length;
}

Vector3 AnimationClip::ValueAt(const std::vector<Keyframe<Vector3>>& keys, float time) {
    if (keys.empty()) return {};
    const std::size_t next = NextKey(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    // The two returns above leave `next` between 1 and size - 1, so both neighbouring keys exist.
    const float fraction = Fraction(keys, next, time);
    const Vector3 from = keys[next - 1].value;
    return from + (keys[next].value - from) * fraction;
}

float AnimationClip::ValueAt(const std::vector<Keyframe<float>>& keys, float time) {
    // A track without keys still writes: Sample passes this 0 on, so an empty rotation track turns
    // its target to 0 degrees.
    if (keys.empty()) return 0.0f;
    const std::size_t next = NextKey(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const float fraction = Fraction(keys, next, time);
    return keys[next - 1].value + (keys[next].value - keys[next - 1].value) * fraction;
}

bool AnimationClip::ValueAt(const std::vector<Keyframe<bool>>& keys, float time) {
    if (keys.empty()) return false;
    const std::size_t next = NextKey(keys, time);
    // Flags do not blend; the latest key passed decides. With false at 0 and true at 1, time 0.99
    // gives false and time 1 gives true.
    return next == 0 ? keys.front().value : keys[next - 1].value;
}

void AnimationClip::Sample(SceneObject& root, float time) const {
    // Length is never negative, so the bounds are in the order std::clamp requires. Looping is not
    // handled here: a time past the end shows the last pose, so the caller must wrap it first.
    const float at = std::clamp(time, 0.0f, Length());
    for (const Track& track : tracks) {
        // The path is looked up on every call and no pointer is kept, so objects added or removed
        // between samples are taken into account. When two tracks set the same property of one
        // object, the later track wins.
        SceneObject* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        Transform& transform = target->GetTransform();
        switch (track.property) {
            case Property::Position: transform.SetLocalPosition(ValueAt(track.vectorKeys, at)); break;
            case Property::Scale: transform.SetLocalScale(ValueAt(track.vectorKeys, at)); break;
            case Property::Rotation: transform.SetLocalRotation(ValueAt(track.floatKeys, at)); break;
            case Property::Active: {
                const bool active = ValueAt(track.flagKeys, at);
                // Writing the same flag every frame would be harmless but not free.
                if (target->ActiveSelf() != active) target->SetActive(active);
                break;
            }
            case Property::Float:
                // Calling an empty std::function would throw, so a track without a setter is
                // passed over.
                if (track.setter) track.setter(*target, ValueAt(track.floatKeys, at));
                break;
        }
    }
}

AnimationClip AnimationClip::Reversed(std::string reversedName) const {
    const float length = Length();
    AnimationClip reversed(std::move(reversedName), isLooping ? ClipWrap::Loop : ClipWrap::Once);
    // The length is fixed because the mirrored keys may end earlier. Keys at 0.2 and 1 become 0
    // and 0.8, and without this the reverse would last 0.8 instead of 1.
    reversed.duration = length;
    for (const Track& track : tracks) {
        // The copy brings along the path, property and setter; only the key lists are replaced,
        // and this clip stays unchanged.
        Track mirrored = track;
        mirrored.vectorKeys = Mirrored(track.vectorKeys, length);
        mirrored.floatKeys = Mirrored(track.floatKeys, length);
        mirrored.flagKeys = MirroredSwitches(track.flagKeys, length);
        reversed.tracks.push_back(std::move(mirrored));
    }
    return reversed;
}

}  // namespace pelmora
