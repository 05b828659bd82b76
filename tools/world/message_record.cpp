/*
 * Keeps received messages in memory and, when a path was given, writes them and the sent answers
 * as text lines, flushed one by one so that the file is current while the role runs. One mutex
 * guards the list, the counters and the file; Types() and WaitForType() reach them only through
 * the copy Messages() makes, so they must not hold the lock themselves.
 */
#include "world/message_record.h"

#include "net/wire_bytes.h"
#include "platform/clock.h"

namespace vaelmoor::world {

MessageRecord::MessageRecord(const std::filesystem::path& path, size_t limit, Namer namer)
    : limit_(limit), namer_(std::move(namer)) {
  if (path.empty()) return;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  file_.open(path, std::ios::out | std::ios::trunc);
}

void MessageRecord::Add(const ReceivedMessage& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (messages_.size() + sent_ >= limit_) {
    ++uncounted_;
    return;
  }
  messages_.push_back(message);
  if (file_.is_open()) {
    ReceivedMessage named = message;
    // The namer runs under the lock, so it must not call back into this record.
    named.name = namer_(message);
    file_ << LoginTestServer::RecordLine(named, LoginTestServer::RecordTime()) << '\n';
    file_.flush();
  }
}

void MessageRecord::AddSent(int32_t connection, const std::vector<uint8_t>& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Without a file an answer takes no room under the limit; with one, two messages and one answer
  // fill a limit of 3.
  if (!file_.is_open()) return;
  if (messages_.size() + sent_ >= limit_) {
    ++uncounted_;
    return;
  }
  ++sent_;
  ReceivedMessage answer{connection, true, message, true};
  answer.name = namer_(answer);
  file_ << LoginTestServer::RecordLine(answer, LoginTestServer::RecordTime()) << '\n';
  file_.flush();
}

std::vector<ReceivedMessage> MessageRecord::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

std::vector<uint16_t> MessageRecord::Types() const {
  std::vector<uint16_t> types;
  for (const ReceivedMessage& m : Messages())
    if (m.connection != 0 && m.well_framed && m.payload.size() >= 4)
      types.push_back(GetLe16(m.payload.data() + 2));
  return types;
}

bool MessageRecord::WaitForType(uint16_t type, uint32_t timeout_ms) const {
  const uint32_t start = TickCount();
  for (;;) {
    for (uint16_t t : Types())
      if (t == type) return true;
    if (TickCount() - start >= timeout_ms) return false;
    SleepMs(10);
  }
}

size_t MessageRecord::Uncounted() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return uncounted_;
}

}  // namespace vaelmoor::world
