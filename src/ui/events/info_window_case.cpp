/*
 * Turns clicks on the information window's buttons into window toggles, notices or requests to the
 * field server. OnGuiEvent picks a handler by control id; the handler tests its refusals in order,
 * and the first one that holds ends the click. Past them, a window handler flips its dialog,
 * resets the state tied to that window and gives it the focus when it has become visible. The cash
 * shop and the request 425 open nothing here: their handlers only send a message. Viewing flag,
 * skill teach mode and held skill slot are shared globals, which is why closing a window resets
 * state as well.
 */
#include "ui/events/info_window_case.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "device/sound_front_ends.h"
#include "field/character_messages.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/character_window_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_block_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message.h"
#include "objects/event_map_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "resources/ui_sprite_loaders.h"
#include "skills/event_games_port.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/messenger_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/emoticon_editor_handlers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/messenger_request.h"
#include "ui/events/messenger_windows_port.h"
#include "ui/events/monster_dictionary_case.h"
#include "ui/inventory/inventory_side_strip.h"
#include "ui/static/static_content_state.h"
#include "world/monster_dictionary_port.h"

namespace vaelmoor {

// The notice is raised here, so a caller only has to return on true. Ask once per click, since
// each refusing call adds the notice again.
bool TutorialGuardRefuses() {
  if (!GetFieldStagePort().TutorialGuideExists() || !IsSpecialStageDialogOpen()) return false;
  AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
  return true;
}

namespace {

constexpr uint32_t kSoulSkillWindow = kSoulWindowDialogId;
constexpr uint32_t kDictionaryWindow = kMonsterDictionaryDialogId;
constexpr uint32_t kAppendixGameWindow = kMiniGameChoiceDialogId;
constexpr uint32_t kMessengerWindow = kMessengerDialogId;

// The theme-106 event map refuses, but for its first stage.
bool TraGrMapRefuses() {
  // Callers put this behind TutorialGuardRefuses with ||, so one click shows at most one of the
  // two notices.
  if (!GetFeatureWindowPort().IsTraGrMap() || CurrentStage() == 1) return false;
  AddTextNotice(1010141, 255, 0, 0, 1600);
  return true;
}

// Shows a hidden dialog, hides a shown one; true when it is now shown.
bool Toggle(CGUIDialog& dialog) {
  // The focus is cleared on both paths, so a caller that wants the window focused must call
  // TakeFocus after this, not before. The result is read back from the dialog once it has changed.
  dialog.SetVisible(dialog.visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  return dialog.visible != 0;
}

// The top dialog loses the focus to the one just opened.
void TakeFocus(CGUIDialog& dialog) {
  // The order matters when the opened dialog is itself the top one: its OnFocusOut runs first, and
  // the focus flag set afterwards is what remains.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  dialog.focus = 1;
}

// Both ends of the id range are included. An id without a control of the given type is skipped, so
// the range may have gaps.
void HideControls(CGUIDialog& dialog, uint32_t first, uint32_t last, uint32_t type) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = dialog.GetControl(id, type)) c->visible = 0;
}

// Without a stage or an own player the answer is false, and the handlers take their ordinary path.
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
  CGUIDialog* window = FindDialog(kCharacterDialogId);
  if (window == nullptr) return;
  if (Toggle(*window)) {
    // A control's visible flag is separate from its dialog's, so a tip left showing at the last
    // close would come back with the window.
    HideControls(*window, kCharacterFirstStatTip, kCharacterFourthStatTip, kGuiStatic);
    TakeFocus(*window);
  } else {
    // Closed, it no longer shows another character's information.
    ViewingOtherPlayer = 0;
  }
  // Runs for opening and closing alike, after ViewingOtherPlayer has been settled on the closing
  // path.
  ApplyCharSidePage();
}

void OnInfoInventoryButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  // An open gamble blocks the click without any notice.
  if (GetEventGamesPort().GambleOpen()) return;
  CGUIDialog* window = FindDialog(kInventoryDialogId);
  if (window == nullptr) return;
  const bool shown = Toggle(*window);
  // Either way the side strip folds and the bag leaves its second page.
  ResetInventorySideStrip();
  // This test has to come before the radios are set below: once the extended tab is cleared,
  // nothing would tell that its page was up, and the controls would not be updated.
  if (const CGUIRadioButton* list = window->GetRadioButton(kInventoryExtendedSlotsTab);
      list != nullptr && list->checked != 0)
    GetGuiDispatchPort().UpdateInventoryControls();
  if (shown) {
    TakeFocus(*window);
    // In soul form both slot tabs keep their state. Otherwise each radio is set explicitly, one on
    // and one off, so the window opens on the basic slots.
    if (!InSoulForm()) {
      if (CGUIRadioButton* basic = window->GetRadioButton(kInventoryBasicSlotsTab))
        basic->SetChecked(1, 1, 0);
      if (CGUIRadioButton* extended = window->GetRadioButton(kInventoryExtendedSlotsTab))
        extended->SetChecked(0, 1, 0);
    }
    return;
  }
  // Closed, it gives back the width its offer panel took and no longer shows another
  // character's equipment.
  window->width = GuiFrameWidth(window->sprite, 0) + 31;
  // The width is now the sprite's frame width plus 31, so a frame 300 wide gives 331. The update
  // follows the assignment so that it works with the new width.
  window->UpdateRect();
  ViewingOtherPlayer = 0;
}

// One button serves two windows: in soul form the click ends with the soul window and never
// reaches the skill dialog.
void OnInfoSkillButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  if (InSoulForm()) {
    // The soul window opens without its pulse or tooltip, with one of its eight tips.
    g_MusaWindow.m_bIconPulse = 0;
    g_MusaWindow.m_bTooltip = 0;
    g_MusaWindow.m_nTooltipKind = -1;
    ClearDraggedSkillSlot();
    // The remainder is 0 to 7, the index of one tip. It is drawn before the toggle, so every click
    // here picks a new one.
    g_MusaWindow.m_nTipIndex = std::rand() % 8;
    if (CGUIDialog* soul = FindDialog(kSoulSkillWindow)) {
      Toggle(*soul);
      soul->focus = 1;
      soul->Refresh();
    }
    return;
  }
  CGUIDialog* window = FindDialog(kSkillDialogId);
  if (window == nullptr) return;
  const bool shown = Toggle(*window);
  // Done whichever way the window went, so no skill stays on the mouse after its window has
  // closed.
  ClearDraggedSkillSlot();
  HideControls(*window, kSkillFirstRowButton, kSkillLastRowButton, kGuiButton);
  if (shown)
    TakeFocus(*window);
  else
    SkillTeachMode = 0;  // closed, it lists the own skills again
}

// The lobby counts as well as the war stage. Handlers that use this test it ahead of the tutorial
// guard and answer with a box.
bool ChaosServerWarHere() {
  return IsChaosServerWarLobby(CurrentTheme(), CurrentStage()) ||
         IsChaosServerWarStage(CurrentTheme(), CurrentStage());
}

// A dialog that is not found counts as not shown, so a true result also tells the caller that
// FindDialog has it.
bool Shown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0;
}

// The personal shop window is shown with its mode word (0 a shop, 1 a stall).
bool PersonalShopShownInMode(int32_t mode) {
  // The mode word is read only from a visible window, so a value left in a hidden shop matches no
  // mode.
  const CGUIDialog* shop = FindDialog(kPersonalShopDialogId);
  return shop != nullptr && shop->visible != 0 && shop->gameValues[0] == mode;
}

// The captions window in one of the two modes that keep requests back.
bool CaptionsModeHolds() {
  // The list entry id alone proves nothing, as it counts only while the captions window is shown.
  const uint32_t mode = GetActiveListEntryId();
  return Shown(kCaptionsDialogId) && (mode == 500018 || mode == 500070);
}

// Callers test for more than 0. Without an own player the count is 0, which reads as not blocked.
int32_t OwnActionBlockCount() {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr ? own->ActionBlockCount : 0;
}

