// The item-service members whose sparkles stay where they appear (740, 729, 465) and the two
// linked animations of 732.

#include <cstdlib>

#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_processing_ids.h"
#include "gui/item_work_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "objects/game_object.h"
#include "resources/resource_id_maps.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Runs sparkle animations that end in a server request. Each of the 740, 729 and 465 members asks
// StreamFrame whether to go on, and when the stream has ended it reads the window's cells and
// sends its message; until then the frame counter and the sparkle budget move forward.
// AnimateRequest732 keeps its own counters instead and couples two animations through the shared
// effect objects. The animation records and the serviceBusy flag live in Display().service, the
// budgets in g_StateState, so both outlast a single call.
constexpr int32_t kSuctionSprite = 2905;

// Kind 1 sparkles at (102, 163), glowing twice as fast, ending at frame 200.
ServiceStream SparkleStream() {
  ServiceStream s;
  s.kind = 1;
  s.fromX = 102.0f;
  s.fromY = 163.0f;
  s.moves = false;
  s.speed = 3.0f;
  s.shortList = true;
  s.endFrame = 200;
  s.glowStep = 10;
  return s;
}

// The pocket is derived from the item id, not read from the cell, and a negative index counts as
// not in the pocket. The null test has to come first because the other tests use the slot.
bool InPocket(const CGUISlot* slot, int32_t pocket) {
  return slot != nullptr && GetItemPocket(ServiceSlotId(slot), -1) == pocket &&
         ServiceSlotIndex(slot) >= 0;
}

}  // namespace

void MyInfoState::AnimateRequest740() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request740;
  const ServiceStream stream = SparkleStream();
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    const CGUISlot* first = ServiceSlot(kCaptionsCell1);
    const CGUISlot* second = ServiceSlot(kCaptionsCell2);
    // Leaving here skips the reset below, so start, frame and serviceBusy keep their values and no
    // request goes out.
    if (!InPocket(first, 1) || !InPocket(second, 1)) return;
    const int32_t stone = FindItemIndex(8844108, 3);
    // A missing stone only replaces the request with a notice; the animation is still reset and
    // the service released afterwards.
    if (stone < 0) {
      ShowSystemMessage(StringText(1074382), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFF);
    } else {
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg740>()
                           .SetFirstIndex(static_cast<uint8_t>(ServiceSlotIndex(first)))
                           .SetSecondIndex(static_cast<uint8_t>(ServiceSlotIndex(second)))
                           .SetStoneIndex(static_cast<uint8_t>(stone)));
    }
    // The return that follows this reset keeps AdvanceStream from running on the finished stream,
    // so frame stays at 0 for the next start.
    member.start = 0;
    member.frame = 0;
    service.serviceBusy = 0;
    return;
  }
  AdvanceStream(member, stream, g_StateState.serviceBudgets.request740, 20.0f);
}

void MyInfoState::AnimateRequest729() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request729;
  const ServiceStream stream = SparkleStream();
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    const CGUISlot* first = ServiceSlot(kCaptionsCell1);
    const CGUISlot* second = ServiceSlot(kCaptionsCell2);
    if (!ServiceSlotHolds(first, 5) || !ServiceSlotHolds(second, 5)) return;
    // Ids 9210000 to 9210999 qualify at once. Ids 9211000 to 9211999 also need an index inside the
    // pocket and a positive first value in pocket5Extra, so 9211005 at index 3 fails when that
    // value is 0. The range test on index must stay ahead of the array access.
    auto qualifies = [this](const CGUISlot* slot) {
      const int32_t id = ServiceSlotId(slot);
      const int32_t index = ServiceSlotIndex(slot);
      if (id >= 9210000 && id <= 9210999) return true;
      if (id < 9211000 || id > 9211999 || index < 0 || index >= kPocketSlots) return false;
      return static_cast<int32_t>(Pockets().pocket5Extra[static_cast<size_t>(index)][0]) > 0;
    };
    // Food is looked up only when both items qualify. Otherwise -1 goes out in its place, and the
    // request is sent all the same.
    const int32_t food = qualifies(first) && qualifies(second) ? FindItemIndex(7810601, 5) : -1;
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg729>()
                         .SetFirstIndex(ServiceSlotIndex(first))
                         .SetSecondIndex(ServiceSlotIndex(second))
                         .SetFoodIndex(food));
    member.start = 0;
    member.frame = 0;
    service.serviceBusy = 0;
    return;
  }
  AdvanceStream(member, stream, g_StateState.serviceBudgets.request729, 20.0f);
}

