#include "app/FrameLoop.h"

#include "engine/core/Engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <utility>
#endif

namespace pelmora {

#ifdef __EMSCRIPTEN__

namespace {

struct BrowserLoop {
    Engine& engine;
    FirstSceneLoad firstScene;
    bool hasStarted = false;
    std::function<bool()> keepPlaying;
    std::function<int()> finish;
};

void PlayOneFrame(void* state) {
    BrowserLoop& loop = *static_cast<BrowserLoop*>(state);
    if (!loop.hasStarted) {
        if (!loop.firstScene.isReady()) return;
        loop.firstScene.load();
        loop.hasStarted = true;
    }
    if (loop.keepPlaying()) {
        loop.engine.Step();
        if (loop.engine.FrameCount() == 1) {
            // The page shows its progress bar until the canvas holds a frame.
            EM_ASM({
                if (Module.onFirstFrame) Module.onFirstFrame();
            });
        }
        return;
    }
    emscripten_cancel_main_loop();
    // Tells the page through Module.onExit; the page stays, with the last frame on its canvas.
    emscripten_force_exit(loop.finish());
}

}  // namespace

int RunFrameLoop(Engine& engine, FirstSceneLoad firstScene, std::function<bool()> keepPlaying,
                 std::function<int()> finish) {
    // Lives as long as the page; the loop below never returns to free it.
    auto* loop = new BrowserLoop{engine, std::move(firstScene), false, std::move(keepPlaying), std::move(finish)};
    // 0: at the browser's own display rate; true: unwinds this call's callers without ending them.
    emscripten_set_main_loop_arg(PlayOneFrame, loop, 0, true);
    return 0;
}

#else

int RunFrameLoop(Engine& engine, FirstSceneLoad firstScene, std::function<bool()> keepPlaying,
                 std::function<int()> finish) {
    firstScene.load();
    while (keepPlaying()) engine.Step();
    return finish();
}

#endif

}  // namespace pelmora