void OnInfoDictionaryButton() {
  if (TutorialGuardRefuses()) return;
  CGUIDialog* dictionary = FindDialog(kDictionaryWindow);
  if (dictionary == nullptr) return;
  const bool shown = Toggle(*dictionary);
  MonsterDictionaryPort& pages = GetMonsterDictionaryPort();
  // The selection goes on both paths, while Reset is for closing only.
  pages.ClearSelection();
  if (!shown) {
    pages.Reset();
    PlaySound2D(497, "sound/ETC/encyclopedia_close.wav", 0, 0);
    return;
  }
  TakeFocus(*dictionary);
  // The images are loaded before any page is shown.
  pages.LoadImages();
  // The dictionary opens on the tab whose radio is still checked, passing that tab's first and
  // last entries to ShowPage. With no radio checked, no page is asked for.
  for (const DictionaryTab& tab : kDictionaryTabs)
    if (const CGUIRadioButton* r = dictionary->GetRadioButton(tab.id); r != nullptr && r->checked)
      pages.ShowPage(tab.first, tab.last);
  PlaySound2D(496, "sound/ETC/encyclopedia_open.wav", 0, 0);
}

void OnInfoAppendixGameButton() {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  // States 1 and 2 each have a notice of their own; any other value lets the click go on.
  const int32_t divination = GetGuiBlockPort().DivinationState();
  if (divination == 1) return AddTextNotice(1061012, 255, 0, 0, 1000);
  if (divination == 2) return AddTextNotice(1061022, 255, 0, 0, 1000);
  if (OwnGuildWarState() >= 2) return AddTextNotice(1060037, 255, 0, 0, 1000);
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 0, 0, 1600);
  // The war state is not enough by itself: the player must also stand on one of the war's maps.
  if (GetEventMapPort().ChaosWarState() == 1 && IsChaosWarMap(CurrentTheme(), CurrentStage()))
    return AddTextNotice(1065197, 255, 0, 0, 1600);
  if (IsInfinityDungeonMap()) return AddTextNotice(1074285, 255, 0, 0, 1600);
  // Placed after the last refusal, so a refused click leaves the remote service window as it was.
  if (CGUIDialog* remote = FindDialog(kRemoteNpcServiceDialogId);
      remote != nullptr && remote->visible)
    remote->SetVisible(0);
  CGUIDialog* games = FindDialog(kAppendixGameWindow);
  if (games != nullptr && Toggle(*games)) TakeFocus(*games);
}

// The messenger's friend records go back to their empty values before the window opens.
void InfoResetFriendTable() {
  std::vector<uint8_t>& friends = GetMessengerServer().Records().friendList;
  constexpr size_t kEntries = 50, kEntrySize = 36, kFirst = 8;
  // The table is an 8-byte head and 50 entries of 36 bytes, 1808 bytes in all. A shorter buffer is
  // left untouched, so no write can pass its end.
  if (friends.size() < kFirst + kEntries * kEntrySize) return;
  for (size_t k = 0; k < kEntries; ++k) {
    // Entry 3, for example, starts at byte 8 + 3 * 36 = 116.
    uint8_t* e = friends.data() + kFirst + k * kEntrySize;
    std::fill(e, e + kEntrySize, 0);
    // These are the fields whose empty value is not 0. They must follow the zero fill, which would
    // otherwise wipe them.
    PutLe32(e + 20, 1);
    PutLe32(e + 24, 0xFFFFFFFFu);
    e[28] = 0xFF;
    e[30] = 0xFF;
    e[34] = 0xFF;
  }
}

void InfoHideAndEmptyList(CGUIDialog& dialog, uint32_t id) {
  // The cast gives null for a missing control as well as for one of another class, and then
  // nothing happens. Rows are removed along with the hiding, so the list cannot reappear with old
  // ones.
  if (auto* list = dynamic_cast<CGUIListControl*>(dialog.GetControl(id, kGuiListControl))) {
    list->RemoveAllRows();
    list->visible = 0;
  }
}

void InfoShowControl(CGUIDialog& dialog, uint32_t id, uint8_t shown) {
  // Looks the control up by id alone, whatever its type, and ignores an id that has no control.
  // That lets the messenger code hide buttons that have not been added yet.
  if (CGUIControl* c = dialog.GetControlById(id)) c->visible = shown;
}

// The mentor lists and their buttons stay hidden until their page opens.
void InfoHideMentorControls(CGUIDialog& messenger) {
  // The messenger handler calls this twice: before the window is toggled open and again after its
  // controls have been built.
  InfoHideAndEmptyList(messenger, kMessengerFollowerList);
  InfoHideAndEmptyList(messenger, kMessengerGraduateList);
  for (uint32_t id : {kMessengerMasterCounterA, kMessengerMasterCounterB})
    InfoShowControl(messenger, id, 0);
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id)
    InfoShowControl(messenger, id, 0);
}

