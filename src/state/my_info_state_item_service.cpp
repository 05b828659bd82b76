// The item-service window's animations: an effect sucked into the slot or a stream of sparkles
// from one slot to another, and the request each sends at its end.

#include <array>
#include <cstdlib>

#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/field_msg_header.h"
#include "objects/game_object.h"
#include "resources/resource_id_maps.h"
#include "state/inventory_pocket_queries.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/state_sends.h"
#include "state/state_state.h"

namespace vaelmoor {
namespace {

// Sprite id of the suction effect that SpawnSuction shows.
constexpr int32_t kSuctionSprite = 2905;
constexpr int32_t kSparkleItem = 9900004;
// Counter values at which a stream sends out a sparkle, besides frame 1. A short list uses the
// first nine, up to 73.
constexpr std::array<int32_t, 19> kStreamFrames = {7,  17, 27,  31,  36,  47,  51,  65,  73, 81,
                                                   86, 94, 101, 111, 117, 121, 128, 134, 143};

}  // namespace

// Null when the window or the control is missing. The ServiceSlotId, Pocket and Index readers
// accept that null and give -1.
CGUISlot* ServiceSlot(uint32_t controlId) {
  CGUIDialog* window = FindDialog(kServiceWindow);
  return window != nullptr ? window->GetSlot(controlId) : nullptr;
}

int32_t ServiceSlotId(const CGUISlot* slot) {
  return slot != nullptr ? slot->ContentId : -1;
}
int32_t ServiceSlotPocket(const CGUISlot* slot) {
  return slot != nullptr ? slot->SourceList : -1;
}
int32_t ServiceSlotIndex(const CGUISlot* slot) {
  return slot != nullptr ? slot->SourceIndex : -1;
}

// Either test is enough: the content's item belongs to the pocket, or the slot has a source index
// of 0 or more, whatever pocket that index is in.
bool ServiceSlotHolds(const CGUISlot* slot, int32_t pocket) {
  if (slot == nullptr) return false;
  return GetItemPocket(ServiceSlotId(slot), -1) == pocket || ServiceSlotIndex(slot) >= 0;
}

void ClearServiceSlot(CGUISlot* slot) {
  SetSlotContent(slot, -1, -1, -1);
}

bool IsServiceEntryActive(uint32_t entryId) {
  return GetActiveListEntryId() == entryId;
}

// Swings the glow between 50 and 255, turning round at each end. With step 5 the way from 50 to
// 255 takes 41 calls. Both ends are clamped, so a step that doesn't divide the range still stays
// inside it.
void StepServiceGlow(ItemServiceState& service, int32_t step) {
  if (service.serviceGlowDir == 0) {
    service.serviceGlow += step;
    if (service.serviceGlow >= 255) {
      service.serviceGlow = 255;
      service.serviceGlowDir = 1;
    }
  } else {
    service.serviceGlow -= step;
    if (service.serviceGlow <= 50) {
      service.serviceGlow = 50;
      service.serviceGlowDir = 0;
    }
  }
}

// Makes the start and close buttons visible again, and the cancel button only when asked. Buttons
// the window doesn't have are passed over.
void GiveServiceButtonsBack(bool withCancel) {
  CGUIDialog* window = FindDialog(kServiceWindow);
  if (window == nullptr) return;
  for (uint32_t id : {kCaptionsStartButton, kCaptionsCancelButton, kCaptionsCloseButton}) {
    if (id == kCaptionsCancelButton && !withCancel) continue;
    if (CGUIButton* button = window->GetButton(id)) button->visible = 1;
  }
}

// Does nothing when the player has moved to another list entry, so the end of one service leaves
// the buttons of another as they are.
void GiveServiceButtonsBack(uint32_t entryId, bool withCancel) {
  if (IsServiceEntryActive(entryId)) GiveServiceButtonsBack(withCancel);
}

void PlaySuctionSound() {
  PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
}

// The end test of the suction members, and of streams without a fixed end frame: the request waits
// until the last effect of the kind has gone.
bool MyInfoState::HasActiveEffectOfKind(int32_t kind) const {
  for (const jObject& o : Effects().effectObjects)
    if (o.active != 0 && o.GetTypeId() == kind) return true;
  return false;
}

// A null slot reads as index -1 and fails here.
bool ServiceSlotIndexInside(const CGUISlot* slot, int32_t pocket) {
  const int32_t index = ServiceSlotIndex(slot);
  return slot != nullptr && index >= 0 && index < GetPocketSlotCount(pocket);
}

// Spends one unit of the caller's budget for each effect and does nothing once it is used up. The
// sound plays and the unit is spent even when no object could be made. A made object takes `steps`
// in workA.
void MyInfoState::SpawnSuction(int32_t kind, float x, float y, float& budget, int32_t steps) {
  if (budget <= 0.0f) return;
  if (jObject* o = SpawnEffectObject(LoadEffectSprite(kSuctionSprite),
                                     GetEffectSprite(kSuctionSprite), kind, 0, x, y, 0, 1, 1.0f))
    o->workA = steps;
  PlaySuctionSound();
  budget -= 1.0f;
}

namespace {

// The stream members of pocket-4 items: 630, 628 and 629, from (33, 206) to (173, 206), ten
// sparkles, ending at frame 160.
constexpr ServiceStream kPocket4Stream = [] {
  ServiceStream s;
  // An end frame above 0 makes StreamFrame end on exactly that frame instead of waiting for the
  // sparkles to go.
  s.endFrame = 160;
  return s;
}();

}  // namespace

// Sends out one sparkle when the frame is listed and budget is left. With a budget of 10 set at
// frame 1, sparkles leave at 1, 7, 17, 27, 31, 36, 47, 51, 65 and 73, and the later frames find
// the budget empty.
void MyInfoState::SpawnStreamSparkle(const ServiceStream& stream, int32_t frame, float& budget) {
  bool listed = frame == 1;
  const size_t count = stream.shortList ? 9 : kStreamFrames.size();
  for (size_t i = 0; i < count; ++i)
    listed = listed || (kStreamFrames[i] == frame && !(stream.skip94 && frame == 94));
  if (!listed || budget <= 0.0f) return;
  if (jObject* o =
          SpawnEffectObject(GetItemIconSprite(kSparkleItem), GetEffectSpriteOfItem(kSparkleItem),
                            stream.kind, 0, stream.fromX, stream.fromY, 0, 1, stream.scale)) {
    o->SetSpeed(stream.speed);
    if (stream.moves) o->SetMoveTarget(stream.toX, stream.toY, 0.0f);
  }
  PlaySuctionSound();
  budget -= 1.0f;
}

// The shared start of a stream member's frame. False means the member isn't running and the caller
// must stop. `ended` tells that the request is due. The test uses the counter before the caller
// advances it.
bool MyInfoState::StreamFrame(ServiceAnimation& member, const ServiceStream& stream, bool& ended) {
  ItemServiceState& service = Display().service;
  ended = false;
  if (member.start == 0 || service.serviceBusy == 0) return false;
  StepServiceGlow(service, stream.glowStep);
  // The lower limit of 40 gives the sparkles time to appear. Without it, a stream that has none
  // yet would end at once.
  ended = stream.endFrame > 0 ? member.frame == stream.endFrame
                              : member.frame > 40 && !HasActiveEffectOfKind(stream.kind);
  if (!ended) return true;
  // At the end every active effect object, of whatever kind, is sent to the out point at its own
  // random speed between 15.0 and 19.9.
  for (jObject& o : Effects().effectObjects) {
    if (o.active == 0) continue;
    o.SetMoveTarget(stream.outX, stream.outY, stream.outZ);
    o.speed = static_cast<float>(std::rand() % 50 + 150) / 10.0f;
  }
  return true;
}

// Call this once per frame after the end test. The budget is filled only when the counter reaches
// 1, so a run has to begin with the counter at 0.
void MyInfoState::AdvanceStream(ServiceAnimation& member, const ServiceStream& stream,
                                float& budget, float start) {
  ++member.frame;
  if (member.frame == 1) budget = start;
  SpawnStreamSparkle(stream, member.frame, budget);
}

// The suction counterpart of StreamFrame without an end test. `needsBusy` lets a member run
// without the window's busy flag.
bool MyInfoState::SuctionFrame(ServiceAnimation& member, bool needsBusy) {
  ItemServiceState& service = Display().service;
  if (member.start == 0 || (needsBusy && service.serviceBusy == 0)) return false;
  StepServiceGlow(service, 5);
  return true;
}

// Advances a pocket-4 stream member after its end test; at frame 1 its budget is set only
// while slot 800001 holds a pocket-4 item (else the member waits).
bool MyInfoState::AdvancePocket4Stream(ServiceAnimation& member, float& budget) {
  ++member.frame;
  if (member.frame == 1) {
    if (!ServiceSlotHolds(ServiceSlot(kCaptionsCell1), 4)) return false;
    budget = 10.0f;
  }
  SpawnStreamSparkle(kPocket4Stream, member.frame, budget);
  return true;
}

void MyInfoState::AnimateRequest630() {
  ServiceAnimation& member = Display().service.request630;
  float& budget = g_StateState.serviceBudgets.request630;
  bool ended = false;
  if (!StreamFrame(member, kPocket4Stream, ended)) return;
  if (ended) {
    CGUISlot* target = ServiceSlot(kCaptionsCell1);
    CGUISlot* material = ServiceSlot(kCaptionsCell2);
    // With a slot not filled as required, the counter stays at 160, so the end test and this check
    // run again on the next call.
    if (!ServiceSlotHolds(target, 4) || !ServiceSlotHolds(material, 1)) return;
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg630>()
                         .SetMaterialPocket(static_cast<uint8_t>(ServiceSlotPocket(material)))
                         .SetMaterialIndex(static_cast<uint8_t>(ServiceSlotIndex(material)))
                         .SetTargetPocket(static_cast<uint8_t>(ServiceSlotPocket(target)))
                         .SetTargetIndex(static_cast<uint8_t>(ServiceSlotIndex(target))));
    // The request repeats every 159 frames until the answer resets the display state.
    member.frame = 1;
  }
  AdvancePocket4Stream(member, budget);
}

