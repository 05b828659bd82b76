// The stage's key pass: its gates and its steps in their fixed order.

#include <array>
#include <string_view>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "device/input_layer.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/auction_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/event_window_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/item_work_ids.h"
#include "gui/look_change_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/notice_lines.h"
#include "gui/npc_dialog_ids.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/monster_touch_port.h"
#include "objects/my_player_object.h"
#include "platform/input_keys.h"
#include "scripting/kb_quiz_port.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_frame.h"
#include "stage/my_stage_map_rule_functions.h"
#include "stage/my_stage_npc_talk.h"
#include "stage/my_stage_riding_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/my_stage_world_data.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"
#include "stage/video_capture_port.h"
#include "state/my_info_state.h"
#include "state/own_trade.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int kActionChatTab = 43;
constexpr uint32_t kFirstFilterBox = kChatFilterFirstBox;  // box 22101 + i: chat channel i
constexpr int32_t kPlainNoticeBox = kPlainNoticeKind;
constexpr int32_t kQuestionBox = 11037;
constexpr uint32_t kQuestionYes = 11038;
constexpr uint32_t kShopMessageDialog = kPersonalShopPriceDialogId;
constexpr uint32_t kShopMessageButton = kPersonalShopPriceOkButton;
constexpr uint32_t kClickEvent = 0x0101;
constexpr int32_t kEventHallQuestion = 37523;
constexpr int32_t kTakeGiftQuestion = 37703;
constexpr uint32_t kTakeGiftQuestionYes = 37704;
constexpr int32_t kTakeStorageQuestion = 37570;
constexpr uint32_t kTakeStorageQuestionYes = 37571;
constexpr uint16_t kEventHallTheme = 77;
constexpr uint16_t kEventHallStage = 2;
constexpr uint16_t kEventHallX = 780;
constexpr uint16_t kEventHallY = 370;
constexpr uint32_t kTradeDialog = kTradeDialogId;
constexpr uint32_t kMessageText = kSystemMessageText;
constexpr int32_t kTradeRefusalText = 1016015;

void ClickControl(CGUIDialog& dialog, CGUIControl* control) {
  if (control != nullptr) dialog.SendEvent(kClickEvent, 1, control);
}

bool Shown(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr && dialog->visible != 0;
}

// Keys the open cash shop lets through to the stage: walking, chat, attack and the buff bars.
bool IsCashShopPassKey(const cInputLayer& input) {
  if (input.IsKeyDown(DIK_LEFT) || input.IsKeyDown(DIK_RIGHT) || input.IsKeyDown(DIK_UP) ||
      input.IsKeyDown(DIK_DOWN))
    return true;
  for (int action : {43, 9, 66})
    if (input.IsActionTriggered(action)) return true;
  return input.WasKeyPressed(DIK_RETURN);
}

// The auction, cash purchase and refine windows keep every key but Esc, which closes them;
// the ending notice keeps Esc from the stage; the yut board lets only Enter through.
bool ModalWindowTakesKeys(const cInputLayer& input) {
  const bool esc = input.WasKeyPressed(DIK_ESCAPE);
  for (uint32_t id : {uint32_t{kAuctionBuyDialogId}, uint32_t{kAuctionSellDialogId},
                      uint32_t{kAuctionSearchDialogId}, uint32_t{kCashBuyDialogId},
                      uint32_t{kEquipRefineDialogId}})
    if (Shown(id)) return !esc;
  if (esc && SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == kQuitNoticeKind)
    return true;
  return Shown(kYutNoriBoardDialogId) && !input.WasKeyPressed(DIK_RETURN);
}

// The gender, hair and eye change windows and their confirmations hold the player.
bool LookChangeOpen() {
  if (Shown(kSexChangeDialogId) || Shown(kHairChangeDialogId) || Shown(kEyeChangeDialogId))
    return true;
  for (uint32_t button :
       {kSexChangeConfirmButton, kHairChangeConfirmButton, kEyeChangeConfirmButton})
    if (SystemMessageDialog.GetControlById(button) != nullptr) return true;
  return false;
}

}  // namespace

