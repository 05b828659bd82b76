/*
 * Keeps up to three saved places in the shared stage state and reports changes and warps to the
 * field server. Saving and deleting alter the local list first, then send the message and rebuild
 * the rows, without waiting for an answer. Warping changes no place: it runs through a chain of
 * refusals, starts a cooldown and sends its request.
 */
#include "ui/events/free_warp_replies.h"

#include <cstdint>
#include <string>

#include "core/code_page_fonts.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "objects/my_player_object.h"
#include "objects/round_tenth.h"
#include "platform/code_page.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kSaveOperation = 1;
constexpr uint32_t kDeleteOperation = 2;
constexpr uint32_t kWarpOperation = 3;
constexpr uint8_t kNoSlot = 255;
constexpr int16_t kWarpCooldownFrames = 200;

bool IsWarpItem(int32_t id) {
  return id == 8849003 || id == 8890201 || id == 8849036;
}

// The last cell of pocket 3 that holds a warp item; 255 when none does.
uint8_t LastWarpItemSlot() {
  if (g_pMyInfoState == nullptr) return kNoSlot;
  // The pocket array counts from 0, so index 2 is pocket 3.
  const auto& pocket = g_pMyInfoState->Pockets().pockets[2];
  const int32_t slots = GetPocketSlotCount(3);
  uint8_t found = kNoSlot;
  // There is no early exit, so a later match replaces an earlier one: warp items in cells 2 and 7
  // give 7. The bound at 255 keeps the cell within one byte and apart from the no-slot value.
  for (int32_t k = 0; k < slots && static_cast<size_t>(k) < pocket.size() && k < kNoSlot; ++k)
    if (IsWarpItem(pocket[static_cast<size_t>(k)].itemId)) found = static_cast<uint8_t>(k);
  return found;
}

// A message 393 of `operation` for saved place `index`, every place field -1 but the ones set.
FieldMsg393 WarpMessage(uint32_t operation, uint32_t index, uint8_t slot) {
  FieldMsg393 m;
  m.Init();
  m.SetOperation(operation).SetIndex(index).SetItemSlot(slot);
  return m;
}

void Send(FieldMsg393& m) {
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(FieldMsg393::kSize));
}

// A position kept to a tenth, then as the 16 bits the message carries.
uint16_t SavedCoordinate(double v) {
  // Going through int32_t lets a negative position wrap into 16 bits: -5 is kept as 65531, and the
  // int16_t cast made when the message is filled turns it back into -5.
  return static_cast<uint16_t>(static_cast<int32_t>(RoundTenth(v)));
}

}  // namespace

void OnLocationSaveReply() {
  StageState& s = GetStageState();
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // With three places kept there is no room for a fourth: nothing is sent.
  if (player == nullptr || s.FreeWarpCount < 0 ||
      s.FreeWarpCount >= static_cast<int32_t>(kMostSavedWarpPoints))
    return;
  // The count doubles as the index of the first free place: with two kept, the new one goes to
  // index 2.
  const auto index = static_cast<size_t>(s.FreeWarpCount);
  SavedWarpPoint& point = s.FreeWarpPoints[index];
  // Clears whatever an earlier place left in this cell, above all the label, since the copy below
  // writes no terminator.
  point = SavedWarpPoint{};
  point.theme = static_cast<uint16_t>(s.CurrentTheme);
  point.stage = static_cast<uint16_t>(s.CurrentStage);
  point.x = SavedCoordinate(player->x);
  point.y = SavedCoordinate(player->y);
  const char16_t* map_name =
      g_pMapTbl != nullptr
          ? g_pMapTbl->GetMapName(s.CurrentTheme, static_cast<uint32_t>(s.CurrentStage))
          : nullptr;
  const std::u16string name = map_name != nullptr ? std::u16string(map_name) : std::u16string();
  // Copies at most one character less than the label holds, so its last element stays zero. A
  // missing map name leaves the label empty.
  std::copy_n(name.begin(), std::min(name.size(), point.label.size() - 1), point.label.begin());
  ++s.FreeWarpCount;
  // Saving goes ahead without a warp item; the message then carries cell 255.
  FieldMsg393 m = WarpMessage(kSaveOperation, static_cast<uint32_t>(index), LastWarpItemSlot());
  m.SetTheme(index, point.theme).SetStage(index, point.stage);
  m.SetPositionX(index, static_cast<int16_t>(point.x))
      .SetPositionY(index, static_cast<int16_t>(point.y));
  // The names lie 128 bytes apart from offset 72, so index 2 starts at 328.
  PutCodePageField(m.data() + 72 + 128 * index, 128, ClientCodePage, name);
  Send(m);
  RebuildListRows();
  ShowTextBox(1010157);
}

void OnWarpDeleteConfirm() {
  StageState& s = GetStageState();
  // Unsigned, so the single test against 2 covers the whole range outside the three places.
  const uint16_t chosen = s.FreeWarpSelection;
  if (chosen > 2) {
    ShowTextBox(1010149);
    return;
  }
  RemoveWarpPoint(s, chosen);
  // Carries the index as it was before the removal.
  FieldMsg393 m = WarpMessage(kDeleteOperation, chosen, LastWarpItemSlot());
  Send(m);
  RebuildListRows();
  ShowTextBox(1010091);
}

void OnWarpGoConfirm() {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player == nullptr) return;
  // One non-zero lock is enough to refuse the warp.
  for (uint8_t lock : player->m_actionLocks)
    if (lock != 0) return ShowTextBox(1090113);
  for (uint8_t counter : player->m_actionStateBytes)
    if (counter >= 1) return ShowTextBox(1030058);
  if (player->m_busy != 0) return ShowTextBox(1030058);
  StageState& s = GetStageState();
  if (s.WarpBlocked != 0) return ShowTextBox(1082015);
  const uint16_t chosen = s.FreeWarpSelection;
  if (chosen > 2) return ShowTextBox(1010149);
  if (s.WarpCooldown >= 1) return ShowTextBox(1073025);
  CGUIDialog& window = GetFreeWarpDialogs().FreeWarpDialog;
  // The window closes before the item check, so a player without a warp item sees it go and gets
  // just the notice.
  if (window.visible != 0) window.SetVisible(0);
  const uint8_t slot = LastWarpItemSlot();
  if (slot == kNoSlot) {
    AddTextNotice(1074129, 255, 255, 255, 1000);
    return;
  }
  // Set before sending, so another confirm is refused for as long as the cooldown stays at 1 or
  // more.
  s.WarpCooldown = kWarpCooldownFrames;
  s.WarpPending = 1;
  FieldMsg393 first = WarpMessage(kWarpOperation, chosen, slot);
  Send(first);
  // One warp sends two messages in this order: the first names the item's cell, the second carries
  // 255 in its place.
  FieldMsg393 second = WarpMessage(kWarpOperation, chosen, kNoSlot);
  Send(second);
}

}  // namespace vaelmoor
