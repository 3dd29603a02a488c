/*
 * Writes the string table's text into the Text beside it and compares table revisions on each
 * Update, rewriting only after a change.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/SceneObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Text.h"

namespace pelmora {

void LocalizedText::Show(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::Refresh() {
    // Recorded even for an empty key, which would otherwise refresh on every Update; the Text then
    // keeps what it has.
    shownRevision = StringTable::Revision();
    if (key.empty()) return;
    if (Text* text = GetComponent<Text>()) text->text = StringTable::Format(key, arguments);
}

void LocalizedText::Update() {
    if (shownRevision != StringTable::Revision()) Refresh();
}

LocalizedText& Localize(Text& text, std::string key, std::map<std::string, std::string, std::less<>> arguments) {
    SceneObject& object = text.GetSceneObject();
    LocalizedText* localized = object.GetComponent<LocalizedText>();
    if (!localized) localized = &object.AddComponent<LocalizedText>();
    // Must precede Show, which formats with the arguments at once.
    localized->arguments = std::move(arguments);
    localized->Show(std::move(key));
    return *localized;
}

}  // namespace pelmora
