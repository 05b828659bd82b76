#pragma once

// The lines a notice set holds now, oldest first, for tests that check what was noticed.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/notice_lines.h"

namespace vaelmoor::test {

struct NoticeRecord {
  std::u16string text;
  int32_t r = 0, g = 0, b = 0;
  int32_t life = 0;
};

inline std::vector<NoticeRecord> NoticeRecords(const CNoticeLines& lines = MainNoticeLines) {
  std::vector<NoticeRecord> out;
  for (int32_t i = 0; i < lines.count && i < CNoticeLines::kSlots; ++i) {
    out.push_back({lines.texts[i], lines.red[i], lines.green[i], lines.blue[i], lines.life[i]});
  }
  return out;
}

}  // namespace vaelmoor::test
