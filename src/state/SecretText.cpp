// The wipe behind the secret text, through libcrypto.
#include "state/SecretText.h"

#include <openssl/crypto.h>

namespace ryn {

void WipeBytes(void* data, std::size_t size) { OPENSSL_cleanse(data, size); }

}  // namespace ryn
