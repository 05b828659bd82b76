#include "ui/events/gamble_dialogs_case.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "gamedata/item_gates.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/party_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "objects/my_player_object.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/gamble_system_port.h"

namespace vaelmoor {
namespace {

constexpr std::array<uint32_t, 13> kAlwaysOpen = {kCharacterInfoDialogId,
                                                  kMinimapDialogId,
                                                  kPetBarDialogId,
                                                  kPartyMemberDialogId,
                                                  kNpcDialogId,
                                                  kIconBarDialogId,
                                                  kSoulIconDialogId,
                                                  kGameInfoTabDialogId,
                                                  kMainMenuBarDialogId,
                                                  kCharacterSubmenuDialogId,
                                                  kCommunitySubmenuDialogId,
                                                  kDictionarySubmenuDialogId,
                                                  kSettingSubmenuDialogId};
constexpr std::array<uint32_t, 6> kAlsoOpenForClose = {
    kToyBarDialogId,    kSkillIconStripDialogId,  kBuffBarDialogId,
    kQuestCallDialogId, kQuestCallClosedDialogId, kEnergyBlastDialogId};

bool Listed(const uint32_t* first, const uint32_t* last, uint32_t id) {
  return std::find(first, last, id) != last;
}

// Last to first, every dialog not kept is hidden and loses the focus, shown or not.
void HideGameDialogs(bool keepCloseOnes) {
  for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i) {
    CGUIDialog* dialog = GUIManager.dialogList.GetAt(i);
    if (dialog == nullptr) continue;
    const uint32_t id = dialog->id;
    if (Listed(kAlwaysOpen.data(), kAlwaysOpen.data() + kAlwaysOpen.size(), id)) continue;
    if (keepCloseOnes &&
        Listed(kAlsoOpenForClose.data(), kAlsoOpenForClose.data() + kAlsoOpenForClose.size(), id))
      continue;
    dialog->SetVisible(0);
    dialog->OnFocusOut();
  }
}

// Every bag kind is asked, so each full one shows its box.
bool BagsHaveRoom() {
  bool room = true;
  for (int32_t pocket = 1; pocket <= 4; ++pocket) {
    const ItemData* slots =
        g_pMyInfoState != nullptr
            ? g_pMyInfoState->Pockets().pockets[static_cast<size_t>(pocket - 1)].data()
            : nullptr;
    if (!HasFreeBagSlot(slots, pocket)) room = false;
  }
  return room;
}

}  // namespace

void CloseGameDialogs(uint32_t source) {
  if (!BagsHaveRoom()) return;
  const StageState& stage = GetStageState();
  if (stage.FishingStateA > 0 || stage.FishingStateB > 0) return ShowTextBox(1010063);
  HideGameDialogs(true);
  GambleSystemPort& gamble = GetGambleSystemPort();
  gamble.ResetGamble();
  gamble.SetGambleMode(20);
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  CGUIDialog::ClearFocus();
  if (CGUIButton* pressed = npc.GetButton(source)) pressed->mouseOver = 0;
  npc.SetVisible(0);
  // The board-game seat timer (the own player's move speed field) stops with the dialogs.
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    g_pMyStage->LocalPlayer->moveSpeed = 0.0f;
  gamble.SetGambleStep(0);
  gamble.OpenGambleWindow();
  gamble.SetGambleSource(source);
  gamble.PickGambleTicketSlot();
}

void OpenGambleModeWindow(uint32_t controlId) {
  if (controlId < 49191 || controlId > 49193) return;
  HideGameDialogs(false);
  GambleSystemPort& gamble = GetGambleSystemPort();
  gamble.ResetGamble();
  gamble.SetGambleMode(static_cast<int32_t>(20 + (controlId - 49191)));
  gamble.OpenGambleWindow();
}

bool GambleDialogsCase::OnGuiEvent(GuiEvent& event) {
  if (event.id >= 49191 && event.id <= 49193) {
    OpenGambleModeWindow(event.id);
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  CloseGameDialogs(event.id);
  return true;
}

}  // namespace vaelmoor
