#pragma once

namespace playtest {

/// A UDP port, with the few after it, that no other run on this machine takes while this lives.
class ReservedPort {
 public:
  ReservedPort();
  ReservedPort(const ReservedPort&) = delete;
  ReservedPort& operator=(const ReservedPort&) = delete;
  ~ReservedPort();

  int number() const { return number_; }

 private:
  int lock_;
  int number_ = 0;
};

}  // namespace playtest
