#pragma once
// The open SDL2_mixer device that every clip is decoded for and every channel plays on. Clips
// and devices hold it, so the mixer closes only after the last chunk is freed.

#include <cstdint>
#include <memory>

namespace pelmora {

class MixerSession {
public:
    // Opens the mixer on first use. Where no sound output can be opened it falls back to SDL's
    // silent "dummy" driver with a warning, so clips still load and time still passes.
    // nullptr (logged) only when even that fails.
    static std::shared_ptr<MixerSession> Acquire();

    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    // How long this many bytes of decoded sound play.
    double SecondsOf(std::uint32_t byteCount) const;

private:
    MixerSession(int frequency, int bytesPerFrame);

    int frequency = 0;
    int bytesPerFrame = 0;
};

}  // namespace pelmora
