#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_device.h"

namespace vaelmoor {

class jFont;

// A line's font and text as a 128-bit key: a look-up that finds a line compares keys, never the
// text. Two halves made by independent multiply-folds, so two different texts of one font share
// a key with a chance of about 2^-128: never in the life of a cache.
struct TextKey {
  uint64_t hash = 0;
  uint64_t check = 0;
};

struct TexturePage {
  uint32_t slot = 0;  // 0 until first uploaded
};

// One rendered run of text in one font, placed in the cache's texture pages.
struct CachedTextLine {
  struct Split {
    uint32_t byteIndex = 0;
    uint32_t width = 0;
  };
  // What a look-up reads comes first, so that a found line costs as few cache lines as can be.
  // `check` is the second half of the line's key (the index slot holds the first).
  uint64_t check = 0;
  uint64_t hash = 0;
  std::string text;
  jFont* font = nullptr;
  // The line FindEncodedLine found after this one the last time, while the cache's epoch is
  // nextEpoch (no line was freed since).
  CachedTextLine* next = nullptr;
  uint64_t nextEpoch = 0;
  // The bytes of next's text, kept with the link so that they can be fetched with the line
  // rather than after it (a line's text never moves while the line lives).
  const char* nextText = nullptr;
  uint32_t generation = 0;
  int32_t width = 0;
  TexturePage* page = nullptr;
  int32_t x = 0, y = 0;
  int32_t fontHeight = 0;
  int32_t rowHeight = 0;
  bool placed = false;
  int32_t splitCount = 0;
  Split splits[3];
};

// Renders each distinct run once into 512 x 512 texture pages and draws it as one quad per row.
// Lines used since the last commit stay valid until the next one. Text thread only.
class CTextCache {
 public:
  static constexpr int32_t kPageSize = 512;

  explicit CTextCache(TextDevice* device);
  ~CTextCache();
  CTextCache(const CTextCache&) = delete;
  CTextCache& operator=(const CTextCache&) = delete;

  CachedTextLine* FindOrAddLine(std::string_view text, jFont* font, int32_t* width = nullptr);
  // The line whose text is what EncodeText makes of `text` (when that is the text as it stands:
  // ASCII, at most 511 characters, no "{"), found without encoding it; null when there is none
  // yet or the text is not so. The next FindOrAddLine of the line's own text finds it without a
  // look-up. A text asked for after the same text as the last time is compared with the line
  // that followed then, without a key or a look-up: a frame mostly draws the texts of the frame
  // before, in the same order.
  CachedTextLine* FindEncodedLine(std::u16string_view text, const jFont* font);
  // Marks a line found by FindEncodedLine as used in this generation, as FindOrAddLine of its
  // text would.
  void MarkUsed(CachedTextLine& line) {
    touched_ = true;
    line.generation = generation_;
  }
  static TextKey KeyOf(const jFont* font, std::string_view text);
  // KeyOf of the text's ASCII bytes, from its UTF-16 code units; none when a unit is not ASCII
  // or is a "{".
  static std::optional<TextKey> PlainKeyOf(const jFont* font, std::u16string_view text);
  void RenderLine(CachedTextLine& line);
  void Commit(jFont* font);
  // Draws the line's quads: QueueLine, then SendQuads.
  void DrawLine(float x, float y, float scale, uint32_t colour, const CachedTextLine& line);
  // The line's quads held (cut to the clip as they are held), to go to the device together with
  // the quads of their slot that follow; SendQuads sends them, as does a quad of another slot.
  void QueueLine(float x, float y, float scale, uint32_t colour, const CachedTextLine& line) {
    // Nearly every line lies in one row of its page: one quad, as the row walk would draw it,
    // without a call into the walk. Pages are never taken off the list, so a placed line's page
    // needs no search for it.
    if (line.placed && line.page != nullptr && line.width > 0 && line.x + line.width <= kPageSize) {
      const float w = static_cast<float>(line.width);
      DrawQuad(line.page->slot, x, y, w * scale, line.fontHeight * scale, line.x / float(kPageSize),
               line.y / float(kPageSize), w / kPageSize, line.fontHeight / float(kPageSize),
               colour);
      return;
    }
    QueueRows(x, y, scale, colour, line);
  }
  // Holds the quad, cut to the clip, for SendQuads; a quad of another slot than the held ones,
  // or one past the hold's room, sends those first.
  void DrawQuad(uint32_t slot, float x, float y, float w, float h, float u, float v, float du,
                float dv, uint32_t colour);
  // Hands the held quads to the device, in the order they were held, in one call.
  void SendQuads();
  void UploadRows(jFont* font, TexturePage& page, int32_t firstRow, int32_t lastRow);
  void SetDepth(float z) { depth_ = z; }
  // Cuts the quads drawn from here on to [left, right) x [top, bottom) in screen pixels, their
  // texture coordinates with them; quads wholly outside are not drawn. Off until set.
  void SetClip(int32_t left, int32_t top, int32_t right, int32_t bottom);
  void ClearClip() { clipped_ = false; }
  bool Clipped() const { return clipped_; }
  // No line looked up or rendered since the last commit and no quad held: a commit and a send
  // would change nothing but the generation, which no line is marked with yet.
  bool Idle() const { return !touched_ && held_ == 0; }
  // Moves on whenever a line is freed: a line pointer taken while it stands still points at
  // the same line, with the same font and text.
  uint64_t Epoch() const { return epoch_; }
  // This cache's own number, never given to another cache of the process (one made later at
  // the same address included).
  uint64_t Serial() const { return serial_; }

