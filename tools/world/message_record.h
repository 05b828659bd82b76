#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "world/login_server.h"

namespace vaelmoor::world {

// What a field-header role of the sample world received, in order: in memory and, with a
// record path, one line per message as LoginTestServer writes them, named by `namer`; the
// answers the role sends are lines of the file too. Holds at most `limit` messages, answers
// included; later ones are counted only. Safe from any thread.
class MessageRecord {
 public:
  using Namer = std::function<std::string(const ReceivedMessage&)>;
  MessageRecord(const std::filesystem::path& path, size_t limit, Namer namer);

  void Add(const ReceivedMessage& message);
  // An answer the role sent on `connection`: a line of the file only.
  void AddSent(int32_t connection, const std::vector<uint8_t>& message);
  std::vector<ReceivedMessage> Messages() const;
  // The types of the well-framed messages of connections other than 0, in order.
  std::vector<uint16_t> Types() const;
  bool WaitForType(uint16_t type, uint32_t timeout_ms) const;
  // Messages that arrived after the record was full.
  size_t Uncounted() const;

 private:
  size_t limit_;
  Namer namer_;
  size_t sent_ = 0;
  mutable std::mutex mutex_;
  std::vector<ReceivedMessage> messages_;
  size_t uncounted_ = 0;
  std::ofstream file_;
};

}  // namespace vaelmoor::world
