#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "field/realm_war_port.h"

namespace vaelmoor {

// The war and realm-event messages' feature objects: the CW_ATT window's answers (857, 859,
// 861), the cross-server war's state and messages (784, 785, 788, 789), the monster-whisper
// event's (1016 to 1026) and the faction war's scores, ranking, own score (1006, 1014, 1015) and
// state. Every id the field
// hands on has its case; another id answers as the null port does.
class RealmWarAdapter final : public RealmWarPort {
 public:
  void OnWarMessage(uint32_t id, const uint8_t* record, size_t size) override;
  bool CwAttRankDialogExists() override;
  void SetChaosServerWarState(int32_t state) override;
  void SetFateWarState(int32_t state) override;
  void SetFateWarPhaseFlag(int32_t flag) override;
  void SetFateWarActiveFlag(int32_t flag) override;
  void SetFateWarSide(int32_t side) override;
  void StartFateWarBoard() override;
  void SetFateWarRound(int32_t round) override;
  int32_t FateWarState() override;
  void SetFateWarPlayerValue(int32_t index, int32_t character, int32_t value) override;
  void SetFateWarOwnKillCount(int32_t count) override;
  // The own state's faction; 255 (none) before the own state exists.
  uint8_t FateWarPhaseByte() override;
  // The number of the last announcement, which the entry dialog shows too.
  int32_t FateWarDisplayValue() override;
  // The Chaos war's, the cross-server war's and the faction war's punish lists.
  void UpdateWarMember(RealmWar war, int8_t mode, int32_t character) override;
  // The stage's map music, while the stage exists.
  void PlayMapBgm(int32_t theme, int32_t stage) override;
  int32_t ChannelIndex() override;
  // The own player object's side byte, while it exists.
  bool SetOwnSideByte(uint8_t side) override;
  bool OwnSideByte(int8_t& side) override;
  void ShowFateWarResult(const uint8_t* record, size_t size) override;
  // The own state's name; empty before the own state exists.
  std::u16string OwnCharacterName() override;
  void PlayScreenEffect(int32_t motion) override;

 private:
  NullRealmWarPort rest_;
};

}  // namespace vaelmoor
