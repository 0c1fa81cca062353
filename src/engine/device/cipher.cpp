/*
 * Turns bytes into Base64 and back, and encrypts and decrypts them through OpenSSL. Both cipher
 * directions share one routine, which checks sizes, lets OpenSSL write into an oversized string
 * and cuts it to the length produced. A failed cipher call throws, while malformed Base64 yields
 * nothing.
 */
#include "engine/device/cipher.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kKeySize = 32, kBlockSize = 16;

const unsigned char* source(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* target(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string run_cipher(bool encrypt, std::string_view bytes, std::string_view key, std::string_view vector) {
  // OpenSSL takes bare pointers and reads a fixed number of bytes from each, so shorter strings
  // would be read past their end.
  if (key.size() != kKeySize || vector.size() != kBlockSize) {
    throw std::invalid_argument("the cipher needs a key of 32 characters and a vector of 16");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: encrypting 20 bytes gives a `body` of 16 and a `tail` of 16.
  std::string result(bytes.size() + kBlockSize, '\0');
  int body = 0, tail = 0;
  if (!cipher || !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, source(key), source(vector), encrypt) ||
      !EVP_CipherUpdate(cipher.get(), target(result), &body, source(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal_ex(cipher.get(), target(result) + body, &tail)) {
    throw std::runtime_error("the cipher text has a wrong length or padding");
  }
  result.resize(body + tail);
  return result;
}

}  // namespace

std::string to_base64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the terminating zero that the encoder
  // writes: 5 bytes need 9.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(target(text), source(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> from_base64(std::string_view text) {
  // Decoding nothing gives a size of 0, which the check below would refuse.
  if (text.empty()) return std::string();
  std::string bytes(text.size(), '\0');
  const int size = EVP_DecodeBlock(target(bytes), source(text), static_cast<int>(text.size()));
  if (size < 3) return std::nullopt;
  // The decoder counts padding as zero bytes: "TQ==" decodes to 3, of which 1 is kept.
  bytes.resize(size - text.ends_with('=') - text.ends_with("=="));
  // The decoder lets stray blanks and padding pass.
  if (to_base64(bytes) != text) return std::nullopt;
  return bytes;
}

std::string aes_encrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
  return run_cipher(true, bytes, key, vector);
}

std::string aes_decrypt(std::string_view bytes, std::string_view key, std::string_view vector) {
  return run_cipher(false, bytes, key, vector);
}

}  // namespace engine
