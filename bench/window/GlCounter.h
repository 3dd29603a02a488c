#pragma once
// The GL counting library as a program uses it: put in libGL's place before SDL opens a window,
// then read whenever the program likes.

#include <optional>
#include <string>

#include "bench/window/GlCounts.h"

namespace pelmora {

// Makes SDL load the counting library in libGL's place, with vsync off (the environment,
// inherited by children too); the reason when it cannot be loaded.
std::optional<std::string> UseGlCounter();
// Zeros before UseGlCounter succeeded.
GlCounts ReadGlCounts();

// This process's resident memory now, and its peak so far.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace pelmora
