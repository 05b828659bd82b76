/*
 * Runs the NPC dialog's travel menu and the moves, entry codes and requests behind its buttons. A
 * click is tried first as a menu page, then as a row of the warp table, and last in a switch of
 * single buttons. Menu pages rebuild the NPC dialog in place, while warps hide it before they
 * check or send anything. The checks on form, equipment and pockets answer with a box or notice
 * and send nothing.
 */
#include "ui/events/npc_travel_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/npc_scene_ids.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "resources/text_renderer.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPageX = 140;
constexpr int32_t kLineHeight = 15;
constexpr int32_t kBack = 1112035;

CGUIDialog& NpcDialog() {
  return GetNpcQuestDialogs().NpcSayDialog;
}

void HideNpcDialog() {
  if (NpcDialog().visible) NpcDialog().SetVisible(0);
}

// The own player's changed form; its soul form is the one the objects keep.
bool FormChanged() {
  return g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr &&
         g_pMyStage->LocalPlayer->m_soulForm != 0;
}

const OwnPockets* Pockets() {
  return g_pMyInfoState != nullptr ? &g_pMyInfoState->Pockets() : nullptr;
}

// An id of 0 stands for an empty slot, and a missing player state reads the same way. The slot is
// not checked, so callers must pass one that the equipment array has.
int32_t EquippedId(size_t slot) {
  const OwnPockets* p = Pockets();
  return p != nullptr ? p->equipment[slot].itemId : 0;
}

// The look item that stands in for equipment slot 20.
int32_t Slot20Overlay() {
  const OwnPockets* p = Pockets();
  return p != nullptr ? p->equipmentLookIds[20] : 0;
}

void MoveDirectly(int16_t theme, int16_t stage) {
  MapMove m = NewMapMove();
  WriteMapMoveTarget(m, theme, stage, 0, 0);
  SendMapMove(m);
}

// Messages 519 and 520 go without a send serial.
void SendHeaderOnly(uint16_t type) {
  auto m = NewUnnumberedFieldMessage<12>(type);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

struct Warp {
  uint32_t id;
  int16_t theme, stage, x, y;
};
// Each row is the button, theme, stage, x and y: 49107 leads to theme 2, stage 3 at 1170, 710. The
// main menu page offers 49107 directly, while 49112 and 49114 to 49117 each stand behind a page of
// their own.
constexpr Warp kWarps[] = {{49107, 2, 3, 1170, 710}, {49112, 1, 92, 925, 520},
                           {49113, 2, 2, 2885, 360}, {49114, 2, 6, 4175, 328},
                           {49115, 4, 3, 2637, 513}, {49116, 3, 3, 1354, 357},
                           {49117, 44, 1, 335, 336}, {49148, 100, 1, 220, 7485}};

void OnWarp(GuiEvent& event, const Warp& w) {
  // Both dialogs are closed before the checks below, so a refused warp leaves them closed too.
  HideNpcDialog();
  HideOwnerDialogResetHover(event.control);
  if (w.id == 49112 && FormChanged()) {
    AddTextNotice(1100155, 255, 0, 0, 1600);
    return;
  }
  // The pending step comes before the form check. When both would refuse, the player sees box
  // 1010144 and not 1020007.
  if (w.id == 49148) {
    if (!HideDialogAndSetPending()) {
      ShowTextBox(1010144);
      return;
    }
    if (FormChanged()) {
      ShowTextBox(1020007);
      return;
    }
  }
  RequestNpcWarp(w.theme, w.stage, w.x, w.y);
}

// False means that the id is no menu page, and the caller goes on to the warps. After a page is
// shown, event.control is null.
bool OnTravelPage(GuiEvent& event) {
  switch (event.id) {
    case 49118:
      // The gaps add up: counted from the bottom of the text, the buttons stand at 15, 45, 60, 75,
      // 90, 105 and 120.
      ShowNpcMenuPage(0,
                      {{kIETalkButton, 1100159, 15},
                       {49106, 1100160, 30},
                       {49107, 1100161, 15},
                       {49108, 1100162, 15},
                       {49109, 1100163, 15},
                       {49110, 1100164, 15},
                       {49111, 1100165, 15}},
                      event.control);
      return true;
    case 49106:
      ShowNpcMenuPage(1100154, {{49112, 1100160, 15}, {49118, kBack, 15}}, event.control);
      return true;
    case 49108:
      ShowNpcMenuPage(1015097, {{49114, 1100162, 15}, {49118, kBack, 15}}, event.control);
      return true;
    case 49109:
      ShowNpcMenuPage(1015098, {{49115, 1100163, 15}, {49118, kBack, 15}}, event.control);
      return true;
    case 49110:
      ShowNpcMenuPage(1015099, {{49116, 1100164, 15}, {49118, kBack, 15}}, event.control);
      return true;
    case 49111:
      ShowNpcMenuPage(1015100, {{49117, 1100165, 15}, {49118, kBack, 15}}, event.control);
      return true;
    default:
      return false;
  }
}

void OnDepositRequest() {
  const OwnPockets* p = Pockets();
  bool held = false;
  if (p != nullptr) {
    // Index 3 is pocket 4, whose slot count limits the loop. The search stops at the first cell
    // with the item.
    const auto& cells = p->pockets[3];
    for (int32_t slot = 0; slot < GetPocketSlotCount(4) && !held; ++slot)
      held = static_cast<size_t>(slot) < cells.size() &&
             cells[static_cast<size_t>(slot)].itemId == 8980053;
  }
  if (!held) return ShowTextBox(1140169);
  // The order of these checks decides which box a player with several obstacles sees. Pockets 1
  // and 3 both need an empty slot. Equipment slots 0, 10, 15 and 21 must be empty, and slot 20 is
  // judged by its look item.
  if (!PocketHasEmptySlot(1, true) || !PocketHasEmptySlot(3, true)) return ShowTextBox(110021);
  if (EquippedId(0) > 0) return ShowTextBox(1022036);
  if (EquippedId(21) > 0) return ShowTextBox(1016107);
  if (Slot20Overlay() > 0) return ShowTextBox(1022036);
  if (EquippedId(10) > 0 || EquippedId(15) > 0) return ShowTextBox(1100072);
  SendHeaderOnly(519);
}

}  // namespace

