#include "rules/CaptionManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

namespace {

// The clip's name without its folders and extension ("Sounds/voice_ouch.ogg" is "voice_ouch").
std::string_view Stem(std::string_view clipName) {
    const std::size_t slash = clipName.rfind('/');
    std::string_view name = slash == std::string_view::npos ? clipName : clipName.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return name;
}

}  // namespace

const std::string* CaptionManager::CaptionTextOf(std::string_view clipName) const {
    const auto found = captions.find(Stem(clipName));
    if (found == captions.end()) return nullptr;
    const Texts& texts = found->second;
    if (const auto text = texts.find(StringTable::Current()); text != texts.end()) return &text->second;
    const auto fallback = texts.find(StringTable::SpokenLanguages().front());
    return fallback != texts.end() ? &fallback->second : nullptr;
}

std::string CaptionManager::CaptionOf(std::string_view clipName) const {
    const std::string* text = CaptionTextOf(clipName);
    return text ? *text : std::string();
}

AudioSource* CaptionManager::SpeakingSource() {
    // Two lists kept from frame to frame, so a frame with voices playing allocates nothing.
    playingNow.clear();
    AudioSource* started = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->ForEachChildSource([&](AudioSource& source) {
            if (!source.IsPlaying() || !source.Clip()) return;
            const std::string* text = CaptionTextOf(source.Clip()->Name());
            if (!text || text->empty()) return;
            playingNow.push_back(&source);
            if (std::find(playingLastFrame.begin(), playingLastFrame.end(), &source) == playingLastFrame.end()) started = &source;
        });
    }
    std::swap(playingNow, playingLastFrame);
    if (started) return started;
    if (std::find(playingLastFrame.begin(), playingLastFrame.end(), speaking) != playingLastFrame.end()) return speaking;
    return playingLastFrame.empty() ? nullptr : *std::min_element(playingLastFrame.begin(), playingLastFrame.end());
}

void CaptionManager::Update() {
    if (instance != this) return;
    speaking = SpeakingSource();
    const bool shows = captionsOn && speaking;
    if (shows && caption) {
        const std::string* text = CaptionTextOf(speaking->Clip()->Name());
        if (text && caption->text != *text) caption->text = *text;
    }
    if (strip && strip->ActiveSelf() != shows) strip->SetActive(shows);
}

}  // namespace pelmora
