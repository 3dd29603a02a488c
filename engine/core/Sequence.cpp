/*
 * Destroys the coroutine a Sequence still holds when it is replaced or dropped; a released one is
 * left alone.
 */
#include "engine/core/Sequence.h"

namespace pelmora {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

}  // namespace pelmora
