/*
 * Builds a class's handler list by copying the base's and folding in its own, then answers lookups
 * by a linear search on the name.
 */
#include "engine/core/MessageTable.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace pelmora {

MessageTable::MessageTable(std::string_view className, const MessageTable& base,
                           std::initializer_list<MessageHandler> ownHandlers)
    : handlers(base.handlers) {
    // Holds this class's names only, which tells a repeat (refused) from an inherited name
    // (replaced).
    std::vector<std::string_view> ownNames;
    for (const MessageHandler& handler : ownHandlers) {
        if (std::find(ownNames.begin(), ownNames.end(), handler.Name()) != ownNames.end()) {
            Log::Error("message handler \"" + handler.Name() + "\" declared twice in " + std::string(className) +
                       " (the second declaration is refused)");
            continue;
        }
        ownNames.push_back(handler.Name());
        // An override moves to the end: base {A, B} with own {A} gives {B, A}.
        std::erase_if(handlers, [&handler](const MessageHandler& other) { return other.Name() == handler.Name(); });
        handlers.push_back(handler);
    }
}

const MessageHandler* MessageTable::Find(std::string_view name) const {
    for (const MessageHandler& handler : handlers) {
        if (handler.Name() == name) return &handler;
    }
    return nullptr;
}

}  // namespace pelmora
