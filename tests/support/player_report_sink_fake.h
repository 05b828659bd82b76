#pragma once

#include <cstdint>
#include <vector>

#include "objects/my_player_object.h"
#include "objects/player_report_sink.h"
#include "objects/player_shadow_object.h"

namespace vaelmoor::test {

// Records every message the local player sends, by destination, in order. Installs itself on one
// object for its lifetime.
class PlayerReportSinkFake final : public PlayerReportSink {
 public:
  struct Sent {
    char to;  // 'b' peers, 'r' relay, 'f' field server
    std::vector<uint8_t> bytes;
  };

  explicit PlayerReportSinkFake(jObject_MyPlayer& player) : player_(&player) {
    player_->SetReportSink(this);
  }
  // The same for the reports of a player shadow.
  explicit PlayerReportSinkFake(jObject_PlayerShadow& shadow) : shadow_(&shadow) {
    shadow_->SetReportSink(this);
  }
  ~PlayerReportSinkFake() override {
    if (player_ != nullptr) player_->SetReportSink(nullptr);
    if (shadow_ != nullptr) shadow_->SetReportSink(nullptr);
  }
  PlayerReportSinkFake(const PlayerReportSinkFake&) = delete;
  PlayerReportSinkFake& operator=(const PlayerReportSinkFake&) = delete;

  void Broadcast(const uint8_t* message, int32_t length) override { Add('b', message, length); }
  void SendToRelay(const uint8_t* message, int32_t length) override { Add('r', message, length); }
  void SendToField(const uint8_t* message, int32_t length) override { Add('f', message, length); }

  // The type word of each message, with its destination.
  std::vector<std::pair<char, uint16_t>> Types() const {
    std::vector<std::pair<char, uint16_t>> out;
    for (const Sent& s : sent)
      out.emplace_back(s.to, static_cast<uint16_t>(s.bytes[2] | (s.bytes[3] << 8)));
    return out;
  }

  std::vector<Sent> sent;

 private:
  void Add(char to, const uint8_t* message, int32_t length) {
    sent.push_back({to, std::vector<uint8_t>(message, message + length)});
  }
  jObject_MyPlayer* player_ = nullptr;
  jObject_PlayerShadow* shadow_ = nullptr;
};

}  // namespace vaelmoor::test
