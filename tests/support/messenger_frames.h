#pragma once

#include <cstdint>
#include <vector>

#include "net/net_ciphers.h"
#include "net/wire_bytes.h"
#include "support/loopback_server.h"
#include "support/poll_until.h"

namespace vaelmoor::test {

// The messenger messages in the bytes a server received from the client, opened; a cut-off
// tail ends the list and a frame that does not open is left out.
inline std::vector<std::vector<uint8_t>> OpenMessengerFrames(const std::vector<uint8_t>& bytes) {
  std::vector<std::vector<uint8_t>> out;
  size_t at = 0;
  while (at + 8 <= bytes.size()) {
    const uint32_t n = GetLe32(bytes.data() + at + 2);
    if (n < 4 || at + n + 8 > bytes.size()) break;
    std::vector<uint8_t> opened(n);
    uint32_t length = 0;
    if (MessengerCipher().OpenMsg(static_cast<int32_t>(n - 4), bytes.data() + at + 9, length,
                                  opened.data())) {
      opened.resize(length);
      out.push_back(opened);
    }
    at += n + 8;
  }
  return out;
}

// The messenger messages `server` received, once at least `at_least` have come (or the wait's
// bound passed: the caller's expectation then tells what is missing).
inline std::vector<std::vector<uint8_t>> WaitMessengerFrames(LoopbackServer& server,
                                                             size_t at_least) {
  std::vector<std::vector<uint8_t>> frames;
  PollUntil([&] {
    frames = OpenMessengerFrames(server.received());
    return frames.size() >= at_least;
  });
  return frames;
}

}  // namespace vaelmoor::test
