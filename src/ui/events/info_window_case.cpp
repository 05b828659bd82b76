#include "ui/events/info_window_case.h"

#include "device/sound_front_ends.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/caption_entry_list.h"
#include "gui/feature_window_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"
#include "ui/events/cash_shop_state.h"
#include "ui/events/emoticon_editor_handlers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/guild_messenger_port.h"
#include "ui/monster_dictionary_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCharacterWindow = 10000;
constexpr uint32_t kInventoryWindow = 11000;
constexpr uint32_t kSkillWindow = 12000;
constexpr uint32_t kSoulSkillWindow = 18029;
constexpr uint32_t kDictionaryWindow = 50201;
constexpr uint32_t kAppendixGameWindow = 29201;

// A game master's preview of the special stage keeps every window closed.
bool TutorialGuardRefuses() {
  if (!GetFieldStagePort().TutorialGuideExists() || !IsSpecialStageDialogOpen()) return false;
  AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
  return true;
}

// The theme-106 event map refuses, but for its first stage.
bool TraGrMapRefuses() {
  if (!GetFeatureWindowPort().IsTraGrMap() || CurrentStage() == 1) return false;
  AddTextNotice(1010141, 255, 0, 0, 1600);
  return true;
}

// Shows a hidden dialog, hides a shown one; true when it is now shown.
bool Toggle(CGUIDialog& dialog) {
  dialog.SetVisible(dialog.visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  return dialog.visible != 0;
}

// The top dialog loses the focus to the one just opened.
void TakeFocus(CGUIDialog& dialog) {
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  dialog.focus = 1;
}

void HideControls(CGUIDialog& dialog, uint32_t first, uint32_t last, uint32_t type) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = dialog.GetControl(id, type)) c->visible = 0;
}

bool InSoulForm() {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && own->m_soulForm != 0;
}

// The skill held on the mouse is dropped.
void ClearDraggedSkillSlot() {
  HeldSlotContent.Clear();
}

void OnInfoCharacterButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  CGUIDialog* window = FindDialog(kCharacterWindow);
  if (window == nullptr) return;
  if (Toggle(*window)) {
    HideControls(*window, 10026, 10029, kGuiStatic);
    TakeFocus(*window);
  }
}

void OnInfoInventoryButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  if (GetEventGamesPort().GambleOpen()) return;
  CGUIDialog* window = FindDialog(kInventoryWindow);
  if (window == nullptr) return;
  if (Toggle(*window)) {
    TakeFocus(*window);
    if (!InSoulForm()) {
      if (CGUIRadioButton* basic = window->GetRadioButton(11083)) basic->SetChecked(1, 1, 0);
      if (CGUIRadioButton* extended = window->GetRadioButton(11084)) extended->SetChecked(0, 1, 0);
    }
    return;
  }
  // Closed, it gives back the width its offer panel took.
  window->width = GuiFrameWidth(window->sprite, 0) + 31;
  window->UpdateRect();
}

void OnInfoSkillButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  if (InSoulForm()) {
    ClearDraggedSkillSlot();
    if (CGUIDialog* soul = FindDialog(kSoulSkillWindow)) {
      Toggle(*soul);
      soul->focus = 1;
      soul->Refresh();
    }
    return;
  }
  CGUIDialog* window = FindDialog(kSkillWindow);
  if (window == nullptr) return;
  const bool shown = Toggle(*window);
  ClearDraggedSkillSlot();
  HideControls(*window, 12120, 12126, kGuiButton);
  if (shown) TakeFocus(*window);
}

bool ChaosServerWarHere() {
  return IsChaosServerWarLobby(CurrentTheme(), CurrentStage()) ||
         IsChaosServerWarStage(CurrentTheme(), CurrentStage());
}

bool Shown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0;
}

// The captions window in one of the two modes that keep requests back.
bool CaptionsModeHolds() {
  const uint32_t mode = GetActiveListEntryId();
  return Shown(800000) && (mode == 500018 || mode == 500070);
}

int32_t OwnActionBlockCount() {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr ? own->ActionBlockCount : 0;
}

