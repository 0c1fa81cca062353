#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"

// How values travel, all little-endian:
//   bool                     1 byte
//   whole number             its own size
//   double                   a 32-bit float, which must be finite; so are the parts of Vec3, Quat and Color
//   enumeration              32 bits; checked against 0..`last_value(E)` if that function stands beside it
//   std::string              16 bits of length + 1, then UTF-8
//   std::vector              32 bits of count, then the items; a negative count reads as empty
//   Ref<Object>              its network id, 0 for none
//   a record                 its fields, from `static auto fields(auto& self) { return std::tie(self.a, self.b); }`
namespace engine {
class Object;
}

namespace engine::net {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// What a peer sent breaks the protocol. The message is dropped with a log line.
class BadMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires(T& record) { T::fields(record); };

/// A name as it travels (FNV-1a).
constexpr std::uint32_t hash_name(std::string_view name, std::uint32_t hash = 2166136261u) {
  for (const char letter : name) hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
  return hash;
}

/// Turns values into bytes.
class Writer {
 public:
  template <class... T>
  Writer& write(const T&... values) {
    (put(values), ...);
    return *this;
  }
  Writer& append(ByteView raw);
  const Bytes& bytes() const { return bytes_; }

 private:
  void put_bits(std::uint64_t bits, std::size_t size);
  void put(double value);
  /// Throws for more than 65,534 bytes.
  void put(const std::string& text);
  void put(const Vec3& v) { write(v.x, v.y, v.z); }
  void put(const Quat& q) { write(q.x, q.y, q.z, q.w); }
  void put(const Color& c) { write(c.r, c.g, c.b, c.a); }
  void put(const Ref<Object>& object);
  void put(std::integral auto value) { put_bits(static_cast<std::uint64_t>(value), sizeof value); }
  template <class E>
    requires std::is_enum_v<E>
  void put(E value) {
    put(static_cast<std::int32_t>(value));
  }
  template <class T>
  void put(const std::vector<T>& items) {
    put(static_cast<std::int32_t>(items.size()));
    for (const T& item : items) put(item);
  }
  void put(const Record auto& record) {
    std::apply([this](const auto&... field) { this->write(field...); }, record.fields(record));
  }

  Bytes bytes_;
};

/// Turns a peer's bytes into values. Throws `BadMessage` rather than read past the end.
class Reader {
 public:
  explicit Reader(ByteView bytes) : left_(bytes) {}

  template <class T>
  T read() {
    T value{};
    get(value);
    return value;
  }
  /// These values and nothing after them.
  template <class... T>
  std::tuple<T...> read_to_end() {
    std::tuple<T...> values{read<T>()...};
    expect_end();
    return values;
  }
  ByteView take(std::size_t size);
  bool at_end() const { return left_.empty(); }
  void expect_end() const;

 private:
  std::uint64_t get_bits(std::size_t size);
  std::size_t get_count();
  void get(double& value);
  void get(std::string& text);
  void get(Vec3& v);
  void get(Quat& q);
  void get(Color& c);
  void get(Ref<Object>& object);
  template <std::integral T>
  void get(T& value) {
    value = static_cast<T>(get_bits(sizeof value));
  }
  template <class E>
    requires std::is_enum_v<E>
  void get(E& value) {
    const auto number = read<std::int32_t>();
    if constexpr (requires { last_value(value); }) {
      if (number < 0 || number > static_cast<std::int32_t>(last_value(value))) throw BadMessage("a value out of range");
    }
    value = static_cast<E>(number);
  }
  template <class T>
  void get(std::vector<T>& items) {
    for (std::size_t count = get_count(); count > 0; --count) items.push_back(read<T>());
  }
  void get(Record auto& record) {
    std::apply([this](auto&... field) { (this->get(field), ...); }, record.fields(record));
  }

  ByteView left_;
};

}  // namespace engine::net
