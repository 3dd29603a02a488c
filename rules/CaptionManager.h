#pragma once
// Captions for the voice lines: while a voice line or a shout plays, its text shows on the
// caption strip in the current language. The texts come with the sounds (Sounds/sounds.json,
// "captions", by clip name). Off until the player turns them on in a menu; the switch is saved
// under "CaptionsOn". Like the other long-lived objects, the first manager survives every scene
// load and a later copy does nothing.

#include <map>
#include <vector>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace pelmora {

class AudioSource;
class Text;

class CaptionManager : public Component {
public:
    static constexpr std::string_view captionsKey = "CaptionsOn";
    static constexpr const char* captionsPath = "Sounds/sounds";

    // Shown while a captioned clip plays; the strip's text element is `caption`.
    SceneObject* strip = nullptr;
    Text* caption = nullptr;

    static CaptionManager* Instance() { return instance; }
    static bool AreCaptionsOn();
    // The menu's switch: flips and saves.
    static void ToggleCaptions();

    // The caption of a clip ("voice_ouch", or a clip's file path) in the current language;
    // empty when it has none.
    std::string CaptionOf(std::string_view clipName) const;
    // The same without a copy; nullptr when it has none.
    const std::string* CaptionTextOf(std::string_view clipName) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Texts = std::map<std::string, std::string, std::less<>>;
    void ReadCaptions();
    // The captioned source that started last among those playing now; nullptr when none plays.
    AudioSource* SpeakingSource();

    static CaptionManager* instance;
    static bool captionsOn;
    std::map<std::string, Texts, std::less<>> captions;
    std::vector<AudioSource*> playingLastFrame;
    std::vector<AudioSource*> playingNow;
    AudioSource* speaking = nullptr;
};

}  // namespace pelmora
