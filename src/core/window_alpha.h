#pragma once

#include <cstdint>

#include "platform/controls.h"
#include "platform/platform.h"

namespace varlemo {

// Makes the window translucent with a constant alpha, 0 (clear) to 255 (opaque). Outside that
// range nothing changes and the answer is false.
bool SetWindowAlpha(Form& window, int16_t alpha);
// Puts the window among the always-on-top ones when topMost is -1 and takes it out for any
// other value, neither moving nor sizing it.
void SetTopMost(Form& window, int16_t topMost);
// The dialogs' load step: alpha 200 when the system's version record is platform 2 with
// major version 5; on every other version the window stays opaque.
void MakeDialogTranslucent(const Platform& platform, Form& window);

}  // namespace varlemo
