/*
 * Turns an argument kind into the wording used in the error logged when a message and its handler
 * disagree.
 */
#include "engine/core/MessageArgument.h"

namespace pelmora {

std::string_view MessageArgumentKindName(MessageArgumentKind kind) {
    switch (kind) {
        case MessageArgumentKind::None: return "no argument";
        case MessageArgumentKind::Int: return "int";
        case MessageArgumentKind::Float: return "float";
        case MessageArgumentKind::Bool: return "bool";
        case MessageArgumentKind::Text: return "text";
    }
    // Reached only by a value outside the enumerators.
    return "no argument";
}

}  // namespace pelmora
