/*
 * Lets the player use timed cards from a short list on the character HUD, by mouse or by stepping
 * forward and back. CountQuickCards sets QuickCount, BuildQuickList fills QuickList up to that
 * count from QuickFirst on, and ShowQuickList sizes the HUD by it, so they must run in that order.
 * List entries are album control ids, not slot indices, and refer to page 0 of tab 1.
 * HandleHudMouse opens, turns and closes the list and sends the pick, while QuickReady and
 * CardUseBusy hold back a second use.
 */
#include <algorithm>
#include <cstdint>

#include "device/sound_front_ends.h"
#include "features/events/chaos_server_war_status.h"
#include "features/events/chaos_war_status.h"
#include "features/events/tragr_event.h"
#include "features/keys/key_config.h"
#include "features/keys/key_config_dialog.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "platform/clock.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// Serves as both height and width of a list row, and as the side of the hover area around the
// HUD's card slot.
constexpr int32_t kQuickRow = 34;
constexpr int32_t kQuickMax = 5;
constexpr int32_t kCardAction = 13;
constexpr int32_t kArrowBackSprite = 492;
// The key-label frames of the ten special bindings.
constexpr int32_t kSpecialKeyFrames[KeyConfig::kKeypadKeys] = {15, 16, 17, 12, 13,
                                                               14, 9,  10, 11, 18};

// The limit is inclusive: a minimumTime of 1 asks for time left, while 0 would also let run-out
// cards through.
bool SeanceQuickCard(const SeanceCardRecord& r, int32_t minimumTime) {
  return r.CardId >= SeanceCardAlbum::kFirstCardId && r.CardId <= SeanceCardAlbum::kLastCardId &&
         r.Time >= minimumTime;
}

void SeanceBusyNotice() {
  MainNoticeLines.AddLine(StringText(1034024), 255, 255, 255, 1000);
}

// These four equal the Win32 mouse message numbers, so a window message can be compared with them
// directly.
constexpr uint32_t kHudMouseMove = 0x200;
constexpr uint32_t kHudLeftDown = 0x201;
constexpr uint32_t kHudLeftUp = 0x202;
constexpr uint32_t kHudRightDown = 0x204;

// The HUD takes the focus from the top window when it lacks it.
void SeanceFocusHud(CGUIDialog& hud) {
  if (hud.focus != 0) return;
  if (CGUIDialog* top = GUIManager.TopDialog()) {
    top->OnFocusOut();
    hud.focus = 1;
  }
}

void SeanceMapNotice(int32_t text, uint8_t red, uint8_t green, uint8_t blue) {
  MainNoticeLines.AddLine(StringText(text), red, green, blue, 1600);
}

bool SeanceOnTraGrMap() {
  return GetTraGrEvent() != nullptr && IsTraGrMap();
}

bool SeanceOnChaosWarMap() {
  const StageState& stage = GetStageState();
  return GetChaosWarStatus().GetState() == 1 &&
         IsChaosWarMap(stage.CurrentTheme, stage.CurrentStage);
}

bool SeanceOnChaosServerWarStage() {
  const StageState& stage = GetStageState();
  return GetChaosServerWarStatus().GetState() == 1 &&
         IsChaosServerWarStage(stage.CurrentTheme, stage.CurrentStage);
}

// The list's pick: the trade-guard map only warns; the two wars refuse.
bool SeanceListPickAllowed() {
  if (SeanceOnTraGrMap()) SeanceMapNotice(1065264, 255, 0, 0);
  if (SeanceOnChaosWarMap()) {
    SeanceMapNotice(1065198, 255, 50, 50);
    return false;
  }
  if (SeanceOnChaosServerWarStage()) {
    SeanceMapNotice(1065208, 255, 50, 50);
    return false;
  }
  return true;
}

