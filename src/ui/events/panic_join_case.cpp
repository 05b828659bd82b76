/*
 * Routes the clicks of the panic, resurrection, fate-war and unification bar controls to their
 * handlers, and owns the single PanicState those panic handlers share. Most events go straight to
 * a function of another module. The unification buttons are worked out here: each checks the
 * active mode and, for four of the five, a running item work, then raises a click on the control
 * that opens the wanted mode.
 */
#include "ui/events/panic_join_case.h"

#include "field/field_server.h"
#include "gui/caption_entry_list.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/remote_npc_service_ids.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/fate_war_join.h"
#include "ui/events/level_band_reply.h"
#include "ui/events/panic_handlers.h"
#include "ui/events/panic_state.h"

namespace vaelmoor {
namespace {

// Without a player state no work counts as running, so the mode buttons are not held back.
bool UnificationWorkRuns() {
  return g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0;
}

// The mode's opener clicked as if by the player, through the item service window.
void RaiseModeOpener(CGUIButton* opener) {
  // A null opener is accepted and raises nothing, so callers pass the result of GetButton without
  // testing it.
  if (opener != nullptr) CaptionsDialog().SendEvent(kGuiEventClicked, 1, opener);
}

void OpenRemoteServiceMode(uint32_t mode, uint32_t opener, bool heldByWork) {
  // Clicking the mode that is already active does nothing, so it is not opened a second time. With
  // heldByWork false a running item work is not even looked at.
  if (GetActiveListEntryId() == mode || (heldByWork && UnificationWorkRuns())) return;
  if (CGUIDialog* remote = FindDialog(kRemoteNpcServiceDialogId))
    RaiseModeOpener(remote->GetButton(opener));
}

// The NPC dialog's text button for the mode is added on every click, then clicked.
void OpenNpcServiceMode(uint32_t mode, uint32_t opener, int32_t textId) {
  if (GetActiveListEntryId() == mode || UnificationWorkRuns()) return;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // The button has to be added before GetButton looks it up on the next line, as that click goes
  // to the control found under the opener's id.
  npc.AddTextButton(opener, 140, 0, StringText(textId), 0, nullptr);
  RaiseModeOpener(npc.GetButton(opener));
}

// OnResurrectionButton: the header alone asks for the resurrection.
void OnResurrectionButton() {
  auto m = NewFieldMessage<12>(925);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace

PanicState& GetPanicState() {
  // Built on the first call and kept until the program ends, so the text stored by
  // OnPanicMessageOk is still there when the confirmation arrives.
  static PanicState state;
  return state;
}

bool PanicJoinCase::OnGuiEvent(GuiEvent& event) {
  // Every branch returns true, the default included, so the event counts as handled even when its
  // handler refused the action.
  switch (event.id) {
    case kPanicFirstButton:
      OnPanicButton1();
      return true;
    case kPanicThirdButton:
      OnPanicButton3();
      return true;
    case kPanicFourthButton:
      OnPanicButton4();
      return true;
    case 70583:
      OnPanicBoxOk();
      return true;
    case 70582:
      OnPanicBoxBack();
      return true;
    case kPanicEffectPurchaseButton:
      OnEffectPurchaseButton();
      return true;
    case kPanicEffectCloseButton:
      OnPanicEffectClose();
      return true;
    case kPanicMessageOkButton:
      OnPanicMessageOk();
      return true;
    case 70597:
      OnPanicMessageConfirm();
      return true;
    case kYangyakResurrectionButton:
      OnResurrectionButton();
      return true;
    case kFactionWarJoinChannelButton:
      HideOwnerDialogResetHover(event.control);
      OnFateWarChannelButton();
      return true;
    case kFactionWarJoinButton:
      OnFateWarJoinButton();
      HideOwnerDialogResetHover(event.control);
      return true;
    case 70607:
      OnLevelBandConfirm();
      HideOwnerDialog(event.control);
      return true;
    case kUnificationBarEnchantButton:
      // Only the active mode holds this one back, not a running item work.
      OpenRemoteServiceMode(500009, kRemoteNpcServiceMixSpiritButton, false);
      return true;
    case kUnificationBarMaterialEquipButton:
      OpenRemoteServiceMode(500013, kRemoteNpcServiceEquipSpiritButton, true);
      return true;
    case kUnificationBarMaterialEnchantButton:
      OpenRemoteServiceMode(500012, kRemoteNpcServiceEnchantSpiritButton, true);
      return true;
    case kUnificationBarEquipUpgradeButton:
      // Traced: unless mode 500010 is active or a work runs, text button 49038 is added to the NPC
      // dialog with string 1012128 as its label and then clicked.
      OpenNpcServiceMode(500010, 49038, 1012128);
      return true;
    case kUnificationBarAccessoryUpgradeButton:
      OpenNpcServiceMode(500011, 49042, 1012129);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
