/*
 * Turns presses on the yut board, its rule window and the coin-charge page into state changes on
 * the shared YutGame and requests to the server. OnGuiEvent picks the handler by control id. The
 * start and throw buttons set a state number, and YutGame::Update then flies the sticks and sends
 * the throw itself. The charge handlers keep the choice in the check boxes of the pressed
 * control's own dialog.
 */
#include "features/minigame/yut/yut_board_case.h"

#include <array>

#include "features/minigame/yut/yut_game.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// These must match the cases in YutGame::Update: 3 flies the first stick in, 9 lifts the sticks
// and ends by calling Throw.
constexpr int32_t kYutStateReady = 3;
constexpr int32_t kYutStateThrowing = 9;
constexpr std::array<uint32_t, 5> kChargeBoxes = {71658, 71659, 71660, 71661, 71662};
// Paired with kChargeBoxes by index: 71661 stands for 58 and 71662 for 116, the two with a level
// limit.
constexpr std::array<int32_t, 5> kChargeAmounts = {6, 12, 35, 58, 116};
constexpr int32_t kChargeLevelFloor = 110;
constexpr char16_t kChargeRefundWarning[] =
    u"To avoid any Refund, only above 110 lv can charge this value.";

// Without a character state the level is 0, which is below the floor, so the two largest amounts
// are refused then as well.
int32_t ChargeOwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

CGUICheckBox* ChargeBox(CGUIDialog& d, uint32_t id) {
  return d.GetCheckBox(id);
}

}  // namespace

void OnYutRulesButton() {
  CGUIDialog& rules = YutRulesDialog();
  if (!rules.visible) {
    rules.SetVisible(1);
    rules.CenterOnScreen(0, 0);
  }
  YutBoardDialog().SetVisible(0);
  if (CGUIButton* ok = rules.GetButton(kYutNoriRuleOkButton)) ok->visible = 1;
}

void OnYutRulesClose() {
  CGUIDialog& rules = YutRulesDialog();
  if (rules.visible) rules.SetVisible(0);
  const YutGame& yut = GetYutGame();
  if (!YutBoardDialog().visible) {
    // With no round running the board stays hidden here; Open shows it once the server has
    // answered.
    if (yut.state == 0) {
      SendYutRequest(kYutOpenRequest);
      return;
    }
    YutBoardDialog().SetVisible(1);
  }
  if (yut.state == 0) SendYutRequest(kYutOpenRequest);
}

void OnYutReadyButton() {
  const int32_t sticks = YutGame::CountStickItems();
  // The board's own background.
  YutBoardDialog().frameIndex = 1;
  ShowYutControl(kYutNoriStartButton, false);
  if (sticks != 0) ShowYutControl(kYutNoriThrowButton, true);
  for (uint32_t id : {71646u, 71647u, 71651u}) ShowYutControl(id, true);
  YutBoardDialog().Refresh();
  GetYutGame().state = kYutStateReady;
}

void OnYutStartConfirm() {
  YutGame& yut = GetYutGame();
  // After a result of 4 or 5 a throw needs no stick item. Throw repeats this test once the sticks
  // have risen.
  const int32_t second = yut.result;
  if (YutGame::CountStickItems() >= 1 || second == 4 || second == 5) {
    yut.state = kYutStateThrowing;
    return;
  }
  ShowTextBox(1140095);
}

void OnYutNewGame() {
  SendYutRequest(kYutOpenRequest);
  YutBoardDialog().frameIndex = 1;
  ShowYutControl(kYutNoriStartButton, false);
  for (uint32_t id : {71645u, 71646u, 71647u}) ShowYutControl(id, true);
  for (uint32_t id : {71648u, 71649u, 71650u}) ShowYutControl(id, false);
  YutBoardDialog().Refresh();
  YutGame& yut = GetYutGame();
  // LoadSprites must come first: its Close sets state to 0, and Open returns at once in any other
  // state.
  yut.LoadSprites();
  yut.Open(1);
}

void OnChargeAmountCheck(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& d = *control->dialog;
  const bool refused = ChargeOwnLevel() < kChargeLevelFloor &&
                       (control->id == kChargeBoxes[3] || control->id == kChargeBoxes[4]);
  // A refused press clears the whole group: at level 100, pressing 71661 leaves all five boxes
  // unchecked.
  for (uint32_t id : kChargeBoxes)
    if (CGUICheckBox* box = ChargeBox(d, id)) box->SetCheck(!refused && id == control->id ? 1 : 0);
  if (refused) ShowReadyTextBox(kChargeRefundWarning);
}

void OnChargeConfirm(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  int32_t amount = 0;
  for (size_t i = 0; i < kChargeBoxes.size() && amount == 0; ++i) {
    const CGUICheckBox* box = ChargeBox(*control->dialog, kChargeBoxes[i]);
    if (box != nullptr && box->checked) amount = kChargeAmounts[i];
  }
  if (ChargeOwnLevel() < kChargeLevelFloor &&
      (amount == kChargeAmounts[3] || amount == kChargeAmounts[4]))
    ShowReadyTextBox(kChargeRefundWarning);
}

bool YutBoardCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kYutNoriStartButton:
      OnYutReadyButton();
      return true;
    case kYutNoriThrowButton:
      OnYutStartConfirm();
      return true;
    case kYutNoriOkButton:
      OnYutNewGame();
      return true;
    case kYutNoriRuleButton:
      OnYutRulesButton();
      return true;
    case kYutNoriRuleOkButton:
      OnYutRulesClose();
      return true;
    case 71655:
      OnChargeConfirm(event.control);
      return true;
    default:
      OnChargeAmountCheck(event.control);
      return true;
  }
}

}  // namespace vaelmoor