// The trade notice 1016015 takes back the trade row the trade window filled last.
void FreeRefusedTradeRow() {
  MyInfoState* state = g_pMyInfoState;
  const CGUIStatic* text = SystemMessageDialog.GetStatic(kMessageText);
  if (state == nullptr || text == nullptr || !Shown(kTradeDialog)) return;
  if (std::u16string_view(text->text) != std::u16string_view(StringText(kTradeRefusalText))) return;
  if (state->Trade().tradeMarkIndex < state->Trade().tradeMarksA.size())
    state->Trade().tradeMarksA[state->Trade().tradeMarkIndex] = TradeMark{};
}

bool ProcessChatKeys(MyStage& stage, jObject_MyPlayer& player) {
  cInputLayer* input = cInputLayer::Instance();
  // An arrow or Enter puts the premium window and the chain-effect guide away.
  if (input->WasKeyPressed(DIK_UP) || input->WasKeyPressed(DIK_DOWN) ||
      input->WasKeyPressed(DIK_LEFT) || input->WasKeyPressed(DIK_RIGHT) ||
      input->WasKeyPressed(DIK_RETURN))
    for (uint32_t id : {uint32_t{kPremiumDialogId}, uint32_t{kChainEffectGuideDialogId}})
      if (CGUIDialog* small = FindDialog(id); small != nullptr && small->visible != 0)
        small->SetVisible(0);
  if (input->WasKeyPressed(DIK_RETURN) || input->WasKeyPressed(DIK_NUMPADENTER)) {
    if (GetAutoHuntPort().AutoHuntRunning()) return true;
    // Right after a box was answered by a click, the held Enter must not answer the next one.
    const bool boxKeys = GetStageState().MessageBoxKeyBlock <= 0;
    if (boxKeys && SystemMessageDialog.visible != 0 && AnswerMessageBoxByEnter(stage, player))
      return true;
    if (CGUIDialog* shop = FindDialog(kShopMessageDialog); shop != nullptr && shop->visible != 0)
      ClickControl(*shop, shop->GetControlById(kShopMessageButton));
    const bool editFocus = EditBoxFocused != 0;
    bool skipRest = false;
    if (!Shown(kCountBoxDialogId) && !Shown(kPersonalShopPriceDialogId) &&
        !Shown(kPersonalShopBuyDialogId) && GetStageState().CurrentTheme != 0 &&
        !Shown(kNpcDialogId) && SystemMessageDialog.visible == 0) {
      if (player.moveSpeed > 0.0f) {
        MainNoticeLines.AddLine(StringText(1043012), 255, 50, 50, 1000);
      } else if (!editFocus && stage.Chat().ChatInputActive == 0) {
        if (stage.Chat().ChatEnterArmed != 0) {
          CGUIDialog* chat = FindDialog(kChatWindowDialogId);
          CGUIControl* box =
              chat != nullptr ? chat->GetControl(kChatInputLine, kGuiIMEEditBox) : nullptr;
          if (chat != nullptr) chat->Refresh();
          if (box != nullptr) {
            GUIFocusControl = box;
            box->OnFocusIn();
          }
          stage.Chat().ChatInputActive = 1;
        } else {
          stage.Chat().ChatEnterArmed = 1;
        }
      } else if (stage.Chat().ChatEnterArmed == 0) {
        stage.Chat().ChatEnterArmed = 1;
      } else {
        skipRest = true;
      }
    }
    if (!skipRest && boxKeys) {
      if (SystemMessageDialog.visible != 0 && CurrentMessageBoxKind == kQuestionBox) {
        ClickControl(SystemMessageDialog, SystemMessageDialog.GetControlById(kQuestionYes));
        stage.Chat().ChatInputActive = 0;
      }
      if (SystemMessageDialog.visible != 0) {
        CGUIControl* button = SystemMessageDialog.GetControlById(37034);
        if (button == nullptr) button = SystemMessageDialog.GetControlById(15222);
        ClickControl(SystemMessageDialog, button);
      }
    }
  }
  // The player-name window takes Tab for its names.
  if (input->WasKeyPressed(DIK_TAB) && Shown(kPanicMessageDialogId)) CyclePlayerNames(stage);
  if (input->IsActionTriggered(kActionChatTab) && !Shown(kPanicMessageDialogId)) {
    if (GetEventMapPort().IsGtEventMap()) return true;
    // The tab key walks 0, 2, 1, 4, 5, 6 and back to 0; tab 3 (whisper) is chosen elsewhere.
    static constexpr int8_t kNext[7] = {2, 4, 1, 4, 5, 6, 0};
    if (stage.Chat().ChatTab >= 0 && stage.Chat().ChatTab <= 6)
      stage.Chat().ChatTab = kNext[stage.Chat().ChatTab];
    ShowChatTabFilters(stage);
    GetGuiDispatchPort().OnChatTabButton();
    SwapEditBoxFocus(stage);
    if (stage.Chat().ChatTab != 3)
      if (CGUIDialog* chat = FindDialog(kChatWindowDialogId))
        if (auto* target =
                static_cast<CGUIStatic*>(chat->GetControl(kChatTargetCaption, kGuiStatic)))
          target->SetText(nullptr);
  }
  return false;
}

