/*
 * Declares the messenger's way into the stage: it reads and sets stage state, own-player guild
 * values and chat-room flags. The class has no fields, so its answers come from shared globals or
 * other ports.
 */
#pragma once

#include "net/messenger_stage_port.h"

namespace vaelmoor {

// The messenger's chat lines reach the stage's chat window; its other notices have no stage
// side yet and are dropped as the null port drops them.
class StageMessengerAdapter final : public MessengerStagePort {
 public:
  void ShowFadeInCaption(const std::u16string&) override;
  bool PendingWindowOpen() override;
  void SetMessageBoxAutoAnswer(int32_t) override;
  void ShowFieldTextMessage(const std::u16string&) override;
  std::u16string MonsterDictionaryName(uint32_t) override;
  std::u16string NamedEntryText(int32_t) override;
  void AddChatLine(int32_t kind, const std::u16string& text) override;
  int32_t SingleInvitationFlag() override;
  void InvitePendingChatTarget() override;
  bool BattleMatchActive() override;
  bool InvitationsAllowed() override;
  bool Theme77Map() override;
  bool SpecialModeActive() override;
  bool FriendQuestionFlagsSet() override;
  int32_t CurrentTheme() override;
  int32_t GuildWarPhase() override;
  void ClearParcelSlots(uint8_t box) override;
  // False for a box above 1 or a slot outside the box's range.
  bool ParcelSlotUsed(uint8_t box, int32_t slot) override;
  void StartLetterBell() override;
  uint8_t ChatRoomInRoom() override;
  void SetChatRoomInRoom(uint8_t value) override;
  void SetChatRoomNewMessage(uint8_t value) override;
  // Reads the stage's RecruitPlaceIndex.
  int32_t WindowRequestItemId() override;
  std::u16string ItemNameById(int32_t) override;
  std::u16string ItemNameById2(int32_t) override;
  void SetCastleWarStageValue(int32_t value) override;
  // Applies to castle-war record 0 only.
  void ShowCastleWarState(int32_t kind, int8_t minutes, int8_t seconds, int32_t result) override;
  void RestartMapMusic() override;
  // Both values are stored on the own player before the report is built, so they stay set even if
  // no report results and this returns false.
  bool ReportOwnGuild(int32_t guildId, int32_t allianceCode) override;
  // Ids become -1, not 0; nothing is broadcast.
  void ClearOwnGuild() override;
  void SetOwnSecondGuildValue(int32_t value) override;
  void SetOwnGuildMarkKey(std::u16string_view key) override;
  int32_t CurrentStage() override;
};

}  // namespace vaelmoor
