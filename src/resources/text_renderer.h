#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/font.h"
#include "resources/text_cache.h"

namespace vaelmoor {

class jSprite;

// Flags of DrawText/DrawTextEx: a feature is on when its bit is set and the bit two places
// higher is clear.
namespace TextDrawFlags {
inline constexpr uint32_t kDraw = 0x1;
inline constexpr uint32_t kBold = 0x10;
inline constexpr uint32_t kCentre = 0x1000;
inline constexpr uint32_t kOutline = 0x10000;
inline constexpr uint32_t kRight = 0x100000;
}  // namespace TextDrawFlags

struct TextQueueEntry {
  CachedTextLine* line = nullptr;
  int32_t x = 0, y = 0;
  float scale = 1.0f;
  uint32_t colour = 0;
  uint32_t layout = 0;
  int32_t width = 0;
};

struct TooltipBar {
  int32_t frame = 0;
  int32_t x = 0, y = 0;
  int32_t percent = 0;
  uint32_t colour = 0;
  bool noAdvance = false;
};

struct LongestLineRecord {
  std::string text;
  int32_t length = 0;
  int32_t wrappedHeight = 0;
  int32_t lines = 0;
};

// The cached line of a text its caller draws again and again (a name plate's name), kept by the
// caller so that a draw of the same text finds it without a look-up while it stays valid.
struct KeptTextLine {
  uint64_t cache = 0;  // the cache's serial
  uint64_t epoch = 0;
  CachedTextLine* line = nullptr;
};

// Copies a multibyte text without any group from "{" to the next "}".
void StripBraceGroupsA(std::string_view text, std::string& out);

// The one text renderer: fonts, the deferred text queue, measuring and the tooltip builder.
// Not locked: the main thread uses it (and the loading screen only while the main thread does
// not draw text).
class CTextRenderer {
 public:
  static constexpr int32_t kQueueSize = 512;

  explicit CTextRenderer(TextDevice* device);
  ~CTextRenderer();
  CTextRenderer(const CTextRenderer&) = delete;
  CTextRenderer& operator=(const CTextRenderer&) = delete;

  // Fonts.
  bool SelectFont(std::string_view path);
  int32_t GetFontHeight() const;
  jFont* CurrentFont() const { return currentFont_; }

  // Drawing (queued until Flush).
  int32_t DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, float scale,
                   uint32_t colour, int32_t outlineAlpha, uint32_t outlineColour);
  int32_t DrawTextA(int32_t x, int32_t y, std::string_view text, uint32_t flags, float scale,
                    uint32_t colour, int32_t outlineAlpha, uint32_t outlineColour);
  // DrawTextA of a text (its bytes) whose line the caller keeps in `kept`: while the cache has
  // freed no line since it was kept and the font and text are the same, the line is drawn without a
  // look-up; otherwise it is looked up (or added) and kept again. A text with tags, longer than a
  // run or past the screen's right edge is drawn as DrawTextA draws it, and nothing is kept.
  int32_t DrawText(int32_t x, int32_t y, std::string_view text, KeptTextLine& kept, uint32_t flags,
                   float scale, uint32_t colour, int32_t outlineAlpha, uint32_t outlineColour);
  int32_t DrawMarkupText(int32_t x, int32_t y, std::string_view text, int32_t alignment,
                         float scale, uint32_t colour, int32_t start, int32_t end, bool tagColours);
  int32_t DrawTextEx(int32_t x, int32_t y, float maxWidth, float lineHeight,
                     std::u16string_view text, uint32_t flags, float scale, uint32_t colour,
                     bool tagColours, bool outlineFromColour, bool keepBrackets);
  int32_t DrawTextExA(int32_t x, int32_t y, float maxWidth, float lineHeight, std::string_view text,
                      uint32_t flags, float scale, uint32_t colour, bool tagColours,
                      bool outlineFromColour, bool keepBrackets);
  void Flush();

  // Measuring and wrapping.
  int32_t GetTextWidth(std::u16string_view text);
  int32_t GetTextWidthA(std::string_view text);
  int32_t GetPlainTextWidth(std::u16string_view text);
  int32_t GetCharWidthA(uint8_t byte);
  int32_t GetCharWidth(char16_t character);
  int32_t NextWrappedLine(std::u16string_view text, std::u16string& out, int32_t maxWidth,
                          int32_t start, float scale, bool keepLeadingNewline);
  int32_t NextWrappedLineA(std::string_view text, std::string& out, int32_t maxWidth, int32_t start,
                           float scale, bool keepLeadingNewline);
  int32_t NextWrappedLinePlain(std::u16string_view text, std::u16string& out, int32_t maxWidth,
                               int32_t start, float scale);
  int32_t NextWrappedLineMarkupA(std::string_view text, int32_t maxWidth, float scale,
                                 bool keepBrackets);
  int32_t CountWrappedLines(std::u16string_view text, int32_t maxWidth, int32_t lineHeight,
                            float scale, std::vector<int32_t>* widths, bool keepLeadingNewline);
  int32_t CountWrappedLinesA(std::string_view text, int32_t maxWidth, int32_t lineHeight,
                             float scale, std::vector<int32_t>* widths, bool keepLeadingNewline);
  std::optional<std::size_t> FormatMarkupText(jFont* font, std::u16string_view text,
                                              std::u16string& out, int32_t maxWidth, float scale);
  int32_t MeasureLongestLine(std::string_view text, LongestLineRecord& record);
  float GetLongestLineWidth(std::string_view text, float minus, LongestLineRecord& record,
                            float plus);
  int32_t CentreWrappedTextY(std::string_view text, int32_t verticalOffset, int32_t maxWidth,
                             int32_t top, int32_t bottom);
  // The middle row of a caller's box: its top plus half its height (truncated toward zero).
  static int32_t CentreInRect(int32_t top, int32_t height) { return top + height / 2; }

