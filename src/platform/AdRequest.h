// What one ad load asks for. Test devices are registered on the request before it is built, in the
// order the game adds them; the service sees them as a list.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ryn {

struct AdRequest {
    std::vector<std::string> testDevices;
};

class AdRequestBuilder final {
public:
    AdRequestBuilder& AddTestDevice(std::string deviceId) {
        request_.testDevices.push_back(std::move(deviceId));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace ryn
