/*
 * Plays the stage for code that delivers field messages: deliveries, window values and sprite
 * loads are stored or counted, while questions are answered from public fields the test sets
 * beforehand.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/stage_messages_port.h"
#include "net/field_msg_header.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records every record handed to the stage and every
// window value set.
class StageMessagesPortFake final : public StageMessagesPort {
 public:
  struct Handled {
    uint32_t id;
    std::vector<uint8_t> record;
  };

  StageMessagesPortFake() { SetStageMessagesPort(this); }
  ~StageMessagesPortFake() override { SetStageMessagesPort(nullptr); }
  StageMessagesPortFake(const StageMessagesPortFake&) = delete;
  StageMessagesPortFake& operator=(const StageMessagesPortFake&) = delete;

  void OnStageMessage(uint32_t id, const uint8_t* record, size_t size) override {
    // Copies `size` bytes, so the entry outlives the caller's buffer.
    handled.push_back({id, std::vector<uint8_t>(record, record + size)});
  }
  bool SuppressFieldEffects() override { return suppress; }
  void SetWindowValue(int32_t value, int32_t state) override {
    window_values.push_back({value, state});
  }

  void LoadBigHitSprite() override { ++big_hit_sprites; }
  std::optional<FieldMsg38> OwnSync() override {
    // Without a player the answer is empty and `sync_id` is not used; a test that wants a sync
    // message must set `has_player` first.
    if (!has_player) return std::nullopt;
    FieldMsg38 m;
    m.Init();
    // Written after Init, so nothing Init puts at byte 12 can replace the id.
    PutLe32(m.data() + 12, sync_id);
    return m;
  }

  bool suppress = false;
  bool has_player = false;
  int32_t big_hit_sprites = 0;
  uint32_t sync_id = 0;
  std::vector<Handled> handled;
  std::vector<std::array<int32_t, 2>> window_values;
};

}  // namespace vaelmoor::test
