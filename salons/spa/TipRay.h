#pragma once
// What lies under a tool's tip: the first collider met by a ray from the tip's world position
// straight along +z (away from the viewer), without length limit.

namespace pelmora {

class SceneObject;

class TipRay {
public:
    // The object of the first collider hit; nullptr when the ray meets nothing or there is no tip.
    static SceneObject* FirstHit(const SceneObject* toolTip);
    // The first hit when it carries the tag and its parent is `parent`; nullptr otherwise.
    static SceneObject* FirstHitTagged(const SceneObject* toolTip, const char* tag, const SceneObject* parent);
};

}  // namespace pelmora