void MyInfoState::AnimateRequest465() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request465;
  // Starts from the common sparkle settings and overrides what differs; the end at frame 200 and
  // the glow step of 10 are kept.
  ServiceStream stream = SparkleStream();
  stream.kind = 11;
  stream.fromY = 165.0f;
  stream.scale = 0.1f;
  stream.outX = 209.0f;
  stream.outY = 200.0f;
  stream.outZ = 0.2f;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  CGUIDialog* window = FindDialog(kTorvaMixtureDialogId);
  // A closed window yields null cells here, so the lambda can be used before the window itself is
  // checked.
  auto slot = [window](uint32_t id) { return window != nullptr ? window->GetSlot(id) : nullptr; };
  if (ended) {
    const CGUISlot* item = slot(kTorvaMixtureFirstCell);
    const CGUISlot* stone = slot(kTorvaMixtureAdditiveCell);
    const CGUISlot* charm = slot(kTorvaMixtureSecondCell);
    const int32_t itemPocket = ServiceSlotPocket(item);
    const int32_t charmPocket = ServiceSlotPocket(charm);
    // The item and the charm must have an index inside their own pocket. The stone passes either
    // because its id belongs to pocket 3 or because its index is inside its pocket. The window
    // pointer is used without a test after this point, so these checks also have to turn away the
    // null cells of a closed window.
    if (!ServiceSlotIndexInside(item, itemPocket) || !ServiceSlotIndexInside(charm, charmPocket) ||
        !(GetItemPocket(ServiceSlotId(stone), -1) == 3 ||
          ServiceSlotIndexInside(stone, ServiceSlotPocket(stone))))
      return;
    const CGUICheckBox* keep = window->GetCheckBox(kTorvaMixtureMode0Check);
    const CGUICheckBox* swap = window->GetCheckBox(kTorvaMixtureMode1Check);
    // If both boxes are checked the first one wins and gives 0; if neither is, option465 keeps the
    // value from before.
    if (keep != nullptr && keep->checked != 0) {
      service.option465 = 0;
    } else if (swap != nullptr && swap->checked != 0) {
      service.option465 = 1;
    }
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg465>()
                         .SetItemPocket(static_cast<uint8_t>(itemPocket))
                         .SetItemIndex(static_cast<uint8_t>(ServiceSlotIndex(item)))
                         .SetCharmPocket(static_cast<uint8_t>(charmPocket))
                         .SetCharmIndex(static_cast<uint8_t>(ServiceSlotIndex(charm)))
                         .SetStoneIndex(static_cast<uint8_t>(ServiceSlotIndex(stone)))
                         .SetOption(static_cast<uint16_t>(service.option465)));
    // Nothing is reset: the request goes once and the answer resets the state.
  }
  float& budget = g_StateState.serviceBudgets.request465;
  // The budget is set once, before the counter leaves 0, and only for an item of pocket 1 or 2
  // with a valid index. Otherwise whatever budget is already stored is used.
  if (member.frame == 0) {
    const CGUISlot* item = slot(kTorvaMixtureFirstCell);
    const int32_t pocket = GetItemPocket(ServiceSlotId(item), -1);
    if ((pocket == 1 || pocket == 2) && ServiceSlotIndexInside(item, pocket)) budget = 10.0f;
  }
  // Counting comes before spawning, so the first sparkle call sees frame 1.
  ++member.frame;
  SpawnStreamSparkle(stream, member.frame, budget);
}

