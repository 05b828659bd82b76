/*
 * Turns each raw stage message into a local record of fixed size and passes it to the installed
 * StageHandOffPort. LocalFieldRecord gets the id, the record size and the number of bytes
 * available, while the port receives a bare pointer without a size. The size written in each
 * function therefore has to match the one the port states for that message. A handler should count
 * on the pointer only during its call and copy whatever it needs later.
 */
#include "field/stage_hand_offs.h"

#include "field/field_msg_layouts.h"
#include "field/stage_hand_off_port.h"

namespace vaelmoor {

void OnFishingState(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnFishingState(LocalFieldRecord(225, 24, message, available).data());
}

void OnFishingCatch(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnFishingCatch(LocalFieldRecord(306, 20, message, available).data());
}

void OnResultNotice308(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnResultNotice308(LocalFieldRecord(308, 16, message, available).data());
}

void OnItemProcessResult310(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnItemProcessResult310(
      LocalFieldRecord(310, 20, message, available).data());
}

void OnItemNotice313(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnItemNotice313(LocalFieldRecord(313, 20, message, available).data());
}

void OnItemProcessResult318(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnItemProcessResult318(
      LocalFieldRecord(318, 16, message, available).data());
}

void OnResultBox355(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnResultBox355(LocalFieldRecord(355, 16, message, available).data());
}

void OnNpcResultText(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnNpcResultText(LocalFieldRecord(364, 16, message, available).data());
}

void OnCashPointValue(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnCashPointValue(LocalFieldRecord(368, 16, message, available).data());
}

void OnItemProcessResult410(const uint8_t* message, size_t available) {
  GetStageHandOffPort().OnItemProcessResult410(
      LocalFieldRecord(410, 16, message, available).data());
}

}  // namespace vaelmoor
