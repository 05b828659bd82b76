#include "ui/events/warp_confirm_case.h"

#include <array>

#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_warp_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kNpcDialog = 40000;

using MapMove = std::array<uint8_t, 28>;

// The fee rules in order; true when the request may go (with the fee written when charged).
bool ChargeFee(MapMove& m, uint32_t fee) {
  if (AccountState.load() == 2) return true;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if ((theme == 10 && stage == 38) || (theme == 98 && stage == 1)) return true;
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  if (money >= static_cast<int64_t>(fee)) {
    PutLe32(m.data() + 20, fee);
    return true;
  }
  ShowTextBox(1100031);
  return false;
}

// Steps 1 and 3 to 7 of the reply; true when the request went out.
bool Request(const WarpConfirmRow& row) {
  if (CGUIDialog* npc = FindDialog(kNpcDialog); npc != nullptr && npc->visible) npc->SetVisible(0);
  if (row.gate != 0 && !HideDialogAndSetPending()) {
    ShowTextBox(row.gate);
    return false;
  }
  NpcWarpState& warp = GetNpcWarpState();
  MapMove m = NewFieldMessage<28>(133);
  PutLe32(m.data() + 24, 1);
  std::array<int16_t, 4> target{row.theme, row.stage, row.x, row.y};
  // On theme 42 stage 1 the river reply goes to the other bank.
  if (row.reply == 37072 && CurrentTheme() == 42 && CurrentStage() == 1) target = {3, 1, 450, 800};
  warp.PendingMapMove = target;
  for (size_t k = 0; k < target.size(); ++k)
    PutLe16(m.data() + 12 + 2 * k, static_cast<uint16_t>(target[k]));
  if (row.argument) {
    PutLe32(m.data() + 24, warp.PendingWarpArgument);
    warp.PendingWarpArgument = 0;
  }
  if (row.fee != 0 && !ChargeFee(m, row.fee)) return false;
  GetFieldServer().SendMapMove(m.data());
  warp.PendingMapMove = {-1, -1, -1, -1};
  return true;
}

}  // namespace

bool WarpConfirmCase::OnGuiEvent(GuiEvent& event) {
  for (const WarpConfirmRow& row : kWarpConfirmRows) {
    if (row.reply != event.id) continue;
    if (!row.closeAfter) {
      if (CGUIDialog* npc = FindDialog(kNpcDialog); npc != nullptr && npc->visible)
        npc->SetVisible(0);
      HideOwnerDialogResetHover(event.control);
      Request(row);
      return true;
    }
    if (!Request(row)) return false;
    HideOwnerDialogResetHover(event.control);
    return true;
  }
  return true;
}

}  // namespace vaelmoor
