/*
 * Forwards the field messages' notice calls to the object GetNoticeBox returns; the adapter keeps
 * no state, so text and colour live in the box itself.
 */
#include "features/notice_box/notice_box_adapter.h"

#include "features/notice_box/notice_box.h"

namespace vaelmoor {

bool NoticeBoxAdapter::IsShown() {
  return GetNoticeBox().IsShown();
}

bool NoticeBoxAdapter::Open(int32_t screen_width, int32_t mode) {
  return GetNoticeBox().Show(screen_width, mode);
}

void NoticeBoxAdapter::SetText(const std::u16string& text) {
  GetNoticeBox().AddMessage(text);
}

void NoticeBoxAdapter::SetTextColour(uint32_t argb) {
  GetNoticeBox().TextColour = argb;
}

}  // namespace vaelmoor
