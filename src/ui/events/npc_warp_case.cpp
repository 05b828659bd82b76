/*
 * Carries out the yes-replies to the NPC warp questions. The event id selects a special case, a
 * job row or a standard row; the reply first closes the box that asked, so a refused warp still
 * leaves it closed, and only then runs its checks. A reply that passes fills one map-move request
 * and sends it. The warp argument and the saved return map live in the single NpcWarpState between
 * events.
 */
#include "ui/events/npc_warp_case.h"

#include <array>

#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/npc_scene_ids.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"
#include "ui/events/npc_warp_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGateAny = 1010181;
constexpr int32_t kGateHigh = 1010144;
constexpr int32_t kTicketItem = 8990085;

// How a standard reply starts: both steps, the NPC dialog left alone, or the message box hidden
// with the hovered control kept.
enum class Start : uint8_t { kBoth, kKeepNpcDialog, kKeepHover };

// The gate value is both the switch for the pending-dialog check and the text id of its refusal
// box. Row 37731 reads: gate 1010181, theme 1, stage 50 at (709, 625), fee 1000, warp argument
// sent.
struct WarpRow {
  uint32_t reply;
  int32_t gate;  // 0: none
  int16_t theme, stage, x, y;
  uint32_t fee;  // 0: none
  bool argument;
  Start start = Start::kBoth;
  bool freeOnTheme98 = true;
};

constexpr WarpRow kRows[] = {
    {37716, 0, 34, 6, 1075, 1290, 30000, true},
    {37718, 0, 37, 0, 950, 720, 0, true},
    {37728, kGateAny, 42, 0, 325, 246, 3000, true},
    {37731, kGateAny, 1, 50, 709, 625, 1000, true},
    {37734, kGateAny, 42, 50, 770, 666, 1000, true, Start::kBoth, false},
    {37744, kGateAny, 27, 2, 4086, 1300, 0, true},
    {37746, kGateAny, 36, 1, 830, 560, 0, true},
    {37751, kGateAny, 3, 1, 727, 569, 0, false},
    {37754, kGateAny, 1, 1, 2580, 1147, 0, true},
    {37757, kGateAny, 42, 2, 1113, 613, 0, true},
    {37847, 0, 100, 6, 390, 380, 0, true},
    {37882, kGateAny, 100, 7, 220, 1025, 0, false, Start::kKeepHover},
    {37887, 0, 22, 11, 2335, 2020, 0, true},
    {37889, 0, 23, 1, 1610, 1070, 0, true},
    {37891, 0, 23, 11, 665, 3000, 0, true},
    {37893, 0, 23, 15, 315, 470, 0, true},
    {37895, 0, 23, 18, 670, 1115, 0, true},
    {37974, kGateHigh, 34, 6, 330, 1205, 0, true},
    {37977, kGateHigh, 41, 0, 670, 810, 35000, true},
    {37980, kGateHigh, 55, 0, 817, 624, 150000, true},
    {37983, kGateHigh, 63, 3, 629, 742, 500000, true},
    {37986, kGateHigh, 67, 2, 1800, 1200, 550000, true},
    {37708, 0, 42, 1, 720, 800, 0, false},
    {37698, 0, 35, 1, 1060, 600, 0, true, Start::kKeepNpcDialog},
    // The level-gated pair: the level rule follows the standard steps.
    {37764, kGateAny, 51, 1, 430, 295, 0, true},
    {37769, kGateAny, 51, 4, 59, 494, 0, true},
};

// The second job's stage of each job reply, jobs 11 to 15; x and y per reply (37961 job 14 has
// its own).
struct JobRow {
  uint32_t reply;
  std::array<int16_t, 5> stages;
  int16_t x, y;
};
constexpr JobRow kJobRows[] = {{37955, {63, 93, 83, 53, 73}, 187, 694},
                               {37957, {65, 95, 85, 55, 75}, 99, 696},
                               {37959, {67, 97, 87, 57, 77}, 97, 696},
                               {37961, {64, 94, 84, 54, 74}, 440, 680}};

void CloseAsking(GuiEvent& event, Start start) {
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  // kKeepHover returns early, so it leaves the NPC dialog alone as well.
  if (start == Start::kKeepHover) {
    HideOwnerDialog(event.control);
    return;
  }
  if (start == Start::kBoth && npc.visible) npc.SetVisible(0);
  HideOwnerDialogResetHover(event.control);
}

int32_t Level() {
  // Without the own state the level is 0, so the level-gated pair is refused and the temple warp
  // takes its lower target.
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
}

bool StandardReply(GuiEvent& event, const WarpRow& row) {
  CloseAsking(event, row.start);
  // The talk button's warp also takes away the NPC scene window the event notice opened.
  if (row.reply == 37751)
    if (CGUIDialog* scene = FindDialog(kIEDialog); scene != nullptr && scene->visible)
      scene->SetVisible(0);
  // HideDialogAndSetPending changes state when called, so the order of the two tests matters: a
  // row with gate 0 never reaches it.
  if (row.gate != 0 && !HideDialogAndSetPending()) {
    ShowTextBox(row.gate);
    return false;
  }
  MapMove m = NewMapMove();
  TargetThroughPending(m, row.theme, row.stage, row.x, row.y);
  if (row.argument) UseWarpArgument(m);
  if (row.reply == 37764 || row.reply == 37769) {
    // Level 129 is refused and 130 goes. These two replies never reach the fee branch.
    if (Level() <= 129) {
      ShowTextBox(1015546);
      return false;
    }
  } else if (row.fee != 0 && !ChargeWarpFee(m, row.fee, row.freeOnTheme98)) {
    return false;
  }
  SendMapMove(m);
  return true;
}

