// Ad requests with the configured test devices.
#include "economy/AdRequests.h"

#include "state/RynData.h"

namespace ryn::AdRequests {

AdRequest Standard() {
    return AdRequestBuilder()
        .AddTestDevice(RynData::AdTestDeviceFirst)
        .AddTestDevice(RynData::AdTestDeviceSecond)
        .Build();
}

AdRequest ExitDialog() { return AdRequestBuilder().AddTestDevice(RynData::AdTestDeviceSecond).Build(); }

}  // namespace ryn::AdRequests
