// Esc, the stage's back key: the cash shop's branch, the events' questions and the main step,
// which closes the topmost window or shows and hides the game menu.

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "core/one_of.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "field/character_messages.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/omok_game_port.h"
#include "field/storage_courier_port.h"
#include "field/world_map_port.h"
#include "gui/auction_ids.h"
#include "gui/auto_hunt_ids.h"
#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/card_album_port.h"
#include "gui/cash_buy_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/couple_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/exchange_shop_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/hell_dungeon_ids.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_expand_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/kb_quiz_ids.h"
#include "gui/key_config_port.h"
#include "gui/menu_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/ox_quiz_ids.h"
#include "gui/party_window_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/pvp_league_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_timer_ids.h"
#include "gui/ranking_event_ids.h"
#include "gui/seance_album_ids.h"
#include "gui/shop_state.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/tutorial_window_ids.h"
#include "gui/user_info_ids.h"
#include "gui/war_result_panic_ids.h"
#include "gui/whisper_ids.h"
#include "net/field_msg_header.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "platform/window_messages.h"
#include "scripting/kb_quiz_port.h"
#include "scripting/ox_quiz_port.h"
#include "stage/encyclopedia.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_map.h"
#include "stage/pending_move_request_state.h"
#include "stage/quick_bar_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_stats.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The running timed quest's leave question (a message box kind).
constexpr int32_t kRuntimeQuestLeaveQuestionKind = 49137;

// A missing input layer counts as a key not pressed.
bool EscPressed() {
  const cInputLayer* input = cInputLayer::Instance();
  return input != nullptr && input->WasKeyPressed(DIK_ESCAPE);
}

