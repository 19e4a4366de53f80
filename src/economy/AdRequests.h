// The game's ad requests: every request registers both configured test devices, first then second;
// the exit-dialog banner's registers only the second.
#pragma once

#include "platform/AdRequest.h"

namespace ryn {

namespace AdRequests {

AdRequest Standard();
AdRequest ExitDialog();

}  // namespace AdRequests
}  // namespace ryn
