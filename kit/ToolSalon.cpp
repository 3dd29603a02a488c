#include "kit/ToolSalon.h"

#include "engine/core/Engine.h"

namespace pelmora {

ToolSalon* ToolSalon::Of(const Engine& engine) { return engine.FindComponentOfType<ToolSalon>(); }

}  // namespace pelmora
