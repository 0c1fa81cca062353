#include "playtest/reserved_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace playtest {
namespace {

// Below the range from which the system hands out ports by itself.
constexpr int kFirstPort = 20000, kPortsInBlock = 4, kBlocks = 3000;

}  // namespace

// The TCP port of the same number serves as the lock.
ReservedPort::ReservedPort() : lock_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  for (int attempt = 0; attempt < kBlocks; ++attempt) {
    number_ = kFirstPort + (getpid() + attempt) % kBlocks * kPortsInBlock;
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(number_), .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    if (bind(lock_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return;
  }
  close(lock_);
  throw std::runtime_error("no port is free");
}

ReservedPort::~ReservedPort() { close(lock_); }

}  // namespace playtest
