// A configuration that cannot be used. Its message names the file and the field, never a value.
#pragma once

#include <stdexcept>

namespace ryn {

class ConfigError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ryn
