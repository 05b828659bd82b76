#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The last six short notices, each with a colour and a lifetime in ticks, fading out as they
// age. Slot 0 is the oldest, slot count - 1 the newest. Main thread.
class CNoticeLines {
 public:
  static constexpr int32_t kSlots = 6;
  static constexpr int32_t kTextUnits = 256;  // 255 characters and the terminator

  // Adds a line and returns its width in the current font (0 after an empty wrap line).
  int32_t AddLine(std::u16string_view text, uint32_t red, uint32_t green, uint32_t blue,
                  int32_t lifetime);
  const char16_t* GetLine(int32_t slot) const;
  uint32_t GetLineColour(int32_t slot) const;
  int32_t GetLineAlpha(int32_t slot) const;
  int32_t GetLineLife(int32_t slot) const;
  void Tick();

  char16_t texts[kSlots][kTextUnits] = {};
  int32_t count = 0;
  int32_t red[kSlots] = {};
  int32_t green[kSlots] = {};
  int32_t blue[kSlots] = {};
  int32_t life[kSlots] = {};
  uint8_t fresh[kSlots] = {};

 private:
  // One slot filled as AddLine does, without the wrap rule.
  void Push(std::u16string_view text, uint32_t r, uint32_t g, uint32_t b, int32_t lifetime);
};

// The three process-wide sets: the notice area, and the two announcement banners whose newest
// slot (5) is drawn at the screen centre. ResetGuiState empties them.
extern CNoticeLines& MainNoticeLines;
extern CNoticeLines& TopNoticeLines;
extern CNoticeLines& BannerNoticeLines;

// A notice only game masters see (account level 1 or more): "[GM]%s[개발자]" on the main set.
void AddGMNotice(std::u16string_view text, uint32_t red, uint32_t green, uint32_t blue,
                 int32_t lifetime);

}  // namespace vaelmoor
