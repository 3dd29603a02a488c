#pragma once
// A sound file's length read from its headers, without decoding it: the silent device needs
// only how long a clip plays, and a headless run must not spend its cores decoding sounds it
// never hears. Ogg Vorbis (the last page's sample position over the stream's rate) and PCM WAV.

#include <optional>
#include <string>
#include <string_view>

namespace pelmora {

// Seconds; none when the headers are not one of those formats or do not add up.
std::optional<double> SoundLengthSeconds(std::string_view file);

// Why an Ogg file is not whole (a page whose checksum fails, a stream cut short) or a WAV file's
// samples end before their chunk says; none when it is whole or of another format. A decoder
// plays such a file short or with a click, and says nothing.
std::optional<std::string> SoundFileDamage(std::string_view file);

}  // namespace pelmora
