// Riding the summoned pet: the pet walks, jumps or flies under the arrow keys and the stick,
// portals refuse it, and the pick-up action takes items within the pet's reach.

#include <array>
#include <cmath>

#include "core/app_globals.h"
#include "device/input_layer.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/system_dialog_ids.h"
#include "net/field_msg_header.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "platform/input_keys.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/my_stage_riding_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_frame_dialog_port.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int kActionPickUp = 11;
constexpr double kReach = 100.0;
constexpr double kFarReach = 500.0;

// Both ends belong to the range: 9900001 and 9909998 are far items, 9900000 and 9909999 are not.
// Far items have the longer reach and skip the room and map checks in RidingStep.
bool IsFarItem(int32_t type) {
  return type >= 9900001 && type <= 9909998;
}

// The ridden pet: the first slot of the pet pool, when the scene and its view exist.
jObject_PET* RiddenPetSlot() {
  // A non-null result also proves that the scene and its map view exist, which is why RefusePortal
  // and the item loop use them without testing again.
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return nullptr;
  jObject_PET* pet = g_pProject->GetPet(0);
  return pet != nullptr && pet->inUse != 0 ? pet : nullptr;
}

// All four edges count as inside.
bool Contains(const Rect& r, double x, double y) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// A portal under (x, y) refuses the rider: the warp sound when the pet is in view, then the
// notice. Only the first portal that holds the point counts.
void RefusePortal(const jObject_PET& pet, double x, double y) {
  // The loop ends at the smaller of the stated count and the array's size, so a count larger than
  // the array cannot index past it.
  for (int32_t i = 0;
       i < g_pProject->warpCount && i < static_cast<int32_t>(g_pProject->warps.size()); ++i) {
    if (!Contains(g_pProject->warps[static_cast<size_t>(i)].area, x, y)) continue;
    const Rect* view = g_pProject->GetMapView()->GetViewRect();
    // The sound depends on the pet's own position, not on the tested point, which lies 32 lower
    // when flying.
    if (view != nullptr && Contains(*view, pet.x, pet.y))
      PlaySound2D(17, "sound/Cha_Effect/Cha_warp.wav", 0, 0);
    MainNoticeLines.AddLine(StringText(1100076), 255, 255, 255, 500);
    return;
  }
}

void HideShown(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog != nullptr && dialog->visible != 0) dialog->SetVisible(0);
}

// Windows a walking rider leaves behind.
void HideWindowsForWalking() {
  // The count box closes together with one of these three windows; if none of them is open, it is
  // left alone.
  for (uint32_t id : {27000u, 27010u, 24000u}) {
    if (!IsDialogVisible(id)) continue;
    HideShown(id);
    HideShown(kCountBoxDialogId);
  }
  for (uint32_t id : {40000u, 70385u, 14961u, 70891u, 800018u}) HideShown(id);
}

}  // namespace

// A pet in fade state 2 counts as no longer ridden, even while its ridden value is still set.
bool IsRidingPet(const MyStage& stage) {
  const jObject_PET* pet = RiddenPetSlot();
  return pet != nullptr && pet->fadeState != 2 && pet->ridden != 0;
}

// The ridden value is not tested, so a summoned pet can report a lock without carrying anyone.
bool IsPetActionLocked(const MyStage& stage) {
  const jObject_PET* pet = RiddenPetSlot();
  return pet != nullptr && pet->fadeState != 2 && pet->actionLock != 0;
}

