// The tooltip builder of CTextRenderer: lines queued at a pen, wrapped at spaces and commas,
// then drawn inside a nine-piece frame kept on the screen.
#include <algorithm>
#include <climits>

#include "core/screen_size.h"
#include "platform/numeric.h"
#include "resources/encoded_text.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "resources/wide_prefix_width.h"

namespace vaelmoor {

namespace {
constexpr uint32_t kShadow = 0x10;
constexpr uint32_t kCentreLine = 0x1000;
constexpr uint32_t kOutlineLine = 0x10000;
constexpr uint32_t kRightLine = 0x100000;
// Six of the eight neighbouring pixels: the upper right and lower left are left out.
constexpr int32_t kOutlineOffsets[6][2] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}, {1, 1}};
}  // namespace

// Splits the text into runs of one colour and position, queued from the current pen. Breaks inside
// the text move penY here, but the last row's height is only returned, so the caller must add it
// to start a new row.
int32_t CTextRenderer::QueueLineA(std::string_view text, uint32_t layout, float scale,
                                  uint32_t colour) {
  if (!cache_ || currentFont_ == nullptr || text.empty()) return 0;
  if (count_ >= kQueueSize) Flush();
  const uint32_t callerAlpha = colour & 0xFF000000u;
  uint32_t runColour = colour;
  std::string run;
  bool span = false;
  int32_t advance = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    bool newline = false, flush = false, comma = false;
    if (c == ' ' || c == ',' || (c == '.' && i + 1 < text.size() && text[i + 1] == '(')) {
      int32_t w = 0;
      cache_->FindOrAddLine(run, currentFont_, &w);
      // The run is measured before this character joins it and the break falls after the run, so
      // the width is a threshold, not a hard limit: with penX 0 and a width of 220, a run of 230
      // stays on this row and the next starts below.
      if (penX + w > tooltipTextWidth) (c == ',' ? comma : newline) = true;
    }
    if (span) {
      if (c == '}' && i > 0 &&
          (text[i - 1] == 'D' || std::isdigit(static_cast<unsigned char>(text[i - 1])) ||
           (text[i - 1] >= 'A' && text[i - 1] <= 'F'))) {
        // For "{0xFF0000}" the run holds "0xFF0000" at the closing brace, and a caller colour of
        // 0x80FFFFFF gives 0x80FF0000: the tag sets the colour, the alpha stays the caller's. The
        // digits are then cleared so that they are not drawn.
        unsigned int value = 0;
        std::sscanf(run.c_str(), "%x", &value);
        runColour = callerAlpha | (value & 0x00FFFFFFu);
        run.clear();
      } else if (text.compare(i, 3, "{EN") == 0) {
        span = false;
        flush = true;
        // Past "{END" and the "}" that closes it, so the brace is not drawn with the next run.
        i += text.compare(i, 5, "{END}") == 0 ? 4 : 3;
      } else {
        run.push_back(c);
      }
    } else if (text.compare(i, 3, "{0x") == 0) {
      span = true;
      // Text before the tag is queued first, in its own colour, which also leaves the run empty
      // for the digits.
      if (!run.empty()) flush = true;
    } else if (c == '\n') {
      newline = true;
    } else {
      run.push_back(c);
    }
    if (i + 1 >= text.size()) flush = true;
    if (newline || flush || comma) {
      // Tested again for each run, since one text can fill the rest of the queue.
      if (count_ >= kQueueSize) Flush();
      int32_t w = 0;
      CachedTextLine* line = cache_->FindOrAddLine(run, currentFont_, &w);
      TextQueueEntry& entry = Push();
      entry.line = line;
      entry.layout = layout;
      entry.scale = scale;
      entry.colour = runColour;
      entry.x = penX;
      entry.y = penY;
      entry.width = FloatToInt(static_cast<float>(w) * scale);
      penX += entry.width;
      const int32_t h = FloatToInt(static_cast<float>(currentFont_->GetHeight()) * scale);
      // A row is the scaled font height plus a quarter, so a height of 12 moves the pen by 15.
      advance = h + h / 4;
      if (newline) {
        penX = 0;
        penY += advance;
      } else if (comma) {
        // After a comma the next run starts in the column where this one began, not at the left
        // edge.
        penX = entry.x;
        penY += advance;
      }
      run.clear();
      runColour = colour;
    }
  }
  return advance;
}