// The box kind comes first and the string table's number second; both are int32_t, so swapped
// arguments would still compile.
void Ask(int32_t kind, int32_t text) {
  ShowSystemMessage(StringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

// This clears the GUI's own capture flag; it is not the Win32 function of the same name.
void ReleaseCapture() {
  GuiMouseCaptured = 0;
}

// The small helpers from here on do nothing when the dialog lacks the control, so PreCloseAction
// can call them without testing first.
void Unselect(CGUIDialog& dialog, uint32_t listId) {
  if (CGUIListBoxMCol* list = dialog.GetListBoxMCol(listId)) list->selected = -1;
}

void EmptyEditBox(CGUIDialog& dialog, uint32_t id) {
  if (CGUIIMEEditBox* box = dialog.GetIMEEditBox(id)) box->buffer.Clear();
}

void EmptyStatic(CGUIDialog& dialog, uint32_t id) {
  if (CGUIStatic* text = dialog.GetStatic(id)) text->SetTextNoResize(nullptr);
}

// The cast relies on GetControl being asked for the combo box kind; the kind and the cast type
// must be changed together.
void EmptyCombo(CGUIDialog& dialog, uint32_t id) {
  if (auto* combo = static_cast<CGUIComboBox*>(dialog.GetControl(id, kGuiComboBox)))
    combo->RemoveAllItems();
}

// The auction's result lists: listings (buy, sell) and named listings (inspect).
void EmptyListings(CGUIDialog& dialog, uint32_t id) {
  if (CGUIListBoxMCol* list = dialog.GetListBoxMCol(id)) list->RemoveAllItemsB();
}

void EmptyNamedListings(CGUIDialog& dialog, uint32_t id) {
  if (CGUIListBoxMCol* list = dialog.GetListBoxMCol(id)) list->RemoveAllItemsC();
}

// A quiz's question window stays while its quiz runs (states other than 0 and 7).
bool QuizRuns(int32_t state) {
  return state != 0 && state != 7;
}

// All three content values go to -1 together, which is how a cell is emptied here.
void EmptySlot(CGUIDialog& dialog, uint32_t id) {
  if (CGUISlot* slot = dialog.GetSlot(id)) {
    slot->SetContent(-1, -1, -1);
  }
}

// Dialogs Esc never closes, then the ones it passes over once they are known visible.
bool KeptOpen(uint32_t id) {
  // ProcessEscapeKey asks this before it looks at visibility. A new permanent bar or HUD dialog
  // has to be added here, or Esc will hide it as the topmost window.
  return IsOneOf(id, {kMainMenuBarDialogId,      kCharacterSubmenuDialogId,
                      kCommunitySubmenuDialogId, kDictionarySubmenuDialogId,
                      kSettingSubmenuDialogId,   kCharacterInfoDialogId,
                      kGameInfoTabDialogId,      kEnergyBlastDialogId,
                      kMinimapDialogId,          kPetBarDialogId,
                      kToyBarDialogId,           kQuestTimeDialogId,
                      kRunTimeDialogId,          kSoulIconDialogId,
                      kVideoCaptureInfoDialogId, kSkillIconStripDialogId,
                      kBuffBarDialogId,          kOrbSlotDialogId,
                      kAutoHuntMainDialog,       kAutoHuntMiniDialog});
}
// A dialog listed here does not stop the search: the loop goes on to the next one below it, so Esc
// can close a window lying under an open trade.
bool PassedOver(uint32_t id) {
  return IsOneOf(
      id, {kCashShopMessageDialogId, kTradeDialogId, kPartyMemberDialogId, kPartyOptionDialogId,
           kTutorialInventoryDialogId, kTutorialSkillDialogId, kQuestCallDialogId,
           kQuestCallClosedDialogId, kWhisperHostResultDialog, kWhisperResultDialog});
}

// Lists unselected by closing their dialog: (dialog, offset of the list's id).
struct UnselectRule {
  // The list's id is the dialog's id plus the offset. With offset 4 it is the fourth id after the
  // dialog's own, and with offset 0, as for 71604, the list has the same id as the dialog.
  uint32_t dialog;
  uint32_t offset;
};
constexpr UnselectRule kUnselectRules[] = {{kSuyohwaTradeDialogId, 4},
                                           {kBloodSeedExchangeDialogId, 4},
                                           {kHellExchangeDialogId, 4},
                                           {kJungsuExchangeDialogId, 1},
                                           {kProtectExchangeDialogId, 1},
                                           {kEventExchangeShopDialogId, 1},
                                           {kExchangeShopDialogId, 1},
                                           {kPvpPointExchangeDialogId, 1},
                                           {kPvpPointExchangeSecondDialogId, 1},
                                           {kSeventhEventShopSecondDialogId, 1},
                                           {kPvpPointThirdDialogId, 1},
                                           {kSeventhEventShopDialogId, 1},
                                           {kTradeShopSecondDialogId, 1},
                                           {71604, 0},
                                           {71623, 0},
                                           {kTradeShopThirdDialogId, 4},
                                           {kTradeShopFourthDialogId, 4}};

// With kClose the caller hides the dialog. With kEndPass the caller returns at once and hides
// nothing itself. With kClosedWithoutHiding the dialog stays visible but counts as closed, so the
// press does not go on to the game menu.
enum class PreClose { kClose, kEndPass, kClosedWithoutHiding };

// What closing a dialog with Esc does first; some dialogs end the pass instead.
PreClose PreCloseAction(MyStage& stage, CGUIDialog& d) {
  GuiDispatchPort& dispatch = GetGuiDispatchPort();
  // The rules run ahead of the switch, so a dialog can have both a list to unselect here and a
  // case of its own below.
  for (const UnselectRule& rule : kUnselectRules)
    if (rule.dialog == d.id) Unselect(d, d.id + rule.offset);
  switch (d.id) {
    case kCountBoxDialogId:
      EmptyEditBox(d, kCountBoxEntry);
      break;
    case kPersonalShopDialogId: {
      // The personal shop closes its stall (215) or, while the world holds the stall, its
      // sale (209), each with the send serial as every other sender of the two.
      if (g_pMyInfoState == nullptr || g_pMyInfoState->Trade().StallState == 0) {
        // Without a stall in the world, or without the own state, the shop is reset locally and
        // 215 is sent; the other branch sends 209 and leaves these two values alone.
        StageState& shop = GetStageState();
        PrivateShopState = 0;
        shop.VisitedShopOwnerId = -1;
        const FieldMsg215 m = BuildFieldMsg215();
        GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg215::kBytes));
      } else {
        EmptyEditBox(d, kPersonalShopTitleEdit);
        const FieldMsg209 m = BuildFieldMsg209();
        GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg209::kBytes));
      }
      EmptyEditBox(d, kPersonalShopTitleEdit);
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetSlotMarks();
      HoverItemPos.Clear();
      break;
    }
    case kInventoryDialogId:
      HoverItemPos.Clear();
      dispatch.FoldInventoryPanels();
      // While one of these two questions is up, Esc answers it through its No button and the
      // inventory stays open. When the chat input is active this is skipped and the inventory
      // closes as usual.
      if (CurrentMessageBoxKind == 11049 || CurrentMessageBoxKind == kInventoryExpandQuestion) {
        if (stage.Chat().ChatInputActive == 0) {
          if (CGUIControl* ok = SystemMessageDialog.GetControlById(kSystemMessageNoButton))
            SystemMessageDialog.SendEvent(kGuiEventClicked, 1, ok);
          return PreClose::kEndPass;
        }
      }
      if (g_pMyInfoState != nullptr) g_pMyInfoState->ClearMarkIfReleased();
      break;
    case kTorvaMixtureDialogId:
      // The mixture gives back its three inputs and its result.
      for (uint32_t id = kTorvaMixtureFirstCell; id <= kTorvaMixtureResultCell; ++id)
        EmptySlot(d, id);
      break;
    case kBeautyShopDialogId: {
      dispatch.RefreshBeautyShopLooks();
      // The preview's partial flag and rotation are cleared so that the next opening does not
      // start from the last look's state.
      StageState& s = GetStageState();
      s.BeautyPreviewPartial = 0;
      s.BeautyPreviewRotation = {};
      break;
    }
    case kSoulWindowDialogId:
      // The window is told of a left button release at 0, 0, so its own mouse code does the
      // closing work before the caller hides it.
      GetFeatureWindowPort().RefreshMusaWindow(1, WM_LBUTTONUP, 0, 0);
      break;
    case kSoulHelpDialogId:
      dispatch.FoldSoulHelp();
      break;
    case 50512:
      HoverItemPos.Clear();
      break;
    case kSelectBoxDialogId:
      if (auto* list =
              static_cast<CGUIInvenListBox*>(d.GetControl(kSelectBoxGrid, kGuiInvenListBox))) {
        // The scroll position is set back to the top, and the bar's rectangles are recomputed
        // because they follow from it.
        list->scrollBar.position = 0;
        list->scrollBar.UpdateRects();
      }
      d.Refresh();
      break;
    case kYutNoriBoardDialogId:
    case kYutNoriRuleDialogId:
      GetFeatureWindowPort().ReleaseBoardGameSprites();
      break;
    case kSeanceAlbumWindow:
    case kSeanceMixWindow:
    case kSeanceHelpWindow:
      // The album closes its own page, as a release over it would.
      if (CardAlbumPort& album = GetCardAlbumPort(); !album.IsCardApplied()) {
        album.CardAlbumMouse(d.id, WM_LBUTTONUP, 0, 0);
        return PreClose::kEndPass;
      }
      break;
    case kChatRoomDialogId:
      // Leaving the room needs an answer, so the window stays until then and only the question
      // appears.
      Ask(70364, 1043020);
      return PreClose::kClosedWithoutHiding;
    case kUserInfoDialogId:
      ClearUserInfoTarget(stage);
      HoverItemPos.Clear();
      break;
    case kMessengerDialogId:
      break;
    case 70826:
      GetFeatureWindowPort().ResetGamble();
      break;
    case kCharacterDialogId:
      stage.WindowsData().CharacterWindowOpen = 0;
      ReleaseCapture();
      break;
    case kSkillDialogId:
      stage.WindowsData().SkillWindowOpen = 0;
      SkillTeachMode = 0;
      // In soul form the soul window goes away together with the skill window. It is hidden
      // directly, so its own case above does not run.
      if (stage.LocalPlayer != nullptr && stage.LocalPlayer->m_soulForm != 0)
        if (CGUIDialog* form = FindDialog(kSoulWindowDialogId)) form->SetVisible(0);
      ReleaseCapture();
      GetQuickBarPort().ClearDragReference();
      break;
    case kStorageDialogId:
      stage.WindowsData().StoreWindowOpen = 0;
      break;
    case kNpcDialogId:
      if (CGUIControl* button = d.GetControlById(kNpcSayCompleteButton)) button->visible = 0;
      // The talk and its reward window close as a pair, whichever of them Esc reaches first. Each
      // case hides the other with SetVisible and not through PreCloseAction, so the two cases do
      // not call each other.
      if (CGUIDialog* reward = FindDialog(kQuestRewardDialogId);
          reward != nullptr && reward->visible != 0) {
        reward->SetVisible(0);
        CGUIDialog::ClearFocus();
      }
      break;
    case kQuestRewardDialogId:
      if (CGUIDialog* talk = FindDialog(kNpcDialogId)) talk->SetVisible(0);
      break;
    case kNpcShopDialogId:
      Unselect(d, kShopGoodsList);
      break;
    case kPvpPointShopDialogId:
      Unselect(d, kShopGoodsList);
      break;
    case kShopRepurchaseDialogId: {
      // The repurchase list closes with the shop; the shop opens afresh next time.
      Unselect(d, kShopRepurchaseList);
      if (CGUIListBoxMCol* rows = d.GetListBoxMCol(kShopRepurchaseList)) rows->RemoveAllItems();
      if (CGUIDialog* shop = FindDialog(kNpcShopDialogId)) {
        Unselect(*shop, kShopGoodsList);
        if (CGUIListBoxMCol* rows = shop->GetListBoxMCol(kShopGoodsList)) rows->RemoveAllItems();
        shop->SetVisible(0);
      }
      // The pending purchase and the shop's state bytes are cleared along with the rows, so
      // nothing chosen in the old shop carries over to the next one.
      ShopPurchase = {};
      StageState& s = GetStageState();
      s.NpcShopStateBytes = {};
      s.NpcShopReopen = 1;
      break;
    }
    case kEventIntegrationDialogId:
      dispatch.FillItemListControls();
      break;
    case kCoupleWaitDialog:
    case kCoupleAnswerDialog:
      // Esc is used up here without effect: both couple dialogs stay open, and no window below
      // them is closed either.
      return PreClose::kEndPass;
    case kOptionsDialogId:
      // The flag is set before the dialog is hidden, so the end of ProcessEscapeKey applies and
      // sends the options within the same press.
      stage.WindowsData().OptionsChanged = 1;
      break;
    case kCashStorageDialogId:
      // The courier's box waits its five seconds again before it opens the storage anew.
      GetStorageCourierPort().SuspendClick();
      break;
    case kHellDungeonDialogId:
      dispatch.CloseHellDungeonDialog();
      break;
    case kCashBuyDialogId:
      // The rows and the check box are cleared because other windows share this dialog's id and
      // would otherwise find the last buyer's choices.
      if (CGUIListControl* rows = d.GetListControl(kCashBuyChoiceList)) rows->RemoveAllRows();
      if (CGUICheckBox* box = d.GetCheckBox(kCashBuyCheck)) {
        box->SetCheck(0);
        box->visible = 0;
      }
      break;
    case kOxQuizQuestionWindow:
      // In state 3, for example, the quiz runs and the press ends with the window still open; in
      // state 0 or 7 the window closes.
      if (QuizRuns(GetOxQuizPort().OxQuizState())) return PreClose::kEndPass;
      break;
    case kKbQuizQuestionDialog:
      if (QuizRuns(GetKbQuizPort().KeyboardBattleState())) return PreClose::kEndPass;
      break;
    case kEquipRefineDialogId:
      CGUIDialog::ClearFocus();
      // The loop needs the cells' ids to be consecutive from the equipment cell to the result
      // cell; an id put between them would be emptied too.
      for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
        EmptySlot(d, id);
      break;
    case kAuctionBuyDialogId:
      // The edit boxes from the name to the highest price are emptied as one run of ids, so their
      // order in the id list matters.
      for (uint32_t id = kAuctionBuyNameEdit; id <= kAuctionBuyMaxPriceEdit; ++id)
        EmptyEditBox(d, id);
      EmptyStatic(d, kAuctionBuyPage);
      EmptyCombo(d, kAuctionBuyGroupCombo);
      EmptyCombo(d, kAuctionBuySubGroupCombo);
      EmptyListings(d, kAuctionBuyList);
      d.RemoveNonFixedControls();
      break;
    case kAuctionSellDialogId:
      EmptyEditBox(d, kAuctionSellPriceEdit);
      EmptyStatic(d, kAuctionSellPage);
      for (uint32_t id : {kAuctionPeriodCombo, kAuctionColourCombo, kAuctionMaxCountCombo,
                          kAuctionFirstPlaceCombo, kAuctionHighlightCombo})
        EmptyCombo(d, id);
      EmptyListings(d, kAuctionSellList);
      EmptySlot(d, kAuctionSellCell);
      d.RemoveNonFixedControls();
      break;
    case kRecycleDialogId:
      // The recycle cells are one run of ids as well, with both ends included.
      for (uint32_t id = kRecycleFirstCell; id <= kRecycleLastCell; ++id) EmptySlot(d, id);
      EmptyStatic(d, kRecycleItemName);
      EmptyCombo(d, kRecycleCategoryCombo);
      if (auto* recipes = static_cast<CGUIListBox*>(d.GetControl(kRecycleRecipeList, kGuiListBox)))
        recipes->RemoveAllItems();
      d.RemoveNonFixedControls();
      break;
    case kAuctionSearchDialogId:
      for (uint32_t id = kAuctionSearchNameEdit; id <= kAuctionSearchMaxPriceEdit; ++id)
        EmptyEditBox(d, id);
      EmptyStatic(d, kAuctionSearchPage);
      EmptyCombo(d, kAuctionSearchGroupCombo);
      // The search window holds named listings, which have their own removal call, unlike the buy
      // and sell lists.
      EmptyNamedListings(d, kAuctionSearchList);
      d.RemoveNonFixedControls();
      break;
    default:
      // A dialog without a case needs no preparation and is simply hidden by the caller.
      break;
  }
  return PreClose::kClose;
}

