/*
 * Carries the player into the faction war in two stages: first a move to the war's channel, then a
 * join request sent from there. The join button checks the war's state, channel, map and faction
 * in turn and sends the field that suits the character's level and side. Both channel moves rely
 * on the target channel number in the shared stage state, which has to be set before the stage is
 * left.
 */
#include "ui/events/fate_war_join.h"

#include <cstdint>

#include "charselect/my_char_select.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/realm_war_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/minimap_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/messenger_recruit_board.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOwnQuestionKind = 70606;
constexpr int8_t kFateWarChannel = 6;

bool StateBeforeOrAfterWar(int32_t state) {
  return state == 0 || state == 3 || (state >= 11 && state <= 15);
}

// The field of a side (0 or 1) for a level: theme 10 or 15, the stage by the level's half of
// the bracket and the side; {0, 0} outside the brackets.
struct WarField {
  uint32_t theme = 0;
  uint32_t stage = 0;
};

WarField FieldForLevel(int32_t level, int32_t side) {
  // The side is added to the bracket's first stage: level 85 on side 1 gives theme 10, stage 26.
  // Levels below 40 or above 194 reach the empty result.
  const uint32_t offset = static_cast<uint32_t>(side);
  if (level >= 40 && level <= 80) return {10, 21 + offset};
  if (level >= 81 && level <= 109) return {10, 25 + offset};
  if (level >= 110 && level <= 150) return {15, 21 + offset};
  if (level >= 151 && level <= 194) return {15, 25 + offset};
  return {};
}

}  // namespace

void OnFateWarJoinButton() {
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  if (SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == kOwnQuestionKind) return;
  RealmWarPort& war = GetRealmWarPort();
  const int32_t state = war.FateWarState();
  // The notice does not end the call: these states are not 1, so the box below follows it.
  if (StateBeforeOrAfterWar(state)) AddTextNotice(1063015, 255, 255, 255, 1000);
  const StageState& map = GetStageState();
  const bool raidStage =
      map.CurrentTheme == 23 && (map.CurrentStage == 16 || map.CurrentStage == 17);
  const uint8_t faction = war.FateWarPhaseByte();
  // The channel index counts from 0, so 5 here is the same channel as kFateWarChannel, 6.
  if (state != 1 || GetMyCharSelect().GetChannelIndex() != 5 || raidStage || faction == 255)
    return ShowReadyTextBox(FormatW(StringText(1063014), war.FateWarDisplayValue()),
                            kPlainNoticeKind);
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // Without a local player the side is -1, which matches neither branch below and leaves the
  // choice to the faction byte.
  const int8_t side = player != nullptr ? player->m_sideByte : -1;
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  WarField field;
  // Side 0 is tested first, and either byte is enough to pick it. If neither byte is 0 or 1, the
  // field keeps its zeros and the message is still sent.
  if (faction == 0 || side == 0)
    field = FieldForLevel(level, 0);
  else if (faction == 1 || side == 1)
    field = FieldForLevel(level, 1);
  const FieldMsg1008 m = BuildFieldMsg1008(field.theme, field.stage);
  GetFieldServer().SendPacket(m.data(), FieldMsg1008::kSize);
}

void OnChannelChangeConfirm() {
  // Runs ahead of the board check, so the event is released even when the move is then refused.
  GetLeaveStagePort().ReleaseGtEvent();
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  LeaveForChannelMove(true);
  StageState& stage = GetStageState();
  if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) {
    // Rows count from 0 and channels from 1: channel 6 is row 5.
    if (CGUIListControl* channels = minimap->GetListControl(kMinimapChannelList))
      channels->SelectRow(stage.TargetChannelNumber - 1);
  }
  GetMyCharSelect().SetRequestTime(TickCount());
}

void OnFateWarChannelButton() {
  if (IsInstanceTheme(GetStageState().CurrentTheme)) return ShowTextBox(1064024);
  if (RecruitmentBoardBusy()) return ShowTextBox(1050933);
  // Set after both refusals, so a refused click leaves the earlier target unchanged.
  GetStageState().TargetChannelNumber = kFateWarChannel;
  if (CGUIDialog* minimap = FindDialog(kMinimapDialogId)) {
    if (CGUIListControl* channels = minimap->GetListControl(kMinimapChannelList))
      channels->SelectRow(kFateWarChannel - 1);
  }
  LeaveForChannelMove(false);
}

}  // namespace vaelmoor