std::u16string CTextRenderer::PreWrapTooltipText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() + 8);
  // The line being wrapped is always the end of the output, from lineStart on.
  std::size_t lineStart = 0;
  // The view is made anew on each use, because push_back may move the buffer it points into.
  auto line = [&] { return std::u16string_view(out).substr(lineStart); };
  int32_t tagWidth = 0;
  bool inGroup = false;
  // The line's width, kept as characters are added where it can be.
  WidePrefixWidth kept(currentFont_);
  auto restart = [&] {
    kept.Clear();
    for (char16_t c : line()) kept.Add(c);
  };
  for (char16_t c : text) {
    out.push_back(c);
    kept.Add(c);
    if (c == u'{') inGroup = true;
    // Both braces count as part of the tag, hence the tests before and after this line. Tag widths
    // are subtracted because QueueLineA takes colour tags out of the drawn text.
    if (inGroup) tagWidth += GetCharWidth(c);
    if (c == u'}') inGroup = false;
    const int32_t width = kept.Kept() ? kept.Width() : GetTextWidth(line());
    if (width - tagWidth > 150) {
      // The break goes at the line's last space, so no word is cut; a line without one breaks
      // where it is.
      const std::size_t space = line().find_last_of(u' ');
      // If "red sword" passes the limit at its last letter, the space at 3 becomes the break,
      // lineStart moves on by 4, and "sword" is measured again as the start of the new line. A
      // space at 0 is not used, as it would leave an empty line behind.
      if (space != std::u16string::npos && space > 0) {
        out[lineStart + space] = u'\n';
        lineStart += space + 1;
      } else {
        out.push_back(u'\n');
        lineStart = out.size();
      }
      restart();
    }
  }
  return out;
}

int32_t CTextRenderer::QueueLine(std::u16string_view text, uint32_t layout, float scale,
                                 uint32_t colour, bool preWrap) {
  // Declared outside the branch because text views it until the queueing is done.
  std::u16string wrapped;
  if (preWrap) {
    wrapped = PreWrapTooltipText(text);
    text = wrapped;
  }
  return QueueLineA(EncodedText(text, 1023).bytes(), layout, scale, colour);
}

int32_t CTextRenderer::AddLine(std::u16string_view text, uint32_t layout, float scale,
                               uint32_t colour, bool preWrap) {
  const int32_t advance = QueueLine(text, layout, scale, colour, preWrap);
  penY += advance;
  penX = 0;
  return advance;
}

int32_t CTextRenderer::AddLineAlt(std::u16string_view text, uint32_t layout, float scale,
                                  uint32_t colour) {
  // The pen stays where the text ended: the next text of the row follows it.
  return QueueLine(text, layout, scale, colour, true);
}

// Adds 8 pixels below the text and asks for the box's separator. The text is not pre-wrapped, so
// only the breaks of QueueLineA apply.
int32_t CTextRenderer::AddParagraph(std::u16string_view text, uint32_t layout, float scale,
                                    uint32_t colour) {
  const int32_t advance = QueueLine(text, layout, scale, colour, false);
  penY += advance + 8;
  penX = 0;
  separator = true;
  return advance;
}

int32_t CTextRenderer::ResetAndAddLine(std::u16string_view text, uint32_t layout, float scale,
                                       uint32_t colour) {
  // Only the queued entries are dropped; penY, the bars and the separator flag keep their values.
  count_ = 0;
  return AddLine(text, layout, scale, colour, true);
}

int32_t CTextRenderer::AddLineA(std::string_view text, uint32_t layout, float scale,
                                uint32_t colour) {
  const int32_t advance = QueueLineA(text, layout, scale, colour);
  penY += advance;
  penX = 0;
  return advance;
}

