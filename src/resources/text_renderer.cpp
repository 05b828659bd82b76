#include "resources/text_renderer.h"

#include <algorithm>
#include <cstdio>

#include "core/screen_size.h"
#include "platform/numeric.h"
#include "platform/wide_text.h"
#include "resources/encoded_text.h"
#include "resources/resource_services.h"
#include "resources/text_codec.h"

namespace vaelmoor {

namespace {

bool FlagOn(uint32_t flags, uint32_t bit) {
  return (flags & bit) != 0 && (flags & (bit << 2)) == 0;
}

int32_t AlignmentOf(uint32_t flags) {
  if (FlagOn(flags, TextDrawFlags::kRight)) return 1;
  if (FlagOn(flags, TextDrawFlags::kCentre)) return 0;
  return -1;
}

bool StartsTag(std::string_view text, std::size_t i) {
  return text[i] == '{' && i + 2 < text.size() + 0 &&
         ((text[i + 1] == '0' && text[i + 2] == 'x') || (text[i + 1] == 'E' && text[i + 2] == 'N'));
}

// "%x" of formatted input: optional blanks, sign, "0x" prefix, hex digits.
std::optional<uint32_t> ScanHex(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
    i += 2;
  }
  uint32_t value = 0;
  bool any = false;
  for (; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
    const char c = text[i];
    value = value * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    any = true;
  }
  if (!any) return std::nullopt;
  return negative ? 0u - value : value;
}

constexpr int32_t kOutlineOffsets[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};

}  // namespace

CTextRenderer::CTextRenderer(TextDevice* device)
    : cache_(std::make_unique<CTextCache>(device)), device_(device) {}

CTextRenderer::~CTextRenderer() = default;

bool CTextRenderer::SelectFont(std::string_view path) {
  // Most choices ask again for the font already current (the scene asks twice a name plate),
  // with the same bytes: no case folding needed.
  if (currentEntry_ != nullptr && currentEntry_->path == path) return true;
  // No two entries match in any letter case (one is added only when none matched), so the
  // entry with the same bytes, found without case folding, is the one the folding walk finds;
  // that walk finds the current entry too when only the letter case differs.
  for (const bool fold : {false, true}) {
    for (FontEntry& entry : fonts_) {
      if (fold ? StrICmp(entry.path, path) == 0 : entry.path == path) {
        currentFont_ = entry.font.get();
        currentEntry_ = &entry;
        return true;
      }
    }
  }
  auto font = std::make_unique<jFont>();
  currentFont_ = font.get();
  currentEntry_ = nullptr;
  if (font->LoadFontFile(std::string(path))) {
    fonts_.push_front(FontEntry{std::move(font), std::string(path)});
    currentEntry_ = &fonts_.front();
    return true;
  }
  currentFont_ = nullptr;
  ShowResourceMessageBox(u"Font Load Fail[" + DecodeText(path) + u"]", u"ERROR");
  return false;
}

int32_t CTextRenderer::GetFontHeight() const {
  return currentFont_ ? currentFont_->GetHeight() : 0;
}

TextQueueEntry& CTextRenderer::Push() {
  if (count_ >= kQueueSize) Flush();
  TextQueueEntry& entry = queue_[count_++];
  entry = TextQueueEntry{};
  return entry;
}

int32_t CTextRenderer::DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags,
                                float scale, uint32_t colour, int32_t outlineAlpha,
                                uint32_t outlineColour) {
  // A line drawn before is drawn from its cached bytes: most texts of a frame are unchanged.
  // The line found is queued as it stands: its bytes have no tag and fit a run, so the markup
  // walk and a second look-up would only find it again.
  if (cache_ && currentFont_ != nullptr) {
    if (CachedTextLine* line = cache_->FindEncodedLine(text, currentFont_))
      return DrawTextOf(x, y, line->text, line, flags, scale, colour, outlineAlpha, outlineColour);
  }
  return DrawTextA(x, y, EncodedText(text, 511).bytes(), flags, scale, colour, outlineAlpha,
                   outlineColour);
}

int32_t CTextRenderer::DrawTextA(int32_t x, int32_t y, std::string_view text, uint32_t flags,
                                 float scale, uint32_t colour, int32_t outlineAlpha,
                                 uint32_t outlineColour) {
  return DrawTextOf(x, y, text, nullptr, flags, scale, colour, outlineAlpha, outlineColour);
}

