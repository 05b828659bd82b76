/*
 * Captures a pet's outgoing messages in a single list across the three destinations, so their
 * overall order can be checked. Each one is copied with its destination, and the small readers on
 * Sent decode fields from the stored bytes.
 */
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "objects/pet_object.h"
#include "objects/player_report_sink.h"

namespace vaelmoor::test {

// Records every message one pet sends, by destination, in order. Installs itself on the pet for
// its lifetime.
class PetReportSinkFake final : public PlayerReportSink {
 public:
  struct Sent {
    char to;  // 'b' peers, 'r' relay, 'f' field server
    std::vector<uint8_t> bytes;
    // Reads the type as little-endian from bytes 2 and 3, so 0x34 followed by 0x12 gives 0x1234.
    // The message must hold at least four bytes, as the index isn't checked.
    uint16_t Type() const { return static_cast<uint16_t>(bytes[2] | (bytes[3] << 8)); }
    uint32_t U32(size_t at) const {
      // The top byte is widened to unsigned before the shift, because a value of 0x80 or more
      // shifted by 24 wouldn't fit a signed int.
      return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
             (static_cast<uint32_t>(bytes[at + 3]) << 24);
    }
    int16_t I16(size_t at) const { return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8)); }
  };

  // Keeps a reference to the pet and uses it again in the destructor, so the pet must outlive this
  // sink.
  explicit PetReportSinkFake(jObject_PET& pet) : pet_(pet) { pet_.SetReportSink(this); }
  ~PetReportSinkFake() override { pet_.SetReportSink(nullptr); }
  PetReportSinkFake(const PetReportSinkFake&) = delete;
  PetReportSinkFake& operator=(const PetReportSinkFake&) = delete;

  void Broadcast(const uint8_t* message, int32_t length) override { Add('b', message, length); }
  void SendToRelay(const uint8_t* message, int32_t length) override { Add('r', message, length); }
  void SendToField(const uint8_t* message, int32_t length) override { Add('f', message, length); }

  std::vector<std::pair<char, uint16_t>> Types() const {
    std::vector<std::pair<char, uint16_t>> out;
    for (const Sent& s : sent) out.emplace_back(s.to, s.Type());
    return out;
  }

  std::vector<Sent> sent;

 private:
  void Add(char to, const uint8_t* message, int32_t length) {
    sent.push_back({to, std::vector<uint8_t>(message, message + length)});
  }
  jObject_PET& pet_;
};

}  // namespace vaelmoor::test
