/*
 * Leads the player through a token service in the NPC dialog, from offer page to request. Each
 * step draws buttons whose ids come back to OnGuiEvent as the next step. The question is asked
 * only after the player's state, the token and two pockets pass; the confirmation then looks at
 * the worn equipment before sending.
 */
#include "ui/events/npc_pet_service_case.h"

#include <array>

#include "charselect/my_char_select.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/leave_stage_port.h"
#include "ui/events/npc_travel_case.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

CGUIDialog& NpcDialog() {
  return GetNpcQuestDialogs().NpcSayDialog;
}

void HideNpcDialog() {
  if (NpcDialog().visible) NpcDialog().SetVisible(0);
}

void RedNotice(int32_t text) {
  AddTextNotice(text, 255, 0, 0, 1000);
}

const OwnPockets* Pockets() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Pockets() : nullptr;
}

bool TokenHeld() {
  return HasItemInPocket(4, NpcPetServiceCase::kToken);
}

bool HasZeroSlot(int32_t pocket) {
  const OwnPockets* p = Pockets();
  if (p == nullptr) return false;
  // Pocket numbers start at 1, so pocket 3 is read from index 2; a pocket of 0 must not be passed.
  const auto& cells = p->pockets[static_cast<size_t>(pocket - 1)];
  for (int32_t slot = 0; slot < GetPocketSlotCount(pocket); ++slot) {
    // The slot count may exceed the stored cells, so the walk ends at whichever is shorter.
    if (static_cast<size_t>(slot) >= cells.size()) break;
    if (cells[static_cast<size_t>(slot)].itemId == 0) return true;
  }
  return false;
}

void SendServiceRequest(uint8_t which) {
  const FieldMsg514 m = BuildFieldMsg514(which);
  GetFieldServer().SendPacket(m.data(), FieldMsg514::kSize);
}

// The refusal text of the player's own state, 0 when it passes.
int32_t PlayerRefusal() {
  // The first matching state decides the text, so the order sets which refusal wins. Without a
  // stage or local player the remaining tests are skipped and the player passes.
  if (GetMyCharSelect().GetChannelIndex() == 5) return 1140179;
  if (GuildWarState == 1) return 1061016;
  if (GuildWarState == 2) return 1061033;
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return 0;
  const jObject_MyPlayer& player = *g_pMyStage->LocalPlayer;
  if (player.GetStatusValue() > 0) return 1022017;
  if (player.m_guardState == 1) return 1065059;
  if (player.m_riding != 0) return 1100081;
  if (player.GetModeCode() == 3) return 1020037;
  if (player.m_soulForm != 0) return 1020007;
  return 0;
}

// The summoned pet comes back to its resting state before the question.
void CallPetBack() {
  if (g_pProject == nullptr) return;
  jObject_PET* pet = g_pProject->GetPet(0);
  if (pet != nullptr && pet->inUse != 0 && pet->GetShortValue() != 1) pet->ChangeState(1);
}

// False once the question is up: the asking dialog is gone and nothing is refreshed.
bool Ask(GuiEvent& event) {
  if (const int32_t refusal = PlayerRefusal(); refusal != 0) return RedNotice(refusal), true;
  // The pet is called back before the token and pocket tests, so it returns to state 1 even when
  // one of them then refuses.
  CallPetBack();
  if (!TokenHeld()) return ShowTextBox(1073077), true;
  if (!HasZeroSlot(1)) return ShowTextBox(110024), true;
  if (!HasZeroSlot(3)) return ShowTextBox(110022), true;
  ShowTextBox(1140164, 49138);
  HideNpcDialog();
  if (event.control != nullptr && event.control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    event.control->dialog->SetVisible(0);
    event.control->dialog->RemoveNonFixedControls();
  }
  // The clicked button may be among the controls just removed, so the event must not go on
  // pointing at it.
  event.control = nullptr;
  return false;
}

void Confirm(GuiEvent& event) {
  HideNpcDialog();
  HideOwnerDialogResetHover(event.control);
  const OwnPockets* p = Pockets();
  // Missing pocket data counts as clear. Otherwise equipment 0 and 20 and look 20 must all be 0;
  // an item in cell 20 alone already brings box 1100153 instead of the request.
  const bool clear = p == nullptr || (p->equipment[0].itemId == 0 && p->equipment[20].itemId == 0 &&
                                      p->equipmentLookIds[20] == 0);
  if (clear)
    SendServiceRequest(0);
  else
    ShowTextBox(1100153);
}

}  // namespace

bool NpcPetServiceCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    // Without the token the page has no buttons, so the conversation cannot go further from it.
    case kOffer:
      if (TokenHeld())
        ShowNpcMenuPage(1112031, {{kPage, 1012028, 15}}, event.control);
      else
        ShowNpcMenuPage(1112030, {}, event.control);
      return true;
    case kPage:
      ShowNpcMenuPage(1112032, {{kAsk, 1112033, 45}, {kLeave, 1112034, 15}}, event.control);
      return true;
    case kLeave:
      HideOwnerDialog(event.control);
      NpcDialog().SetVisible(0);
      NpcDialog().Refresh();
      return true;
    case kAsk:
      return Ask(event);
    case kConfirm:
      Confirm(event);
      return true;
    default:  // kRuntimeQuest
      HideOwnerDialogResetHover(event.control);
      GetLeaveStagePort().ResetRuntimeQuestDialog();
      SendServiceRequest(1);
      return true;
  }
}

}  // namespace vaelmoor
