#include "resources/text_cache.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/code_page.h"
#include "resources/font.h"
#include "resources/text_codec.h"

namespace vaelmoor {

namespace {

constexpr int32_t kPage = CTextCache::kPageSize;
// The rows glyphs take; below them each page keeps a white block for the device (plain boxes
// drawn from it go out with the page's text).
constexpr int32_t kRows = kPage - TextDevice::kWhiteBlockSide;

// Level to alpha, white texels.
constexpr uint8_t kAlpha4[4] = {0x00, 0x80, 0xC4, 0xFF};
constexpr uint8_t kAlpha16[16] = {0x00, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90,
                                  0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xFF, 0xFF, 0xFF};

int32_t GlyphWidth(jFont& font, uint16_t code) {
  return std::max(0, font.GetGlyphWidth(code));
}

}  // namespace

namespace {

uint64_t NextCacheSerial() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

CTextCache::CTextCache(TextDevice* device)
    : device_(device), serial_(NextCacheSerial()), staging_(kPage * kPage, 0) {
  pages_.emplace_back();
  current_ = pages_.begin();
  marker_ = current_;
}

CTextCache::~CTextCache() {
  for (TexturePage& page : pages_) {
    if (page.slot != 0 && device_ != nullptr) device_->ReleaseTextureSlot(page.slot);
  }
}

CTextCache::PageList::iterator CTextCache::NextPage(PageList::iterator it) {
  ++it;
  return it == pages_.end() ? pages_.begin() : it;
}

namespace {

// Odd 64-bit constants (digits of pi), one for each place a key's lanes fold in a value.
constexpr uint64_t kKeySeeds[7] = {
    0x243F6A8885A308D3ull, 0x13198A2E03707345ull, 0xA4093822299F31D1ull, 0x082EFA98EC4E6C89ull,
    0x452821E638D01377ull, 0xBE5466CF34E90C6Dull, 0xC0AC29B7C97C50DDull};

// The high and low halves of the 128-bit product, folded together.
uint64_t Fold(uint64_t a, uint64_t b) {
  __extension__ using Wide = unsigned __int128;
  const Wide product = static_cast<Wide>(a) * b;
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// The two lanes of a key, fed the text eight bytes at a time (the last word zero-padded).
class KeyLanes {
 public:
  explicit KeyLanes(std::size_t length)
      : a_(kKeySeeds[0] ^ length), b_(kKeySeeds[1] + length * kKeySeeds[2]) {}
  void Add(uint64_t word) {
    a_ = Fold(word ^ kKeySeeds[2], a_ ^ kKeySeeds[3]);
    b_ = Fold(word ^ kKeySeeds[4], b_ ^ kKeySeeds[5]);
  }
  TextKey Finish(const jFont* font) const {
    const auto f = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(font));
    return TextKey{Fold(a_ ^ f, kKeySeeds[6]), Fold(b_ ^ f ^ kKeySeeds[0], kKeySeeds[4])};
  }

 private:
  uint64_t a_, b_;
};

// Four code units below 0x100 (in the low 16 bits each) as four bytes, in their order.
uint64_t PackUnits(uint64_t units) {
  units = (units | (units >> 8)) & 0x0000FFFF0000FFFFull;
  return (units | (units >> 16)) & 0xFFFFFFFFull;
}

// Whether any byte of the word is "{".
bool HasBrace(uint64_t word) {
  const uint64_t v = word ^ 0x7B7B7B7B7B7B7B7Bull;
  return ((v - 0x0101010101010101ull) & ~v & 0x8080808080808080ull) != 0;
}

}  // namespace

TextKey CTextCache::KeyOf(const jFont* font, std::string_view text) {
  KeyLanes lanes(text.size());
  std::size_t i = 0;
  uint64_t word = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::memcpy(&word, text.data() + i, 8);
    lanes.Add(word);
  }
  if (i < text.size()) {
    word = 0;
    std::memcpy(&word, text.data() + i, text.size() - i);
    lanes.Add(word);
  }
  return lanes.Finish(font);
}

std::optional<TextKey> CTextCache::PlainKeyOf(const jFont* font, std::u16string_view text) {
  // The bytes as KeyOf reads them (little-endian words): eight units packed into one word.
  KeyLanes lanes(text.size());
  uint64_t units = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t low = 0, high = 0;
    std::memcpy(&low, text.data() + i, 8);
    std::memcpy(&high, text.data() + i + 4, 8);
    units |= low | high;
    const uint64_t word = PackUnits(low) | (PackUnits(high) << 32);
    if (HasBrace(word)) return std::nullopt;
    lanes.Add(word);
  }
  if (i < text.size()) {
    uint64_t word = 0;
    for (std::size_t j = 0; i + j < text.size(); ++j) {
      const char16_t unit = text[i + j];
      if (unit == u'{') return std::nullopt;
      units |= unit;
      word |= static_cast<uint64_t>(unit & 0xFF) << (8 * j);
    }
    lanes.Add(word);
  }
  if ((units & 0xFF80FF80FF80FF80ull) != 0) return std::nullopt;
  return lanes.Finish(font);
}

