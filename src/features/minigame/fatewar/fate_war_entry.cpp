#include "features/minigame/fatewar/fate_war_status.h"

#include <string>

#include "charselect/my_char_select.h"
#include "core/screen_size.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "stage/stage_state.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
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

}  // namespace

void FateWarStatus::FillEntryDialog(uint8_t faction, int8_t side, bool bandFullForm,
                                    bool numberText) {
  CGUIDialog& d = GetWarResultPanicDialogs().FactionWarJoinDialog;
  if (faction == 0) Picture(d, 70636, 0);
  if (faction == 1) Picture(d, 70636, 2);
  if (faction == 2 && (side == 0 || side == 1)) Picture(d, 70636, side == 0 ? 4 : 5);
  Picture(d, 70637, 0);
  for (const uint32_t id : {70637u, 70638u, 70639u, 70640u, 70641u}) Shown(d, id, true);
  const bool warChannel = GetMyCharSelect().GetChannelIndex() == kWarChannel;
  Shown(d, 70639, !warChannel);
  Shown(d, 70640, warChannel);
  if (bandFullForm && bandFull) {
    Picture(d, 70636, faction == 0 ? 1 : faction == 1 ? 3 : 6);
    Picture(d, 70637, 1);
    for (const uint32_t id : {70638u, 70639u, 70640u}) Shown(d, id, false);
    // Only the close button stays, centred at the bottom.
    if (CGUIControl* close = d.GetControlById(70641)) {
      close->x =
          d.width / 2 - FrameWidth(close->sprite, static_cast<int32_t>(close->frameIndex)) / 2;
      close->y = d.height - 35;
    }
  } else if ((warChannel && state == 1) || (!warChannel && state == 10)) {
    Picture(d, 70637, 1);
    Shown(d, 70638, false);
  }
  if (numberText)
    if (CGUIStatic* number = d.GetStatic(70638))
      number->SetTextNoResize(FormatW(u"%d", announcementNumber).c_str());
  ShowFocused(d);
}

void FateWarStatus::StepDelayedEntry() {
  if (delayedEntryPending == 0) return;
  if (delayedEntryTimer > 0) --delayedEntryTimer;
  if (delayedEntryTimer > 0) return;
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
  if (band >= 0 && (countedSide == 0 || countedSide == 1) &&
      bandCounts[static_cast<size_t>(countedSide)][static_cast<size_t>(band)] >= 25)
    return;
  FillEntryDialog(faction, side, false, false);
}

void FateWarStatus::ShowAnnouncement(int32_t number) {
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

}  // namespace vaelmoor
