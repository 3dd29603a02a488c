#include "engine/audio/MixerSession.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace pelmora {
namespace {

// The game's sounds are all made at 22050 Hz. Mixing at their rate spares resampling each clip
// as it loads, which was most of the cost of starting the game; a device that wants another
// rate gets the mixed stream converted once. 512 frames keep the latency of 1024 at 44.1 kHz.
constexpr int mixingFrequency = 22050;
constexpr int framesPerBuffer = 512;

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(mixingFrequency, AUDIO_S16SYS, 2, framesPerBuffer) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::shared_ptr<MixerSession> MixerSession::Acquire() {
    static std::mutex mutex;
    static std::weak_ptr<MixerSession> shared;
    const std::lock_guard lock(mutex);
    if (auto existing = shared.lock()) return existing;

    if (!OpenMixer()) {
        Log::Warning(std::string("no sound output (") + SDL_GetError() + "), playing silently");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!OpenMixer()) {
            Log::Error(std::string("cannot open the audio mixer: ") + Mix_GetError());
            return nullptr;
        }
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    auto session = std::shared_ptr<MixerSession>(new MixerSession(frequency, bytesPerFrame));
    shared = session;
    return session;
}

MixerSession::MixerSession(int outputFrequency, int outputBytesPerFrame)
    : frequency(outputFrequency), bytesPerFrame(outputBytesPerFrame) {}

MixerSession::~MixerSession() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerSession::SecondsOf(std::uint32_t byteCount) const {
    if (frequency <= 0 || bytesPerFrame <= 0) return 0.0;
    return static_cast<double>(byteCount / static_cast<std::uint32_t>(bytesPerFrame)) / frequency;
}

}  // namespace pelmora
