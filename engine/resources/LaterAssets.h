#pragma once
// Whether every asset is in its folder. A desktop's are from the start. A browser's page brings
// the salons' art in a second package after the first frame (cmake/Web.cmake), so the loading
// screen before a salon asks this each frame until it is there.

namespace pelmora {

bool LaterAssetsArrived();

}  // namespace pelmora
