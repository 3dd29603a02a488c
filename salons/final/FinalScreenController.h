#pragma once
// The final screen's script: cycles the backgrounds behind the finished girl, switches her
// blinking, and runs the picture sequence: hide the controls and the banner, capture the
// screen, ask through the save dialog, obtain the storage permission if needed, and save.
// When the screen starts it asks the host for the permission's state, so the answer is usually
// known before the player wants a picture.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace pelmora {

class FinalScreenController : public Component {
public:
    static constexpr const char* backgroundsFolder = "Backgrounds/";
    static constexpr const char* controlsPath = "Canvas/MenuHolder";
    static constexpr const char* bannerName = "VorniqueBanner";
    // A string-table key.
    static constexpr const char* savePrompt = "final.save.question";
    static constexpr float pollSeconds = 0.1f;

    // Background sprite names in cycling order; never empty.
    std::vector<std::string> backgrounds;
    // The full-screen image that shows the background.
    SceneObject* background = nullptr;
    int currentBg = 0;
    bool doingWork = false;
    // Her first child carries the animator of her blinking.
    SceneObject* girlModel = nullptr;

    void Start() override;

    // The argument is not used: the background shown is always backgrounds[currentBg].
    void LoadBg(int index);
    void CircleBackgrounds();
    void Screenshot();
    void StopBlink();
    void PlayBlink();

    PELMORA_MESSAGES(FinalScreenController, Component,
                     {"StopBlink", &FinalScreenController::StopBlink},
                     {"PlayBlink", &FinalScreenController::PlayBlink})

private:
    Sequence TakeScreenshot();
    void SetBlinking(bool blinking);
};

}  // namespace pelmora
