#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// The item-work replies that only tell the player how it went, once the scene is up.
// MyStage::OnPlainWorkResult (308, 16 bytes): result 0 red 1120003, else green 1120002.
void OnPlainWorkResult(MyStage& stage, const uint8_t* record);
// MyStage::OnNamedItemResult (313, 20 bytes): result 0 red 1073011, else green 100040 with the
// name of the section-13 item at 16 (no name for an id without a record). Main thread.
void OnNamedItemResult(MyStage& stage, const uint8_t* record);

// The item service window's (800000) replies to the work of one mode. Each fills its result
// slot and releases the window only while the window shows, the mode is active and its work
// is pending; the notice of the result shows in any case.
// MyStage::OnPropertyReply500010 (310, 20 bytes): the result item takes slot 800002's place.
void OnPropertyReply500010(MyStage& stage, const uint8_t* record);
// MyStage::OnPropertyReply500011 (318, 16 bytes): slot 800002's item moves to 800003.
void OnPropertyReply500011(MyStage& stage, const uint8_t* record);
// MyStage::OnPropertyReply500008 (410, 16 bytes): the item now in 800002's bag place goes to
// 800003; the work stays pending and the window busy.
void OnPropertyReply500008(MyStage& stage, const uint8_t* record);
// MyStage::OnPropertyReply500014 (569, 24 bytes): the made item into slot 800001 with the
// result's captions. MyStage::OnPropertyReply500015 (571, 24 bytes): the made item into 800004,
// the inputs emptied. Both show the bag's first pocket first.
void OnPropertyReply500014(MyStage& stage, const uint8_t* record);
void OnPropertyReply500015(MyStage& stage, const uint8_t* record);
// MyStage::OnPropertySlotReplyA (961) and MyStage::OnPropertySlotReplyB (988), twins of 20
// bytes: a pocket-2 item goes to slot 800003, the inputs are emptied and the window's
// animations reset.
void OnPropertySlotReplyA(MyStage& stage, const uint8_t* record);
void OnPropertySlotReplyB(MyStage& stage, const uint8_t* record);
// MyStage::OnSlotDialogReply70385 (466, 24 bytes: +12 result, +16 item id, +20 pocket, +21
// index): while the mixture dialog shows and its mixing was sent, the made item into 70396 and
// the three sources emptied; the bag of the pocket shows; result 0 is kept as the last result.
void OnSlotDialogReply70385(MyStage& stage, const uint8_t* record);
// MyStage::OnPropertyRollStart (715, 16 bytes: +12 result A, +13 result B, +14 count): a count
// starts the roll of modes 500040 and 500060; none gives mode 500040 its buttons back.
void OnPropertyRollStart(MyStage& stage, const uint8_t* record);
// MyStage::OnSlotDialogReply71687 (964, 24 bytes: +12 result, +16 value, +20 byte A, +21 byte B):
// result 1 on the shown refine dialog empties its sources, gives its buttons back, stops its
// effects and, with a positive value, starts the result's effect that places the item.
void OnSlotDialogReply71687(MyStage& stage, const uint8_t* record);

}  // namespace vaelmoor
