#pragma once
// The first-visit walk through the washing tools of page 0: the pointer shows the sponge, then
// the shower, then the towel. Picking the expected tool hides the pointer; putting any tool down
// moves on to the next; picking another tool ends the walk for good. Picking the towel at the
// last step ends it for this visit only, so the key that stops it for good is not written.
// Plain state, so the spa controller decides what showing and storing mean.

#include <string_view>

namespace pelmora {

class SpaTutorial {
public:
    // What the controller does after a tool event of page 0.
    struct Cue {
        bool hidePointer = false;
        // End the walk for good (hide the pointer, store the key).
        bool stop = false;
        // Show the pointer and play this state; empty: leave it.
        std::string_view pointerState;
    };

    bool isTutorial = false;
    // The tool index the walk expects next.
    int tutorialStep = 0;

    Cue OnToolSelected(int toolIndex);
    Cue OnToolDeselected();
};

}  // namespace pelmora