// Opening the album from the slot: every one of the three maps refuses.
bool SeanceSlotOpenAllowed() {
  if (SeanceOnChaosWarMap()) {
    SeanceMapNotice(1065198, 255, 50, 50);
    return false;
  }
  if (SeanceOnTraGrMap()) {
    SeanceMapNotice(1065264, 255, 0, 0);
    return false;
  }
  if (SeanceOnChaosServerWarStage()) {
    SeanceMapNotice(1065208, 255, 50, 50);
    return false;
  }
  return true;
}

}  // namespace

// Finds the label frame for the first key bound to the card action. For an ordinary key the frame
// is the key's own index; the special bindings go through the table, where index 3 gives frame 12.
// -1 means that no key is bound.
void SeanceCardAlbum::ComputeHotkeyFrame() {
  const KeyConfig& keys = GetKeyConfig();
  for (int32_t k = 0; k < KeyConfig::kKeys; ++k) {
    if (keys.KeyBindings[static_cast<size_t>(k)].action == kCardAction) {
      HotkeyFrame = k;
      return;
    }
  }
  for (int32_t k = 0; k < KeyConfig::kKeypadKeys; ++k) {
    if (keys.KeypadBindings[static_cast<size_t>(k)].action == kCardAction) {
      HotkeyFrame = kSpecialKeyFrames[k];
      return;
    }
  }
  HotkeyFrame = -1;
}

// Returns false when the action has no key name or the label sprite is missing, and true
// otherwise, even if nothing was drawn.
bool SeanceCardAlbum::DrawHotkeyLabel() {
  KeyConfig& keys = GetKeyConfig();
  jSprite* label = keys.PrintSprite.get();
  if (keys.GetKeyName(kCardAction).empty() || label == nullptr) return false;
  // The call that works out the frame draws nothing; the label appears from the next call on. As
  // long as the frame is -1, the search is repeated.
  if (HotkeyFrame == -1) {
    ComputeHotkeyFrame();
    return true;
  }
  CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return true;
  // Aligns the label to the HUD's right edge with 6 pixels to spare: HUD x 100, width 200 and
  // label width 20 give 274.
  const int32_t x = hud->x + GuiFrameWidth(hud->sprite, 0) - GuiFrameWidth(label, HotkeyFrame) - 6;
  label->DrawFrame(HotkeyFrame, x, hud->y + 27);
  return true;
}

void SeanceCardAlbum::DrawCooldown(bool active, int32_t total, int32_t left) {
  jSprite* clock = GetStaticContentState().sprites.cooltime;
  const int32_t frame = CooldownFrame(total, left);
  const CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  const CGUIControl* slot = hud != nullptr ? hud->GetControlById(kSeanceHudCardSlot) : nullptr;
  // Drawing also ends the busy state, so a run-out clock is noticed here. This comes before the
  // slot test, so the state ends even when the HUD is not there.
  if (clock == nullptr || !active || frame < 0) {
    // A total of 0 or less has no clock and ends the card's use like a run-out one.
    CardUseBusy = 0;
    return;
  }
  if (slot == nullptr) return;
  clock->DrawFrameEx(frame, hud->x + slot->x, hud->y + slot->y, 1, 1.0f, 0.0f, 0xC8323232u, 0.0f,
                     0.0f);
}

