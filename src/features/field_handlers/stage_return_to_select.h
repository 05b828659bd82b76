#pragma once

#include "features/field_handlers/stage_leave.h"
#include "stage/return_to_select_port.h"

namespace vaelmoor {

// The stage's 790 return hands its success reply to the leave handler here, as a return to the
// character list; the feature states it asks about and resets are the menu leave's.
class StageReturnToSelect final : public ReturnToSelectPort {
 public:
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override;
  int32_t FateWarState() override;
  void ResetFateWar() override;
  void StopWhisperOfMonsterEffect() override;
  void StopVideoCapture() override;
  int32_t TimedQuestCount() override;
  bool PairRecordSet() override;
  void LeaveFactionZone() override;
  void ResetBossRaid() override;
  void ResetCoupleSystem() override;
  void ResetRuntimeQuestDialog() override;

 private:
  StageLeave leave_;
};

}  // namespace vaelmoor