CachedTextLine* CTextCache::FindIndexed(const TextKey& key, const jFont* font,
                                        std::size_t length) const {
  if (index_.empty()) return nullptr;
  const std::size_t mask = index_.size() - 1;
  for (std::size_t i = key.hash & mask;; i = (i + 1) & mask) {
    const IndexSlot& slot = index_[i];
    if (slot.line == nullptr) return nullptr;
    if (slot.hash == key.hash && slot.line->check == key.check && slot.line->font == font &&
        slot.line->text.size() == length)
      return slot.line;
  }
}

namespace {

// Whether every code unit of the text is below 0x80 and the byte of the same place in `bytes`.
bool SamePlainText(std::u16string_view text, std::string_view bytes) {
  if (text.size() != bytes.size()) return false;
  uint64_t units = 0, differ = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t low = 0, high = 0, have = 0;
    std::memcpy(&low, text.data() + i, 8);
    std::memcpy(&high, text.data() + i + 4, 8);
    std::memcpy(&have, bytes.data() + i, 8);
    units |= low | high;
    differ |= (PackUnits(low) | (PackUnits(high) << 32)) ^ have;
  }
  for (; i < text.size(); ++i) {
    units |= text[i];
    differ |= text[i] ^ static_cast<unsigned char>(bytes[i]);
  }
  return differ == 0 && (units & 0xFF80FF80FF80FF80ull) == 0;
}

}  // namespace

void CTextCache::FetchNext(const CachedTextLine& line) const {
  // The line after it is likely asked for next, and is by then mostly out of the processor's
  // caches (the frame's drawing came between): its first cache lines and its text, which the
  // next look-up compares, are asked for now, none of them waiting for another.
  if (line.nextEpoch != epoch_) return;
  const char* next = reinterpret_cast<const char*>(line.next);
  __builtin_prefetch(next);
  __builtin_prefetch(next + 64);
  __builtin_prefetch(line.nextText);
}

CachedTextLine* CTextCache::FindEncodedLine(std::u16string_view text, const jFont* font) {
  // EncodeText keeps ASCII as it is only in a code page it reads; DrawText cuts at 511 bytes.
  if (text.size() > 511 || !IsSupportedCodePage(TextCodePage())) return nullptr;
  // Only lines this look-up found are linked, so the one that followed holds ASCII without a
  // "{": the same units are its bytes as EncodeText makes them.
  CachedTextLine* previous = previousEpoch_ == epoch_ ? previous_ : nullptr;
  if (previous != nullptr && previous->nextEpoch == epoch_) {
    CachedTextLine* next = previous->next;
    if (next->font == font && SamePlainText(text, next->text)) {
      previous_ = found_ = next;
      FetchNext(*next);
      return next;
    }
  }
  const std::optional<TextKey> key = PlainKeyOf(font, text);
  if (!key) return nullptr;
  ++lookUps_;
  found_ = FindIndexed(*key, font, text.size());
  if (found_ != nullptr) {
    if (previous != nullptr) {
      previous->next = found_;
      previous->nextEpoch = epoch_;
      previous->nextText = found_->text.data();
    }
    previous_ = found_;
    previousEpoch_ = epoch_;
    FetchNext(*found_);
  }
  return found_;
}

