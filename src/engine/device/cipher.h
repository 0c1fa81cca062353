#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings here.
namespace engine {

std::string to_base64(std::string_view bytes);
/// Nothing unless the text is standard, padded Base64.
std::optional<std::string> from_base64(std::string_view text);

/// AES-256 in CBC mode with PKCS#7 padding: a key of 32 bytes, a vector of 16. Both throw on failure.
std::string aes_encrypt(std::string_view bytes, std::string_view key, std::string_view vector);
std::string aes_decrypt(std::string_view bytes, std::string_view key, std::string_view vector);

}  // namespace engine
