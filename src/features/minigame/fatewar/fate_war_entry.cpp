/*
 * Runs the Fate War join dialog and result dialog. Three paths lead to the join dialog: a
 * countdown stepped by StepDelayedEntry(), a click on the entry icon, and OpenEntryDialog(), which
 * ShowAnnouncement() uses to refresh a dialog that is already up. They meet in FillEntryDialog(),
 * which picks pictures and buttons from faction, side, channel and war state and then hands over
 * to ShowFocused(). ShowResult() fills the other dialog from a message plus the zone scores
 * already held in the status object.
 */
#include "features/minigame/fatewar/fate_war_status.h"

#include <string>

#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "features/minigame/whisper/whisper_of_monster_event.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

void Picture(CGUIDialog& d, uint32_t id, uint32_t frame) {
  if (CGUIStatic* s = d.GetStatic(id)) s->frameIndex = frame;
}

void Shown(CGUIDialog& d, uint32_t id, bool shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown ? 1 : 0;
}

// Centres the dialog across the screen with its bottom edge 100 below the middle: on 1024x768 a
// 300x200 dialog goes to x 512 - 150 = 362, y 384 - 200 + 100 = 284. The last dialog in the list
// is told it lost focus before this one gains it.
void ShowFocused(CGUIDialog& d) {
  d.x = GetScreenWidth() / 2 - d.width / 2;
  d.y = GetScreenHeight() / 2 - d.height + 100;
  d.UpdateRect();
  d.SetVisible(1);
  CGUIDialog::ClearFocus();
  const int32_t count = GUIManager.dialogList.GetSize();
  if (count > 0)
    if (CGUIDialog* last = GUIManager.dialogList.GetAt(count - 1)) last->OnFocusOut();
  d.OnFocusIn();
  d.Refresh();
}

void Text(CGUIDialog& d, uint32_t id, const std::u16string& text) {
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(text.c_str());
}

jObject_MyPlayer* OwnPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// The states in which the entry icon neither hovers nor opens anything.
bool IconAsleep(int32_t state, const jObject_MyPlayer* own) {
  // The null test comes before the faction test, so a caller that gets false may use own without
  // testing it again, as OnEntryIconClick() does.
  return state == 0 || state == 2 || state == 9 || FateWarTheme77() || own == nullptr ||
         own->m_nFaction > 2;
}

// Gives 0 for a field that does not fit whole in the message. With size 30, offset 28 needs 32
// bytes and so reads as 0.
int32_t FieldAt(const uint8_t* message, size_t size, size_t offset) {
  return message != nullptr && offset + 4 <= size ? static_cast<int32_t>(GetLe32(message + offset))
                                                  : 0;
}

}  // namespace

void FateWarStatus::FillEntryDialog(uint8_t faction, int8_t side, bool bandFullForm,
                                    bool numberText, bool iconPlacement) {
  CGUIDialog& d = GetWarResultPanicDialogs().FactionWarJoinDialog;
  if (faction == 0) Picture(d, kFactionWarJoinMessage, 0);
  if (faction == 1) Picture(d, kFactionWarJoinMessage, 2);
  if (faction == 2 && (side == 0 || side == 1))
    Picture(d, kFactionWarJoinMessage, side == 0 ? 4 : 5);
  // The dialog object is reused, so an earlier call may have hidden controls or changed the time
  // picture; both are put back before the cases below take things away again.
  Picture(d, kFactionWarJoinTimePicture, 0);
  for (const uint32_t id :
       {kFactionWarJoinTimePicture, kFactionWarJoinTime, kFactionWarJoinChannelButton,
        kFactionWarJoinButton, kFactionWarJoinCancelButton})
    Shown(d, id, true);
  const bool warChannel = GetMyCharSelect().GetChannelIndex() == kWarChannel;
  Shown(d, kFactionWarJoinChannelButton, !warChannel);
  Shown(d, kFactionWarJoinButton, warChannel);
  if (iconPlacement)
    if (CGUIControl* close = d.GetControlById(kFactionWarJoinCancelButton)) {
      close->x = d.width / 2 - FrameWidth(close->sprite, 0) / 2 + 35;
      close->y = d.height - 35;
    }
  if (bandFullForm && bandFull) {
    // The full form uses the message frame after the normal one: 0 becomes 1, 2 becomes 3, and
    // faction 2 has 6 for both sides. The close button's icon placement above is overridden here
    // too.
    Picture(d, kFactionWarJoinMessage, faction == 0 ? 1 : faction == 1 ? 3 : 6);
    Picture(d, kFactionWarJoinTimePicture, 1);
    for (const uint32_t id :
         {kFactionWarJoinTime, kFactionWarJoinChannelButton, kFactionWarJoinButton})
      Shown(d, id, false);
    // Only the close button stays, centred at the bottom.
    if (CGUIControl* close = d.GetControlById(kFactionWarJoinCancelButton)) {
      close->x =
          d.width / 2 - FrameWidth(close->sprite, static_cast<int32_t>(close->frameIndex)) / 2;
      close->y = d.height - 35;
    }
  } else if ((warChannel && state == 1) || (!warChannel && state == 10)) {
    Picture(d, kFactionWarJoinTimePicture, 1);
    Shown(d, kFactionWarJoinTime, false);
  }
  if (numberText)
    if (CGUIStatic* number = d.GetStatic(kFactionWarJoinTime))
      number->SetTextNoResize(FormatW(u"%d", announcementNumber).c_str());
  ShowFocused(d);
}