bool JobReply(GuiEvent& event, const JobRow& row) {
  CloseAsking(event, Start::kBoth);
  MapMove m = NewMapMove();
  const int32_t job =
      g_pMyInfoState != nullptr ? static_cast<int8_t>(g_pMyInfoState->Character().job2) : 0;
  if (job >= 11 && job <= 15) {
    int16_t x = row.x;
    int16_t y = row.y;
    if (row.reply == 37961 && job == 14) {
      x = 142;
      y = 273;
    }
    // The index is the job minus 11: reply 37957 with job 13 takes stages[2], which is stage 85 of
    // theme 64, at (99, 696).
    TargetThroughPending(m, 64, row.stages[static_cast<size_t>(job - 11)], x, y);
    m.SetWarpArgument(GetNpcWarpState().PendingWarpArgument);
  }
  SendMapMove(m);
  // The argument was read straight from the state, so this reply clears it itself; a value left
  // behind would stay for the next reply that takes one.
  GetNpcWarpState().PendingWarpArgument = 0;
  return true;
}

// The return point's x and y by the saved theme; 0, 0 for any other.
std::array<int16_t, 2> ReturnPlace(int32_t theme) {
  switch (theme) {
    case 1:
      return {210, 1685};
    case 10:
      return {1738, 1055};
    case 15:
      return {490, 1020};
    case 53:
      return {2310, 925};
    case 42:
      return {810, 870};
    case 46:
      return {820, 975};
    case 57:
      return {919, 677};
    default:
      return {0, 0};
  }
}

bool ReturnPointReply(GuiEvent& event, bool enter) {
  CloseAsking(event, Start::kBoth);
  NpcWarpState& warp = GetNpcWarpState();
  MapMove m = NewMapMove();
  if (enter) {
    WriteMapMoveTarget(m, 199, 1, 280, 446);
    // The present map is saved before the request goes out, so that reply 37864 can lead back:
    // with theme 42 saved, it targets (810, 870) on the saved stage.
    warp.ReturnTheme = CurrentTheme();
    warp.ReturnStage = CurrentStage();
  } else {
    const std::array<int16_t, 2> place = ReturnPlace(warp.ReturnTheme);
    WriteMapMoveTarget(m, static_cast<int16_t>(warp.ReturnTheme & 0xFFFF),
                       static_cast<int16_t>(warp.ReturnStage & 0xFFFF), place[0], place[1]);
  }
  UseWarpArgument(m);
  // The message goes to the field server directly here, not through the SendMapMove helper the
  // other replies use.
  GetFieldServer().SendMapMove(m.data());
  return true;
}

// The temple warp: refused while a messenger window request waits; the gate; a resting pet
// gets up instead of leaving; then the target by level.
bool TempleReply(GuiEvent& event) {
  CloseAsking(event, Start::kBoth);
  const CMessengerServer& messenger = GetMessengerServer();
  // The messenger test stands before the gate, so a refusal here leaves no pending state set.
  if (messenger.windowRequestDone != 0 || messenger.windowSecondFlag != 0) {
    ShowTextBox(1050933);
    return false;
  }
  if (!HideDialogAndSetPending()) {
    ShowTextBox(kGateAny);
    return false;
  }
  jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
  if (pet != nullptr && pet->inUse != 0 && pet->GetShortValue() == 2) {
    ShowTextBox(1113035);
    pet->ChangeState(1);
    return false;
  }
  MapMove m = NewMapMove();
  // Level 119 goes to theme 1101 and level 120 to 1121, both to stage 1 at (182, 874).
  TargetThroughPending(m, Level() < 120 ? 1101 : 1121, 1, 182, 874);
  UseWarpArgument(m);
  SendMapMove(m);
  return true;
}

// The first slot of pocket 4 that holds the entry ticket; -1 when none.
int32_t TicketSlot() {
  if (g_pMyInfoState == nullptr) return -1;
  // Pockets are numbered from 1, so pocket 4 is index 3. The loop stops at the pocket's slot count
  // or the array's size, whichever is smaller.
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  for (int32_t slot = 0; slot < GetPocketSlotCount(4) && slot < static_cast<int32_t>(pocket.size());
       ++slot)
    if (pocket[static_cast<size_t>(slot)].itemId == kTicketItem) return slot;
  return -1;
}

}  // namespace

bool NpcWarpCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 37693:
      if (TicketSlot() >= 0)
        ShowTextBox(1064030, 37694);
      else
        ShowTextBox(1064031);
      return true;
    case 37695: {
      HideOwnerDialogResetHover(event.control);
      // The ticket may have moved or gone while the box was open, so its slot is searched for
      // again here; without a ticket nothing is sent.
      const int32_t slot = TicketSlot();
      if (slot < 0) return true;
      auto m = NewFieldMessage<FieldMsg452>();
      m.SetPocket(4).SetSlot(slot);
      GetFieldServer().SendPacket(m.data(), FieldMsg452::kSize);
      return true;
    }
    case 37696:
      ShowTextBox(1015082, 37697);
      return true;
    case 37835:
      return TempleReply(event);
    case 37863:
      return ReturnPointReply(event, true);
    case 37864:
      return ReturnPointReply(event, false);
    default:
      break;
  }
  // Job and standard rows share no reply id, and an id found in neither table is consumed without
  // a request.
  for (const JobRow& row : kJobRows)
    if (row.reply == event.id) return JobReply(event, row);
  for (const WarpRow& row : kRows)
    if (row.reply == event.id) return StandardReply(event, row);
  return true;
}

NpcWarpState& GetNpcWarpState() {
  // One instance, made on the first call, serves the whole program, so a question and its later
  // reply see the same values.
  static NpcWarpState state;
  return state;
}

}  // namespace vaelmoor
