#include "rules/CaptionManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"
#include "rules/FirstInstance.h"
#include "rules/SoundManager.h"

namespace pelmora {

CaptionManager* CaptionManager::instance = nullptr;
bool CaptionManager::captionsOn = false;

bool CaptionManager::AreCaptionsOn() { return captionsOn; }

void CaptionManager::ToggleCaptions() {
    captionsOn = !captionsOn;
    Settings::SetInt(captionsKey, captionsOn ? 1 : 0);
}

void CaptionManager::Awake() { ClaimFirstInstance(instance, *this); }

void CaptionManager::Start() {
    if (instance != this) return;
    captionsOn = Settings::GetInt(captionsKey, 0) == 1;
    ReadCaptions();
    if (strip) strip->SetActive(false);
}

void CaptionManager::OnDestroy() {
    if (instance != this) return;
    ReleaseInstance(instance, *this);
    captionsOn = false;
}

void CaptionManager::ReadCaptions() {
    const std::optional<std::string> text = Resources::LoadText(captionsPath);
    const nlohmann::json table = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!table.is_object() || !table.contains("captions") || !table["captions"].is_object()) {
        Log::Error(std::string(captionsPath) + " has no captions; the voice lines play without them");
        return;
    }
    for (const auto& [clip, texts] : table["captions"].items()) {
        if (!texts.is_object()) continue;
        for (const auto& [language, words] : texts.items()) {
            if (words.is_string()) captions[clip][language] = words.get<std::string>();
        }
    }
}

std::string CaptionManager::CaptionOf(std::string_view clipName) const {
    const std::string stem = std::filesystem::path(clipName).stem().string();
    const auto found = captions.find(stem);
    if (found == captions.end()) return {};
    const Texts& texts = found->second;
    if (const auto text = texts.find(Languages::Code(StringTable::Current())); text != texts.end()) return text->second;
    const auto english = texts.find(Languages::Code(Language::English));
    return english != texts.end() ? english->second : std::string();
}

AudioSource* CaptionManager::SpeakingSource() {
    SoundManager* sound = SoundManager::Instance();
    std::set<AudioSource*> playing;
    AudioSource* started = nullptr;
    for (AudioSource* source : sound ? sound->ChildSources() : std::vector<AudioSource*>{}) {
        if (!source->IsPlaying() || !source->Clip() || CaptionOf(source->Clip()->Name()).empty()) continue;
        playing.insert(source);
        if (!playingLastFrame.contains(source)) started = source;
    }
    playingLastFrame = std::move(playing);
    if (started) return started;
    return playingLastFrame.contains(speaking) ? speaking : (playingLastFrame.empty() ? nullptr : *playingLastFrame.begin());
}

void CaptionManager::Update() {
    if (instance != this) return;
    speaking = SpeakingSource();
    const bool shows = captionsOn && speaking;
    if (shows && caption) caption->text = CaptionOf(speaking->Clip()->Name());
    if (strip && strip->ActiveSelf() != shows) strip->SetActive(shows);
}

}  // namespace pelmora