// Draws the list from top to bottom: upper frame, card icons, lower frame. The arrow controls are
// moved along with it, in HUD coordinates, while the sprites are drawn in screen coordinates.
void SeanceCardAlbum::DrawQuickList(const CGUIControl& list) {
  CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return;
  jSprite* back = &GlobalSpriteTable()[kArrowBackSprite];
  const int32_t lx = hud->x + list.x;
  const int32_t ly = hud->y + list.y;
  const int32_t backHeight = GuiFrameHeight(back, 0);
  back->DrawFrameEx(0, lx, ly - backHeight, 1, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
  if (CGUIControl* up = hud->GetControlById(kSeanceHudQuickLeft))
    up->SetLocation(list.x + 12, list.y - 12);
  int32_t y = ly - backHeight + 14;
  for (int32_t k = 0; k < QuickCount && k < kQuickMax; ++k) {
    const int32_t entry = QuickList[static_cast<size_t>(k)];
    const int32_t slot = entry - static_cast<int32_t>(kSeanceFirstSlot);
    // An entry outside the page, or a card without a database record, draws nothing and takes no
    // height, so the rows below move up.
    if (slot < 0 || slot >= kSlotsPerPage) continue;
    const int32_t cardId = Slots[1][0][static_cast<size_t>(slot)].CardId;
    const ItemRecord<19>* card = GetItemDatabase().FindSection19(cardId);
    if (card == nullptr) continue;
    const auto iconId = static_cast<int32_t>(ReadItemField(19, card->bytes, kSection19IconField));
    // The table hands out its frames read-only; drawing does not change them.
    if (auto* icon = const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(iconId)))
      icon->DrawEx(lx + 1, y, 1, 1.0f, 0.0f, entry == QuickSelected ? 0xFFFFFFFFu : 0x96FFFFFFu,
                   0.0f, 0.0f);
    y += kQuickRow;
  }
  back->DrawFrameEx(1, lx, y - 1, 1, 1.0f, 0.0f, 0xB3FFFFFFu, 0.0f, 0.0f);
  if (CGUIControl* down = hud->GetControlById(kSeanceHudQuickRight))
    down->SetLocation(list.x + 12, list.y + list.height);
}

// Returns -1, not 0, for a tab or page out of range.
int32_t SeanceCardAlbum::CountTimedCards(int32_t tab, int32_t page) const {
  if (tab < 0 || tab >= kTabs || page < 0 || page >= kPages) return -1;
  return static_cast<int32_t>(std::count_if(Slots[tab][page].begin(), Slots[tab][page].end(),
                                            [](const auto& r) { return SeanceQuickCard(r, 1); }));
}

void SeanceCardAlbum::CountQuickCards() {
  QuickCount = std::min(CountTimedCards(1, 0), kQuickMax);
}

// Collects timed cards from QuickFirst on and wraps round the page: with 10 slots and QuickFirst 8
// it tries 8, 9, 0, 1 and so on. QuickFirst must be 0 or more here, and QuickCount must be up to
// date because it ends the filling. Rows not filled stay 0.
void SeanceCardAlbum::BuildQuickList() {
  QuickList.fill(0);
  int32_t filled = 0;
  for (int32_t step = 0; step < kSlotsPerPage && filled < QuickCount; ++step) {
    const int32_t slot = (QuickFirst + step) % kSlotsPerPage;
    if (SeanceQuickCard(Slots[1][0][slot], 1))
      QuickList[filled++] = static_cast<int32_t>(kSeanceFirstSlot) + slot;
  }
}

// Looks for the next slot with time left, or gives -1. The last step lands on QuickFirst itself,
// so a lone card is found again.
int32_t SeanceCardAlbum::NextQuickSlot() const {
  for (int32_t step = 1; step <= kSlotsPerPage; ++step) {
    const int32_t slot = ((QuickFirst + step) % kSlotsPerPage + kSlotsPerPage) % kSlotsPerPage;
    if (Slots[1][0][slot].CardId > 0 && Slots[1][0][slot].Time > 0) return slot;
  }
  return -1;
}

int32_t SeanceCardAlbum::PrevQuickSlot() const {
  for (int32_t step = 1; step <= kSlotsPerPage; ++step) {
    // In C++ the remainder of a negative number is negative, hence the second round: with 10
    // slots, QuickFirst 0 and step 1, -1 becomes -1 + 10 = 9.
    const int32_t slot = ((QuickFirst - step) % kSlotsPerPage + kSlotsPerPage) % kSlotsPerPage;
    if (Slots[1][0][slot].CardId > 0 && Slots[1][0][slot].Time > 0) return slot;
  }
  return -1;
}