void CTextCache::Index(CachedTextLine& line) {
  // The first empty slot from the slot's home on.
  const auto place = [this](const IndexSlot& slot) {
    const std::size_t mask = index_.size() - 1;
    std::size_t i = slot.hash & mask;
    while (index_[i].line != nullptr) i = (i + 1) & mask;
    index_[i] = slot;
  };
  // At most half full: probes stay short and always end at an empty slot.
  if ((indexed_ + 1) * 2 > index_.size()) {
    std::vector<IndexSlot> old(std::max<std::size_t>(64, index_.size() * 2));
    old.swap(index_);
    for (const IndexSlot& slot : old)
      if (slot.line != nullptr) place(slot);
  }
  place(IndexSlot{line.hash, &line});
  ++indexed_;
}

void CTextCache::Unindex(const CachedTextLine& line) {
  if (index_.empty()) return;
  const std::size_t mask = index_.size() - 1;
  std::size_t hole = line.hash & mask;
  while (index_[hole].line != &line) {
    if (index_[hole].line == nullptr) return;
    hole = (hole + 1) & mask;
  }
  // Later slots of the run move back into the hole when their home slot lies at or before
  // it, so every probe still reaches its line without crossing an empty slot.
  for (std::size_t i = (hole + 1) & mask; index_[i].line != nullptr; i = (i + 1) & mask) {
    const std::size_t home = index_[i].hash & mask;
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      index_[hole] = index_[i];
      hole = i;
    }
  }
  index_[hole] = IndexSlot{};
  --indexed_;
}

CachedTextLine* CTextCache::FindOrAddLine(std::string_view text, jFont* font, int32_t* width) {
  touched_ = true;
  // The line FindEncodedLine just gave, asked for by its own text: no key to make.
  CachedTextLine* found = found_;
  TextKey key;
  if (found == nullptr || text.data() != found->text.data() || text.size() != found->text.size() ||
      found->font != font) {
    key = KeyOf(font, text);
    ++lookUps_;
    found = FindIndexed(key, font, text.size());
  }
  if (found != nullptr) {
    found->generation = generation_;
    if (width != nullptr) *width = found->width;
    return found;
  }
  lines_.emplace_front();
  CachedTextLine& line = lines_.front();
  line.text.assign(text);
  line.font = font;
  line.hash = key.hash;
  line.check = key.check;
  Index(line);
  line.generation = 0;
  RenderLine(line);
  line.generation = generation_;
  if (width != nullptr) *width = line.width;
  return &line;
}

CTextCache::LineList CTextCache::EvictPage(TexturePage& page) {
  LineList keep;
  for (auto it = lines_.begin(); it != lines_.end();) {
    auto next = std::next(it);
    if (it->page == &page) {
      if (it->generation == generation_) {
        keep.splice(keep.end(), lines_, it);
      } else {
        Unindex(*it);
        if (&*it == found_) found_ = nullptr;
        ++epoch_;
        lines_.erase(it);
      }
    }
    it = next;
  }
  return keep;
}

