// Small stage windows: the route target, the NPC search window, the follow window, the two
// parcel tables, the set-up dialog's tabs and the web window over the game.

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "core/code_page_fonts.h"
#include "core/launch_forms.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/server_choice_port.h"
#include "gamedata/word_filter.h"
#include "gui/channel_change_port.h"
#include "gui/free_warp_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/char_select_port.h"
#include "net/field_msg_header.h"
#include "net/messenger_server.h"
#include "objects/player_own_state_port.h"
#include "platform/system_info.h"
#include "platform/web_ctrl_window.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_line.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_name_messages.h"
#include "stage/stage_settings.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The shared sprite slots of the chat-room page's buttons ("btn_RefreshList.spr",
// "btn_Search.spr", "btn_CreateRoom.spr", "btn_JoinRoom.spr"), loaded with the game dialogs.
constexpr int32_t kRoomRefreshSlot = 632;
constexpr int32_t kRoomSearchSlot = 631;
constexpr int32_t kRoomCreateSlot = 633;
constexpr int32_t kRoomJoinSlot = 634;

// Where the room search's text box stands on the page.
constexpr int32_t kRoomSearchTextX = 20;
// With x 20 and a width of 200 the box ends at 220, just short of the search button at 224. Moving
// either one means checking the other.
constexpr int32_t kRoomSearchTextY = 349;