// 29104 (and the community menu's 29063): the messenger window opens on its friends page, or
// closes.
// The guild cafe is not open: a plain box says so.
void OnInfoGuildCafeButton() {
  ShowTextBox(1010002);
}

void OnInfoMessengerButton() {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 0, 0, 1600);
  if (GetEventGamesPort().GambleOpen()) return;
  CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  if (messenger == nullptr) return;
  // Closing clicks empty the records too, since this comes before the visibility test.
  InfoResetFriendTable();
  // This reads the state before the toggle, so the branch belongs to the opening click: old rows
  // are removed and the requests 3600 and 3923 go out ahead of the window showing.
  if (messenger->visible == 0) {
    if (auto* friends = dynamic_cast<CGUIListControl*>(
            messenger->GetControl(kMessengerFriendList, kGuiListControl)))
      friends->RemoveAllRows();
    SendMessengerRequest<3600>(NewMessengerRequest<3600>());
    InfoHideMentorControls(*messenger);
    auto viewed = NewMessengerRequest<3923>();
    PutLe32(viewed.data() + 2, 1);
    SendMessengerRequest<3923>(viewed);
  }
  const bool shown = Toggle(*messenger);
  MessengerWindowState& s = GetMessengerWindowState();
  // The sort and view go back to their defaults before the return for a closed window, so a
  // closing click resets them as well.
  if (s.FriendListSortIndex != 0) {
    s.FriendListSortIndex = 0;
    MessengerSelectedMenuId = kMessengerSortRadio0;
  }
  s.FriendListView = 1;
  CGUIDialog::ClearFocus();
  if (CGUIDialog* room = FindDialog(kFriendMenuDialogId)) room->SetVisible(0);
  // Everything below builds the friends page and is needed only for a window that has just opened.
  if (!shown) return;
  TakeFocus(*messenger);
  // The friend list is the one list left visible. The others have to be hidden by hand, because
  // each keeps its own flag from the page shown last.
  InfoShowControl(*messenger, kMessengerFriendList, 1);
  for (uint32_t id :
       {kMessengerPartyList, kMessengerReceivedLetterList, kMessengerSentLetterList,
        kMessengerCheckedList, kMessengerBlockList, kMessengerBlockSecondList, kMessengerRoomList})
    InfoShowControl(*messenger, id, 0);
  for (uint32_t id = kMessengerCouplePartnerName; id <= kMessengerCoupleChannelText; ++id)
    InfoShowControl(*messenger, id, 0);
  InfoShowControl(*messenger, kMessengerCoupleDateText, 0);
  // Removal comes before the adds. The other way round, the buttons just added for the friends
  // page could be removed with the leftovers of the previous page.
  messenger->RemoveNonFixedControlsExcept(0, 0, 0, 0, 0);
  messenger->AddButton(kMessengerWhisperButton, 90, 346, GuiSprite(u"btn_whisper.spr"), 0, 0,
                       nullptr);
  messenger->AddButton(kMessengerFriendDeleteButton, 162, 346, GuiSprite(u"btn_msg_fridel.spr"), 0,
                       0, nullptr);
  messenger->AddButton(kMessengerRoomCallButton, 235, 346, GuiSprite(u"btn_msg_fricall_croom.spr"),
                       0, 0, nullptr);
  messenger->AddButton(kMessengerBlockFriendButton, 310, 346, GlobalSpriteAt(692), 0, 0, nullptr);
  messenger->AddButton(kMessengerFriendViewButton, 10, 330, GuiSprite(u"btn_exchange_flist.spr"), 0,
                       0, nullptr);
  static constexpr int32_t kSortX[] = {25, 110, 230, 356};
  static constexpr const char16_t* kSorts[] = {u"radio_sort_1a.spr", u"radio_sort_1b.spr",
                                               u"radio_sort_1c.spr", u"radio_sort_1d.spr"};
  // Radio k takes the id kMessengerSortRadio0 + k, so k = 2 sits at x 230 with radio_sort_1c.spr.
  // Only k = 0 starts checked, in step with the sort index reset above.
  for (uint32_t k = 0; k < 4; ++k)
    messenger->AddRadioButton(kMessengerSortRadio0 + k, 2, kSortX[k], 63, GuiSprite(kSorts[k]), 0,
                              0, k == 0 ? 1 : 0, nullptr);
  messenger->AddStatic(kMessengerRoomCallHelp, 0, 0, nullptr, 0, 0, nullptr);
  if (CGUIRadioButton* friends = messenger->GetRadioButton(kMessengerFriendsTab))
    friends->SetChecked(1, 1, 0);
  // Values 0 and 1 hide the couple tab and send nothing; any other value shows it and sends the
  // message 530.
  const int32_t role = GetStageState().LetterState;
  InfoShowControl(*messenger, kMessengerCoupleTab, role != 0 && role != 1 ? 1 : 0);
  if (role != 0 && role != 1) {
    const FieldMsg530 m = BuildFieldMsg530();
    GetFieldServer().SendPacket(m.data(), FieldMsg530::kSize);
  }
  messenger->Refresh();
  // The first button stands for all four: when it is there, none is added again. Keep the four
  // together in this block, or the test no longer speaks for the group.
  if (messenger->GetControlById(kMessengerChangeFeeButton) == nullptr) {
    messenger->AddButton(kMessengerChangeFeeButton, 357, 153, GuiSprite(u"btn_ChangeFee.spr"), 0, 0,
                         nullptr);
    messenger->AddButton(kMessengerFollowerInviteButton, 126, 346, GlobalSpriteAt(108), 0, 0,
                         nullptr);
    messenger->AddButton(kMessengerFollowerConfirmButton, 199, 346, GlobalSpriteAt(109), 0, 0,
                         nullptr);
    messenger->AddButton(kMessengerFollowerLeaveButton, 272, 346, GlobalSpriteAt(110), 0, 0,
                         nullptr);
  }
  // Hiding comes after the adds, so the follower buttons just created do not show on the friends
  // page.
  InfoHideMentorControls(*messenger);
  for (uint32_t id : {kMessengerChangeFeeButton, kMessengerFollowerInviteButton,
                      kMessengerFollowerConfirmButton, kMessengerFollowerLeaveButton})
    InfoShowControl(*messenger, id, 0);
}

