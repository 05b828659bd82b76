#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "world/login_server.h"

namespace vaelmoor::world {

// What a field-header role of the sample world received, in order: in memory and, with a
// record path, one line per message as LoginTestServer writes them. Holds at most `limit`
// messages; later ones are counted only. Safe from any thread.
class MessageRecord {
 public:
  MessageRecord(const std::filesystem::path& path, size_t limit);

  void Add(const ReceivedMessage& message);
  std::vector<ReceivedMessage> Messages() const;
  // The types of the well-framed messages of connections other than 0, in order.
  std::vector<uint16_t> Types() const;
  bool WaitForType(uint16_t type, uint32_t timeout_ms) const;
  // Messages that arrived after the record was full.
  size_t Uncounted() const;

 private:
  size_t limit_;
  mutable std::mutex mutex_;
  std::vector<ReceivedMessage> messages_;
  size_t uncounted_ = 0;
  std::ofstream file_;
};

}  // namespace vaelmoor::world
