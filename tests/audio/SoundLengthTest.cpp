// A sound's length from its headers: what the silent device plays by, with no decoding.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/SoundLength.h"

namespace pelmora {
namespace {

// Writes the lowest byte first, as RIFF headers store numbers: 8000 is 0x1F40, so four bytes of it
// come out as 40 1F 00 00.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int index = 0; index < bytes; ++index) out.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
    return out;
}

// A PCM WAV header for this many data bytes at 8 kHz, 16-bit stereo (32,000 bytes a second).
std::string Wave(std::uint32_t dataBytes, std::uint16_t format = 1) {
    // The RIFF size counts what follows that field: 36 header bytes plus the data. The rate of
    // 32000 is 8000 frames of 4 bytes, two channels of 16 bits.
    return "RIFF" + LittleEndian(36 + dataBytes, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) + LittleEndian(format, 2) +
           LittleEndian(2, 2) + LittleEndian(8000, 4) + LittleEndian(32000, 4) + LittleEndian(4, 2) + LittleEndian(16, 2) +
           "data" + LittleEndian(dataBytes, 4) + std::string(dataBytes, '\0');
}

TEST(SoundLengthTest, ReadsOggVorbisAndPcmWaveAndRefusesTheRest) {
    std::ifstream file(PELMORA_SOURCE_DIR "/tests/audio/data/tone.ogg", std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string tone = contents.str();
    ASSERT_FALSE(tone.empty());
    ASSERT_TRUE(SoundLengthSeconds(tone));
    EXPECT_NEAR(*SoundLengthSeconds(tone), 0.25, 0.005) << "as long as it decodes";

    // 16000 bytes at 32000 a second give 0.5 s. A refusal turns into -1 and fails the comparison
    // instead of dereferencing an empty optional.
    EXPECT_DOUBLE_EQ(SoundLengthSeconds(Wave(16000)).value_or(-1.0), 0.5);
    struct Refused {
        const char* story;
        std::string bytes;
    };
    // Each entry fails at a different point. The false Ogg keeps real page header bytes so that
    // only its packet is foreign, and 36 bytes of WAV end right before the word "data".
    const Refused refused[] = {
        {"empty", ""},
        {"not a sound", "just some text that is long enough to hold an Ogg page header"},
        {"an Ogg stream that is not Vorbis", "OggS" + tone.substr(4, 24) + "\x01opus!!!" + std::string(40, '\0')},
        {"a compressed WAV", Wave(16000, 2)},
        {"a WAV without its data chunk", Wave(16000).substr(0, 36)},
        {"an Ogg header cut short", tone.substr(0, 30)},
    };
    for (const Refused& entry : refused) EXPECT_FALSE(SoundLengthSeconds(entry.bytes)) << entry.story;
}

TEST(SoundLengthTest, AFileCutShortOrWithASpoiledPageIsDamagedAndAWholeOneIsNot) {
    std::ifstream file(PELMORA_SOURCE_DIR "/tests/audio/data/tone.ogg", std::ios::binary);
    std::stringstream contents;
    contents << file.rdbuf();
    const std::string tone = contents.str();
    std::string flipped = tone;
    flipped[flipped.size() / 2] = static_cast<char>(~flipped[flipped.size() / 2]);
    const std::string wave = Wave(16000);
    struct Case {
        const char* story;
        std::string bytes;
        const char* damage;  // nullptr: whole
    };
    const Case cases[] = {
        {"a whole Ogg file", tone, nullptr},
        {"a whole WAV file", wave, nullptr},
        {"an Ogg file cut inside a page", tone.substr(0, tone.size() / 2), "cut short inside the page at byte "},
        // Only the last page ends the stream: without it the file was cut at a page boundary.
        {"an Ogg file without its last page", tone.substr(0, tone.rfind("OggS")), "cut short: its last page does not end the stream"},
        {"an Ogg file with a spoiled byte", flipped, "fails its checksum"},
        {"a WAV file cut inside its samples", wave.substr(0, wave.size() - 100), "cut short: its samples end 100 bytes before"},
    };
    for (const Case& sound : cases) {
        const std::optional<std::string> damage = SoundFileDamage(sound.bytes);
        if (sound.damage == nullptr) {
            EXPECT_FALSE(damage) << sound.story << ": " << *damage;
        } else {
            ASSERT_TRUE(damage) << sound.story;
            EXPECT_NE(damage->find(sound.damage), std::string::npos) << sound.story << ": " << *damage;
        }
    }
}

}  // namespace
}  // namespace pelmora
