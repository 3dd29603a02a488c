#include "engine/core/DetachedThread.h"

#include <pthread.h>

#include <memory>
#include <system_error>
#include <utility>

namespace pelmora {

void StartDetachedThread(std::function<void()> body) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    auto work = std::make_unique<std::function<void()>>(std::move(body));
    pthread_t thread;
    const int failure = pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            const std::unique_ptr<std::function<void()>> run(static_cast<std::function<void()>*>(argument));
            (*run)();
            return nullptr;
        },
        work.get());
    pthread_attr_destroy(&attributes);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start a thread");
    // The thread owns it now.
    static_cast<void>(work.release());
}

}  // namespace pelmora
