#pragma once

// The lines a notice set holds now, oldest first, for tests that check what was noticed.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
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

// Puts `text` into the newest slot of `lines` (the one the announcement banners draw), alive.
inline void SetNewestNoticeLine(CNoticeLines& lines, std::u16string_view text) {
  constexpr int32_t kNewest = CNoticeLines::kSlots - 1;
  std::fill(std::begin(lines.texts[kNewest]), std::end(lines.texts[kNewest]), u'\0');
  std::copy_n(text.begin(), std::min<size_t>(text.size(), CNoticeLines::kTextUnits - 1),
              lines.texts[kNewest]);
  lines.life[kNewest] = 100;
}

}  // namespace vaelmoor::test