// The list control's visibility is the open state itself; this code keeps no separate flag.
bool SeanceCardAlbum::QuickListShown() const {
  const CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  const CGUIControl* list = hud != nullptr ? hud->GetControlById(kSeanceHudQuickList) : nullptr;
  return list != nullptr && list->visible != 0;
}

void SeanceCardAlbum::ShowQuickList() {
  CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return;
  // Adds to the current height, so PlaceButtons must have restored the closed height before. Three
  // cards add 3 * 34 + 28 = 130 pixels.
  hud->height += QuickCount * kQuickRow + 28;
  hud->UpdateRect();
  if (CGUIControl* list = hud->GetControlById(kSeanceHudQuickList))
    list->SetSize(kQuickRow, QuickCount * kQuickRow);
  PlayUiSound(534, "sound/Ui_Effect/TR_UI_ETC.wav");
  for (uint32_t id : {kSeanceHudQuickList, kSeanceHudQuickLeft, kSeanceHudQuickRight})
    ShowControl(hud, id, 1);
  hud->Refresh();
}

// Closes the list. The height is set from the HUD's background frame rather than by subtracting
// rows, so calling it twice does no harm and the number of rows shown does not matter.
void SeanceCardAlbum::PlaceButtons() {
  CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return;
  if (jSpriteFrame* back = hud->sprite != nullptr ? hud->sprite->Frame(0) : nullptr) {
    SpriteRect box{};
    if (back->GetRect(&box)) hud->height = box.bottom - box.top;
    hud->UpdateRect();
  }
  for (uint32_t id : {kSeanceHudQuickList, kSeanceHudQuickLeft, kSeanceHudQuickRight})
    ShowControl(hud, id, 0);
  hud->Refresh();
}

// An open list is closed first, because ShowQuickList would otherwise add the new rows on top of
// the old height.
void SeanceCardAlbum::RebuildQuickList() {
  if (QuickListShown()) {
    PlaceButtons();
    CountQuickCards();
    BuildQuickList();
    ShowQuickList();
    return;
  }
  CountQuickCards();
  BuildQuickList();
}

void SeanceCardAlbum::TakeQuickSlot(int32_t slot) {
  if (PlayerBelowCardLevel(Slots[1][0][slot].CardId)) {
    MainNoticeLines.AddLine(StringText(1034023), 255, 255, 255, 1000);
    CountdownStep = 3;
  }
  // Blocks another use until QuickReady is set again, and notes when the wait began.
  QuickReady = 0;
  QuickReadyTimer = TickCount();
  SendCardMove(0, 1, slot, -1, 1, 0);
}

// Steps forward first and then uses the card it lands on, so QuickFirst ends on the card in use.
// UsePrevQuickCard works the other way round. The tries are limited to QuickCount, so the loop
// ends even if no card qualifies.
void SeanceCardAlbum::UseNextQuickCard() {
  if (QuickCount == 0) return;
  if (QuickReady == 0 || CardUseBusy != 0) return SeanceBusyNotice();
  for (int32_t attempt = 0; attempt < QuickCount; ++attempt) {
    const int32_t s = NextQuickSlot();
    if (s < 0) return;
    QuickFirst = s;
    if (Slots[1][0][s].CardId < 1 || Slots[1][0][s].Time < 1) {
      QuickFirst = NextQuickSlot();
      continue;
    }
    if (g_pMyInfoState == nullptr) continue;
    CountdownStep = 10;
    if (GetItemDatabase().FindSection19(Slots[1][0][s].CardId) == nullptr) continue;
    return TakeQuickSlot(s);
  }
}