// The page radios of the dictionary with the entries each shows.
struct DictionaryPage {
  uint32_t radio;
  int32_t first, last;
};
constexpr DictionaryPage kDictionaryPages[] = {
    {50202, 0, 0},     {50203, 1, 30},    {50204, 31, 60},   {50205, 61, 90},  {50206, 91, 120},
    {50207, 121, 150}, {50208, 151, 180}, {50209, 181, 200}, {50215, 700, 999}};

void OnInfoDictionaryButton() {
  if (TutorialGuardRefuses()) return;
  CGUIDialog* dictionary = FindDialog(kDictionaryWindow);
  if (dictionary == nullptr) return;
  const bool shown = Toggle(*dictionary);
  MonsterDictionaryPort& pages = GetMonsterDictionaryPort();
  pages.ClearSelection();
  if (!shown) {
    pages.Reset();
    PlaySound2D(497, "sound/ETC/encyclopedia_close.wav", 0, 0);
    return;
  }
  TakeFocus(*dictionary);
  pages.LoadImages();
  for (const DictionaryPage& p : kDictionaryPages)
    if (const CGUIRadioButton* r = dictionary->GetRadioButton(p.radio); r != nullptr && r->checked)
      pages.ShowPage(p.first, p.last);
  PlaySound2D(496, "sound/ETC/encyclopedia_open.wav", 0, 0);
}

// The divination game's refusals wait for its event object, which no feature builds yet.
void OnInfoAppendixGameButton() {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  if (OwnGuildWarState() >= 2) return AddTextNotice(1060037, 255, 0, 0, 1000);
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 0, 0, 1600);
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(CurrentTheme(), CurrentStage()))
    return AddTextNotice(1065197, 255, 0, 0, 1600);
  if (IsInfinityDungeonMap()) return AddTextNotice(1074285, 255, 0, 0, 1600);
  if (CGUIDialog* remote = FindDialog(30016); remote != nullptr && remote->visible)
    remote->SetVisible(0);
  CGUIDialog* games = FindDialog(kAppendixGameWindow);
  if (games != nullptr && Toggle(*games)) TakeFocus(*games);
}

// 29112 and the inventory's question 15221 (its yes 15222): the request 425.
void OnInfoRequestButton(uint32_t id) {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (id == 29112 && TutorialGuardRefuses()) return;
  if (OwnActionBlockCount() > 0) return AddTextNotice(1022017, 200, 0, 0, 1600);
  if (GetCashShopState().ShopStateByte > 1 ||
      (Shown(15000) && GetStageState().PersonalShopMode == 0))
    return AddTextNotice(1040007, 200, 0, 0, 1600);
  if (OwnGuildWarState() >= 2) return AddTextNotice(1060035, 255, 0, 0, 1000);
  if (CaptionsModeHolds()) return AddTextNotice(1010179, 255, 0, 0, 1000);
  auto m = NewUnnumberedFieldMessage<12>(425);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// 29128: the guild messenger opens on its guild page, or closes when shown.
void OnGuildMessengerButton() {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  if (GetFeatureWindowPort().IsTraGrMap() && GetRideMapPort().MapEventFlag())
    return AddTextNotice(1065264, 255, 0, 0, 1600);
  GetGuildMessengerPort().ToggleMessengerWindow(GuildMessengerDialog(), 0, 1);
}

}  // namespace

bool InfoWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 29101:
      OnInfoCharacterButton();
      break;
    case 29102:
      OnInfoInventoryButton();
      break;
    case 29105:
      ShowTextBox(1010002);
      break;
    case 29106:
      OnInfoDictionaryButton();
      break;
    case 29107:
      OnEmoticonEditorButton();
      break;
    case 29111:
      OnInfoAppendixGameButton();
      break;
    case 29112:
      OnInfoRequestButton(event.id);
      break;
    case 29128:
      OnGuildMessengerButton();
      break;
    case 15222:
      OnInfoRequestButton(event.id);
      if (SystemMessageDialog.visible != 0) HideOwnerDialogResetHover(event.control);
      break;
    default:
      OnInfoSkillButton();
      break;
  }
  return true;
}

}  // namespace vaelmoor