void CTextCache::RenderLine(CachedTextLine& line) {
  jFont* font = line.font;
  if (font == nullptr) return;
  touched_ = true;
  ++renders_;
  const int32_t h = font->GetHeight();
  if (rowHeight_ < h) rowHeight_ = h;
  line.x = cursorX_;
  line.y = cursorY_;
  line.fontHeight = h;
  line.rowHeight = rowHeight_;
  line.width = 0;
  line.page = &*current_;
  line.generation = generation_;
  line.splitCount = 0;
  line.placed = true;

  // Rows rendered since the last upload start with this line when nothing is waiting yet.
  const bool clean = dirtyEnd_ <= dirtyStart_;
  const TexturePage* start_page = &*current_;
  LineList evicted;
  const std::string_view text = line.text;
  auto unpack = [&](uint16_t code) {
    const int32_t written = font->UnpackGlyph(staging_.data() + cursorY_ * kPage + cursorX_, kPage,
                                              code, kPage - cursorX_, kRows - cursorY_);
    if (written <= 0) return;
    dirtyLeft_ = std::min(dirtyLeft_, cursorX_);
    dirtyRight_ = std::max(dirtyRight_, std::min(kPage, cursorX_ + written));
  };
  for (std::size_t i = 0; i < text.size();) {
    std::size_t length = 1;
    const uint16_t code = NextCharCode(text, i, length);
    const int32_t w = GlyphWidth(*font, code);
    if (cursorX_ + w <= kPage && cursorY_ + rowHeight_ < kRows) {
      unpack(code);
    } else {
      cursorY_ += rowHeight_ + 1;
      cursorX_ = 0;
      rowHeight_ = h;
      if (cursorY_ + h >= kRows) {
        UploadRows(font, *current_, dirtyStart_, cursorY_);
        dirtyLeft_ = kPage;
        dirtyRight_ = 0;
        auto next = NextPage(current_);
        if (next == marker_) {
          next = pages_.insert(std::next(current_), TexturePage{});
        } else {
          evicted.splice(evicted.end(), EvictPage(*next));
        }
        cursorX_ = cursorY_ = dirtyStart_ = dirtyEnd_ = 0;
        current_ = next;
        std::fill(staging_.begin(), staging_.end(), uint8_t{0});
      }
      if (i == 0) {
        line.x = cursorX_;
        line.y = cursorY_;
        line.rowHeight = rowHeight_;
        line.page = &*current_;
      } else if (line.splitCount < 3) {
        line.splits[line.splitCount++] = {static_cast<uint32_t>(i),
                                          static_cast<uint32_t>(line.width)};
      }
      unpack(code);
    }
    cursorX_ += w;
    line.width += w;
    i += length;
  }
  dirtyEnd_ = std::max(dirtyEnd_, cursorY_ + h + 1);
  if (clean && &*current_ == start_page) dirtyStart_ = line.y;
  line.fontHeight = h;

  // Lines the current queue still needs are placed again, so every queued line stays valid.
  while (!evicted.empty()) {
    lines_.splice(lines_.begin(), evicted, evicted.begin());
    RenderLine(lines_.front());
  }
}

void CTextCache::Commit(jFont* font) {
  // Most flushes rendered nothing new: no rows wait, and UploadRows would only say so.
  if (dirtyStart_ < dirtyEnd_) UploadRows(font, *current_, dirtyStart_, dirtyEnd_);
  dirtyLeft_ = kPage;
  dirtyRight_ = 0;
  ++generation_;
  touched_ = false;
  dirtyStart_ = dirtyEnd_ = cursorY_;
  marker_ = current_;
}

void CTextCache::UploadRows(jFont* font, TexturePage& page, int32_t firstRow, int32_t lastRow) {
  if (font == nullptr || (font->levels != 4 && font->levels != 16) || firstRow >= lastRow) return;
  if (device_ == nullptr) return;
  if (page.slot == 0) {
    page.slot = device_->CreateTextureSlot(kPage, kPage);
    if (page.slot != 0) device_->WriteWhiteBlock(page.slot, 0, kRows);
  }
  if (page.slot == 0) return;
  lastRow = std::min(lastRow, kRows - 1);
  firstRow = std::max(firstRow, 0);
  if (firstRow > lastRow) return;
  // Only the columns glyphs were written to since the last upload.
  if (dirtyLeft_ >= dirtyRight_) return;
  uint8_t palette[16][3];
  const uint8_t* alpha = font->levels == 4 ? kAlpha4 : kAlpha16;
  for (int level = 0; level < font->levels; ++level) {
    palette[level][0] = 0xFF;
    palette[level][1] = 0xFF;
    palette[level][2] = alpha[level];
  }
  device_->UploadTextureRect(page.slot, staging_.data() + firstRow * kPage + dirtyLeft_, dirtyLeft_,
                             firstRow, dirtyRight_ - dirtyLeft_, lastRow - firstRow + 1, kPage,
                             palette);
}

void CTextCache::DrawLine(float x, float y, float scale, uint32_t colour,
                          const CachedTextLine& line) {
  QueueLine(x, y, scale, colour, line);
  SendQuads();
}

