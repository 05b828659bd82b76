/*
 * Gives the field message code a FieldStagePort through which it asks the stage about its state,
 * reports characters and players, and orders map changes. The class declares no data of its own,
 * so its answers come from state held elsewhere.
 */
#pragma once

#include "field/field_stage_port.h"

namespace vaelmoor {

// The field dispatcher's stage side, answered by the one stage (quiet while there is none).
class StageFieldAdapter final : public FieldStagePort {
 public:
  bool GmNoticesOn() override;
  bool CanAttackPlayer() override;
  int32_t OwnPlayerState() override;
  void FindRecordByPair(int16_t key, int32_t a, int32_t b) override;
  void OnCharacterLeft(int32_t index) override;
  int32_t WarpTheme() override;
  int32_t WarpStage() override;
  // Only a pointer is passed, with no length, so the caller has to make sure that a whole entry
  // can be read behind it.
  void OnCharacterListEntry(const uint8_t* entry) override;
  void OnFieldPlayerEntry(const uint8_t* entry) override;
  bool TutorialGuideExists() override;
  void AddTutorialPlayer(int32_t) override;
  int32_t OwnPlayerClass() override;
  bool IsMapOfKind(int32_t kind, int32_t theme, int32_t stage) override;
  bool StageEventFlag() override;
  void ClearStageTarget() override;
  void SetCurrentMap(int32_t theme, int32_t stage) override;
  void SetWarpTarget(int32_t theme, int32_t stage, int32_t x, int32_t y) override;
  void ChangeMap(int32_t theme, int32_t stage, int32_t x, int32_t y) override;
  void ClearMapChangePending() override;
  // The message comes by non-const reference, so changes made here would be visible to the caller
  // afterwards.
  void OnCharacterAppear(FieldMsg30& message) override;
  bool MapLoadPending() override;
  bool StageKeyFlag() override;
  void StartArrivalDisplay() override;
  bool ArrivalDisplayRequested() override;
  void ClearStageKeyFlag() override;
  void SetBonusShown(bool shown) override;
  void SetFirstArrival() override;
  int32_t StageMenuByte() override;
  // The boss timer object is a later feature's; none runs yet.
  bool BossTimerActive() override;
  void ClearEventMode() override;
  bool IsInstanceTheme(int32_t theme) override;
  void OnFriendMemoNameCheck(int8_t result) override;
};

}  // namespace vaelmoor