// Uses the card at QuickFirst itself and steps back afterwards. With QuickFirst at 4, this takes
// slot 4, while UseNextQuickCard would take the next timed card after it.
void SeanceCardAlbum::UsePrevQuickCard() {
  if (QuickCount == 0) return;
  if (QuickReady == 0 || CardUseBusy != 0) return SeanceBusyNotice();
  for (int32_t attempt = 0; attempt < QuickCount; ++attempt) {
    const int32_t s = QuickFirst;
    if (s < 0 || s >= kSlotsPerPage) return;
    if (Slots[1][0][s].CardId < 1 || Slots[1][0][s].Time < 1) {
      QuickFirst = PrevQuickSlot();
      continue;
    }
    if (g_pMyInfoState == nullptr) continue;
    CountdownStep = 10;
    if (GetItemDatabase().FindSection19(Slots[1][0][s].CardId) == nullptr) continue;
    TakeQuickSlot(s);
    // TakeQuickSlot does not touch QuickFirst, so the step back has to be made here for the next
    // call.
    QuickFirst = PrevQuickSlot();
    return;
  }
}

// Maps the time left to one of 60 clock frames, 0 at the start and 59 at the end; -1 means that
// there is no clock to draw.
int32_t SeanceCardAlbum::CooldownFrame(int32_t total, int32_t left) {
  // A total of 0 or less has no clock.
  if (total <= 0) return -1;
  // With total 120 a step is 2, so left 30 gives 60 - 15 = 45. Left 1 gives 60 - 0 = 60, which is
  // out of range: the clock ends once less than one step remains. A left well above total also
  // gives -1.
  const float step = static_cast<float>(total) / 60.0f;
  const int32_t frame = 60 - static_cast<int32_t>(static_cast<float>(left) / step);
  return frame >= 0 && frame <= 59 ? frame : -1;
}

// Returns the visible HUD control under the mouse, or 0. Where two overlap, the lower id wins. The
// loop relies on the seance HUD ids being consecutive.
uint32_t SeanceCardAlbum::HudControlAt(int32_t mouseX, int32_t mouseY) const {
  const CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return 0;
  for (uint32_t id = kSeanceHudCardSlot; id <= kSeanceHudQuickRight; ++id) {
    const CGUIControl* c = hud->GetControlById(id);
    if (c != nullptr && c->visible != 0 && c->ContainsPoint(mouseX, mouseY)) return id;
  }
  return 0;
}