// Esc closes the box and keeps its kind, as it always did.
void CloseSystemMessageBox() {
  CGUIDialog::ClearFocus();
  SystemMessageDialog.SetVisible(0);
  SystemMessageDialog.RemoveNonFixedControls();
}

}  // namespace

// Esc takes the shop's layers from the top: web page, message box, limited packages, purchase
// dialog. Each press handles the first one it finds. The result is true on every path, so it does
// not tell whether a key was used.
bool ProcessCashShopEscape(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr) return true;
  // This runs on each call, before Esc is tested: with neither arrow key held the character stops.
  // A pending move is dropped only while m_holdByte is 0.
  if (!input->IsKeyDown(DIK_LEFT) && !input->IsKeyDown(DIK_RIGHT)) {
    player.moveSpeed = 0.0f;
    if (player.PendingMove != 0 && player.m_holdByte == 0) player.PendingMove = 0;
  }
  if (!EscPressed()) return true;
  CashShopPort& shop_port = GetCashShopPort();
  if (shop_port.CloseWebPage()) {
    ReleaseCapture();
    return true;
  }
  if (SystemMessageDialog.visible != 0) {
    const int32_t kind = CurrentMessageBoxKind;
    CloseSystemMessageBox();
    // A closed question brings the limited packages back while the shop has any; the plain
    // notice does not.
    if (kind != kPlainNoticeKind && shop_port.CountLimitedItems() > 0)
      if (CGUIDialog* limited = FindDialog(kLimitedEditionDialogId)) limited->SetVisible(1);
    return true;
  }
  if (CGUIDialog* limited = FindDialog(kLimitedEditionDialogId);
      limited != nullptr && limited->visible != 0) {
    CGUIDialog::ClearFocus();
    limited->SetVisible(0);
    ReleaseCapture();
    return true;
  }
  for (uint32_t id : {70000u, 70100u}) {
    // The other windows' buy dialogs carry the purchase dialog's id too.
    CGUIDialog* shop = GUIManager.FindShownDialog(id);
    if (shop == nullptr) continue;
    CGUIDialog::ClearFocus();
    if (CGUIListControl* rows = shop->GetListControl(kCashBuyChoiceList)) rows->RemoveAllRows();
    if (CGUIControl* box = shop->GetControlById(kCashBuyCheck)) box->visible = 0;
    shop->SetVisible(0);
    ReleaseCapture();
    return true;
  }
  return true;
}