// One pass steers the pet by its moveKind, then makes at most one pick-up attempt while the action
// is held. Whether the pet is ridden is not tested here, so callers decide that with IsRidingPet.
void RidingStep(MyStage& my_stage) {
  jObject_PET* pet = RiddenPetSlot();
  cInputLayer* input = cInputLayer::Instance();
  if (pet == nullptr || pet->fadeState == 2 || input == nullptr) return;
  if (pet->moveKind == 1)
    RideWalkStep(my_stage);
  else if (pet->moveKind == 2)
    RideFlyStep(my_stage);
  if (!input->IsActionHeld(kActionPickUp)) return;

  for (int32_t i = 0; i < kItemSlots; ++i) {
    jObject_Item* item = g_pProject->GetItem(i);
    if (item == nullptr || item->inUse == 0 || item->visible == 0) continue;
    // One flag per item slot, so ItemPickUpWarned needs at least kItemSlots entries. It keeps the
    // notice from repeating on every pass while the key is held.
    uint8_t& warned = my_stage.Actions().ItemPickUpWarned[static_cast<size_t>(i)];
    if (item->GetTimer() > 0) {
      if (warned == 0) {
        MainNoticeLines.AddLine(StringText(1074234), 255, 255, 50, 1600);
        warned = 1;
      }
      // Goes on to the next item, so one whose timer still runs does not block others that can be
      // taken.
      continue;
    }
    const int32_t type = item->typeId;
    const bool far = IsFarItem(type);
    const double reach = far ? kFarReach : kReach;
    // The reach is a square, not a circle: with 100, an item 90 away on both axes is taken, and
    // one 101 away on a single axis is not.
    if (std::fabs(item->x - pet->x) > reach || std::fabs(item->y - pet->y) > reach) continue;
    // A negative server id marks an item that is taken through TakeLocalItem, with no request
    // sent.
    if (item->serverId < 0) {
      TakeLocalItem(pet->serverId, *item, !far);
      return;
    }
    const FieldMsg76 request =
        BuildFieldMsg76(static_cast<uint32_t>(item->serverId), type, far ? 0 : 1);
    if (!far) {
      if (g_pMyInfoState != nullptr && !g_pMyInfoState->HasRoomForItem(type, 1)) {
        MainNoticeLines.AddLine(StringText(1016034), 255, 50, 50, 1600);
        return;
      }
      // On a listed map pair a near item can be taken only in motion 1; otherwise the attempt ends
      // without a notice.
      if (IsListedMapPair() && item->GetMotion() != 1) return;
    }
    GetFieldServer().SendMsg76(request.data());
    // The first item to pass every test ends the loop, so a pass sends one request at most.
    return;
  }
}

