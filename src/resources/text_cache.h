#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_device.h"

namespace vaelmoor {

class jFont;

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
  std::string text;
  jFont* font = nullptr;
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
  void RenderLine(CachedTextLine& line);
  void Commit(jFont* font);
  // Draws the line's quads: QueueLine, then SendQuads.
  void DrawLine(float x, float y, float scale, uint32_t colour, const CachedTextLine& line);
  // The line's quads held (cut to the clip as they are held), to go to the device together with
  // the quads of their slot that follow; SendQuads sends them, as does a quad of another slot.
  void QueueLine(float x, float y, float scale, uint32_t colour, const CachedTextLine& line);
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

  // For tests and diagnostics.
  std::size_t LineCount() const { return lines_.size(); }
  std::size_t PageCount() const { return pages_.size(); }
  uint32_t Generation() const { return generation_; }
  int32_t RenderCount() const { return renders_; }
  const uint8_t* Staging() const { return staging_.data(); }

 private:
  using LineList = std::list<CachedTextLine>;
  using PageList = std::list<TexturePage>;
  // One slot of the index: a line and the hash of its font and text (compared first, so a probe
  // reads a line only when the hashes match); an empty slot has no line.
  struct IndexSlot {
    std::size_t hash = 0;
    CachedTextLine* line = nullptr;
  };
  static std::size_t KeyHash(const jFont* font, std::string_view text);
  CachedTextLine* FindIndexed(std::size_t hash, const jFont* font, std::string_view text) const;
  void Index(CachedTextLine& line, std::size_t hash);
  void Unindex(const CachedTextLine& line);
  // Takes the page's lines off the list; current-generation ones are returned to render again.
  LineList EvictPage(TexturePage& page);
  PageList::iterator NextPage(PageList::iterator it);
  void MoveToNextPage(jFont* font);

  TextDevice* device_;
  PageList pages_;  // only ever grows: a line keeps a pointer to its page
  PageList::iterator current_;
  PageList::iterator marker_;
  LineList lines_;  // newest first
  // Every line of lines_ by its font and text (evicted lines leave it), so a look-up does not
  // walk them: open addressed with linear probing, a power of two of slots, at most half full.
  std::vector<IndexSlot> index_;
  std::size_t indexed_ = 0;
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
  // Quads held by DrawQuad, all of heldSlot_: an outlined name's copies go out in one call.
  static constexpr int32_t kHeldQuads = 16;
  uint32_t heldSlot_ = 0;
  int32_t held_ = 0;
  uint32_t heldColours_[kHeldQuads] = {};
  TextQuad heldQuads_[kHeldQuads] = {};
};

}  // namespace vaelmoor
