#pragma once
// Keeps the Image on its object showing the picture the string table names for `key` in the
// current language, shown again whenever the language changes. The table's text is a resource
// path ("UI/logo") or a sheet and one of its sprites ("UI/icons:flag_en"), so a language added
// to the table brings its own pictures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace pelmora {

class Image;

class LocalizedImage : public Component {
public:
    std::string key;

    // The picture a table text names; none (logged) when it names nothing that loads.
    static std::optional<Sprite> PictureOf(std::string_view text);
    // The resource the table's picture for `key` comes from in the current language, for the
    // image lists the loading screen reads ahead.
    static std::string ResourceOf(std::string_view key);

    void Refresh();
    void Awake() override { Refresh(); }
    void Update() override;

private:
    std::uint64_t shownRevision = 0;
};

// Puts the table's picture for `key` on the image now and keeps it in the current language.
LocalizedImage& Localize(Image& image, std::string key);

}  // namespace pelmora