void RideWalkStep(MyStage& stage) {
  // Neither pointer is tested: RidingStep has already checked both, and any other caller has to do
  // the same.
  jObject_PET& pet = *RiddenPetSlot();
  cInputLayer& input = *cInputLayer::Instance();
  const StageState& state = GetStageState();

  const bool upPressed = input.WasKeyPressed(DIK_UP) || input.IsStickPressed(0);
  // A jump starts only on a fresh press with no jump or fall in progress, so holding the key does
  // not start another in mid-air.
  if (upPressed && pet.jumpKind == 0 && pet.rideFallValue == 0) {
    // Up with the pick-up action while the pet's speed is 0 gives jump kind 2 at -36; every other
    // press gives the ordinary kind 1.
    if (pet.speed == 0.0f && input.IsActionTriggered(kActionPickUp)) {
      pet.SetSpeed(-36.0f);
      pet.jumpKind = 2;
      if (state.CurrentTheme != 0 && stage.WindowsData().CashShopOpen == 0) {
        pet.jumpFlag = 1;
        pet.SetVisible(0);
        pet.SetAction(9);
      }
    } else {
      const float moveSpeed = g_pMyInfoState != nullptr ? g_pMyInfoState->GetMoveSpeed() : 0.0f;
      // A higher move speed makes the jump's speed more negative: 10 gives -8.6.
      pet.SetSpeed(1.4f - moveSpeed);
      pet.jumpKind = 1;
      pet.jumpFlag = 1;
      pet.SetVisible(0);
      pet.SetAction(9);
    }
  }

  const bool downHeld = input.IsKeyDown(DIK_DOWN) || input.IsStickDirection(1);
  if (downHeld) {
    const bool downPressed = input.WasKeyPressed(DIK_DOWN) || input.IsStickDirection(1);
    if (downPressed && stage.RidingData().PortalUseBlocked == 0 &&
        stage.RidingData().GrabObjectHeld == 0)
      RefusePortal(pet, pet.x, pet.y);
    const bool pickUp = input.IsActionTriggered(kActionPickUp);
    // Both inputs must arrive in the same pass: pick-up triggered together with a fresh Down
    // press, on the keyboard or on the stick.
    const bool drop =
        (pickUp && input.WasKeyPressed(DIK_DOWN)) || (input.IsStickPressed(1) && pickUp);
    // Dropping is refused during a jump, a fall or either lock, and while previousMotion is 3.
    if (pet.rideFallValue == 0 && pet.landingLock == 0 && pet.jumpKind == 0 &&
        pet.previousMotion != 3 && pet.rideSecondLock == 0 && drop) {
      pet.SetSpeed(-10.0f);
      pet.jumpFlag = 1;
      pet.jumpKind = 3;
      pet.SetVisible(0);
      pet.SetAction(9);
    }
  }

  const bool left = input.IsKeyDown(DIK_LEFT) || input.IsStickDirection(2);
  const bool right = input.IsKeyDown(DIK_RIGHT) || input.IsStickDirection(3);
  // Equal values mean neither or both directions, so opposite keys cancel out. Leaving here also
  // keeps the windows open for a rider who stands still.
  if (left == right) {
    pet.moving = 0;
    pet.moveSpeed = 0.0f;
    pet.targetSpeed = 0.0f;
    return;
  }
  HideWindowsForWalking();
  // In a fall or under the landing lock the pet keeps its facing, though the speed below is still
  // applied.
  if (pet.rideFallValue == 0 && pet.landingLock == 0) pet.SetDirection(left ? -1 : 1);
  // The slower 7.0 needs both a theme other than 0 and the open cash shop; all other cases use
  // 10.5.
  const float speed =
      state.CurrentTheme != 0 && stage.WindowsData().CashShopOpen != 0 ? 7.0f : 10.5f;
  pet.moving = 1;
  pet.moveSpeed = speed;
  pet.targetSpeed = speed;
}

void RideFlyStep(MyStage& stage) {
  // As in RideWalkStep, both pointers rely on the checks made by RidingStep.
  jObject_PET& pet = *RiddenPetSlot();
  cInputLayer& input = *cInputLayer::Instance();
  const bool up = input.IsKeyDown(DIK_UP) || input.IsStickDirection(0);
  const bool down = input.IsKeyDown(DIK_DOWN) || input.IsStickDirection(1);
  // Negative is upward. Up alone gives -7, Down alone 7, both together 0, and with neither the pet
  // sinks at 3.
  pet.riseSpeed = up ? -7.0f : 3.0f;
  if (down) pet.riseSpeed = up ? 0.0f : 7.0f;

  const bool downPressed = input.WasKeyPressed(DIK_DOWN) || input.IsStickDirection(1);
  // The portal test uses a point 32 below the pet's position, where walking uses the position
  // itself.
  if (downPressed && stage.RidingData().PortalUseBlocked == 0 &&
      stage.RidingData().GrabObjectHeld == 0)
    RefusePortal(pet, pet.x, pet.y + 32.0);

  // Left is tested first and wins when both are held, unlike walking, where the two cancel out.
  const int8_t facing = input.IsKeyDown(DIK_LEFT) || input.IsStickDirection(2)    ? -1
                        : input.IsKeyDown(DIK_RIGHT) || input.IsStickDirection(3) ? 1
                                                                                  : 0;
  if (facing == 0) {
    // Only the sideways motion stops; the rise speed set above stays, so the pet keeps climbing or
    // sinking.
    pet.moveSpeed = 0.0f;
    return;
  }
  pet.moveSpeed = 8.0f;
  // In flight the rider is turned along with the pet; the walking step turns only the pet.
  if (stage.LocalPlayer != nullptr) stage.LocalPlayer->SetDirection(facing);
  pet.SetDirection(facing);
}

}  // namespace vaelmoor