// Same stream and slots as request 630, with its own counter and budget.
void MyInfoState::AnimateRequest628() {
  ServiceAnimation& member = Display().service.request628;
  float& budget = g_StateState.serviceBudgets.request628;
  bool ended = false;
  if (!StreamFrame(member, kPocket4Stream, ended)) return;
  if (ended) {
    CGUISlot* target = ServiceSlot(kCaptionsCell1);
    CGUISlot* material = ServiceSlot(kCaptionsCell2);
    if (!ServiceSlotHolds(target, 4) || !ServiceSlotHolds(material, 1)) return;
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg628>()
                         .SetMaterialPocket(ServiceSlotPocket(material))
                         .SetMaterialIndex(ServiceSlotIndex(material))
                         .SetTargetPocket(ServiceSlotPocket(target))
                         .SetTargetIndex(ServiceSlotIndex(target)));
    // Nothing is reset: the counter runs on past the end frame, so the request goes once.
  }
  // Moves the counter from 160 to 161, past the frame that StreamFrame compares for equality.
  AdvancePocket4Stream(member, budget);
}

void MyInfoState::AnimateRequest629() {
  ServiceAnimation& member = Display().service.request629;
  float& budget = g_StateState.serviceBudgets.request629;
  bool ended = false;
  if (!StreamFrame(member, kPocket4Stream, ended)) return;
  if (ended) {
    CGUISlot* target = ServiceSlot(kCaptionsCell1);
    CGUISlot* material = ServiceSlot(kCaptionsCell2);
    // The material for this request comes from pocket 2, where 630 and 628 take pocket 1.
    if (!ServiceSlotHolds(target, 4) || !ServiceSlotHolds(material, 2)) return;
    // No item is held on the cursor here: index -1 and flag 0.
    SendStateRequest(BuildFieldMsg629(ServiceSlotPocket(material), ServiceSlotIndex(material), -1,
                                      ServiceSlotPocket(target), ServiceSlotIndex(target), 0));
    // The advance below makes this 2, so frame 1 isn't passed again and the budget isn't refilled.
    // start and serviceBusy stay set, so the counter keeps running towards 160.
    member.frame = 1;
    GiveServiceButtonsBack(true);
  }
  AdvancePocket4Stream(member, budget);
}