// Handles the mouse over the HUD's seance controls; true means that the message was used up.
// Hovering sets TooltipKind and QuickSelected, and the clicks act on those values, so a move has
// to come before a click.
bool SeanceCardAlbum::HandleHudMouse(uint32_t control, uint32_t message, int32_t mouseX,
                                     int32_t mouseY) {
  CGUIDialog* hud = FindDialog(kCharacterInfoDialogId);
  if (hud == nullptr) return false;
  if (message == kHudMouseMove) {
    if (control == kSeanceHudCardSlot) {
      const auto& locks = GetStageState().StageUiLockFlags;
      // While a stage lock is set, the hover is used up without focus or tooltip.
      if (locks[0] != 0 || locks[1] != 0 || locks[2] != 0) return true;
      SeanceFocusHud(*hud);
      TooltipCardId = GetEquippedCard(1);
      KeyConfig& keys = GetKeyConfig();
      // Kind 0 stands for a card action without a key, and a left click then opens the key
      // settings. Otherwise 3 means that a card is equipped and 1 that none is.
      if (!IsShown() && keys.GetKeyName(kCardAction).empty() && keys.PrintSprite != nullptr)
        TooltipKind = 0;
      else
        TooltipKind = TooltipCardId != -1 ? 3 : 1;
      return true;
    }
    if (control == kSeanceHudQuickList) {
      const CGUIControl* list = hud->GetControlById(kSeanceHudQuickList);
      if (list == nullptr || list->visible == 0) return true;
      const int32_t left = hud->x + list->x;
      const int32_t top = hud->y + list->y;
      for (int32_t k = 0; k < QuickCount && k < kQuickMax; ++k) {
        const int32_t rowTop = top + k * kQuickRow;
        // The right and lower edges are excluded, so neighbouring rows do not share a pixel: with
        // top 100, y 134 belongs to the second row.
        if (mouseX < left || mouseX >= left + kQuickRow || mouseY < rowTop ||
            mouseY >= rowTop + kQuickRow)
          continue;
        SeanceFocusHud(*hud);
        // Marks the row that a later button release will pick. DrawQuickList draws it with a
        // stronger colour.
        QuickSelected = QuickList[static_cast<size_t>(k)];
        const SeanceCardRecord* r = GetSlotRecord(1, 0, QuickSelected);
        TooltipCardId = r != nullptr ? r->CardId : -1;
        TooltipKind = 4;
        break;
      }
      return true;
    }
    if (HoverControl != 0) EnterHover(0);
    const CGUIControl* slot = hud->GetControlById(kSeanceHudCardSlot);
    if (slot == nullptr) return false;
    const bool listShown = QuickListShown();
    const int32_t left = hud->x + slot->x;
    const int32_t top = hud->y + slot->y;
    // An open list has already been added to hud->height, so the area reaches down over the rows
    // and the mouse can travel from the slot to a card without closing the list.
    const int32_t bottom = listShown ? top + hud->height : top + kQuickRow;
    const bool inside =
        mouseX >= left && mouseX <= left + kQuickRow && mouseY >= top && mouseY <= bottom;
    if (!inside) {
      TooltipCardId = TooltipKind = -1;
      if (listShown) {
        PlayUiSound(534, "sound/Ui_Effect/TR_UI_ETC.wav");
        PlaceButtons();
      }
    }
    return false;
  }
  if (message == kHudLeftDown && control == kSeanceHudCardSlot) {
    if (QuickReady == 0 || CardUseBusy != 0) {
      SeanceBusyNotice();
      return true;
    }
    if (TooltipKind == 0) {
      TooltipCardId = TooltipKind = -1;
      KeyConfigDialog::Open();
    } else if (TooltipKind >= 1 && TooltipKind <= 4 && !QuickListShown()) {
      // A freshly opened list starts at the first slot with no row picked.
      QuickFirst = 0;
      QuickSelected = 0;
      CountQuickCards();
      BuildQuickList();
      ShowQuickList();
    }
    return true;
  }
  if (message == kHudLeftUp) {
    if (control == kSeanceHudQuickList) {
      if (!QuickListShown()) return true;
      if (!SeanceListPickAllowed()) return true;
      if (QuickSelected > 0) {
        // The entry is saved because QuickSelected is cleared before the request, so a second
        // release cannot send the same pick.
        const int32_t entry = QuickSelected;
        TooltipCardId = TooltipKind = -1;
        QuickSelected = 0;
        QuickReady = 0;
        QuickReadyTimer = TickCount();
        PlaceButtons();
        SendCardMove(0, 1, entry - static_cast<int32_t>(kSeanceFirstSlot), -1, 1, 0);
      }
      return true;
    }
    if (control == kSeanceHudQuickLeft || control == kSeanceHudQuickRight) {
      // An arrow moves QuickFirst but not QuickCount, so the list keeps its size and turns. With
      // timed cards in slots 0 to 6 and five rows showing 0 to 4, the next step shows 1 to 5.
      const int32_t s = control == kSeanceHudQuickLeft ? PrevQuickSlot() : NextQuickSlot();
      if (s != -1) {
        QuickFirst = s;
        BuildQuickList();
      }
      return true;
    }
    return false;
  }
  if (message == kHudRightDown && control == kSeanceHudCardSlot) {
    // Kind 0 is left out, so a right click does not open the album while the tooltip for a missing
    // key is up.
    if (TooltipKind >= 1 && TooltipKind <= 4 && SeanceSlotOpenAllowed()) {
      TooltipCardId = TooltipKind = -1;
      ShowAlbum(true);
      CGUIDialog::ClearFocus();
      if (CGUIDialog* top = GUIManager.TopDialog()) {
        top->OnFocusOut();
        albumWindow.OnFocusIn();
      }
    }
    // The right click is passed on as unused even when it has opened the album.
    return false;
  }
  return false;
}

}  // namespace vaelmoor
