#pragma once
// Lets controls outside the save dialog's own object (the cancel button, a closing animation)
// set the dialog's answer flags, finding the dialog by its object's name.

#include "engine/core/Component.h"

namespace pelmora {

class DialogBackPressResult : public Component {
public:
    void SetResult(bool result);
    void SetState(bool state);

    PELMORA_MESSAGES(DialogBackPressResult, Component,
                     {"SetResult", &DialogBackPressResult::SetResult},
                     {"SetState", &DialogBackPressResult::SetState})
};

}  // namespace pelmora