// The windows under the captions window that give way to the cash shop.
constexpr uint32_t kCashShopYieldingModes[] = {
    500001, 500002, 500007, 500009, 500012, 500013, 500014, 500015, 500021, 500022,
    500030, 500038, 500043, 500044, 500045, 500046, 500052, 500053, 500054, 500055,
    500056, 500057, 500059, 500060, 500061, 500063, 500065, 500069};

// 29108 (and the community menu's 29065): the field server is asked for the cash shop.
void OnInfoCashShopButton() {
  if (TutorialGuardRefuses()) return;
  // Only state 2 refuses here, whereas the request 425 is refused for every state above 1.
  if (GetCashShopPort().ShopStateByte() == 2) return AddTextNotice(1040038, 200, 0, 0, 1600);
  if (PrivateShopState != 0 || PersonalShopShownInMode(1))
    return AddTextNotice(1040026, 200, 0, 0, 1600);
  // Ends the click silently, unlike the request button, which shows notice 1022017 for the same
  // count.
  if (OwnActionBlockCount() > 0) return;
  const int32_t divination = GetGuiBlockPort().DivinationState();
  if (divination == 1) return AddTextNotice(1061011, 255, 0, 0, 1000);
  if (divination == 2) return AddTextNotice(1061020, 255, 0, 0, 1000);
  if (OwnGuildWarState() >= 2) return ShowTextBox(1060035);
  if (Shown(kNpcShopDialogId)) return ShowTextBox(1130042);
  // The two holding modes, 500018 and 500070, are absent from the yielding list, so they refuse
  // the shop here and never reach the loop that closes the captions window.
  if (CaptionsModeHolds()) return ShowTextBox(1010179);
  if (CGUIDialog* remote = FindDialog(kRemoteNpcServiceDialogId);
      remote != nullptr && remote->visible)
    remote->SetVisible(0);
  // Only a box of kind 30027 gives way; a system message of another kind stays up.
  if (SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == 30027)
    SystemMessageDialog.SetVisible(0);
  if (Shown(kCaptionsDialogId)) {
    // The mode is read once, before the window is hidden. FindDialog needs no null test in the
    // loop because Shown has just found the dialog. A mode outside the list leaves the captions
    // window open, and the click still goes on.
    const uint32_t mode = GetActiveListEntryId();
    for (uint32_t yielding : kCashShopYieldingModes)
      if (mode == yielding) FindDialog(kCaptionsDialogId)->SetVisible(0);
  }
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  // Stages 51 to 59 pass in any theme, the other two places only as exact pairs: theme 10 stage 55
  // is allowed, theme 99 stage 2 gets box 1040036.
  const bool allowed =
      (stage >= 51 && stage <= 59) || (theme == 99 && stage == 1) || (theme == 64 && stage == 91);
  if (!allowed) return ShowTextBox(1040036);
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (own != nullptr && own->ActionBlockState != 0) return ShowTextBox(1015559);
  // The marks are reset only when the request is really about to be sent, so a refused click keeps
  // them.
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
  auto m = NewUnnumberedFieldMessage<12>(205);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// 29112 and the inventory's question 15221 (its yes 15222): the request 425.
void OnInfoRequestButton(uint32_t id) {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  // Only the button asks the tutorial guard; the yes of the inventory's question goes past it.
  if (id == kInfoHotKeyButton && TutorialGuardRefuses()) return;
  if (OwnActionBlockCount() > 0) return AddTextNotice(1022017, 200, 0, 0, 1600);
  // A personal shop counts only while its window is shown and the stored mode is 0.
  if (GetCashShopPort().ShopStateByte() > 1 ||
      (Shown(kPersonalShopDialogId) && GetStageState().PersonalShopMode == 0))
    return AddTextNotice(1040007, 200, 0, 0, 1600);
  const int32_t divination = GetGuiBlockPort().DivinationState();
  if (divination == 1) return AddTextNotice(1061011, 255, 0, 0, 1000);
  if (divination == 2) return AddTextNotice(1061020, 255, 0, 0, 1000);
  // War states 0 and 1 pass; from 2 upwards the request is refused.
  if (OwnGuildWarState() >= 2) return AddTextNotice(1060035, 255, 0, 0, 1000);
  if (CaptionsModeHolds()) return AddTextNotice(1010179, 255, 0, 0, 1000);
  auto m = NewUnnumberedFieldMessage<12>(425);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// 29128: the guild messenger opens on its guild page, or closes when shown.
void OnGuildMessengerButton() {
  if (ChaosServerWarHere()) return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  // The event map refuses only while its event flag is set too, whereas the friends messenger is
  // refused on that map regardless of the flag.
  if (GetFeatureWindowPort().IsTraGrMap() && GetRideMapPort().MapEventFlag())
    return AddTextNotice(1065264, 255, 0, 0, 1600);
  GetMessengerWindowsPort().ToggleMessengerWindow(GuildMessengerDialog(), 0, 1);
}

}  // namespace

// Returns true for refused clicks too. The skill button is the one id of kIds without a case and
// is served by the default, so an id added to kIds needs its own case or it will toggle the skill
// window.
bool InfoWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kInfoCharacterButton:
      OnInfoCharacterButton();
      break;
    case kInfoInventoryButton:
      OnInfoInventoryButton();
      break;
    case kInfoInterchangeButton:
      OnInfoMessengerButton();
      break;
    case kInfoGuildCafeButton:
      OnInfoGuildCafeButton();
      break;
    case kInfoShopButton:
      OnInfoCashShopButton();
      break;
    case kInfoMonsterInfoButton:
      OnInfoDictionaryButton();
      break;
    case kInfoEmoticonButton:
      OnEmoticonEditorButton();
      break;
    case kInfoAppendixGameButton:
      OnInfoAppendixGameButton();
      break;
    case kInfoHotKeyButton:
      OnInfoRequestButton(event.id);
      break;
    case kInfoGuildWindowButton:
      OnGuildMessengerButton();
      break;
    case 15222:
      OnInfoRequestButton(event.id);
      // The yes also closes its question, after the handler has returned and whether it sent the
      // request or refused it.
      if (SystemMessageDialog.visible != 0) HideOwnerDialogResetHover(event.control);
      break;
    default:
      OnInfoSkillButton();
      break;
  }
  return true;
}

}  // namespace vaelmoor
