#pragma once

#include <array>
#include <cstdint>

#include "field/field_own_state_port.h"

namespace vaelmoor {

// The field senders' view of the own character state (g_pMyInfoState). The inventory request
// flag with its timer and the item cooldown groups are kept here until the state carries them;
// the windows' busy flags, the use counter, the pet and the status values are not kept by the
// state yet and answer their neutral values.
class StateFieldOwnState final : public FieldOwnStatePort {
 public:
  static constexpr int32_t kCooldownGroups = 64;

  bool IsBusy() override { return false; }
  bool ItemRequestPending() override { return request_pending_; }
  void StartItemRequest(int32_t timer) override;
  // Groups outside 1..kCooldownGroups - 1 are never held.
  uint32_t CooldownStart(int32_t group) override;
  void StartCooldown(int32_t group, uint32_t start_ms, int32_t duration_ms) override;
  int32_t ItemUseCounter() override { return 0; }
  bool CheckItemKind47Use(int32_t) override { return true; }
  int32_t PetId() override { return 0; }
  bool StatusFlag() override { return false; }
  bool HoldsStatusItem() override;
  int32_t StatusValue() override { return 1; }
  // False without a loaded state.
  bool IsInIdList(int32_t id) override;
  bool AnnounceItem(int32_t id) override;

  // The answer of the request frees the flag; the timer counts down in the state's steps.
  void FinishItemRequest() { request_pending_ = false; }
  int32_t ItemRequestTimer() const { return request_timer_; }
  // The group's duration, 0 while it is free.
  int32_t CooldownDuration(int32_t group) const;
  // Frees a group whose time has passed at `now_ms`.
  void ExpireCooldowns(uint32_t now_ms);

 private:
  struct Cooldown {
    uint32_t start = 0;
    int32_t duration = 0;
  };
  bool request_pending_ = false;
  int32_t request_timer_ = 0;
  std::array<Cooldown, kCooldownGroups> cooldowns_{};
};

}  // namespace vaelmoor
