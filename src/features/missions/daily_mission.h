#pragma once

#include <cstdint>
#include <string>

#include "gui/event_page_ids.h"
#include "gui/shared_control_ids.h"

namespace vaelmoor {

struct TB_DAYMISSION;

// The day's three missions as the field server's message 758 gives them (its 40 bytes are kept
// by the field state, Window758), their text lines, the client's own report of the search
// mission (kind 11), and the reward window in the shared content dialog 24100 that trades
// tokens (item 8990157) for one of four tiers. One object (GetDailyMission); main thread.
class DailyMission {
 public:
  static constexpr int32_t kTokenItem = 8990157;
  static constexpr uint32_t kRewardDialog = kSharedEventDialogId;
  static constexpr uint32_t kTokenStatic = kMissionRewardTokenCount;

  DailyMission();
  // The message back to its template and every field cleared; Frame -1.
  void Reset();
  uint32_t MissionId(int32_t index) const;
  uint8_t MissionDone(int32_t index) const;
  uint8_t DayState() const;
  bool AllDone() const;
  // One mission's line; empty for an index outside 0 to 2, no table or an unknown mission.
  std::u16string FormatMissionText(int32_t index, bool shortText) const;
  bool HasMissionOfKind(uint8_t kind) const;
  // Message 757 for every mission of that kind, in mission order.
  void ReportMission(uint8_t kind) const;
  // The tokens' counts in pocket 4; kept in TokenCount.
  int32_t CountTokens(int32_t itemId);
  void OpenRewardDlg();
  void CloseRewardDlg();
  // Message 216 (kind 11) with the chosen tier once the tokens suffice.
  void RequestReward();
  void UpdateTokenText();
  // The quest journal's side panel at the journal's position (dx, dy): nothing but the reward
  // button hidden while ShowPanel is 0.
  void DrawQuestPanel(int32_t dx, int32_t dy);
  // The banner: both hooks act only from level 11 on and once the first mission is known.
  bool NoticeActive() const;
  void UpdateNotice();
  void DrawNotice();

  uint8_t ShowPanel = 0;
  int32_t RewardChoice = 0;
  uint8_t RewardDlgOpen = 0;
  uint32_t PhaseStart = 0;
  float MarkAlpha = 0.0f;
  float TextAlpha = 0.0f;
  float Fade = 0.0f;
  int32_t TokenCount = 0;
  uint32_t Elapsed = 0;
  int32_t Frame = -1;
  int32_t BannerY = 0;
  uint32_t PhaseLength = 0;
  float TimeScale = 0.0f;

 private:
  // Every field of the object cleared and Frame -1; the message is left as it is.
  void ClearFields();
  const TB_DAYMISSION* Record(int32_t index) const;
};

DailyMission& GetDailyMission();

}  // namespace vaelmoor