  // For tests and diagnostics.
  std::size_t LineCount() const { return lines_.size(); }
  std::size_t PageCount() const { return pages_.size(); }
  uint32_t Generation() const { return generation_; }
  int32_t RenderCount() const { return renders_; }
  // Look-ups of a line by its key (FindOrAddLine and FindEncodedLine past their short cuts).
  int32_t LookUpCount() const { return lookUps_; }
  const uint8_t* Staging() const { return staging_.data(); }

 private:
  using LineList = std::list<CachedTextLine>;
  using PageList = std::list<TexturePage>;
  // One slot of the index: a line and the first half of its key (compared first, so a probe
  // reads a line only when the halves match); an empty slot has no line.
  struct IndexSlot {
    uint64_t hash = 0;
    CachedTextLine* line = nullptr;
  };
  // QueueLine of a line over several rows (or none).
  void QueueRows(float x, float y, float scale, uint32_t colour, const CachedTextLine& line);
  CachedTextLine* FindIndexed(const TextKey& key, const jFont* font, std::size_t length) const;
  // Asks for the line linked after `line` to be brought into the caches.
  void FetchNext(const CachedTextLine& line) const;
  void Index(CachedTextLine& line);
  void Unindex(const CachedTextLine& line);
  // Takes the page's lines off the list; current-generation ones are returned to render again.
  LineList EvictPage(TexturePage& page);
  PageList::iterator NextPage(PageList::iterator it);
  void MoveToNextPage(jFont* font);

  TextDevice* device_;
  uint64_t serial_;
  PageList pages_;  // only ever grows: a line keeps a pointer to its page
  PageList::iterator current_;
  PageList::iterator marker_;
  LineList lines_;  // newest first
  // Every line of lines_ by its font and text (evicted lines leave it), so a look-up does not
  // walk them: open addressed with linear probing, a power of two of slots, at most half full.
  std::vector<IndexSlot> index_;
  std::size_t indexed_ = 0;
  // The line FindEncodedLine found last (null once it is freed): a look-up of its own text, by
  // the same bytes in memory, is that line.
  CachedTextLine* found_ = nullptr;
  // The line FindEncodedLine found last, while epoch_ is previousEpoch_: the line it finds next
  // is first looked for as the one that followed this line the last time.
  CachedTextLine* previous_ = nullptr;
  uint64_t previousEpoch_ = 0;
  // Moves on whenever a line is freed, which ends every link to a line made before.
  uint64_t epoch_ = 1;
  uint32_t generation_ = 1;
  std::vector<uint8_t> staging_;
  int32_t cursorX_ = 0, cursorY_ = 0;
  int32_t rowHeight_ = 0;
  int32_t dirtyEnd_ = 0, dirtyStart_ = 0;
  // Columns written since the last upload: [dirtyLeft_, dirtyRight_).
  int32_t dirtyLeft_ = kPageSize, dirtyRight_ = 0;
  float depth_ = 0.0f;
  bool clipped_ = false;
  float clipLeft_ = 0.0f, clipTop_ = 0.0f, clipRight_ = 0.0f, clipBottom_ = 0.0f;
  int32_t renders_ = 0;
  int32_t lookUps_ = 0;
  // Quads held by DrawQuad, all of heldSlot_: an outlined name's copies go out in one call.
  static constexpr int32_t kHeldQuads = 16;
  uint32_t heldSlot_ = 0;
  int32_t held_ = 0;
  // A line was marked with generation_ (found, added or rendered) since the last commit; next
  // to held_, so that Idle reads one cache line.
  bool touched_ = false;
  uint32_t heldColours_[kHeldQuads] = {};
  TextQuad heldQuads_[kHeldQuads] = {};
};

}  // namespace vaelmoor