bool AnswerMessageBoxByEnter(MyStage& stage, jObject_MyPlayer& player) {
  const bool typing = stage.Chat().ChatInputActive != 0;
  if (CurrentMessageBoxKind == kPlainNoticeBox && !typing) {
    FreeRefusedTradeRow();
    // The chat does not open in the same frame.
    GuiMouseCaptured = 0;
    SystemMessageDialog.OnFocusOut();
    CloseSystemMessage();
    return true;
  }
  if (CurrentMessageBoxKind == kEventHallQuestion && !typing) {
    AnswerEventHallQuestion(stage, player);
    return true;
  }
  // The take-to-inventory questions answer as their yes does: the box closes, the room for the
  // item is tested and the request their asker prepared goes.
  if (CurrentMessageBoxKind == kTakeGiftQuestion || CurrentMessageBoxKind == kTakeStorageQuestion) {
    GuiMouseCaptured = 0;
    const uint32_t yes =
        CurrentMessageBoxKind == kTakeGiftQuestion ? kTakeGiftQuestionYes : kTakeStorageQuestionYes;
    ClickControl(SystemMessageDialog, SystemMessageDialog.GetControlById(yes));
    return true;
  }
  return false;
}

void AnswerEventHallQuestion(MyStage& stage, jObject_MyPlayer& player) {
  // A busy or downed player keeps the question open.
  if (stage.Actions().PlayerStateCode > 0 || player.GetStatusValue() > 0) return;
  if (player.m_combat.duelFlag != 0) {
    MainNoticeLines.AddLine(StringText(1100089), 255, 0, 0, 500);
    return;
  }
  if (player.m_soulForm != 0) {
    ShowSystemMessage(StringText(1020007), kPlainNoticeBox, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                      0xFFFFFFFFu);
    return;
  }
  GuiMouseCaptured = 0;
  CloseSystemMessage();
  SwitchOffActiveSkills(stage, 0);
  StageState& state = GetStageState();
  // In the hall already: the return point of the way in stays as it is.
  if (state.CurrentTheme == kEventHallTheme) return;
  const FieldMsg133 move =
      BuildFieldMsg133(kEventHallTheme, kEventHallStage, kEventHallX, kEventHallY);
  GetFieldServer().SendMapMove(move.data());
  StageReturnPoint& back = state.ReturnPoint;
  back.Theme = state.CurrentTheme;
  back.Stage = state.CurrentStage;
  back.X = static_cast<int32_t>(player.x);
  back.Y = static_cast<int32_t>(player.y);
  back.ScreenWidth = GetScreenWidth();
  back.ScreenHeight = GetScreenHeight();
  back.ResolutionIndex = ResolutionIndex;
  back.FullscreenSwitched = 0;
  // The hall is shown at the base size.
  if (ResolutionIndex != 0) back.FullscreenSwitched = SwitchToBaseResolution(stage) ? 1 : 0;
  if (player.m_riding != 0) GetMonsterTouchPort().ToggleRidePet(1);
}