void MyInfoState::AnimateRequest732() {
  ItemServiceState& service = Display().service;
  ServiceBudgets& budgets = g_StateState.serviceBudgets;
  ServiceAnimation& icon = service.request732;
  // Being a lambda, its early returns leave only the icon part; the suction part below still runs
  // in the same call.
  auto iconPart = [&] {
    if (icon.start == 0 || service.serviceBusy == 0) return;
    StepServiceGlow(service, 5);
    if (icon.frame == 120) {
      bool suctionLeft = false;
      for (jObject& o : Effects().effectObjects) {
        if (o.active == 0) continue;
        // Every active effect object is sent to the same target, whatever its type; only those of
        // type 8 hold the request back.
        o.SetMoveTarget(123.0f, 295.0f, 0.0f);
        suctionLeft = suctionLeft || o.GetTypeId() == 8;
      }
      // With the suction still running the counter goes on past 120: no request this time.
      if (!suctionLeft) {
        const CGUISlot* item = ServiceSlot(kCaptionsCell1);
        // This return comes before the counter moves, so frame stays at 120 and the next call
        // makes the same test again while the animation is still on.
        if (!ServiceSlotHolds(item, 1)) return;
        CreateRainbowSuccess();
        SendStateRequest(
            NewUnnumberedFieldMessage<FieldMsg732>()
                .SetSlot4Index(static_cast<uint16_t>(ServiceSlotIndex(ServiceSlot(kCaptionsCell4))))
                .SetPocket(static_cast<uint16_t>(ServiceSlotPocket(item)))
                .SetIndex(static_cast<uint16_t>(ServiceSlotIndex(item)))
                .SetItemId(ServiceSlotId(item))
                .SetSlot2Index(static_cast<uint16_t>(ServiceSlotIndex(ServiceSlot(kCaptionsCell2))))
                .SetSlot3Index(
                    static_cast<uint16_t>(ServiceSlotIndex(ServiceSlot(kCaptionsCell3)))));
        // The service is released before the buttons come back and the cancel click is sent, so
        // whatever the click triggers finds serviceBusy already 0. The code then goes on to the
        // increment below, which leaves frame at 2 and spawns one more sparkle.
        icon.start = 0;
        service.serviceBusy = 0;
        icon.frame = 1;
        icon.brightness = 255;
        GiveServiceButtonsBack(500043, true);
        if (CGUIDialog* window = FindDialog(kServiceWindow))
          if (CGUIControl* control = window->GetControlById(kCaptionsCancelButton))
            window->SendEvent(kGuiEventClicked, 0, control);
      }
    }
    ++icon.frame;
    ServiceStream stream = SparkleStream();
    stream.fromX = 127.0f;
    stream.fromY = 138.0f;
    SpawnStreamSparkle(stream, icon.frame, budgets.request732);
  };
  iconPart();
  ServiceAnimation& suction = service.request732B;
  if (suction.start == 0) return;
  // The request waits for both conditions: more than 40 frames counted and no active effect of
  // kind 8 left.
  if (suction.frame > 40 && !HasActiveEffectOfKind(8)) {
    CreateRainbowSuccess();
    const CGUIDialog* box = FindDialog(kUpgradeItemDialogId);
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg983>().SetIndex(static_cast<uint8_t>(
        ServiceSlotIndex(box != nullptr ? box->GetSlot(kUpgradeItemCell) : nullptr))));
    // Frame goes back to 1, not 0: the increment below makes it 2. From 0 it would become 1 and
    // start a new suction effect if any budget were left.
    suction.start = 0;
    suction.frame = 1;
  }
  ++suction.frame;
  // Reached once per run, when frame goes from 0 to 1. The sound and the budget decrease don't
  // depend on the object being created. The 8 passed to the spawn must match the 8 tested in both
  // parts above.
  if (suction.frame == 1 && budgets.request732B > 0.0f) {
    if (jObject* o = SpawnEffectObject(LoadEffectSprite(kSuctionSprite),
                                       GetEffectSprite(kSuctionSprite), 8, 0, 0.0, 0.0, 0, 1, 1.0f))
      o->workA = 50;
    PlaySuctionSound();
    budgets.request732B -= 1.0f;
  }
}

}  // namespace vaelmoor