int32_t CTextRenderer::AddParagraphA(std::string_view text, uint32_t layout, float scale,
                                     uint32_t colour) {
  const int32_t advance = QueueLineA(text, layout, scale, colour);
  penY += advance + 8;
  penX = 0;
  separator = true;
  return advance;
}

void CTextRenderer::AddIconLine(int32_t frame, int32_t percent, bool noAdvance, uint32_t colour) {
  if (lastBar >= 9) return;  // ten bars per box
  TooltipBar& bar = bars[++lastBar];
  // The position is relative to the box: FlushAsTooltip does not shift bars with the queue but
  // adds L and T when drawing them.
  bar = TooltipBar{frame, penX, penY, percent, colour, noAdvance};
  TextQueueEntry& entry = Push();
  entry.x = penX;
  entry.y = penY;
  jSpriteFrame* f = SpriteSet::GetFrame(tooltipSprite_, frame);
  const int32_t h = (f && f->image) ? f->image->height : 0;
  const int32_t advance = h + h / 4;
  // With noAdvance the pen stays, so the text queued next is drawn over the bar.
  if (!noAdvance) {
    penY += advance;
    penX = 0;
  }
}

// Moves the queued entries by dx and dy, fits their bounding box to the screen, then draws frame,
// bars and text in that order, so that the text lies on top. The first box must be flushed before
// the second, which is placed from the edges recorded here. Without a cache it returns with the
// queue intact.
void CTextRenderer::FlushAsTooltip(int32_t dx, int32_t dy, bool highlight, bool second,
                                   bool keepTop) {
  if (!cache_) return;
  for (int32_t i = 0; i < count_; ++i) {
    queue_[i].x += dx;
    queue_[i].y += dy;
  }
  int32_t minX = count_ > 0 ? queue_[0].x : 0, minY = count_ > 0 ? queue_[0].y : 0;
  int32_t maxRight = minX;
  for (int32_t i = 0; i < count_; ++i) {
    minX = std::min(minX, queue_[i].x);
    minY = std::min(minY, queue_[i].y);
    maxRight = std::max(maxRight, queue_[i].x + queue_[i].width);
  }
  const int32_t W = maxRight - minX - 1;
  // The height comes from the pen, not from the entries, so the last row counts only if it was
  // ended, as AddLine does.
  const int32_t H = penY - 2;
  int32_t T = minY - 3;
  int32_t L = minX + 2;
  const int32_t screenW = GetScreenWidth(), screenH = GetScreenHeight();
  auto moveAll = [this](int32_t mx, int32_t my) {
    for (int32_t i = 0; i < count_; ++i) {
      queue_[i].x += mx;
      queue_[i].y += my;
    }
  };
  auto keepBottom = [&] {
    if (T + H > screenH - 20) {
      // On a screen 600 high, a box with T 500 and H 120 ends at 620, 40 past the limit of 580, so
      // text and frame both move up by 40.
      const int32_t excess = T + H - (screenH - 20);
      moveAll(0, -excess);
      T -= excess;
    }
  };
  if (!second) {
    if (L + W > screenW - 20) {
      const int32_t excess = L + W - (screenW - 20);
      moveAll(-excess, 0);
      L -= excess;
    }
    keepBottom();
    tooltipWidth = W;
    tooltipRight = L + W + 9;
    tooltipLeft = L - 15;
  } else if (L + W < screenW - 20) {
    keepBottom();
  } else {
    tooltipRight = W + 14;
    // The frame is placed from the first box's left edge, the text by this shift, and the two must
    // agree. With a first box at L 500 and width 200, tooltipLeft is 485; a second box at L 730
    // and width 100 gets L 485 - 114 = 371, and its text moves by 45 + 200 + 114 = 359, also to
    // 371.
    const int32_t shift = 45 + tooltipWidth + tooltipRight;
    L = tooltipLeft - (W + 14);
    keepBottom();
    moveAll(-shift, 0);
  }
  if (!keepTop) (second ? secondTooltipTop : tooltipTop) = T - 5;

  if (jSprite* s = tooltipSprite_) {
    const uint32_t border = second ? 0xFFC80000u : highlight ? 0xFF966700u : 0xFF969696u;
    s->DrawFrameStretched(0, L - 12, T - 3, W + 21, H + 12, 1, 0xDC000000u);
    s->DrawFrameStretched(1, L - 5, T - 5, W + 8, 4, 1, border);
    s->DrawFrameStretched(2, L - 15, T, 4, H + 6, 1, border);
    s->DrawFrameStretched(1, L - 5, T + H + 9, W + 8, 4, 1, border);
    s->DrawFrameStretched(4, L + W + 9, T + 4, 4, H, 1, border);
    s->DrawFrameEx(5, L - 15, T - 5, 1, 1.0f, 0.0f, border, 0, 0);
    s->DrawFrameEx(6, L + W + 2, T - 5, 1, 1.0f, 0.0f, border, 0, 0);
    s->DrawFrameEx(7, L - 15, T + H + 2, 1, 1.0f, 0.0f, border, 0, 0);
    s->DrawFrameEx(8, L + W + 2, T + H + 2, 1, 1.0f, 0.0f, border, 0, 0);
    if (separator) s->DrawFrameStretched(1, L - 2, T + 25, W, 1, 1, 0xFFFFFFFFu);
    for (int32_t b = 0; b <= lastBar && b < 10; ++b) {
      const TooltipBar& bar = bars[b];
      jSpriteFrame* f = SpriteSet::GetFrame(s, bar.frame);
      const int32_t fh = (f && f->image) ? f->image->height : 0;
      const int32_t remaining = W - bar.x;
      if (bar.noAdvance) {
        s->DrawFrameStretched(bar.frame, L + bar.x - 2, T + bar.y, remaining, fh, 1, bar.colour);
      } else {
        // At 50 percent of 196 remaining pixels the fill is 98 - 4 = 94; zero percent is kept
        // apart so that it does not become -4.
        const int32_t fill = bar.percent != 0 ? bar.percent * remaining / 100 - 4 : 0;
        s->DrawFrameStretched(bar.frame, L + bar.x, T + bar.y + 2, fill, fh, 1, bar.colour);
      }
    }
  }
  lastBar = -1;

  cache_->Commit(currentFont_);
  for (int32_t i = 0; i < count_; ++i) {
    TextQueueEntry& e = queue_[i];
    if (e.line == nullptr) continue;
    int32_t x = e.x;
    if (e.layout & (kCentreLine | kRightLine)) {
      // Entries with the same y are aligned as one block: runs of 60 and 40 in a box 200 wide each
      // move by 50 when centred and by 100 when right-aligned. Right wins if both bits are set.
      int32_t sum = 0;
      for (int32_t j = 0; j < count_; ++j) {
        if (queue_[j].y == e.y) sum += queue_[j].width;
      }
      x += (e.layout & kCentreLine) ? (W - sum) / 2 : 0;
      if (e.layout & kRightLine) x = e.x + (W - sum);
    }
    const float fx = static_cast<float>(x), fy = static_cast<float>(e.y);
    if (e.layout & kShadow) cache_->QueueLine(fx - 1, fy - 1, e.scale, 0xFF000000u, *e.line);
    if (e.layout & kOutlineLine) {
      for (const auto& o : kOutlineOffsets) {
        cache_->QueueLine(fx + o[0], fy + o[1], e.scale, 0xFF000000u, *e.line);
      }
    }
    cache_->QueueLine(fx, fy, e.scale, e.colour, *e.line);
  }
  // Nothing else draws between the lines: their quads go out together.
  cache_->SendQuads();
  for (int32_t i = 0; i < count_; ++i) queue_[i] = TextQueueEntry{};
  count_ = 0;
  penY = 0;
  separator = false;
  // Back to the default, so a width set by a caller holds for one box only.
  tooltipTextWidth = 220;
}

}  // namespace vaelmoor
