#pragma once
// The splash screen: counts the launch, fills the progress bar in 20 steps of 0.05 over about a
// second, then loads the home screen.

#include <string>

#include "engine/core/Component.h"

namespace pelmora {

class Image;

class SplashScene : public Component {
public:
    static constexpr float progressStep = 0.05f;
    static constexpr float stepSeconds = 0.05f;

    int appStartedNumber = 0;
    // The fill image of the scene object "ProgressBar".
    Image* progressBar = nullptr;
    float myProgress = 0.0f;
    std::string sceneToLoad;

    void Start() override;

private:
    void CountLaunch();
    Sequence LoadScene();
};

}  // namespace pelmora