void ShowChatTabFilters(MyStage& stage) {
  CGUIDialog* bar = FindDialog(kChatFilterBarDialogId);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  CGUIControl* list = chat != nullptr ? chat->GetControl(kChatList, kGuiListBox) : nullptr;
  const auto box = [&](int32_t channel) {
    return bar != nullptr ? static_cast<CGUICheckBox*>(bar->GetControl(
                                kFirstFilterBox + static_cast<uint32_t>(channel), kGuiCheckBox))
                          : nullptr;
  };
  for (int32_t i = 0; i < 7; ++i)
    if (CGUICheckBox* b = box(i)) b->SetCheck(0);
  if (list != nullptr) list->visible = 0;
  if (stage.Chat().ChatTab >= 0 && stage.Chat().ChatTab <= 6)
    for (int32_t i = 0; i < 7; ++i)
      if (CGUICheckBox* b = box(i);
          b != nullptr && stage.Chat().ChatTabFilterPresets[stage.Chat().ChatTab][i] != 0)
        b->SetCheck(1);
  if (auto* shown = static_cast<CGUIListBox*>(list)) {
    shown->visible = 1;
    shown->UpdateRects();
    shown->scrollBar.ScrollToEnd();
  }
}

void SwapEditBoxFocus(MyStage& stage) {
  struct Pair {
    uint32_t dialog, first, second;
  };
  static constexpr Pair kPairs[] = {
      {kWishEventDialogId, kWishEventTextEdit, kWishEventTitleEdit},
      {kMessengerDialogId, kMessengerLetterTextEdit, kMessengerLetterToEdit},
      {kCashGiftDialogId, kCashGiftMessageEdit, kCashGiftRecipientEdit},
      {kPersonalShopPriceDialogId, kPersonalShopPriceCountEdit, kPersonalShopPricePriceEdit}};
  for (const Pair& p : kPairs) {
    CGUIDialog* dialog = FindDialog(p.dialog);
    if (dialog == nullptr || dialog->visible == 0 || GUIFocusControl == nullptr) continue;
    CGUIControl* first = dialog->GetControlById(p.first);
    CGUIControl* second = dialog->GetControlById(p.second);
    CGUIControl* to = nullptr;
    // In the personal-shop message dialog the box that has the focus keeps it, renewed.
    if (GUIFocusControl == first)
      to = p.dialog == kPersonalShopPriceDialogId ? first : second;
    else if (GUIFocusControl == second)
      to = p.dialog == kPersonalShopPriceDialogId ? second : first;
    if (to == nullptr) continue;
    GUIFocusControl->OnFocusOut();
    GUIFocusControl = to;
    to->OnFocusIn();
  }
}