void CTextCache::QueueRows(float x, float y, float scale, uint32_t colour,
                           const CachedTextLine& line) {
  if (!line.placed || line.page == nullptr) return;
  const TexturePage* page = line.page;
  // A line over several rows may go on to the next page: only then does the walk need the
  // page's place in the list.
  PageList::iterator pageIt = pages_.end();
  int32_t sx = line.x, ex = line.x;
  int32_t remaining = line.width;
  int32_t rowY = line.y;
  std::size_t walk = 0;  // byte index where a measured segment starts
  for (int32_t k = 0; remaining > 0; ++k) {
    if (sx + remaining <= kPage) {
      ex = sx + remaining;
    } else if (k < line.splitCount) {
      ex += k == 0 ? static_cast<int32_t>(line.splits[0].width)
                   : static_cast<int32_t>(line.splits[k].width - line.splits[k - 1].width);
      walk = line.splits[k].byteIndex;
    } else {
      // More rows than recorded splits: measure the glyphs again.
      int32_t sum = ex;
      std::size_t i = walk;
      while (i < line.text.size() && line.font != nullptr) {
        std::size_t length = 1;
        const int32_t w = GlyphWidth(*line.font, NextCharCode(line.text, i, length));
        if (sum + w > kPage) break;
        sum += w;
        i += length;
      }
      if (sum == ex) break;  // nothing fits: a glyph wider than a page
      ex = sum;
      walk = i;
    }
    const float w = static_cast<float>(ex - sx);
    DrawQuad(page->slot, x, y, w * scale, line.fontHeight * scale, sx / float(kPage),
             rowY / float(kPage), w / kPage, line.fontHeight / float(kPage), colour);
    remaining -= ex - sx;
    if (remaining <= 0) break;
    x += w * scale;
    rowY += (k == 0 ? line.rowHeight : line.fontHeight) + 1;
    sx = 0;
    ex = 0;
    if (rowY + line.fontHeight + 1 > kRows) {
      if (pageIt == pages_.end())
        pageIt = std::find_if(pages_.begin(), pages_.end(),
                              [&](const TexturePage& p) { return &p == page; });
      if (pageIt == pages_.end()) return;
      pageIt = NextPage(pageIt);
      page = &*pageIt;
      rowY = 0;
    }
  }
}

void CTextCache::SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  clipped_ = true;
  clipLeft_ = static_cast<float>(left);
  clipTop_ = static_cast<float>(top);
  clipRight_ = static_cast<float>(right);
  clipBottom_ = static_cast<float>(bottom);
}

namespace {

// Cuts [start, start + size) with its texture span to [low, high). The texels per pixel are
// taken first, so a line drawn texel for pixel keeps texture coordinates on texel edges.
bool CutSpan(float& start, float& size, float& t, float& dt, float low, float high) {
  const float end = start + size;
  if (start >= low && end <= high) return true;
  const float from = std::max(start, low), to = std::min(end, high);
  if (!(from < to)) return false;
  const float per_pixel = dt / size;
  t += (from - start) * per_pixel;
  dt = (to - from) * per_pixel;
  start = from;
  size = to - from;
  return true;
}

}  // namespace

void CTextCache::DrawQuad(uint32_t slot, float x, float y, float w, float h, float u, float v,
                          float du, float dv, uint32_t colour) {
  if (device_ == nullptr) return;
  if (clipped_ && (!CutSpan(x, w, u, du, clipLeft_, clipRight_) ||
                   !CutSpan(y, h, v, dv, clipTop_, clipBottom_)))
    return;
  if (held_ == kHeldQuads || (held_ > 0 && slot != heldSlot_)) SendQuads();
  heldSlot_ = slot;
  heldQuads_[held_] = TextQuad{x, y, w, h, u, v, du, dv, depth_};
  heldColours_[held_] = colour;
  ++held_;
}

void CTextCache::SendQuads() {
  if (held_ == 0) return;
  device_->DrawTextQuads(heldSlot_, heldQuads_, heldColours_, held_);
  held_ = 0;
}

}  // namespace vaelmoor
