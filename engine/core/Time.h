#pragma once
// Frame time for game code, as of the frame being run: game time, the step from the previous
// frame and the frame number. Values are those of the engine that ran the last frame.

namespace pelmora {

class Time {
public:
    static double Now() { return now; }
    static float DeltaTime() { return deltaTime; }
    static int FrameCount() { return frameCount; }

private:
    friend class Engine;
    static void Set(double newNow, float newDeltaTime, int newFrameCount) {
        now = newNow;
        deltaTime = newDeltaTime;
        frameCount = newFrameCount;
    }

    static inline double now = 0.0;
    static inline float deltaTime = 0.0f;
    static inline int frameCount = 0;
};

}  // namespace pelmora
