#include "tests/spa/SpaScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "rules/SoundManager.h"
#include "salons/spa/SpaSalonController.h"
#include "salons/spa/ToolsContaintersController.h"

namespace pelmora {

SpaScene::SpaScene(bool isFirstVisit) {
    // Written before the load, so the scene finds it on starting. A first visit relies on the key
    // being absent, as nothing here removes it.
    if (!isFirstVisit) Settings::SetInt(SpaSalonController::tutorialDoneKey, 1);
    harness.LoadScene("SpaSalon");
    harness.StepFrames(2);
    spa = SpaSalonController::OnMainCamera();
    SceneObject* holder = harness.Find("Canvas/InterfaceHolder/ContainerHolder");
    holders = holder ? holder->GetComponent<ToolsContaintersController>() : nullptr;
    if (!spa || !holders) throw std::runtime_error("the spa scene has no controller or no tool holders");
}

SceneObject& SpaScene::Object(std::string_view nameOrPath) {
    SceneObject* found = harness.GetEngine().Find(nameOrPath);
    if (!found) throw std::runtime_error("no active object " + std::string(nameOrPath));
    return *found;
}

Rect SpaScene::ScreenRect(const SceneObject& object) {
    const std::optional<Rect> area = harness.ScreenRectOf(object);
    if (!area) throw std::runtime_error(object.Path() + " shows nowhere on screen");
    return *area;
}

Vector2 SpaScene::ScreenPointOf(const SceneObject& object) const {
    return Camera::Main()->WorldToScreenPoint(object.GetTransform().Position()).XY();
}

void SpaScene::Press(Vector2 screenPoint) {
    pointer = screenPoint;
    Input::InjectPointerDown(screenPoint);
    harness.StepFrames(1);
}

void SpaScene::PressTool(std::string_view toolName) { Press(ScreenPointOf(Object(toolName))); }

void SpaScene::MoveTo(Vector2 screenPoint) {
    pointer = screenPoint;
    Input::InjectPointerMove(screenPoint);
    harness.StepFrames(1);
}

void SpaScene::MoveTipTo(std::string_view toolName, Vector2 screenPoint) {
    SceneObject& tool = Object(toolName);
    const SceneObject* tip = tool.FindChild("ToolTip");
    if (!tip) throw std::runtime_error(tool.Path() + " has no tip");
    // The finger holds the tool by its pivot. With the tip 40 right and 60 above, reaching (300,
    // 200) takes the finger to (260, 140).
    const Vector2 reach = ScreenPointOf(*tip) - ScreenPointOf(tool);
    MoveTo(screenPoint - reach);
}

void SpaScene::Release() {
    Input::InjectPointerUp(pointer);
    harness.StepFrames(1);
}

void SpaScene::Tap(std::string_view nameOrPath) {
    Press(ScreenPointOf(Object(nameOrPath)));
    Release();
}

void SpaScene::ShowPage(int page) {
    // One swap per pass, each given two seconds to settle. The page has to be one of 0 to 4, as
    // the loop ends only on arrival.
    while (holders->curentContainer != page) {
        if (holders->curentContainer < page) {
            holders->SwapNextHolder();
        } else {
            holders->SwapPreviousHolder();
        }
        if (!harness.RunUntil([this] { return !holders->isSwaping; }, 2.0)) throw std::runtime_error("a swap never ended");
    }
}

bool SpaScene::IsPlaying(std::string_view soundName) const {
    SoundManager* sounds = SoundManager::Instance();
    AudioSource* source = sounds ? sounds->SourceOf(soundName) : nullptr;
    // An unknown sound name reads as not playing.
    return source && source->IsPlaying();
}

void SpaScene::Silence() const {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    for (const std::string_view name : SoundManager::SoundNames()) {
        if (AudioSource* source = sounds->SourceOf(name)) source->Stop();
    }
}

int SpaScene::LogCount(std::string_view text) const {
    int count = 0;
    for (const LogLine& line : harness.Log().Lines()) {
        // The whole line has to match, and the count covers the entire log, not just what came
        // after the last check.
        if (line.text == text) ++count;
    }
    return count;
}

}  // namespace pelmora