void Box(int32_t text) {
  ShowSystemMessage(StringText(text), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// The size of the web window and its offset from the corner that the caller passes to
// OpenWebWindow.
struct WebWindowLayout {
  int32_t w, h;
  int32_t dx, dy;
};

// The first page mode that is set picks the size and the offset at creation.
WebWindowLayout CreationLayout(const StageState& s) {
  // The tests go in a fixed order, so if both the large and the wide mode are set, the large one
  // wins with 981 by 701. With no mode set the window is 300 by 300 and has no offset.
  if (s.WebPageLarge != 0) return {981, 701, 9, 10};
  if (s.WebPageSquare != 0) return {372, 372, 12, 29};
  if (s.WebPageMedium != 0) return {600, 400, 12, 29};
  if (s.WebPageWide != 0) return {975, 700, 0, 0};
  if (s.WebPageFramed != 0) return {500, 500, 0, 0};
  return {300, 300, 0, 0};
}

}  // namespace

// The visibility flips first, and everything after it is for opening only. Each opening starts
// with an empty result list and a filled name box.
void ToggleNpcSearchWindow(MyStage& stage) {
  CGUIDialog* window = FindDialog(kNpcSearchDialogId);
  if (window == nullptr) return;
  window->SetVisible(window->visible != 0 ? 0 : 1);
  if (window->visible == 0) return;
  if (auto* box =
          dynamic_cast<CGUIIMEEditBox*>(window->GetControl(kNpcSearchNameEdit, kGuiIMEEditBox))) {
    // The last search text is offered again. If there is none, the box gets the standard text from
    // the string table instead.
    box->buffer.Clear();
    const std::u16string text = stage.WindowsData().NpcSearchText.empty()
                                    ? StringText(160100)
                                    : stage.WindowsData().NpcSearchText;
    box->buffer.SetText(text.c_str(), static_cast<int32_t>(text.size()));
  }
  if (auto* list =
          dynamic_cast<CGUIListControl*>(window->GetControl(kNpcSearchResultList, kGuiListControl)))
    list->RemoveAllRows();
}

// Reads the name, closes the window, and only then checks the name. A refused name therefore
// leaves just the notice on screen, and the request goes out only if all three checks pass.
void SubmitFollowName(MyStage& stage) {
  CGUIDialog* window = FindDialog(kFollowingDialogId);
  if (window == nullptr) return;
  // The text is copied out of the edit box before any control is removed. It is cut to 19
  // characters, and if the box isn't found it stays empty and fails the length check below.
  std::u16string name;
  if (auto* box =
          dynamic_cast<CGUIIMEEditBox*>(window->GetControl(kFollowingNameEdit, kGuiIMEEditBox)))
    name = box->buffer.text.substr(0, 19);
  CGUIDialog::ClearFocus();
  window->RemoveControl(kSystemMessageWhisperNameBox);
  window->SetVisible(0);
  window->RemoveNonFixedControls();
  // Counts UTF-16 units, so an empty name and a single letter are both refused.
  if (name.size() < 2) {
    Box(1022005);
    return;
  }
  if (ContainsFilteredWord(name.c_str()) != 0) {
    Box(1022042);
    return;
  }
  // The search is case-sensitive and finds the two letters at any position, not only at the start.
  if (name.find(u"GM") != std::u16string::npos) {
    Box(1010090);
    return;
  }
  // The name is cut to its field on a whole character.
  const std::array<uint8_t, 36> message =
      FollowRequestMessage(stage.WindowsData().FollowSlot, name);
  // The length sent is the whole array, whatever the length of the name. It has to change together
  // with the array's size above.
  GetFieldServer().SendPacket(message.data(), 36);
}

// Lets a chat line fill the name box of the follow window. It acts only while that window is open,
// and it doesn't submit the name.
void FillFollowNameFromLine(MyStage& stage, std::u16string_view line) {
  CGUIDialog* window = FindDialog(kFollowingDialogId);
  if (window == nullptr || window->visible == 0) return;
  auto* box = dynamic_cast<CGUIIMEEditBox*>(window->GetControl(kFollowingNameEdit, kGuiIMEEditBox));
  if (box == nullptr) return;
  // "%s : %s": the name is the part before the first ':' without the space before it.
  std::u16string name;
  // For "Mira : hello" the first colon is at 5, so the first 4 characters, "Mira", are taken.
  // Later colons in the message don't matter. Without a colon, or with one at the very start, the
  // name stays empty and the box is just cleared.
  const size_t colon = line.find(u':');
  if (colon != std::u16string_view::npos && colon > 0) name = line.substr(0, colon - 1);
  box->buffer.Clear();
  window->RequestFocus(box);
  box->buffer.SetText(name.c_str(), static_cast<int32_t>(name.size()));
}

// Turns the messenger window into the chat-room page: it unchecks the tabs, hides the controls of
// the other pages, builds this page's own controls and then sends the messenger server its
// request.
void OpenLetterPage(MyStage& stage) {
  CGUIDialog* window = FindDialog(kMessengerDialogId);
  if (window == nullptr) return;
  // gameValues[0] holds the current page, and 14 is this one. If the page is already open nothing
  // is rebuilt, so a search text being typed survives. A hidden window is rebuilt even if the
  // value is still 14.
  if (window->visible != 0 && window->gameValues[0] == 14) return;
  window->SetVisible(1);
  window->gameValues[0] = 14;
  for (uint32_t id : {kMessengerFriendsTab, kMessengerPartyTab, kMessengerLettersTab,
                      kMessengerBlockTab, kMessengerCoupleTab})
    if (auto* radio = dynamic_cast<CGUIRadioButton*>(window->GetControl(id, kGuiRadioButton)))
      radio->SetChecked(0, 0, 0);
  auto hide = [window](uint32_t id) {
    if (CGUIControl* c = window->GetControlById(id)) c->visible = 0;
  };
  for (uint32_t id : {kMessengerFriendList, kMessengerPartyList, kMessengerReceivedLetterList,
                      kMessengerSentLetterList, kMessengerCheckedList, kMessengerBlockList,
                      kMessengerBlockSecondList})
    hide(id);
  // Relies on the couple page's ids being consecutive from the partner name to the channel text.
  // The date text lies outside this loop and is hidden on its own.
  for (uint32_t id = kMessengerCouplePartnerName; id <= kMessengerCoupleChannelText; ++id) hide(id);
  hide(kMessengerCoupleDateText);
  // Must come before the controls are added below: it clears the non-fixed ones, so that opening
  // the page again doesn't pile up a second set.
  window->RemoveNonFixedControls();
  window->AddButton(kMessengerRoomRefreshButton, 411, 58, GlobalSpriteAt(kRoomRefreshSlot), 0, 0,
                    nullptr);
  window->AddButton(kMessengerRoomSearchButton, 224, 346, GlobalSpriteAt(kRoomSearchSlot), 0, 0,
                    nullptr);
  window->AddButton(kMessengerRoomCreateButton, 307, 346, GlobalSpriteAt(kRoomCreateSlot), 0, 0,
                    nullptr);
  window->AddButton(kMessengerRoomJoinButton, 379, 346, GlobalSpriteAt(kRoomJoinSlot), 0, 0,
                    nullptr);
  // The search text stands left of its button, under the room list: at the window's corner it
  // would be typed over the title.
  CGUIIMEEditBox* box = nullptr;
  if (window->AddIMEEditBox(kMessengerRoomSearchEdit, u"", 40, 200, kRoomSearchTextX,
                            kRoomSearchTextY, 200, 18, 0, &box) &&
      box != nullptr)
    window->RequestFocus(box);
  // Eleven rows, 22 pixels apart: the first is at y 82 and the last, with k at 10, at y 302. They
  // are created without a sprite and hidden at once.
  for (uint32_t k = 0; k < 11; ++k) {
    CGUIButton* row = nullptr;
    window->AddButton(kMessengerRoomLockFirst + k, 391, 82 + 22 * static_cast<int32_t>(k), nullptr,
                      0, 0, &row);
    if (CGUIControl* c = window->GetControlById(kMessengerRoomLockFirst + k)) c->visible = 0;
  }
  // States 0 and 1 are treated alike: the couple tab is hidden and no request is sent. Any other
  // state shows the tab and sends message 530 to the field server.
  const int32_t letters = GetStageState().LetterState;
  if (CGUIControl* button = window->GetControlById(kMessengerCoupleTab))
    button->visible = letters != 0 && letters != 1 ? 1 : 0;
  if (letters != 0 && letters != 1) {
    const FieldMsg530 request = BuildFieldMsg530();
    GetFieldServer().SendPacket(request.data(), FieldMsg530::kSize);
  }
  window->Refresh();
  GetMessengerServer().SendCopyMsg<3214>();
  // The follower and graduate lists are emptied as well as hidden, so no old rows remain if they
  // are shown again.
  for (uint32_t id : {kMessengerFollowerList, kMessengerGraduateList})
    if (auto* l = dynamic_cast<CGUIListControl*>(window->GetControl(id, kGuiListControl))) {
      l->RemoveAllRows();
      l->visible = 0;
    }
  for (uint32_t id : {kMessengerMasterCounterA, kMessengerMasterCounterB}) hide(id);
  // The last id is included, and the loop needs the fee buttons' ids to be consecutive.
  for (uint32_t id = kMessengerFeeReceiveFirst; id <= kMessengerFeeReceiveLast; ++id) hide(id);
}

// Builds the free warp window's radio buttons anew from FreeWarpCount. The selection is reset even
// if the window isn't there, so no choice from an earlier list is kept.
void RebuildListRows() {
  StageState& state = GetStageState();
  // The rows are numbered 0 to 63 at most, so this value can't match any of them.
  state.FreeWarpSelection = 65535;
  CGUIDialog* window = FindDialog(kFreeWarpDialogId);
  if (window == nullptr) return;
  window->RemoveNonFixedControls();
  // Counts above 64 are cut, which keeps the ids within 64 of the first radio's. The rows are 23
  // pixels apart, so row 2 stands at y 88.
  for (int32_t i = 0; i < state.FreeWarpCount && i < 64; ++i)
    window->AddRadioButton(kFreeWarpFirstRadio + static_cast<uint32_t>(i), 1, 17, 42 + 23 * i,
                           nullptr, 0, 0, 0, nullptr);
  window->Refresh();
}

// Each slot is overwritten with a default-built one. The table keeps its size, and
// ClearParcelSlotsB does the same for the second table.
void ClearParcelSlotsA(MyStage& stage) {
  stage.WindowsData().ParcelSlotsA.fill(MyStageWindowsData::ParcelSlot{});
}

void ClearParcelSlotsB(MyStage& stage) {
  stage.WindowsData().ParcelSlotsB.fill(MyStageWindowsData::ParcelSlot{});
}

// Sets every group's visibility on each call, on for the chosen tab and off for the others, so it
// doesn't need to know which tab was open before. A tab outside 1 to 3 changes nothing.
void ShowSetupTab(CGUIDialog& dialog, int32_t tab) {
  if (tab < 1 || tab > 3) return;
  // Indexed by the tab: tab 1 uses frame 0, tab 2 frame 3 and tab 3 frame 2. Entry 0 only fills
  // the place that the range check above keeps out of reach.
  static constexpr int32_t kPage[4] = {0, 0, 3, 2};
  // The second tab's radio buttons and check boxes, shown with it and applied again.
  static constexpr uint32_t kTab2Radios[] = {kOptionsFirstResolutionRadio, kOptionsResolutionRadio1,
                                             kOptionsResolutionRadio2,     kOptionsResolutionRadio3,
                                             kOptionsLastResolutionRadio,  kOptionsFullScreenRadio,
                                             kOptionsWindowedRadio};
  static constexpr uint32_t kTab2Checks[] = {
      kOptionsServerSwitch0Check, kOptionsServerSwitch1Check, kOptionsServerSwitch2Check,
      kOptionsServerSwitch3Check, kOptionsServerSwitch4Check, kOptionsServerSwitch5Check,
      kOptionsServerSwitch6Check, kOptionsScreenEffectCheck,  kOptionsServerSwitch7Check,
      kOptionsServerSwitch8Check, kOptionsServerSwitch9Check};
  // The page is the background's frame: each page's picture carries its own captions.
  dialog.frameIndex = kPage[tab];
  // Ids the dialog doesn't have are skipped, so the lists may name controls that aren't present.
  auto show = [&dialog](std::span<const uint32_t> ids, bool on) {
    for (uint32_t id : ids)
      if (CGUIControl* c = dialog.GetControlById(id)) c->visible = on ? 1 : 0;
  };
  // Covers a run of consecutive ids with both ends included. A control given an id within such a
  // run is switched along with it.
  auto show_range = [&dialog](uint32_t first, uint32_t last, bool on) {
    for (uint32_t id = first; id <= last; ++id)
      if (CGUIControl* c = dialog.GetControlById(id)) c->visible = on ? 1 : 0;
  };
  show(std::array<uint32_t, 2>{kOptionsFieldOption5Check, kOptionsFieldOption6Check}, tab == 1);
  show_range(kOptionsFlagCheck, kOptionsMessengerCheck, tab == 1);
  show(std::array<uint32_t, 13>{kOptionsSoundBar, kOptionsEffectBar, kOptionsMusicBar,
                                kOptionsSoundValue, kOptionsEffectValue, kOptionsMusicValue,
                                kOptionsSoundSlider, kOptionsEffectSlider, kOptionsMusicSlider,
                                kOptionsSoundCheck, kOptionsEffectCheck, kOptionsMusicCheck,
                                kOptionsMuteInBackgroundCheck},
       tab == 1);
  show(kTab2Radios, tab == 2);
  show(kTab2Checks, tab == 2);
  show(std::array<uint32_t, 3>{kOptionsFirstCaptureRadio, kOptionsCaptureRadio2,
                               kOptionsCaptureIndicatorCheck},
       tab == 3);
  // These capture radios are hidden on all three tabs, the third included. The call comes after
  // the third tab's group, so it has the last word on any id in its range.
  show_range(kOptionsCaptureRadio3, kOptionsLastCaptureRadio, false);
  // Only the second tab has settings to apply again. Unchecked controls are left alone there, so
  // switching to the tab changes no choice.
  if (tab != 2) return;
  // Checked settings of the tab are applied again.
  for (uint32_t id : kTab2Radios)
    if (auto* radio = dynamic_cast<CGUIRadioButton*>(dialog.GetControl(id, kGuiRadioButton)))
      if (radio->checked != 0) radio->SetChecked(1, 1, 1);
  for (uint32_t id : kTab2Checks)
    if (auto* box = dynamic_cast<CGUICheckBox*>(dialog.GetControl(id, kGuiCheckBox)))
      if (box->checked != 0) box->SetCheckedInternal(1, 1);
}

// Gathers what a web page needs from the login, character, server and channel state at the moment
// of the call. The values are a snapshot: a later channel change doesn't reach a window that is
// already open.
WebCtrlCreateValues StageWebCreateValues() {
  WebCtrlCreateValues values;
  // The mall's event window (its wide page) is the one that posts the event form.
  values.stageEventWeb = GetStageState().WebPageWide != 0;
  values.partnerCode = PartnerCode;
  // Without the player's info state the character name keeps its default.
  if (g_pMyInfoState != nullptr) values.characterName = g_pMyInfoState->Character().Name();
  values.accountId = LoginAccountId;
  values.webText = LoginWebText;
  values.webTicket = LoginWebTicket;
  values.pcBangType = GetPlayerOwnStatePort().PcBangType();
  values.serverIndex = GetServerChoicePort().SelectedServerIndex();
  values.channelIndex = GetChannelChangePort().CurrentChannelIndex();
  values.channelAddress = GetCharSelectPort().SelectedChannelAddress();
  values.rechargePage = GetStageSettings().partner_recharge_page;
  return values;
}

bool WebWindowOrCashShopOpen(const MyStage& stage) {
  return stage.WindowsData().WebWindow != 0 || stage.WindowsData().CashShopOpen != 0;
}

// Opens the single web window of the stage at the given corner and returns whether the address was
// accepted. A window still open is closed first, even if the new address is then refused.
bool OpenWebWindow(MyStage& stage, std::string_view address, int32_t x, int32_t y) {
  if (stage.WindowsData().WebWindow != 0) ResetPendingWindows(stage);
  // http and https only; anything else opens no window.
  if (!IsWebPageAddress(address)) return false;
  StageState& state = GetStageState();
  // Set only once the address has passed, so a refused one leaves the mode alone.
  // ResetPendingWindows puts it back to 0.
  state.DialogBoxMode = 1;
  // The title is the address itself, cut to its first 127 characters.
  stage.WindowsData().WebWindowTitle.assign(address.substr(0, 127));
  const WebWindowLayout layout = CreationLayout(state);
  // This rectangle holds position and size, while the window's own location below holds left, top,
  // right and bottom. For a large page at 100, 50 that is {109, 60, 981, 701} here and {109, 60,
  // 1090, 761} there.
  stage.WindowsData().WebWindowRect = {x + layout.dx, y + layout.dy, layout.w, layout.h};
  const uint32_t window = CreateWebCtrlWindow(address, StageWebCreateValues());
  if (WebCtrlWindow* w = FindWebCtrlWindow(window)) {
    w->location = {x + layout.dx, y + layout.dy, x + layout.dx + layout.w,
                   y + layout.dy + layout.h};
    // The window starts hidden, although its place is already set.
    w->shown = false;
  }
  // A nonzero id is what the other functions take as a sign of an open window, so it must be
  // stored for ResetPendingWindows to destroy the window later.
  stage.WindowsData().WebWindow = window;
  return true;
}

// Recomputes the stored rectangle for a new corner. It doesn't touch the window object itself, and
// without an open window it does nothing.
void PlaceWebWindow(MyStage& stage, int32_t x, int32_t y) {
  if (stage.WindowsData().WebWindow == 0) return;
  const StageState& s = GetStageState();
  // These three pages share one offset and keep their size. At 100, 50 the rectangle moves to 112,
  // 79.
  if (s.WebPageLarge != 0 || s.WebPageSquare != 0 || s.WebPageMedium != 0) {
    stage.WindowsData().WebWindowRect[0] = x + 12;
    stage.WindowsData().WebWindowRect[1] = y + 29;
  } else if (s.WebPageWide != 0) {
    // The wide page gets its whole rectangle replaced, size included. The framed page below stays
    // where it was created.
    stage.WindowsData().WebWindowRect = {x, y + 34, 980, 700};
  } else if (s.WebPageFramed != 0) {
    return;
  } else if (stage.WindowsData().WebPageSmall != 0) {
    stage.WindowsData().WebWindowRect[0] = x;
    stage.WindowsData().WebWindowRect[1] = y + 34;
  }
}

// Closes the web window and clears the state that belongs to it. With no window open it returns at
// once, so a page mode chosen before the first opening isn't lost.
void ResetPendingWindows(MyStage& stage) {
  if (stage.WindowsData().WebWindow == 0) return;
  StageState& s = GetStageState();
  stage.WindowsData().WebWindowStateA = stage.WindowsData().WebWindowStateB =
      stage.WindowsData().MallLoginState = 0;
  s.WebPageMedium = s.WebPageSquare = s.WebPageLarge = s.WebPageWide = 0;
  stage.WindowsData().WebPageSmall = 0;
  // The id is still needed for this call, so it is set to zero only afterwards.
  DestroyWebCtrlWindow(stage.WindowsData().WebWindow);
  stage.WindowsData().WebWindow = 0;
  stage.WindowsData().WebWindowTitle.clear();
  s.DialogBoxMode = 0;
  s.WebPageFramed = 0;
}

// The target becomes -1 and the pending mark is cleared with it, so no request is left waiting
// without a target.
void ClearUserInfoTarget(MyStage& stage) {
  stage.WindowsData().UserInfoTarget = -1;
  stage.WindowsData().UserInfoPending = 0;
}

}  // namespace vaelmoor