// The suction members: the effect of `kind` sucked in at (95, 220) on frame 1, the request once
// the counter passed 40 and no effect of the kind is left.
void MyInfoState::AnimateRequest686() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request686;
  if (member.start == 0 || service.serviceBusy == 0) return;
  StepServiceGlow(service, 5);
  if (member.frame > 40 && !HasActiveEffectOfKind(6)) {
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    // Returns before the counter advances, so the request stays due and is tried again on the next
    // call.
    if (!ServiceSlotHolds(slot, 1)) return;
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg686>()
                         .SetPocket(static_cast<uint8_t>(ServiceSlotPocket(slot)))
                         .SetIndex(static_cast<uint8_t>(ServiceSlotIndex(slot))));
    // The slot's pocket and index are already in the request by now. Clearing it earlier would
    // send -1 values.
    ClearServiceSlot(slot);
    // Dropping both flags stops the member, so the request goes out once per run.
    member.start = 0;
    service.serviceBusy = 0;
    member.frame = 1;
    member.brightness = 255;
    GiveServiceButtonsBack(500030, false);
  }
  ++member.frame;
  // This member has no budget: it shows its effect on every run.
  float unlimited = 1.0f;
  // True only when the counter goes from 0 to 1. A finished run leaves it at 2, so a new run must
  // set it back to 0 to show the effect.
  if (member.frame == 1) SpawnSuction(6, 95.0f, 220.0f, unlimited);
}

// Runs like request 686, but with a pocket-4 item, a budget kept in g_StateState and the item id
// in the request.
void MyInfoState::AnimateRequest370() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request370;
  if (member.start == 0 || service.serviceBusy == 0) return;
  StepServiceGlow(service, 5);
  if (member.frame > 40 && !HasActiveEffectOfKind(6)) {
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    if (!ServiceSlotHolds(slot, 4)) return;
    ItemData record{};
    // The request needs the item id from the pocket record, which is found through the slot's
    // pocket and index, so this comes before the slot is cleared.
    GetItemRecord(record, ServiceSlotPocket(slot), ServiceSlotIndex(slot));
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg370>()
                         .SetItemId(record.itemId)
                         .SetIndex(ServiceSlotIndex(slot))
                         .SetPocket(ServiceSlotPocket(slot)));
    ClearServiceSlot(slot);
    member.start = 0;
    service.serviceBusy = 0;
    member.frame = 1;
    member.brightness = 255;
    GiveServiceButtonsBack(500001, false);
  }
  ++member.frame;
  // A run that begins with this budget at 0 shows no effect and plays no sound, but still sends
  // its request once the counter has passed 40.
  if (member.frame == 1) SpawnSuction(6, 95.0f, 220.0f, g_StateState.serviceBudgets.request370);
}

}  // namespace vaelmoor