void ProcessStageKeys(MyStage& stage, jObject_MyPlayer* player) {
  cInputLayer* input = cInputLayer::Instance();
  if (stage.StageStarted == 0 || player == nullptr || input == nullptr) return;
  if (g_pProject == nullptr || g_pProject->loaded == 0) return;
  if (stage.BusyCounter > 0 || GetStageState().StageKeyLock != 0) return;
  if (GetFieldServer().PollCloseNotice()) return;
  // Not placed yet: the player stands and takes no key.
  if (stage.Actions().PlayerStateCode == 0) {
    player->moveSpeed = 0.0f;
    stage.Actions().PlayerActionCode = 3;
    return;
  }
  // A game master typing in the chat box keeps every key but Esc for the box.
  if (IsGameMaster() && !input->WasKeyPressed(DIK_ESCAPE) && EditBoxFocused != 0 &&
      GUIFocusControl != nullptr && GUIFocusControl->id == kChatInputLine)
    return;
  // The battle event holds the keys of a player who may not fight in its rounds (states 3 and
  // 4), and keeps Esc.
  if (EventMapPort& events = GetEventMapPort();
      events.IsGtEventMap() && events.GtEventEnabled() && !input->WasKeyPressed(DIK_RETURN)) {
    const int32_t round = events.GtEventState();
    if ((round == 3 || round == 4) && !CanAttackPlayer(stage)) return;
    if (input->WasKeyPressed(DIK_ESCAPE)) return;
  }
  if (ModalWindowTakesKeys(*input)) return;
  if (stage.Actions().PlayerStateCode == 1) return;
  // The OX quiz's lock, and the KB quiz's running counter likewise, hold the player where the
  // answer is taken; Enter still passes.
  if ((GetEventMapPort().OxQuizHoldsKeys() || GetKbQuizPort().KbQuizHoldsKeys()) &&
      !input->WasKeyPressed(DIK_RETURN)) {
    player->moveSpeed = 0.0f;
    return;
  }
  if (player->m_omokSeatA != -1 && player->m_omokSeatB != -1 && Shown(kOmokDialogId)) return;
  if (LookChangeOpen()) {
    player->moveSpeed = 0.0f;
    return;
  }
  // Scroll Lock starts or stops the screen recording; the other keys still count.
  if (input->WasKeyPressed(DIK_SCROLL)) GetVideoCapturePort().ToggleVideoCapture();
  if (ProcessFactionZoneKeys(stage) || ProcessChatSizeKeys(stage) ||
      ProcessDownStateKeys(stage, *player))
    return;
  ProcessGmToggleKeys(stage);
  if (stage.WindowsData().CashShopOpen != 0 && !IsCashShopPassKey(*input)) {
    ProcessCashShopEscape(stage, *player);
    return;
  }
  if (ProcessMapKeys(stage, *player)) return;
  if (GetStageClickPort().GambleOpen()) return;
  if (ProcessEscapeQuestions(stage) || ProcessEscapeKey(stage, *player)) return;
  // The stage without a map (theme 0) has no window, emoticon or chat keys.
  if (GetStageState().CurrentTheme != 0) {
    // The event's result board keeps every key but Enter.
    if (Shown(kFRResultDialogId) && !input->WasKeyPressed(DIK_RETURN)) return;
    if (ProcessEmoticonKeys(stage)) return;
    if (ProcessWindowHotKeys(stage, *player)) return;
    if (ProcessChatKeys(stage, *player)) return;
  }
  // Typed text keeps the keys: no movement, quick slot or attack while the chat box or any
  // edit box has the focus (a box that lost it stays the focus control until another takes
  // over, so the box's own flag decides).
  if (stage.Chat().ChatInputActive == 1 || EditBoxFocused != 0) return;
  if (IsPetActionLocked(stage)) return;
  if (ProcessBlockingStates(stage, *player)) return;
  if (ProcessSkillInterruption(stage, *player)) return;
  if (ProcessNpcDialogueKeys(stage, *player)) return;
  if (ProcessQuickSlotKeys(stage, *player)) return;
  // A rider's keys steer the pet instead of the character.
  if (IsRidingPet(stage)) {
    RidingStep(stage);
    if (input->IsActionTriggered(12))
      MainNoticeLines.AddLine(StringText(1010179), 255, 50, 50, 1600);
    return;
  }
  if (ProcessActionKeys(stage, *player)) return;
  if (ProcessSpaceKey(stage, *player)) return;
  if (ProcessMovementKeys(stage, *player)) return;
  ProcessLateKeys(stage);
}

}  // namespace vaelmoor
