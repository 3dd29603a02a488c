#include "engine/ui/LocalizedImage.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiKit.h"

namespace pelmora {

std::optional<Sprite> LocalizedImage::PictureOf(std::string_view text) {
    const std::size_t colon = text.find(':');
    std::optional<Sprite> picture = colon == std::string_view::npos ? UiSprite(text) : UiSprite(text.substr(0, colon), text.substr(colon + 1));
    if (!picture) Log::Error("no picture for the string table's \"" + std::string(text) + "\"");
    return picture;
}

std::string LocalizedImage::ResourceOf(std::string_view key) {
    const std::string text = StringTable::Get(key);
    return text.substr(0, text.find(':'));
}

void LocalizedImage::Refresh() {
    shownRevision = StringTable::Revision();
    if (key.empty()) return;
    if (Image* image = GetComponent<Image>()) image->sprite = PictureOf(StringTable::Get(key));
}

void LocalizedImage::Update() {
    if (shownRevision != StringTable::Revision()) Refresh();
}

LocalizedImage& Localize(Image& image, std::string key) {
    SceneObject& object = image.GetSceneObject();
    LocalizedImage* localized = object.GetComponent<LocalizedImage>();
    if (!localized) localized = &object.AddComponent<LocalizedImage>();
    localized->key = std::move(key);
    localized->Refresh();
    return *localized;
}

}  // namespace pelmora