// True means that a question was asked or a pet key was swallowed. The questions are tried in a
// fixed order, and the first that applies ends the call, so one press never asks two.
bool ProcessEscapeQuestions(MyStage& stage) {
  if (EscPressed()) {
    // The quizzes' leave questions, then the running timed quest's.
    const bool alive = g_pMyInfoState != nullptr && g_pMyInfoState->Stats().hp > 0;
    if (GetOxQuizPort().OxQuizLeaveAsked(alive)) {
      Ask(kOxQuizLeaveQuestionKind, 1140006);
      return true;
    }
    if (GetKbQuizPort().KbQuizLeaveAsked(alive)) {
      Ask(kKbQuizLeaveQuestionKind, 1032253);
      return true;
    }
    // Unlike the two quizzes, the timed quest asks whether or not the character is alive.
    if (GetFeatureWindowPort().RuntimeQuestActive()) {
      Ask(kRuntimeQuestLeaveQuestionKind, 1140117);
      return true;
    }
  }
  // The message box that shows text 1140164 swallows the pet keys.
  if (SystemMessageDialog.visible != 0) {
    const CGUIStatic* text = SystemMessageDialog.GetStatic(kSystemMessageText);
    const cInputLayer* input = cInputLayer::Instance();
    if (text != nullptr && input != nullptr &&
        std::u16string_view(text->text) == std::u16string_view(StringText(1140164)) &&
        (input->IsActionTriggered(57) || input->IsActionTriggered(58)))
      return true;
  }
  return false;
}

