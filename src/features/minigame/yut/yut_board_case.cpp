#include "features/minigame/yut/yut_board_case.h"

#include <array>

#include "features/minigame/yut/yut_game.h"
#include "field/field_server.h"
#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kYutStickItem = 8980254;
constexpr int32_t kYutPocketCells = 72;
constexpr int32_t kYutStateReady = 3;
constexpr int32_t kYutStateThrowing = 9;
constexpr std::array<uint32_t, 5> kChargeBoxes = {71658, 71659, 71660, 71661, 71662};
constexpr std::array<int32_t, 5> kChargeAmounts = {6, 12, 35, 58, 116};
constexpr int32_t kChargeLevelFloor = 110;
constexpr char16_t kChargeRefundWarning[] =
    u"To avoid any Refund, only above 110 lv can charge this value.";

CGUIDialog& YutBoard() {
  return GetEventLeagueDialogs().YutNoriBoardDialog;
}

CGUIDialog& YutRules() {
  return GetEventLeagueDialogs().YutNoriRuleDialog;
}

// Every one of pocket 4's 72 cells, not only the usable ones.
int32_t CountYutSticks() {
  if (g_pMyInfoState == nullptr) return 0;
  int32_t total = 0;
  for (int32_t i = 0; i < kYutPocketCells; ++i)
    if (const ItemData* r = g_pMyInfoState->ItemAt(4, i);
        r != nullptr && r->itemId == kYutStickItem)
      total += r->Count;
  return total;
}

void SetYutControlShown(uint32_t id, uint8_t shown) {
  if (CGUIControl* c = YutBoard().GetControlById(id)) c->visible = shown;
}

void SendYutRequest() {
  auto m = NewUnnumberedFieldMessage<16>(698);
  PutLe32(m.data() + 12, 2);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

int32_t ChargeOwnLevel() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

CGUICheckBox* ChargeBox(CGUIDialog& d, uint32_t id) {
  return d.GetCheckBox(id);
}

}  // namespace

void OnYutRulesButton() {
  CGUIDialog& rules = YutRules();
  if (!rules.visible) {
    rules.SetVisible(1);
    rules.CenterOnScreen(0, 0);
  }
  YutBoard().SetVisible(0);
  if (CGUIButton* ok = rules.GetButton(kYutNoriRuleOkButton)) ok->visible = 1;
}

void OnYutRulesClose() {
  CGUIDialog& rules = YutRules();
  if (rules.visible) rules.SetVisible(0);
  const YutGame& yut = GetYutGame();
  if (!YutBoard().visible) {
    if (yut.state == 0) {
      SendYutRequest();
      return;
    }
    YutBoard().SetVisible(1);
  }
  if (yut.state == 0) SendYutRequest();
}

void OnYutReadyButton() {
  const int32_t sticks = CountYutSticks();
  // The board's own background.
  YutBoard().frameIndex = 1;
  SetYutControlShown(kYutNoriStartButton, 0);
  if (sticks != 0) SetYutControlShown(kYutNoriThrowButton, 1);
  for (uint32_t id : {71646u, 71647u, 71651u}) SetYutControlShown(id, 1);
  YutBoard().Refresh();
  GetYutGame().state = kYutStateReady;
}

void OnYutStartConfirm() {
  YutGame& yut = GetYutGame();
  const int32_t second = yut.result;
  if (CountYutSticks() >= 1 || second == 4 || second == 5) {
    yut.state = kYutStateThrowing;
    return;
  }
  ShowTextBox(1140095);
}

void OnYutNewGame() {
  SendYutRequest();
  YutBoard().frameIndex = 1;
  SetYutControlShown(kYutNoriStartButton, 0);
  for (uint32_t id : {71645u, 71646u, 71647u}) SetYutControlShown(id, 1);
  for (uint32_t id : {71648u, 71649u, 71650u}) SetYutControlShown(id, 0);
  YutBoard().Refresh();
  YutGame& yut = GetYutGame();
  yut.LoadSprites();
  yut.Open(1);
}

void OnChargeAmountCheck(CGUIControl* control) {
  if (control == nullptr || control->dialog == nullptr) return;
  CGUIDialog& d = *control->dialog;
  const bool refused = ChargeOwnLevel() < kChargeLevelFloor &&
                       (control->id == kChargeBoxes[3] || control->id == kChargeBoxes[4]);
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
