/*
 * Turns short server messages into what the player sees: a system box, a dungeon text, a raised
 * label or the messenger window's texts. The handlers read their values through bounds-checked
 * readers from byte 12 on, so a truncated message acts like one holding zeros. What must outlast a
 * message is kept outside these functions: the count notice's two latches in the stage events and
 * the messenger state in the stage state.
 */
#include "stage/my_stage_small_notices.h"

#include <string>

#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_in_dun.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The whole value has to fit: with size 14 and offset 12, 16 <= 14 fails and the result is 0, not
// a half-read number.
uint32_t NoticeU32(const uint8_t* m, size_t size, size_t at) {
  return m != nullptr && at + 4 <= size ? GetLe32(m + at) : 0;
}
int32_t NoticeI32(const uint8_t* m, size_t size, size_t at) {
  return static_cast<int32_t>(NoticeU32(m, size, at));
}
uint8_t NoticeU8(const uint8_t* m, size_t size, size_t at) {
  return m != nullptr && at < size ? m[at] : 0;
}

void PlainNoticeBox(const std::u16string& text) {
  ShowSystemMessage(text.c_str(), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The texts of the negative result codes -1 to -13 of message 485.
constexpr int32_t kCodeTexts[13] = {1010200, 1100104, 1061036, 1150090, 1150089, 1100104, 0,
                                    1050032, 1050009, 1064026, 1073079, 1073079, 11083014};

void SetNoticeText(CGUIDialog& dialog, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = dialog.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

}  // namespace

void OnCodeNotice(MyStage&, const uint8_t* message, size_t size) {
  const int32_t v = NoticeI32(message, size, 12);
  if (v == 0) return;
  // The box's buffer holds 128 wide characters.
  std::u16string text;
  if (v > 0) {
    text = FormatW(StringText(1064025), v);
  } else if (v >= -13 && kCodeTexts[-v - 1] != 0) {
    // Code -1 reads entry 0 (1010200) and -13 entry 12 (11083014). Code -7 holds 0 and, like codes
    // below -13, leaves the text empty. The range test runs first, so the index stays inside the
    // table.
    text = StringText(kCodeTexts[-v - 1]);
  }
  // 127 characters leave the last place of the box's buffer for the terminator.
  if (text.size() > 127) text.resize(127);
  PlainNoticeBox(text);
}

void OnCountNotice(MyStage& stage, const uint8_t* message, size_t size) {
  MyStageEvents& e = stage.Events();
  const int32_t n = NoticeI32(message, size, 12);
  if (n <= 0) {
    e.CountNoticeShown = 0;
    e.CountNoticeLineShown = 0;
    return;
  }
  // Later positive counts are dropped even when the number differs: after a 5, a 4 shows nothing
  // until a count of 0 or less has cleared both latches.
  if (e.CountNoticeShown != 0) return;
  ShowDungeonText(stage, FormatW(StringText(1015447), n), 5);
  if (e.CountNoticeLineShown == 0) {
    MainNoticeLines.AddLine(StringText(1100106), 100, 255, 100, 2000);
    e.CountNoticeLineShown = 1;
  }
  e.CountNoticeShown = 1;
}

void OnPlayerLabelFlag(MyStage& stage, const uint8_t* message, size_t size) {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return;
  const int32_t id = NoticeI32(message, size, 12);
  // A message too short for the id reads as id 0, which passes this test; only negative ids are
  // dropped.
  if (id < 0) return;
  // The label flag lifts what is drawn above the player.
  const uint8_t flag = NoticeU8(message, size, 16) == 0 ? 1 : 0;
  // The flag is the inverse of byte 16: 0 raises the label and any other value lowers it. Without
  // a local player object the own id goes on to the search in the pool.
  if (id == MyCharacterId && stage.LocalPlayer != nullptr) {
    stage.LocalPlayer->m_marks.elevated = flag;
    return;
  }
  // The loop does not stop at the first match, so each shown pool object with this id gets the
  // flag.
  for (jObject_Player& player : g_pProject->players) {
    if (player.inUse == 0 || player.visible == 0 || player.GetServerId() != id) continue;
    player.m_marks.elevated = flag;
  }
}

void OnMessengerNotice(MyStage& stage, const uint8_t* message, size_t size) {
  const uint32_t state = NoticeU32(message, size, 12);
  // Stored before the window is looked up, so the state is kept while the window does not exist.
  // Only the low 16 bits are stored, but the switch tests all 32: 65537 is stored as 1 and still
  // takes the default case.
  GetStageState().MessengerNoticeState = static_cast<uint16_t>(state);
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  switch (state) {
    case 0:
      if (window == nullptr) return;
      SetNoticeText(*window, kMessengerStatusNotice, StringText(1140398));
      SetNoticeText(*window, kMessengerStatusTime, u"");
      return;
    case 1: {
      if (window != nullptr) {
        const LocalTime t = LocalTimeFromUnix(NoticeI32(message, size, 16));
        std::u16string when = FormatW(StringText(1074016), t.month, t.day, t.hour, t.minute);
        if (when.size() > 255) when.resize(255);
        SetNoticeText(*window, kMessengerStatusNotice, StringText(1010186));
        SetNoticeText(*window, kMessengerStatusTime, when);
      }
      // Runs with or without the window, unlike the other states, which have nothing left to do
      // once the window is missing.
      if (stage.LocalPlayer != nullptr) stage.LocalPlayer->m_marks.elevated = 0;
      return;
    }
    case 2:
    case 3: {
      if (window == nullptr) return;
      SetNoticeText(*window, kMessengerStatusNotice, StringText(1010135));
      SetNoticeText(*window, kMessengerStatusTime, u"");
      CGUIButton* button = window->GetButton(kMessengerFieldRequestButton);
      if (button == nullptr) return;
      // State 3 hides the button. State 2 shows it only while the party tab is checked; on another
      // tab the button keeps the visibility it had.
      if (state == 3) {
        button->visible = 0;
      } else if (const CGUIRadioButton* radio = window->GetRadioButton(kMessengerPartyTab);
                 radio != nullptr && radio->checked != 0) {
        button->visible = 1;
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace vaelmoor
