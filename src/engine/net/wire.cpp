/*
 * Packs values into a growing byte buffer and unpacks them from a view that shrinks from the
 * front. Larger values are built from smaller ones, so both sides come down to putting or taking a
 * few low-order-first bytes. Reading trusts no length: whatever is consumed goes through one
 * bounds check, and the exception it throws leaves the rest unread.
 */
#include "engine/net/wire.h"

#include <bit>

#include "engine/net/session.h"
#include "engine/scene/object.h"

namespace engine::net {
namespace {

constexpr std::size_t kLongestText = 65534;  ///< bytes

}  // namespace

Writer& Writer::append(ByteView raw) {
  for (const std::uint8_t byte : raw) bytes_.push_back(byte);
  return *this;
}

void Writer::put_bits(std::uint64_t bits, std::size_t size) {
  // The lowest byte goes first whatever the machine's own order: 0x0102 in two bytes becomes 02,
  // 01.
  for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> 8 * i));
}

void Writer::put(double value) { put(std::bit_cast<std::uint32_t>(static_cast<float>(value))); }

void Writer::put(const std::string& text) {
  if (text.size() > kLongestText) throw std::length_error("a text is too long to send");
  // The longest text allowed, 65,534 bytes, is sent as 65,535, the most that 16 bits hold.
  put(static_cast<std::uint16_t>(text.size() + 1));
  append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Writer::put(const Ref<Object>& object) { put(object ? id_of(*object) : kNoId); }

ByteView Reader::take(std::size_t size) {
  if (size > left_.size()) throw BadMessage("it ends too early");
  return std::exchange(left_, left_.subspan(size)).first(size);
}

void Reader::expect_end() const {
  if (!at_end()) throw BadMessage("it goes on after its end");
}

std::uint64_t Reader::get_bits(std::size_t size) {
  const ByteView bytes = take(size);
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{bytes[i]} << 8 * i;
  return bits;
}

std::size_t Reader::get_count() {
  const auto count = static_cast<std::size_t>(std::max(read<std::int32_t>(), 0));
  // Checked before the caller's loop, so that a forged count cannot make it grow a huge list.
  if (count > left_.size()) throw BadMessage("a list is longer than the bytes left");
  return count;
}

void Reader::get(double& value) {
  value = std::bit_cast<float>(read<std::uint32_t>());
  if (!std::isfinite(value)) throw BadMessage("a number is not finite");
}

void Reader::get(std::string& text) {
  // The subtraction is done in int, so a length of 0 gives -1 and reads as empty, as 1 does; 6
  // takes five bytes.
  const ByteView bytes = take(std::max(read<std::uint16_t>() - 1, 0));
  text.assign(bytes.begin(), bytes.end());
}

void Reader::get(Vec3& v) {
  for (double* part : {&v.x, &v.y, &v.z}) get(*part);
}

void Reader::get(Quat& q) {
  for (double* part : {&q.x, &q.y, &q.z, &q.w}) get(*part);
  q = glm::normalize(q);
}

void Reader::get(Color& c) {
  for (double* part : {&c.r, &c.g, &c.b, &c.a}) get(*part);
}

void Reader::get(Ref<Object>& object) { object = find_object(read<NetId>()); }

}  // namespace engine::net