int32_t CTextRenderer::DrawText(int32_t x, int32_t y, std::string_view text, KeptTextLine& kept,
                                uint32_t flags, float scale, uint32_t colour, int32_t outlineAlpha,
                                uint32_t outlineColour) {
  if (!cache_ || currentFont_ == nullptr || x > GetScreenWidth()) {
    // Past the right edge the text itself is not queued: the plain draw, which looks up
    // nothing it does not queue.
    return DrawTextA(x, y, text, flags, scale, colour, outlineAlpha, outlineColour);
  }
  CachedTextLine* line = kept.line;
  if (line == nullptr || kept.cache != cache_->Serial() || kept.epoch != cache_->Epoch() ||
      line->font != currentFont_ || line->text != text) {
    // Only a text without tags that fits a run is one line (so a kept line's text has none).
    if (text.empty() || text.size() > 511 || text.find('{') != std::string_view::npos) {
      kept = {};
      return DrawTextA(x, y, text, flags, scale, colour, outlineAlpha, outlineColour);
    }
    // As QueueRun does: a full queue is flushed before the line is marked used.
    if (count_ >= kQueueSize) Flush();
    line = cache_->FindOrAddLine(text, currentFont_);
    // Taken after the look-up: adding a line may free others.
    kept = {cache_->Serial(), cache_->Epoch(), line};
  }
  return DrawTextOf(x, y, text, line, flags, scale, colour, outlineAlpha, outlineColour);
}

int32_t CTextRenderer::QueueWhole(int32_t x, int32_t y, std::string_view text, CachedTextLine* line,
                                  int32_t alignment, float scale, uint32_t colour,
                                  bool tagColours) {
  if (line == nullptr)
    return DrawMarkupText(x, y, text, alignment, scale, colour, 0, 0, tagColours);
  if (x > GetScreenWidth()) return 0;
  return QueueRun(x, y, text, alignment, scale, colour, line);
}

int32_t CTextRenderer::DrawTextOf(int32_t x, int32_t y, std::string_view text, CachedTextLine* line,
                                  uint32_t flags, float scale, uint32_t colour,
                                  int32_t outlineAlpha, uint32_t outlineColour) {
  const uint32_t black = static_cast<uint32_t>(std::clamp(outlineAlpha, 0, 255)) << 24;
  if (colour == black) {
    colour = black | 0x9CDBFFu;
    flags |= TextDrawFlags::kOutline;
  }
  const int32_t alignment = AlignmentOf(flags);
  int32_t result = 0;
  if (FlagOn(flags, TextDrawFlags::kDraw)) {
    if (FlagOn(flags, TextDrawFlags::kOutline)) {
      const uint32_t outline = outlineColour == 0xFF000000u ? black : outlineColour;
      if (QueueOutlinedLine(x, y, text, line, alignment, scale, colour, outline,
                            FlagOn(flags, TextDrawFlags::kBold), &result))
        return result;
      for (const auto& o : kOutlineOffsets) {
        QueueWhole(x + o[0], y + o[1], text, line, alignment, scale, outline, false);
      }
    }
    result = QueueWhole(x, y, text, line, alignment, scale, colour, true);
  }
  if (FlagOn(flags, TextDrawFlags::kBold)) {
    result = QueueWhole(x - 1, y, text, line, alignment, scale, colour, false);
  }
  return result;
}

bool CTextRenderer::QueueOutlinedLine(int32_t x, int32_t y, std::string_view text,
                                      CachedTextLine* known, int32_t alignment, float scale,
                                      uint32_t colour, uint32_t outline, bool bold,
                                      int32_t* result) {
  // Only a text the markup walk would queue whole, as one run, and only with room for every
  // copy, so that no flush comes between them.
  const int32_t copies = 7 + (bold ? 1 : 0);
  if (!cache_ || currentFont_ == nullptr || text.empty() || text.size() > 511 ||
      count_ + copies > kQueueSize ||
      (known == nullptr && text.find('{') != std::string_view::npos))
    return false;
  struct Copy {
    int32_t x, y;
    uint32_t colour;
  };
  Copy list[8];
  int32_t n = 0;
  for (const auto& o : kOutlineOffsets) list[n++] = {x + o[0], y + o[1], outline};
  list[n++] = {x, y, colour};
  if (bold) list[n++] = {x - 1, y, colour};
  const int32_t screen = GetScreenWidth();
  CachedTextLine* line = nullptr;
  int32_t w = 0;
  *result = 0;
  for (int32_t i = 0; i < n; ++i) {
    const Copy& c = list[i];
    // The text itself and its bold copy tell the width drawn; a copy past the screen, none.
    const bool counted = i >= 6;
    if (counted) *result = 0;
    if (c.x > screen) continue;
    if (line == nullptr) {
      int32_t width = 0;
      line = UseLine(text, known, &width);
      w = FloatToInt(static_cast<float>(width) * scale);
    }
    TextQueueEntry& entry = Push();
    entry.line = line;
    entry.x = alignment == 0 ? c.x - w / 2 : alignment == 1 ? c.x - w : c.x;
    entry.y = c.y;
    entry.scale = scale;
    entry.colour = c.colour;
    if (counted) *result = w;
  }
  return true;
}

