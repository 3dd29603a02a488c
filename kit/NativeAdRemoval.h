#pragma once
// Gives the salons back the screen space of the native ad area: each salon re-lays its own
// controls, the spa also lifts its menu strip to the top edge (the salon line says which
// message goes where). Elsewhere it does nothing. The menu manager of every scene calls it
// from its RemoveNativeAds.

namespace pelmora {

class Engine;

void RemoveNativeAds(Engine& engine);

}  // namespace pelmora
