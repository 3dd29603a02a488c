#pragma once
// The one place that plays sound: scripts ask for a sound by name ("button", "close", ...) and
// the manager plays the matching audio source, all of which sit on its child objects. It owns
// the sound switch (saved under "SoundOn"), the background loop and the "shout" cheer that
// answers only every few requests.
//
// The first manager survives every scene load; a copy in a later scene removes its own object
// and never plays anything.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectHandle.h"
#include "engine/core/SceneObject.h"

namespace pelmora {

class AudioSource;

class SoundManager : public Component {
public:
    // 1: sound on; any other value: off.
    static inline int soundOn = 1;

    // The live manager: the cached one, else the first found in the loaded scenes; nullptr when
    // no scene holds one.
    static SoundManager* Instance();
    // PlaySound on the live manager; nothing when there is none.
    static void Play(std::string_view name);

    AudioSource* defaultSound = nullptr;
    AudioSource* buttonClick = nullptr;
    AudioSource* idleSound = nullptr;
    AudioSource* closeSound = nullptr;
    AudioSource* chooseYourSalonVoice = nullptr;
    AudioSource* beautySalonVoice = nullptr;
    AudioSource* facialPaintVoice = nullptr;
    AudioSource* dressUpSalonVoice = nullptr;
    AudioSource* pickYourGirlVoice = nullptr;
    AudioSource* makeMyFaceVoice = nullptr;
    AudioSource* itemsSwipeSound = nullptr;
    AudioSource* itemsPickSound = nullptr;
    AudioSource* showerSound = nullptr;
    AudioSource* naturalMaskVoice = nullptr;
    AudioSource* steamSound = nullptr;
    AudioSource* wowNoMoreVoice = nullptr;
    AudioSource* ouchINeededVoice = nullptr;
    AudioSource* coolBrowsVoice = nullptr;
    AudioSource* scissorsSound = nullptr;
    AudioSource* actionCompleteSound = nullptr;
    AudioSource* cameraSound = nullptr;
    // The answers to a finished job, an item put on and the picture saved (TouchReward).
    AudioSource* areaDoneSound = nullptr;
    AudioSource* itemOnSound = nullptr;
    AudioSource* celebrationSound = nullptr;
    AudioSource* pictureSavedVoice = nullptr;
    AudioSource* shoutVoice = nullptr;
    std::vector<std::shared_ptr<const AudioClip>> shouts;
    int shoutInterval = 7;
    int shoutCouter = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlaySound(std::string_view name);
    void StopSound(std::string_view name);
    void PlayRandomShout();
    void ToogleSound();
    void Mute(const std::string& unused);
    void Unmute(const std::string& unused);
    // Lowers the source's volume by `step` every frame until it is silent, then stops it and
    // gives it back its volume. A source destroyed meanwhile (its scene left) ends the fade.
    SequenceHandle FadeOut(AudioSource& source, float step);

    // Every name PlaySound plays from a source of its own ("shout" draws from `shouts` instead).
    static std::vector<std::string_view> SoundNames();
    // The source a sound name plays ("shout" plays shoutVoice); nullptr for a name outside the
    // table.
    AudioSource* SourceOf(std::string_view name) const;
    // The audio source of every child of the manager's object, in child order.
    std::vector<AudioSource*> ChildSources() const;
    // The same walk without a list, for what runs every frame.
    template <class Function>
    void ForEachChildSource(Function&& function) const {
        for (SceneObject* child : GetSceneObject().Children()) {
            if (auto* source = child->GetComponent<AudioSource>()) function(*source);
        }
    }

    PELMORA_MESSAGES(SoundManager, Component, {"Mute", &SoundManager::Mute}, {"Unmute", &SoundManager::Unmute})

private:
    static inline SoundManager* instance = nullptr;

    Sequence FadeOutSteps(ObjectHandle<AudioSource> source, float step);
};

}  // namespace pelmora