  // Tooltip building.
  int32_t QueueLineA(std::string_view text, uint32_t layout, float scale, uint32_t colour);
  int32_t QueueLine(std::u16string_view text, uint32_t layout, float scale, uint32_t colour,
                    bool preWrap);
  std::u16string PreWrapTooltipText(std::u16string_view text);
  int32_t AddLine(std::u16string_view text, uint32_t layout, float scale, uint32_t colour,
                  bool preWrap);
  int32_t AddLineAlt(std::u16string_view text, uint32_t layout, float scale, uint32_t colour);
  int32_t AddParagraph(std::u16string_view text, uint32_t layout, float scale, uint32_t colour);
  int32_t ResetAndAddLine(std::u16string_view text, uint32_t layout, float scale, uint32_t colour);
  int32_t AddLineA(std::string_view text, uint32_t layout, float scale, uint32_t colour);
  int32_t AddParagraphA(std::string_view text, uint32_t layout, float scale, uint32_t colour);
  void AddIconLine(int32_t frame, int32_t percent, bool noAdvance, uint32_t colour);
  void SetTooltipWidth(int32_t width) { tooltipTextWidth = width < 0 ? 170 : width; }
  void FlushAsTooltip(int32_t dx, int32_t dy, bool highlight, bool second, bool keepTop);
  int32_t GetTextBlockHeight() const { return penY - 2; }
  int32_t GetTooltipRight() const { return tooltipRight; }
  int32_t GetTooltipTop(bool second) const { return second ? secondTooltipTop : tooltipTop; }
  // The frame sprite of tooltips ("Dialog_Tooltip_Piece.spr"), owned by the shell.
  void SetTooltipSprite(jSprite* sprite) { tooltipSprite_ = sprite; }
  jSprite* TooltipSprite() const { return tooltipSprite_; }

  CTextCache* Cache() { return cache_.get(); }
  int32_t QueueCount() const { return count_; }
  const TextQueueEntry& QueueEntry(int32_t i) const { return queue_[i]; }

  int32_t penY = 0, penX = 0;
  bool separator = false;
  int32_t tooltipLeft = 0, tooltipRight = 0, tooltipWidth = 0, tooltipTop = 0, secondTooltipTop = 0;
  TooltipBar bars[10] = {};
  int32_t lastBar = -1;
  int32_t tooltipTextWidth = 220;

 private:
  struct FontEntry {
    std::unique_ptr<jFont> font;
    std::string path;
  };
  // Appends one entry, flushing a full queue first.
  TextQueueEntry& Push();
  int32_t MeasureTextA(std::string_view text);
  // An outlined text without tags: its six outline copies, the text and the bold copy queued
  // from one look-up of its line, as DrawMarkupText would queue each. False, with nothing
  // queued, for a text that needs the markup walk or a queue without room for every copy.
  // `known`, when not null, is the text's line (found by FindEncodedLine: no tag, whole).
  bool QueueOutlinedLine(int32_t x, int32_t y, std::string_view text, CachedTextLine* known,
                         int32_t alignment, float scale, uint32_t colour, uint32_t outline,
                         bool bold, int32_t* result);
  // One run of DrawMarkupText (a whole text without tags, or a span between tags), queued as it
  // stands at x placed by the alignment (0 centred, 1 right, any other left); its scaled width.
  // `known`, when not null, is the run's line, used without a look-up.
  int32_t QueueRun(int32_t x, int32_t y, std::string_view text, int32_t alignment, float scale,
                   uint32_t colour, CachedTextLine* known = nullptr);
  // The text's line and its width: `known` marked used when not null, else looked up (or added).
  CachedTextLine* UseLine(std::string_view text, CachedTextLine* known, int32_t* width);
  // DrawTextA of the text, whose line is `line` when not null (found by FindEncodedLine).
  int32_t DrawTextOf(int32_t x, int32_t y, std::string_view text, CachedTextLine* line,
                     uint32_t flags, float scale, uint32_t colour, int32_t outlineAlpha,
                     uint32_t outlineColour);
  // DrawMarkupText of the whole text; with its line known, the line queued as one run.
  int32_t QueueWhole(int32_t x, int32_t y, std::string_view text, CachedTextLine* line,
                     int32_t alignment, float scale, uint32_t colour, bool tagColours);
  static constexpr int32_t kLeftRun = 2;
  // DrawMarkupText's walk over the tags and the [start, end) cut; `braces` whether the text has
  // a "{".
  int32_t DrawMarkupRuns(int32_t x, int32_t y, std::string_view text, int32_t alignment,
                         float scale, uint32_t colour, int32_t start, int32_t end, bool tagColours,
                         bool braces);
  int32_t QueueLineAndMove(std::string_view text, uint32_t layout, float scale, uint32_t colour,
                           int32_t extraAdvance, bool separatorOn, bool move);

  std::unique_ptr<CTextCache> cache_;
  TextDevice* device_;
  std::list<FontEntry> fonts_;  // newest first
  jFont* currentFont_ = nullptr;
  // The entry of the current font; null while none is (the list never moves its entries).
  const FontEntry* currentEntry_ = nullptr;
  TextQueueEntry queue_[kQueueSize];
  int32_t count_ = 0;
  jSprite* tooltipSprite_ = nullptr;
};

}  // namespace vaelmoor
