/*
 * Draws the static controls of the NPC dialog and the plain words of several message dialogs. Draw
 * picks the name, portrait or time limit by control id and sends the other registered ids to
 * DrawWords. The portrait borrows the NPC's live scene object and the device's depth test, and
 * puts both back before it returns. The time limit comes from the script's reward quest and the
 * player's own quest progress.
 */
#include "ui/static/npc_dialog_cases.h"

#include <cmath>
#include <string_view>

#include "device/jdib16.h"
#include "device/render_device.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "objects/game_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "state/my_info_state.h"
#include "state/own_quests.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// NPCs that get the plain background instead of a portrait; the range starts at 4901018 itself.
bool NeverDrawn(int32_t npc) {
  return npc >= 4901018 || npc == 4300105 || npc == 4300112 || npc == 4300114 || npc == 4300118 ||
         npc == 4300120;
}

void DrawPortrait(CGUIStatic& control) {
  int32_t npc = 0;
  {
    // The script names the NPC being talked to. The inner scope ends the dispatcher before any
    // drawing starts.
    LuaDispatcher call(ScriptState, "getNPCid", 1);
    call.PopInt(npc);
  }
  const auto found = NpcIndex.find(npc);
  // An NPC without a scene object draws nothing, not even the background.
  if (found == NpcIndex.end() || found->second == nullptr) return;
  jObject& object = *found->second;
  const ScreenPoint p = ControlPoint(control);
  jSprite& background = SpriteSlot(455);
  const int32_t w = FrameWidth(object.sprite, 0);
  const int32_t h = FrameHeight(object.sprite, 0);
  // Frame 0 is the background without a portrait. Heights up to 200 and widths up to 500 still get
  // one.
  if (w == 0 || h == 0 || h > 200 || w > 500 || NeverDrawn(npc)) {
    background.DrawFrameCentered(0, p.x, p.y - 112);
    return;
  }
  CRenderDevice* device = g_pRenderDevice;
  if (device == nullptr) return;
  // The portrait background marks its pixels at depth 0; the NPC then shows only on them.
  SetQuadDepth(0.0f);
  device->SetZEnable(true);
  device->SetZFunc(CompareFunc::kAlways);
  background.DrawFrameCentered(1, p.x, p.y - 112);
  // The quad depth stays 0 for the NPC too; at another depth the equal test would reject it.
  device->SetZFunc(CompareFunc::kEqual);
  // The object also stands in the world, so its position is saved here and restored after the
  // draw.
  double x = 0.0, y = 0.0;
  object.GetPos(&x, &y);
  // With h = 120 the usual offset is (220 - 120) / 2, so y is p.y - 50; 4300145 sits 55 lower, at
  // p.y + 5. For 4314041 a height of 151 gives p.y - 75 - 10.
  if (npc == 4314041)
    object.SetPos(p.x + 2, p.y - std::floor(h / 2.0) - 10);
  else
    object.SetPos(p.x + 2, p.y - (220 - h) / 2.0 + (npc == 4300145 ? 55 : 0));
  object.Draw(DialogCameraPoint(), -1);
  object.SetPos(x, y);
  // Later quads rely on this state, so a new early return must not come between the depth setup
  // and these lines.
  device->SetZFunc(CompareFunc::kLessEqual);
  device->SetZEnable(false);
  SetQuadDepth(1.0f);
}

// Draws nothing without a reward quest, without progress for it or with a limit of 0 or less.
void DrawTimeLimit(CGUIStatic& control) {
  const int32_t quest = GetScriptingState().RewardQuestId;
  const MyInfoState* s = OwnState();
  if (quest <= -1 || s == nullptr) return;
  const auto& progress = s->Quests().m_QuestData;
  const auto found = progress.find(quest);
  if (found == progress.end() || found->second.limitTime <= 0) return;
  const int32_t seconds = found->second.limitTime;
  const int32_t minutes = seconds / 60;
  char16_t text[128] = {};
  // 3725 seconds make 62 minutes and are shown as 01 : 02 : 05.
  FormatToBufferW(text, 128, u"[ %s ]  %.2d : %.2d : %.2d", StringText(1140335), minutes / 60,
                  minutes % 60, seconds % 60);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x, p.y, text, 0x10001, 0xFFFFFFFFu);
}

// The money entry dialog's text moves by what it is opened for.
ScreenPoint EntryOffset() {
  if (FindDialog(kCountBoxDialogId) == nullptr) return {0, 0};
  const int32_t mode = NumberEntryPurpose();
  if (mode == 12 || mode == 16) return {-6, -10};
  if (mode == 15) return {20, 0};
  return {0, 0};
}

void DrawWords(CGUIStatic& control) {
  const ScreenPoint offset = control.id == kCountBoxPrompt ? EntryOffset() : ScreenPoint{};
  SelectStaticFont(0);
  // A view of the control's own text, valid while that text is unchanged.
  const std::u16string_view words(control.text);
  if (words.empty()) return;
  ScreenPoint p = ControlPoint(control);
  p.x += offset.x;
  p.y += offset.y;
  // Compared by content, so this one string is moved up and left by 8 in whichever control shows
  // it.
  if (words == StringText(1030077)) {
    p.x -= 8;
    p.y -= 8;
  }
  DrawStaticTextEx(p.x, p.y, static_cast<float>(control.width), 15.0f, words, 0x10001, 0xFFFFFFFFu);
}

}  // namespace

void NpcDialogCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kNpcNameStaticId: {
      SelectStaticFont(9);
      const ScreenPoint p = ControlPoint(control);
      DrawStaticText(p.x, p.y - 44, control.text, 0x11001, 0xFFFFFFFFu);
      break;
    }
    case kNpcSayPortrait:
      DrawPortrait(control);
      break;
    case kNpcSayTimeLimit:
      DrawTimeLimit(control);
      break;
    default:
      DrawWords(control);
      break;
  }
}

void NpcDialogCases::Register(StaticCaseTable& table) {
  // Ids without their own case in Draw are treated as words.
  for (uint32_t id :
       {uint32_t{kNpcNameStaticId}, uint32_t{kNpcSayPortrait}, uint32_t{kNpcSayTimeLimit},
        uint32_t{kNpcTextStaticId}, 15201u, 18601u, 24012u, uint32_t{kCountBoxPrompt}})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
