#pragma once
// Plays the real dress-up salon the way a child does, for tests that first feed it bad data:
// the container arrows, the group buttons, the item list and the way home. Each step reports
// whether the screen let it happen, so a test can tell a usable salon from a stuck one.

#include <cstddef>
#include <string>
#include <vector>

namespace pelmora {

class DressUpSalonConroller;
class Harness;
class Image;
class ItemController;
class SceneObject;
struct CharacterStruct;

class DressUpPlayer {
public:
    explicit DressUpPlayer(Harness& driven) : harness(driven) {}

    // Loads "DressUp" and runs its first frame; false when the salon is not there.
    bool Enter();
    // Takes over the salon that another route has just loaded.
    bool Attach();
    DressUpSalonConroller& Controller() const { return *controller; }
    CharacterStruct& Girl() const;

    // Through the container arrows and the group button; false when the list did not open.
    bool OpenList(int group);
    // The list buttons that stay once this frame's removals are done; the no-item button first.
    std::vector<ItemController*> ListButtons() const;
    // Opens the group's list and taps its button at `position`; false when either did not happen.
    bool Choose(int group, std::size_t position);
    // Menu, home, yes: true once the home screen is up.
    bool LeaveForHome();

    // Goes on playing after a fault: puts a skirt on, then leaves for home; nothing more may fail
    // on the way.
    void PlaysOn();

    static std::string Shows(const Image* image);
    // What the preview picture of a group button shows.
    std::string PreviewOf(int group) const;

private:
    Harness& harness;
    DressUpSalonConroller* controller = nullptr;
};

}  // namespace pelmora
