#pragma once
// A worker thread standing in for the host's interface thread: runs posted work in order.

#include "engine/core/WorkQueue.h"

namespace pelmora {

class HostUiThread : public WorkQueue {
public:
    HostUiThread() : WorkQueue("host interface thread") {}
};

}  // namespace pelmora
