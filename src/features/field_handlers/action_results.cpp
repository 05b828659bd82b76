/*
 * Turns two server answers into what the player sees and hears. OnActionResult reads its fields at
 * fixed offsets and switches first on the kind byte, then on the sub kind, to pick a message box,
 * a banner, a reward slot, an overlay or a boss raid state. OnFormResult36018 reports how a name
 * form request ended. Both leave their lasting state in the stage's MyStageResults, while the
 * small helpers above them look up a dialog and do nothing when it is not there.
 */
#include "features/field_handlers/action_results.h"

#include <string>

#include "device/sound_front_ends.h"
#include "features/features_state.h"
#include "features/minigame/raid/boss_time_sprite.h"
#include "features/npc_scene/ie_dialog.h"
#include "field/timed_events_port.h"
#include "gamedata/item_database.h"
#include "gui/captions_window_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/npc_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_results.h"
#include "tables/string_tbl.h"

namespace vaelmoor {

namespace {

constexpr int32_t kOverlayFrames = 240;
constexpr size_t kBannerLength = 255;  // 256 wide characters with the end

void ResultBox(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}
void ResultBox(int32_t text_id) {
  ResultBox(std::u16string(StringText(text_id)));
}

void PickupSound() {
  PlaySound2D(405, "sound/Ui_Effect/UI_itempickup.wav", 0, 0);
}

// The text is cut to 255 characters, so a 300-character string loses its last 45. The text is
// stored before BannerMode is set to 2.
void ShowBanner(MyStage& stage, int32_t text_id) {
  std::u16string text = StringText(text_id);
  if (text.size() > kBannerLength) text.resize(kBannerLength);
  stage.OverlaysData().BannerText = text;
  stage.Results().BannerMode = 2;
}

// The NPC scene window with the scene; it keeps the layout of its last build.
void ShowEventWindow(int32_t scene) {
  IEDialog& window = TheIEDialog();
  window.dialog.SetVisible(1);
  window.sceneId = scene;
}

void SetEventButton(bool shown) {
  CGUIDialog* npc = FindDialog(kNpcDialogId);
  // Without the NPC dialog there is no button to switch, so the caller's EventFlag is then the
  // only trace of the event.
  if (npc == nullptr) return;
  if (CGUIControl* button = npc->GetControlById(49418)) button->visible = shown ? 1 : 0;
}

// The property window's reward slot: 800006 shows the item, 800001 to 800005 are emptied.
void ShowRewardSlot(int32_t item, int32_t sub_kind) {
  CGUIDialog* window = FindDialog(kCaptionsDialogId);
  if (window == nullptr) return;
  if (CGUISlot* slot = window->GetSlot(kCaptionsCell6)) slot->SetContent(item, 4, sub_kind);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell5; ++id)
    if (CGUISlot* slot = window->GetSlot(id)) slot->SetContent(-1, -1, -1);
}

// Flags A and B are two phases that are never set together here: 3 to 5 turn A on and B off, 6 to
// 8 do the reverse, 1 and 2 clear both. 9 to 11 clear only B and leave A as it was.
void OnBossRaid(MyStage& stage, int32_t sub_kind, int32_t value_a, int32_t value_b) {
  MyStageResults& r = stage.Results();
  // Cleared for every sub kind, even unknown ones, so the timer byte stays on only after 6, 7 or
  // 8, which set it again below.
  r.BossRaidTimerByte = 0;
  switch (sub_kind) {
    case 1:
    case 2:
      r.BossRaidFlagA = r.BossRaidFlagB = 0;
      ShowBanner(stage, sub_kind == 1 ? 1140324 : 1140325);
      break;
    case 3:
    case 4:
    case 5:
      r.BossRaidFlagB = 0;
      r.BossRaidFlagA = 1;
      r.BossRaidDrawWord = 320;
      break;
    case 6:
    case 7:
    case 8:
      r.BossRaidFlagA = 0;
      r.BossRaidFlagB = 1;
      // The message gives seconds and the field holds milliseconds: a value_b of 180 is stored as
      // 180000.
      r.BossRaidTimeLimitMs = value_b * 1000;
      GetTimedEventsPort().MarkRaidTime();
      raid::GetBossTimeSprite().Load();
      r.BossRaidValue = value_a;
      PickupSound();
      // Set last, when the limit, the time mark, the sprite and the value are already in place.
      r.BossRaidTimerByte = 1;
      break;
    case 9:
    case 10:
    case 11:
      r.BossRaidFlagB = 0;
      // The three sub kinds map to consecutive texts: 9 gives 1140326, 10 gives 1140327 and 11
      // gives 1140328.
      ShowBanner(stage, 1140326 + (sub_kind - 9));
      LoadBigHitSprite(stage, 1);
      break;
    default:
      break;
  }
}

}  // namespace

