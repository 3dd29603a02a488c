#include "rules/SoundManager.h"

#include <SDL.h>

#include <array>
#include <random>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace pelmora {
namespace {

constexpr std::string_view soundOnKey = "SoundOn";

using SourceField = AudioSource* SoundManager::*;

constexpr std::array<std::pair<std::string_view, SourceField>, 25> soundTable{{
    {"button", &SoundManager::buttonClick},
    {"idle", &SoundManager::idleSound},
    {"close", &SoundManager::closeSound},
    {"chose", &SoundManager::chooseYourSalonVoice},
    {"beauty", &SoundManager::beautySalonVoice},
    {"paint", &SoundManager::facialPaintVoice},
    {"dress", &SoundManager::dressUpSalonVoice},
    {"pick", &SoundManager::pickYourGirlVoice},
    {"make", &SoundManager::makeMyFaceVoice},
    {"swipe", &SoundManager::itemsSwipeSound},
    {"interact", &SoundManager::itemsPickSound},
    {"shower", &SoundManager::showerSound},
    {"natural", &SoundManager::naturalMaskVoice},
    {"steam", &SoundManager::steamSound},
    {"pimples", &SoundManager::wowNoMoreVoice},
    {"ouch!", &SoundManager::ouchINeededVoice},
    {"brows!", &SoundManager::coolBrowsVoice},
    {"scissors", &SoundManager::scissorsSound},
    {"action", &SoundManager::actionCompleteSound},
    {"camera", &SoundManager::cameraSound},
    {"sparkle", &SoundManager::areaDoneSound},
    {"puton", &SoundManager::itemOnSound},
    {"celebrate", &SoundManager::celebrationSound},
    {"saved", &SoundManager::pictureSavedVoice},
    {"shout", &SoundManager::shoutVoice},
}};

bool IsSoundOn() { return SoundManager::soundOn == 1; }

}  // namespace

SoundManager* SoundManager::Instance() {
    if (instance != nullptr && !instance->GetSceneObject().IsDestroyed()) return instance;
    instance = nullptr;
    Engine* engine = Engine::Current();
    if (engine == nullptr) return nullptr;
    for (SoundManager* candidate : engine->FindComponentsOfType<SoundManager>()) {
        if (!candidate->GetSceneObject().IsDestroyed()) return instance = candidate;
    }
    return nullptr;
}

void SoundManager::Play(std::string_view name) {
    if (SoundManager* manager = Instance()) manager->PlaySound(name);
}

void SoundManager::Awake() {
    if (Instance() != this) GetEngine().Destroy(GetSceneObject());
}

void SoundManager::Start() {
    if (Instance() != this) return;
    GetEngine().DontDestroyOnLoad(GetSceneObject());
    if (Settings::HasKey(soundOnKey)) soundOn = Settings::GetInt(soundOnKey);
    // A child playing must not watch the screen go dark.
    SDL_DisableScreenSaver();
    if (IsSoundOn()) PlaySound("idle");
}

void SoundManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    // The run is over: the next manager (a new run, a test) starts from the stored switch.
    soundOn = 1;
    SDL_EnableScreenSaver();
}

std::vector<std::string_view> SoundManager::SoundNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, field] : soundTable) {
        if (name != "shout") names.push_back(name);
    }
    return names;
}

AudioSource* SoundManager::SourceOf(std::string_view name) const {
    for (const auto& [soundName, field] : soundTable) {
        if (soundName == name) return this->*field;
    }
    return nullptr;
}

void SoundManager::PlaySound(std::string_view name) {
    if (!IsSoundOn()) return;
    if (name == "shout") {
        if (++shoutCouter == shoutInterval) {
            PlayRandomShout();
            shoutCouter = 1;
        }
        return;
    }
    AudioSource* source = SourceOf(name);
    if (source == nullptr) source = defaultSound;
    if (source != nullptr) source->Play();
}

void SoundManager::StopSound(std::string_view name) {
    if (!IsSoundOn()) return;
    if (AudioSource* source = SourceOf(name)) source->Stop();
}

void SoundManager::PlayRandomShout() {
    if (shouts.empty() || shoutVoice == nullptr) {
        Log::Error("SoundManager: no shout clips or no shout source; shout skipped");
        return;
    }
    std::uniform_int_distribution<std::size_t> pick(0, shouts.size() - 1);
    shoutVoice->SetClip(shouts[pick(GetEngine().Random())]);
    shoutVoice->Play();
}

void SoundManager::ToogleSound() {
    if (IsSoundOn()) {
        soundOn = 0;
        Settings::SetInt(soundOnKey, 0);
        if (idleSound != nullptr) idleSound->Stop();
        for (AudioSource* source : ChildSources()) source->Stop();
    } else {
        soundOn = 1;
        Settings::SetInt(soundOnKey, 1);
        if (idleSound != nullptr) idleSound->Play();
    }
}

void SoundManager::Mute(const std::string&) {
    for (AudioSource* source : ChildSources()) source->SetMute(true);
}

void SoundManager::Unmute(const std::string&) {
    for (AudioSource* source : ChildSources()) source->SetMute(false);
}

SequenceHandle SoundManager::FadeOut(AudioSource& source, float step) {
    // A step that never reaches silence would keep the sequence alive for ever.
    if (!(step > 0.0f)) {
        Log::Error("SoundManager: FadeOut needs a positive step, got " + std::to_string(step));
        return {};
    }
    return StartSequence(FadeOutSteps(&source, step));
}

Sequence SoundManager::FadeOutSteps(ObjectHandle<AudioSource> handle, float step) {
    AudioSource* source = handle.Get();
    if (source == nullptr) co_return;
    const float startVolume = source->Volume();
    while (source->Volume() != 0.0f) {
        source->SetVolume(source->Volume() > step ? source->Volume() - step : 0.0f);
        co_await NextFrame();
        // The manager outlives the scenes: the source may have left with its own.
        source = handle.Get();
        if (source == nullptr) co_return;
    }
    source->Stop();
    source->SetVolume(startVolume);
}

std::vector<AudioSource*> SoundManager::ChildSources() const {
    std::vector<AudioSource*> sources;
    ForEachChildSource([&sources](AudioSource& source) { sources.push_back(&source); });
    return sources;
}

}  // namespace pelmora