int32_t CTextRenderer::DrawMarkupText(int32_t x, int32_t y, std::string_view text,
                                      int32_t alignment, float scale, uint32_t colour,
                                      int32_t start, int32_t end, bool tagColours) {
  if (x > GetScreenWidth() || !cache_ || currentFont_ == nullptr) return 0;
  const int32_t length = static_cast<int32_t>(text.size());
  if (end == 0) {
    start = 0;
    end = length;
  } else if (start == end) {
    end = length;
  }
  start = std::clamp(start, 0, length);
  end = std::clamp(end, start, length);

  // Most texts have no tag at all: one search tells, and spares the walk. A text without tags,
  // drawn whole, is one run as it stands: the walk would copy it.
  const bool braces = text.find('{') != std::string_view::npos;
  if (start == 0 && end == length && length <= 511 && !braces)
    return QueueRun(x, y, text, alignment, scale, colour);
  return DrawMarkupRuns(x, y, text, alignment, scale, colour, start, end, tagColours, braces);
}

CachedTextLine* CTextRenderer::UseLine(std::string_view text, CachedTextLine* known,
                                       int32_t* width) {
  if (known == nullptr) return cache_->FindOrAddLine(text, currentFont_, width);
  cache_->MarkUsed(*known);
  *width = known->width;
  return known;
}

int32_t CTextRenderer::QueueRun(int32_t x, int32_t y, std::string_view text, int32_t alignment,
                                float scale, uint32_t colour, CachedTextLine* known) {
  if (text.empty()) return 0;
  // Flush first, so the line is marked in the generation it will be drawn in; then one lookup
  // gives both the line and its width.
  if (count_ >= kQueueSize) Flush();
  int32_t width = 0;
  CachedTextLine* line = UseLine(text, known, &width);
  const int32_t w = FloatToInt(static_cast<float>(width) * scale);
  TextQueueEntry& entry = Push();
  entry.line = line;
  entry.x = alignment == 0 ? x - w / 2 : alignment == 1 ? x - w : x;
  entry.y = y;
  entry.scale = scale;
  entry.colour = colour;
  return w;
}

int32_t CTextRenderer::DrawMarkupRuns(int32_t x, int32_t y, std::string_view text,
                                      int32_t alignment, float scale, uint32_t colour,
                                      int32_t start, int32_t end, bool tagColours, bool braces) {
  const bool centredMarkup = braces && alignment == 0 &&
                             text.find("{0x") != std::string_view::npos &&
                             text.find("{EN") != std::string_view::npos;
  const int32_t half = centredMarkup ? GetTextWidthA(text.substr(start, end - start)) / 2 : 0;

  const uint32_t callerAlpha = colour & 0xFF000000u;
  uint32_t spanColour = 0x00FFFFFFu;
  int32_t before = 0;  // scaled width of the runs queued so far
  auto queue_text = [&](std::string_view runText, uint32_t runColour) {
    // Centred markup places its runs from the left of the whole text's centred width.
    before += centredMarkup ? QueueRun(x - half + before, y, runText, kLeftRun, scale, runColour)
                            : QueueRun(x + before, y, runText, alignment, scale, runColour);
  };
  std::string run;
  auto queue = [&](uint32_t runColour) {
    queue_text(run, runColour);
    run.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (StartsTag(text, i)) {
      const std::size_t close = text.find('}', i + 1);
      if (close == std::string_view::npos) {
        // An unclosed tag ends the run; its "{" is dropped and the rest is ordinary text.
        queue(colour);
        ++i;
        continue;
      }
      std::string_view tag = text.substr(i + 1, close - i - 1);
      if (tag.size() > 63) tag = tag.substr(0, 63);
      if (tag == "END") {
        queue(tagColours ? spanColour : colour);
      } else {
        if (run.size() >= 2 && run.compare(run.size() - 2, 2, "\\n") == 0)
          run.resize(run.size() - 2);
        queue(colour);
        const auto value = ScanHex(tag);
        spanColour = callerAlpha | ((value ? *value : spanColour) & 0x00FFFFFFu);
      }
      i = close + 1;
      continue;
    }
    std::size_t charLength = 1;
    NextCharCode(text, i, charLength);
    if (static_cast<int32_t>(i) >= start && static_cast<int32_t>(i) < end &&
        run.size() + charLength <= 511) {
      run.append(text.substr(i, charLength));
    }
    i += charLength;
  }
  queue(colour);
  return before;
}