void OnActionResult(MyStage& stage, const FieldMsg217& m) {
  const uint8_t kind = m.U8(12);
  // Read as signed, so a byte of 255 becomes -1 and matches none of the numbered sub kinds.
  const auto sub_kind = static_cast<int8_t>(m.U8(13));
  const auto value_a = static_cast<int32_t>(m.U32(16));
  const auto value_b = static_cast<int32_t>(m.U32(20));
  MyStageResults& r = stage.Results();
  switch (kind) {
    case 0:
      ResultBox(110021);
      return;
    case 1:
      PickupSound();
      if (sub_kind == 1) {
        ResultBox(FormatW(StringText(1071007), value_a));
      } else if (sub_kind == 2) {
        ResultBox(1012086);
      } else if (sub_kind == 3) {
        ResultBox(1081001);
      } else if (sub_kind == 9) {
        r.OverlayAOn = 1;
        r.OverlayAFrames = kOverlayFrames;
        ShowEventWindow(4300001);
      } else {
        // Every other sub kind of kind 1 lands here, with value_b as the item id and value_a as
        // the number in the text. An unknown item gives an empty name, so the format call never
        // receives a null string.
        const char16_t* name = GetItemDatabase().GetItemName(value_b);
        ResultBox(FormatW(StringText(1074017), name != nullptr ? name : u"", value_a));
      }
      return;
    case 77:
      PickupSound();
      ShowRewardSlot(value_b, sub_kind);
      return;
    case 101:
      OnBossRaid(stage, sub_kind, value_a, value_b);
      return;
    case 102:
      if (sub_kind == 1 || sub_kind == 2) {
        ShowBanner(stage, sub_kind == 1 ? 1064138 : 1064139);
        r.EventFlag = sub_kind == 1 ? 1 : 0;
        SetEventButton(sub_kind == 1);
      }
      return;
    default:
      // Sub kind 9 under any kind not listed above starts overlay B, whereas under kind 1 it
      // starts overlay A. Other sub kinds are ignored here.
      if (sub_kind == 9) {
        r.OverlayBOn = 1;
        r.OverlayBFrames = kOverlayFrames;
        ShowEventWindow(4300113);
      }
      return;
  }
}

void OnFormResult36018(MyStage& stage, const FieldMsg355& m) {
  const auto result = static_cast<int32_t>(m.U32(12));
  MyStageResults& r = stage.Results();
  // Only 0 to 4 are stored. A result such as 7 skips this, matches no case below and still ends
  // with the state at -1.
  if (result >= 0 && result <= 4) r.NameFormState = result;
  switch (result) {
    case 0:
      ResultBox(1074167);
      // Returns instead of breaking, because the reset to -1 after the switch must not overwrite
      // the 0 that was just stored.
      return;
    case 1:
      ShowSystemMessage(StringText(1074230), 36027, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
      break;
    case 2:
      ResultBox(1074284);
      // The stored text and both edit boxes are emptied together, otherwise one would still hold
      // the rejected entry. A closed or absent form only skips the boxes.
      r.NameFormText = {};
      if (CGUIDialog* form = FindDialog(kNameEditDialogId))
        for (uint32_t id : {kNameEditFirstEdit, kNameEditSecondEdit})
          if (CGUIIMEEditBox* box = form->GetIMEEditBox(id)) box->buffer.Clear();
      break;
    case 3:
      ResultBox(1074169);
      break;
    case 4:
      ResultBox(1042009);
      break;
    default:
      break;
  }
  r.NameFormState = -1;
}

}  // namespace vaelmoor