// The steps stand in order of priority, and most of them end the press. False means that Esc was
// not pressed or, on theme 0 or with EscGuard set, was left unused; true means the press is spent.
bool ProcessEscapeKey(MyStage& stage, jObject_MyPlayer& player) {
  if (!EscPressed()) return false;
  // While auto hunt runs, Esc is used up and nothing opens or closes.
  if (GetAutoHuntPort().AutoHuntRunning()) return true;
  if (stage.WindowsData().InterfaceMode >= 0) {
    // Any mode from 0 up is left by going back to -1, and this takes the whole press.
    stage.WindowsData().InterfaceMode = -1;
    return true;
  }
  StageState& state = GetStageState();
  if (state.CurrentTheme == 106) {
    MainNoticeLines.AddLine(StringText(1065264), 255, 0, 0, 1600);
    return true;
  }
  if (state.CurrentTheme == 100 && state.CurrentStage == 42) {
    // The wording is the same as for the running timed quest, but the kind differs (49142, not
    // 49137), so the two questions can be told apart.
    Ask(49142, 1140117);
    return true;
  }
  // Closing the box also puts the chat back on its first tab, clears the target caption and shows
  // the list again. With the cash shop open this is skipped, as ProcessCashShopEscape has its own
  // step for the box.
  if (SystemMessageDialog.visible != 0 && stage.WindowsData().CashShopOpen == 0) {
    SystemMessageDialog.RemoveControl(kSystemMessageWhisperNameBox);
    // The target caption sits in the chat window itself.
    if (CGUIDialog* chat = FindDialog(kChatWindowDialogId))
      if (CGUIStatic* line = chat->GetStatic(kChatTargetCaption)) line->SetTextNoResize(nullptr);
    stage.Chat().ChatTab = 0;
    stage.Chat().ChatTabFilterPresets[0][0] = 1;
    GetGuiDispatchPort().ApplyChatTabFilter(7, 7, 0);
    if (CGUIDialog* chat = FindDialog(kChatWindowDialogId))
      if (CGUIControl* list = chat->GetControlById(kChatList)) list->visible = 1;
    CloseSystemMessageBox();
    return true;
  }
  // This test stands after the message box, so a box can still be closed on theme 0 or under
  // EscGuard.
  if (state.CurrentTheme == 0 || stage.WindowsData().EscGuard != 0) return false;
  // Either open map panel starts closing and forgets its target.
  bool map_closing = false;
  // Only state 2 starts the closing; a panel in another state is left alone. Both panels are
  // tested before the return, so one press can close the two together.
  if (stage.WorldMap().WorldMapSprite != nullptr && stage.WorldMap().WorldMapStateA == 2) {
    CloseWorldMapView(stage);
    map_closing = true;
  }
  if (stage.WorldMap().WorldMapTotalSprite != nullptr && stage.WorldMap().WorldMapStateB == 2) {
    stage.WorldMap().WorldMapStateB = 3;
    GetWorldMapPort().ClearTarget();
    map_closing = true;
  }
  if (map_closing) return true;
  if (stage.WindowsData().EncyclopediaOpen != 0) {
    // Deleting it closes its web window; a kept one would open again on its old page.
    CloseEncyclopedia(stage);
    return true;
  }
  // A page showing in the web window (state 3) goes with the window.
  MyStageWindowsData& windows = stage.WindowsData();
  // One of the four is enough to enter, and then all four are reset, since a state left at 3 would
  // take the next Esc as well.
  if (windows.TutorialWindowOpen != 0 || windows.WebWindowStateA == 3 ||
      windows.WebWindowStateB == 3 || windows.MallLoginState == 3) {
    windows.TutorialWindowOpen = 0;
    windows.WebWindowStateA = windows.WebWindowStateB = windows.MallLoginState = 0;
    ResetPendingWindows(stage);
    return true;
  }
  if (stage.WindowsData().KeyConfigOpen != 0) {
    // The binding placed last is sorted into its group before the question, as the window's
    // own close button does.
    GetKeyConfigPort().ReturnHeldActionToItsGroup();
    Ask(37545, 160400);
    return true;
  }
  if (IsDialogVisible(kOmokDialogId)) {
    // The board is not closed here; it stays visible while the question is up.
    Ask(kOmokExitQuestion, 810000);
    return true;
  }
  // The event's result board stays while the player takes part in the event.
  if (IsDialogVisible(kFRResultDialogId) && player.m_nMapRole > 0) {
    MainNoticeLines.AddLine(StringText(1041013), 255, 255, 255, 1000);
    return true;
  }
  // From here on the character's own activity comes before the windows: while it lasts, Esc asks
  // about it and leaves the open windows as they are.
  if (player.GetModeCode() == 3) {
    Ask(37608, 1020040);
    return true;
  }
  if (player.m_fishingState > 0) {
    Ask(37508, 1120019);
    return true;
  }
  if (player.m_gatherState > 0) {
    Ask(37552, 1120052);
    return true;
  }
  if (player.m_steeringMode == 1) {
    Ask(37624, 1090064);
    return true;
  }
  // Seated at an omok board as the second side while the game is open: give it up?
  if (player.m_omokSeatA > 0 && player.m_omokSeatB > 0 && player.m_omokFlag == 1) {
    const OmokWindowState* game = GetOmokGamePort().WindowState();
    // Without a running game no question is asked, and Esc goes on to the windows below.
    if (game != nullptr && game->running != 0) {
      Ask(kOmokGiveUpQuestion, 810000);
      return true;
    }
  }
  if (CGUIDialog* ranking = FindDialog(kRankingEventDialogId);
      ranking != nullptr && ranking->visible != 0) {
    if (CGUIListControl* a = ranking->GetListControl(kRankingEventPointRewardList))
      a->RemoveAllRows();
    if (CGUIListControl* b = ranking->GetListControl(kRankingEventRankingList)) b->RemoveAllRows();
    return true;
  }

  // There is no return after this block: the same press goes on to the menu pop-ups and the
  // topmost window.
  if (CGUIDialog* pick = FindDialog(kUpgradeItemDialogId); pick != nullptr && pick->visible != 0) {
    EmptyStatic(*pick, kUpgradeItemName);
    EmptyStatic(*pick, kUpgradeItemCost);
    EmptySlot(*pick, kUpgradeItemCell);
    for (uint32_t id = kUpgradeItemFirstMaterial; id <= kUpgradeItemLastMaterial; ++id) {
      // The material shown and its count, as the window's own reset empties them.
      if (CGUISlot* slot = pick->GetSlot(id)) {
        // Both fields go to -1, so that neither an old material nor its old count remains.
        slot->ContentId = -1;
        slot->Amount = -1;
      }
    }
    pick->Refresh();
    pick->SetVisible(0);
  }
  // The league match's windows keep the rest of the key; otherwise the item-move request's
  // three words go back to 0.
  if (IsDialogVisible(kPvpLeagueWaitingDialogId) || IsDialogVisible(kPvpLeagueScoreBoardId))
    return true;
  GetPendingMoveRequest().words = {0, 0, 0};

  // An open menu-bar pop-up sits above every window: Esc folds it away first, and only the
  // next Esc reaches the windows or the game menu.
  bool popup_open = false;
  // The loop does not stop at the first hit, so one press folds every open pop-up.
  for (uint32_t id : kMenuBarSubmenuDialogIds)
    if (CGUIDialog* popup = FindDialog(id); popup != nullptr && popup->visible != 0) {
      popup->SetVisible(0);
      popup_open = true;
    }
  if (popup_open) return true;

  // Close the topmost window.
  bool closed = false;
  // The end of the list is taken as the top. With five dialogs the loop runs from index 4 down to
  // 0 and stops after the first one it closes.
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0 && !closed; --i) {
    CGUIDialog* d = GUIManager.dialogList.GetAt(i);
    if (d == nullptr || KeptOpen(d->id) || d->visible == 0 || PassedOver(d->id)) continue;
    const PreClose pre = PreCloseAction(stage, *d);
    // The dialog has dealt with the press itself, so nothing is hidden, and neither the game menu
    // nor the options step below is reached.
    if (pre == PreClose::kEndPass) return true;
    if (pre == PreClose::kClose) {
      // The look change window gets its own closing call while it is still visible, ahead of
      // SetVisible.
      if (d->id == kLookChangeDialogId) GetGuiDispatchPort().CloseLookChangeWindow();
      GetGuiDispatchPort().CloseShownItemProcessMode();
      d->SetVisible(0);
      d->OnFocusOut();
      // The item-process window closed from the keyboard leaves none of its modes running.
      if (d->id == kCaptionsDialogId)
        for (CaptionEntry& mode : CaptionEntryList) mode.active = 0;
      // These two go away with whichever window was closed, not only with the one that opened
      // them.
      if (CGUIDialog* bar = FindDialog(kUnificationBarDialogId)) bar->SetVisible(0);
      if (CGUIDialog* cash = FindDialog(kRecommendCashDialogId)) cash->SetVisible(0);
    }
    closed = true;
  }
  if (!closed) {
    // The information window gets its turn only when the loop has closed nothing.
    if (CGUIDialog* info = FindDialog(kInformationWindowDialogId);
        info != nullptr && info->visible != 0) {
      CGUIDialog::ClearFocus();
      info->SetVisible(0);
      closed = true;
    }
  }
  if (!closed) {
    // Themes 1000 to 1999 use the second system menu: theme 1961 opens that one, theme 102 the
    // ordinary one.
    const bool instance = state.CurrentTheme >= 1000 && state.CurrentTheme <= 1999;
    if (CGUIDialog* menu = FindDialog(instance ? kSystemMenuSecondDialogId : kSystemMenuDialogId)) {
      CGUIDialog::ClearFocus();
      const bool show = menu->visible == 0;
      menu->SetVisible(show ? 1 : 0);
      if (show) {
        // The menu is centred and then raised by 50 pixels. On a 1024 by 768 screen a menu of 200
        // by 300 lands at x 412 and y 234 - 50 = 184.
        menu->SetLocation((GetScreenWidth() - menu->width) / 2,
                          (GetScreenHeight() - menu->height) / 2 - 50);
        if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
        menu->Refresh();
      }
    }
  } else if (!IsDialogVisible(kOptionsDialogId) && stage.WindowsData().OptionsChanged != 0) {
    GetGuiDispatchPort().ApplyOptionControls();
    GetGuiDispatchPort().SendOptionFlags();
    stage.WindowsData().OptionsChanged = 0;
  }
  return true;
}

}  // namespace vaelmoor