int32_t CTextRenderer::DrawTextEx(int32_t x, int32_t y, float maxWidth, float lineHeight,
                                  std::u16string_view text, uint32_t flags, float scale,
                                  uint32_t colour, bool tagColours, bool outlineFromColour,
                                  bool keepBrackets) {
  const std::string bytes = EncodeText(text, 1023);
  return DrawTextExA(x, y, maxWidth, lineHeight, bytes, flags, scale, colour, tagColours,
                     outlineFromColour, keepBrackets);
}

int32_t CTextRenderer::DrawTextExA(int32_t x, int32_t y, float maxWidth, float lineHeight,
                                   std::string_view text, uint32_t flags, float scale,
                                   uint32_t colour, bool tagColours, bool outlineFromColour,
                                   bool keepBrackets) {
  if (colour == 0xFF000000u) {
    colour = 0xFFFFFF00u;
    flags |= TextDrawFlags::kOutline;
  }
  const int32_t alignment = AlignmentOf(flags);
  if (!FlagOn(flags, TextDrawFlags::kDraw)) return 0;
  const int32_t limit = scale != 0.0f ? FloatToInt(maxWidth / scale) : 0;
  std::size_t offset = 0;
  int32_t width = 0;
  for (int guard = 0; guard <= static_cast<int>(text.size()) + 1; ++guard) {
    const std::string_view rest = text.substr(std::min(offset, text.size()));
    const int32_t n = NextWrappedLineMarkupA(rest, limit, scale, keepBrackets);
    const int32_t start = static_cast<int32_t>(offset);
    // [offset, offset + n); n 0 (the last line) gives start == end, the rest of the text.
    const int32_t stop = start + n;
    if (FlagOn(flags, TextDrawFlags::kOutline)) {
      const uint32_t outline = outlineFromColour ? (colour & 0xFF000000u) : 0xFF000000u;
      for (const auto& o : kOutlineOffsets) {
        DrawMarkupText(x + o[0], y + o[1], text, alignment, scale, outline, start, stop, false);
      }
    }
    width = DrawMarkupText(x, y, text, alignment, scale, colour, start, stop, tagColours);
    if (n == 0) break;
    if (FlagOn(flags, TextDrawFlags::kBold)) {
      DrawMarkupText(x - 1, y, text, alignment, scale, colour, start, stop, false);
    }
    y += static_cast<int32_t>(lineHeight);
    offset += static_cast<std::size_t>(n);
    if (offset >= text.size()) break;
  }
  return width;
}

void CTextRenderer::Flush() {
  if (!cache_) {
    count_ = 0;
    return;
  }
  // Most flushes of a frame find nothing queued since the last (a window's or a plate's flush
  // after another): with the cache idle too there is nothing to commit or send.
  if (count_ == 0 && cache_->Idle()) return;
  cache_->Commit(currentFont_);
  for (int32_t i = 0; i < count_; ++i) {
    const TextQueueEntry& e = queue_[i];
    if (e.line != nullptr) {
      cache_->QueueLine(static_cast<float>(e.x), static_cast<float>(e.y), e.scale, e.colour,
                        *e.line);
    }
  }
  cache_->SendQuads();
  // Push clears each entry it hands out: the drawn ones need no clearing here.
  count_ = 0;
}

}  // namespace vaelmoor