void ShowNpcMenuPage(int32_t sayText, std::initializer_list<NpcMenuButton> buttons,
                     CGUIControl*& control) {
  CGUIDialog& npc = NpcDialog();
  CGUIStatic* say = npc.GetStatic(kNpcTextStaticId);
  if (say != nullptr && sayText == 0) say->SetTextNoResize(u"");
  int32_t y = 0;
  if (say != nullptr) {
    CTextRenderer* renderer = GetGuiServices().textRenderer;
    // Without a renderer the text counts as one line of 15. Without the text static, y stays 0 and
    // the buttons start at the top.
    const int32_t height = renderer != nullptr
                               ? renderer->CountWrappedLines(say->text, say->width - 5, kLineHeight,
                                                             1.0f, nullptr, false)
                               : kLineHeight;
    y = say->y + height;
  }
  npc.RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  // This is the caller's own pointer, passed by reference. The clicked button may be among the
  // controls just removed, so callers must not use it after this call.
  control = nullptr;
  if (say != nullptr) say->SetTextNoResize(sayText != 0 ? StringText(sayText) : u"");
  for (const NpcMenuButton& b : buttons) {
    // The gap is added before the button is placed, so it is the distance from the text or button
    // above: from y 100, two gaps of 15 give 115 and 130.
    y += b.gap;
    npc.AddTextButton(b.id, kPageX, y, StringText(b.text), 0, nullptr);
  }
  npc.Refresh();
}

bool NpcTravelCase::OnGuiEvent(GuiEvent& event) {
  if (OnTravelPage(event)) return true;
  for (const Warp& w : kWarps) {
    if (w.id != event.id) continue;
    OnWarp(event, w);
    return true;
  }
  switch (event.id) {
    case 49418:
      if (FormChanged()) {
        // Slot 20 is judged here by the equipped item, whereas the deposit request looks at the
        // slot's look item.
        ShowTextBox(1020007);
      } else if (EquippedId(0) == 0 && EquippedId(10) == 0 && EquippedId(20) == 0 &&
                 EquippedId(21) == 0) {
        MoveDirectly(1961, 1);
      } else {
        ShowTextBox(1064140);
      }
      return true;
    case 49420:
      MoveDirectly(1, 1);
      return true;
    case 49419: {
      // This one goes with the send serial.
      auto m = BuildFieldMsg216(102);
      // The serial is written into the finished message right before it is sent.
      WriteFieldMsgSerial(m.data(), SendSerial.load());
      GetFieldServer().SendPacket(m.data(), FieldMsg216::kSize);
      return true;
    }
    // The code is the id less 49166, so the three buttons send 101, 102 and 103. The cast comes
    // first to keep the subtraction signed.
    case 49267:
    case 49268:
    case 49269:
      SendNpcEntryCode(event, static_cast<int32_t>(event.id) - 49166);
      return true;
    case 49142:
      HideOwnerDialogResetHover(event.control);
      SendHeaderOnly(520);
      return true;
    // An id registered for this handler without a branch above ends up here and runs the deposit
    // request, so a new button needs its own case. The page is hidden first and stays hidden when
    // the request is refused.
    default:  // 49141
      HideOwnerDialogResetHover(event.control);
      OnDepositRequest();
      return true;
  }
}

}  // namespace vaelmoor
