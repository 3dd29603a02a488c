#pragma once
// Starts a thread that nothing joins: it ends on its own, and what it shares with its starter
// is kept alive by what it holds. A join is a wait, even of a thread that has ended, and a
// browser's main loop must never wait; std::thread's detach() of an ended thread joins it.
// Throws std::system_error when no thread can be started.

#include <functional>

namespace pelmora {

void StartDetachedThread(std::function<void()> body);

}  // namespace pelmora
