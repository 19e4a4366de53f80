// MD5 digests written as 32 lower-case hexadecimal digits, through libcrypto.
#pragma once

#include <string>
#include <string_view>

namespace ryn {

std::string Md5Hex(std::string_view bytes);

}  // namespace ryn
