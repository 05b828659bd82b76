/*
 * Stands in for the realm war port: setters and display requests become text lines in `calls`,
 * while received records are copied into `handed_on`. Queries answer from public fields that the
 * test sets. A setter does not feed the matching query, so SetFateWarState(2) logs a line but
 * FateWarState still answers `fate_state`. The own side is the exception, being stored and read
 * back while `own_player` is true.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/realm_war_port.h"

namespace vaelmoor::test {

// Records every call as "Name(args)" and the handed-on copies; the channel, the phase byte,
// the own player, the monster-whisper map and the dialog's presence are the test's. Installs
// itself while it lives.
class RealmWarPortFake final : public RealmWarPort {
 public:
  RealmWarPortFake() { SetRealmWarPort(this); }
  ~RealmWarPortFake() override { SetRealmWarPort(nullptr); }
  RealmWarPortFake(const RealmWarPortFake&) = delete;
  RealmWarPortFake& operator=(const RealmWarPortFake&) = delete;

  // The record is an owned copy, so it stays readable after the caller's buffer is gone.
  struct HandedOn {
    uint32_t id;
    std::vector<uint8_t> record;
  };

  // Needs `size` readable bytes at `r`. It adds no line to `calls`.
  void OnWarMessage(uint32_t id, const uint8_t* r, size_t size) override {
    handed_on.push_back({id, std::vector<uint8_t>(r, r + size)});
  }
  bool CwAttRankDialogExists() override { return rank_dialog; }
  void SetChaosServerWarState(int32_t v) override { Call("SetChaosServerWarState", v); }
  void SetFateWarState(int32_t v) override { Call("SetFateWarState", v); }
  void SetFateWarPhaseFlag(int32_t v) override { Call("SetFateWarPhaseFlag", v); }
  void SetFateWarActiveFlag(int32_t v) override { Call("SetFateWarActiveFlag", v); }
  void SetFateWarSide(int32_t v) override { Call("SetFateWarSide", v); }
  void StartFateWarBoard() override { calls.push_back("StartFateWarBoard()"); }
  void SetFateWarRound(int32_t v) override { Call("SetFateWarRound", v); }
  int32_t FateWarState() override { return fate_state; }
  void SetFateWarPlayerValue(int32_t index, int32_t character, int32_t value) override {
    calls.push_back("SetFateWarPlayerValue(" + std::to_string(index) + "," +
                    std::to_string(character) + "," + std::to_string(value) + ")");
  }
  void SetFateWarOwnKillCount(int32_t count) override {
    calls.push_back("SetFateWarOwnKillCount(" + std::to_string(count) + ")");
  }
  uint8_t FateWarPhaseByte() override { return phase_byte; }
  int32_t FateWarDisplayValue() override { return display_value; }
  // The int8_t mode is promoted to int by to_string, so -1 is logged as "-1" and not as a
  // character.
  void UpdateWarMember(RealmWar war, int8_t mode, int32_t character) override {
    calls.push_back("UpdateWarMember(" + std::to_string(static_cast<int>(war)) + "," +
                    std::to_string(mode) + "," + std::to_string(character) + ")");
  }
  void PlayMapBgm(int32_t theme, int32_t stage) override {
    calls.push_back("PlayMapBgm(" + std::to_string(theme) + "," + std::to_string(stage) + ")");
  }
  int32_t ChannelIndex() override { return channel; }
  // Without an own player the side is refused and the old value kept.
  bool SetOwnSideByte(uint8_t side) override {
    if (!own_player) return false;
    own_side = side;
    return true;
  }
  // The stored byte comes back signed: a side set as 255 is read as -1, the same as the initial
  // value. On false `side` is not written.
  bool OwnSideByte(int8_t& side) override {
    if (!own_player) return false;
    side = static_cast<int8_t>(own_side);
    return true;
  }
  // Leaves two traces: a line in `calls` without the record, and the bytes in `handed_on` under id
  // 1007, in order with those from OnWarMessage.
  void ShowFateWarResult(const uint8_t* r, size_t size) override {
    calls.push_back("ShowFateWarResult()");
    handed_on.push_back({1007, std::vector<uint8_t>(r, r + size)});
  }
  std::u16string OwnCharacterName() override { return u"Mira"; }
  void PlayScreenEffect(int32_t v) override { Call("PlayScreenEffect", v); }

  int32_t fate_state = 0;
  bool rank_dialog = false;
  uint8_t phase_byte = 0;
  int32_t display_value = 0;
  int32_t channel = 0;
  bool own_player = false;
  int32_t own_side = -1;
  std::vector<HandedOn> handed_on;
  std::vector<std::string> calls;

 private:
  // Formats the one-argument calls, for example "PlayScreenEffect(3)".
  void Call(const std::string& name, int64_t v) {
    calls.push_back(name + "(" + std::to_string(v) + ")");
  }
};

}  // namespace vaelmoor::test
