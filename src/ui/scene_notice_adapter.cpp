/*
 * Forwards scene warnings to the shared notice lists, centre text to TopNoticeLines and main text
 * to MainNoticeLines, with colour and duration passed on unchanged.
 */
#include "ui/scene_notice_adapter.h"

#include "gui/notice_lines.h"

namespace vaelmoor {

void SceneNoticeAdapter::AddCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                                         int32_t ms) {
  TopNoticeLines.AddLine(text, r, g, b, ms);
}

void SceneNoticeAdapter::AddMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                                       int32_t ms) {
  MainNoticeLines.AddLine(text, r, g, b, ms);
}

}  // namespace vaelmoor
