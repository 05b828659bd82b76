// The start of a conversation with an NPC: the NPC under the cursor or within reach, the NPC
// dialog (40000) emptied and named, the NPC's dialogue script run, and the dialog shown when the
// script spoke or offered answers.

#include <string>

#include "device/auto_hunt_port.h"
#include "gamedata/item_gates.h"
#include "gui/feature_window_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "objects/equip_npc_object.h"
#include "objects/npc_object.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_talk.h"
#include "scripting/quest_state_functions.h"
#include "scripting/script_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_routes_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_state.h"
#include "tables/map_location_port.h"
#include "tables/npc_name_tbl.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kFirstAnswerId = 40001;
constexpr uint32_t kLastAnswerId = 49499;
constexpr size_t kShownTextUnits = 511;

void RedNotice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 255, 0, 0, 1000);
}

// The dialogue script path of an NPC of either kind; empty when it has none.
const std::string* ScriptPathOf(const jObject& npc) {
  if (const auto* plain = dynamic_cast<const jObject_NPC*>(&npc)) return &plain->scriptPath;
  if (const auto* equip = dynamic_cast<const jObject_EquipNPC*>(&npc)) return &equip->npcScriptPath;
  return nullptr;
}

std::u16string NpcName(int32_t npcId) {
  return g_pNPCNameTbl != nullptr ? std::u16string(g_pNPCNameTbl->GetName(npcId))
                                  : std::u16string();
}

void ShowAndFocus(CGUIDialog& dialog) {
  CloseTopDialogs();
  CGUIDialog* top = GUIManager.TopDialog();
  dialog.SetVisible(1);
  if (top != nullptr && top != &dialog) top->OnFocusOut();
  dialog.focus = 1;
}

}  // namespace

bool MouseOverAnyNpc(const MyStage& stage) {
  if (g_pProject == nullptr) return false;
  for (const jObject_NPC& npc : g_pProject->npcs)
    if (npc.inUse != 0 && stage.Hovered(npc, true)) return true;
  return false;
}

bool TalkToNpc(MyStage& stage, int32_t mode) {
  if (GetAutoHuntPort().AutoHuntRunning() || GetFeatureWindowPort().ScreenEffectPlaying())
    return false;
  int32_t npc_id = 0;
  if (mode == 0)
    npc_id = MouseOverAnyNpc(stage) ? stage.WorldData().HoverNpcId : 0;
  else if (mode == 1)
    npc_id = stage.WorldData().NearNpcId;
  // The refusals come before the NPC is looked up.
  if (GetStageState().PlayerMode == 2) {
    RedNotice(1061059);
    return false;
  }
  if (stage.MouseData().PlayerTalkLock >= 1) {
    RedNotice(1022017);
    return false;
  }
  const auto found = NpcIndex.find(npc_id);
  if (found == NpcIndex.end() || found->second == nullptr) return false;
  jObject& npc = *found->second;
  // An NPC without a dialogue script cannot be talked to.
  const std::string* script = ScriptPathOf(npc);
  std::u16string* spoken = NpcLastSpokenText(&npc);
  if (script == nullptr || script->empty() || spoken == nullptr) return false;

  const std::u16string name = NpcName(npc_id);
  MyStageRoutesData& routes = stage.RoutesData();
  if (routes.NpcTargetActive != 0 && WcsICmp(routes.NpcTargetName, name) == 0 &&
      routes.NpcTargetTheme == CurrentTheme() && routes.NpcTargetStage == CurrentStage())
    ClearNpcTarget(stage);

  CGUIDialog* dialog = FindNpcDialog();
  if (dialog != nullptr) {
    if (CGUIStatic* title = dialog->GetStatic(kNpcNameStaticId))
      title->SetTextNoResize(name.c_str());
    dialog->RemoveNonFixedControls();
    if (CGUIStatic* text = dialog->GetStatic(kNpcTextStaticId)) text->SetTextNoResize(u"");
  }
  spoken->clear();
  // The last conversation's quest rewards go with it: the NPC dialog shows a quest's rewards
  // only once this talk's script offers that quest again.
  ClearQuestRewardSlots();

  NpcSayHandler(ScriptState, &npc);

  if (dialog == nullptr) return false;
  if (!spoken->empty()) {
    if (CGUIStatic* text = dialog->GetStatic(kNpcTextStaticId))
      text->SetTextNoResize(spoken->substr(0, kShownTextUnits).c_str());
    ShowAndFocus(*dialog);
    return true;
  }
  const int32_t count = dialog->controls.GetSize();
  const CGUIControl* last = count > 0 ? dialog->controls.GetAt(count - 1) : nullptr;
  if (last != nullptr && last->id >= kFirstAnswerId && last->id <= kLastAnswerId) {
    ShowAndFocus(*dialog);
    stage.WorldData().NpcTalkOpen = 1;
    stage.NpcTalk().NpcTalkStartTime = TickCount();
    stage.WorldData().NoNpcNearby = 1;
    return true;
  }
  if (dialog->visible != 0) {
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
  }
  stage.WorldData().NpcTalkOpen = 0;
  stage.NpcTalk().NpcTalkStartTime = 0;
  stage.WorldData().NoNpcNearby = 0;
  return false;
}

void OpenNpcConversation(MyStage& stage, int32_t mode) {
  TalkToNpc(stage, mode);
}

}  // namespace vaelmoor