void FateWarStatus::StepDelayedEntry() {
  if (delayedEntryPending == 0) return;
  // A timer of 3 fires on the third call; a timer already at 0 fires on the first.
  if (delayedEntryTimer > 0) --delayedEntryTimer;
  if (delayedEntryTimer > 0) return;
  // Cleared before the checks below, so a request that meets an open dialog, theme 64, no player
  // or a full band is dropped, not tried again on the next call.
  delayedEntryPending = 0;
  if (GetWarResultPanicDialogs().FactionWarJoinDialog.visible != 0 ||
      GetStageState().CurrentTheme == 64)
    return;
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr || own->m_nFaction == 255) return;
  const uint8_t faction = own->m_nFaction;
  const auto side = static_cast<int8_t>(faction == 2 ? delayedEntrySide : own->m_sideByte);
  // Factions 0 and 1 count their own side; faction 2 the side the war's start named.
  const int32_t countedSide = faction < 2 ? faction : side;
  const int32_t band = FateWarLevelBand(FateWarOwnLevel());
  // A band that has reached 25 suppresses the dialog. A band of -1 or a side other than 0 and 1
  // has no counter, so the check is skipped, which also keeps a negative index out of the table.
  if (band >= 0 && (countedSide == 0 || countedSide == 1) &&
      bandCounts[static_cast<size_t>(countedSide)][static_cast<size_t>(band)] >= 25)
    return;
  FillEntryDialog(faction, side, false, false);
}

void FateWarStatus::ShowAnnouncement(int32_t number) {
  // Stored even while the dialog is hidden, so that a later OpenEntryDialog() or icon click shows
  // it.
  announcementNumber = number;
  if (GetWarResultPanicDialogs().FactionWarJoinDialog.visible == 0) return;
  OpenEntryDialog();
}

void FateWarStatus::OpenEntryDialog() {
  if (GetStageState().CurrentTheme == 64) return;
  jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // Without a local player the pictures stay as they were.
  FillEntryDialog(own != nullptr ? own->m_nFaction : 255, own != nullptr ? own->m_sideByte : -1,
                  true, true);
}

void FateWarStatus::OnEntryIconClick() {
  const StageState& s = GetStageState();
  jObject_MyPlayer* own = OwnPlayer();
  if (s.CurrentTheme == 64 || (s.CurrentTheme == 1 && s.CurrentStage == 96) ||
      IsFateWarMap(s.CurrentTheme, s.CurrentStage) || IconAsleep(state, own))
    return;
  FillEntryDialog(own->m_nFaction, own->m_sideByte, true, true, true);
}

void FateWarStatus::OnMouseMove(int32_t x, int32_t y) {
  const StageState& s = GetStageState();
  if (IconAsleep(state, OwnPlayer()) || IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage) ||
      IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage))
    return;
  const int32_t width = GetScreenWidth();
  const int32_t w = FrameWidth(entryIcon.get(), 0);
  const int32_t h = FrameHeight(entryIcon.get(), 0);
  // The icon sits flush with the right edge, its top at y 256: on a 1024 wide screen a 60x50 frame
  // covers x 964 to 1023 and y 256 to 305.
  pointerOverEntryIcon = x >= width - w && x < width && y >= 256 && y < 256 + h;
}

void FateWarStatus::ShowResult(const uint8_t* message, size_t size) {
  jObject_MyPlayer* own = OwnPlayer();
  if (own == nullptr) return;
  resultValues = {FieldAt(message, size, 28), FieldAt(message, size, 32)};
  GetStaticContentState().events.FbResultNumbers = resultValues;
  CGUIDialog& d = GetWarResultPanicDialogs().FactionWarResultDialog;
  const uint8_t faction = own->m_nFaction;
  const int8_t sideByte = own->m_sideByte;
  int32_t side = -1;
  if (faction == 0 || sideByte == 0)
    side = 0;
  else if (faction == 1 || sideByte == 1)
    side = 1;
  const auto winner = static_cast<uint8_t>(FieldAt(message, size, 16) & 0xFF);
  if (side >= 0) {
    const bool won = winner == side;
    // Frames go in pairs per side, win first: side 0 uses 0 and 1, side 1 uses 2 and 3.
    Picture(d, kFactionWarResultPicture, static_cast<uint32_t>(2 * side + (won ? 0 : 1)));
    Text(d, kFactionWarResultPoints, won ? u"+3" : u"+1");
    Text(d, kFactionWarResultOutcome, StringText(won ? 1063079 : 1063080));
    Shown(d, kFactionWarResultPoints, true);
    Shown(d, kFactionWarResultOutcome, true);
    if (won) {
      Text(d, kFactionWarResultBonus1, u"10%");
      Text(d, kFactionWarResultBonus2, u"20%");
    }
    Shown(d, kFactionWarResultBonus1, won);
    Shown(d, kFactionWarResultBonus2, won);
  }
  Shown(d, kFactionWarResultNote, true);
  for (size_t k = 0; k < 2; ++k) {
    const auto& z = zoneScores[k];
    // The ids for the two sides must be consecutive, as k is added to the first. Scores of 10, 20,
    // 5 and 1 show as 30, 6 and a total of 36.
    Text(d, kFactionWarResultFirstScores + static_cast<uint32_t>(k), FormatW(u"%d", z[0] + z[1]));
    Text(d, kFactionWarResultSecondScores + static_cast<uint32_t>(k), FormatW(u"%d", z[2] + z[3]));
    Text(d, kFactionWarResultTotals + static_cast<uint32_t>(k),
         FormatW(u"%d", z[0] + z[1] + z[2] + z[3]));
  }
  ShowFocused(d);
  ClearMembers();
}

}  // namespace vaelmoor
