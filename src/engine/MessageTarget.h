// Where a message goes: an object and the name its receiver hears it by. The builder that knows both
// sets it, so a sender can tell a receiver it may not include (a lower layer telling a higher one)
// without spelling the receiver's message itself.
#pragma once

#include <string_view>

#include "engine/ObjectRef.h"

namespace ryn {

struct MessageTarget final {
    ObjectRef object;
    std::string_view message;
};

}  // namespace ryn
