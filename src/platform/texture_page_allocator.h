#pragma once

// Where small textures sit in shared texture pages: each page is cut into shelves (rows) of a
// few heights, and a texture takes a span of one shelf with a texel of border all round, which
// its owner fills with the texture's own edge texels so that no filter reads a neighbour. Pages
// and their places only: the GL device owns the pages' textures. Main thread.

#include <cstdint>
#include <vector>

namespace vaelmoor {

class TexturePageAllocator {
 public:
  static constexpr int kBorder = 1;

  // A texture's place: its page and its first texel (inside the border).
  struct Place {
    uint32_t page = 0;
    int x = 0;
    int y = 0;
    bool operator==(const Place&) const = default;
  };

  // Pages of page_side x page_side texels; textures up to max_side on either side fit.
  TexturePageAllocator(int page_side, int max_side);

  int page_side() const { return page_side_; }
  // True for a size this allocator places.
  bool Takes(int width, int height) const;
  // A place for a width x height texture; `new_page` tells that the place opened a page (its
  // number may be one an emptied page had). False for a size it does not take.
  bool Allocate(int width, int height, Place& place, bool& new_page);
  // Gives the place back; true when its page holds nothing more, and the page is then closed.
  bool Free(const Place& place, int width);
  // The pages open now.
  size_t open_pages() const;

 private:
  struct Span {
    int x = 0;
    int width = 0;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    std::vector<Span> free;  // by x, none touching another
  };
  struct Page {
    bool open = false;
    int next_y = 0;  // where the next shelf begins
    int live = 0;    // textures placed
    std::vector<Shelf> shelves;
  };

  // The shelf height a texture of this height (border included) goes on.
  int ShelfHeightFor(int padded_height) const;
  bool TakeSpan(Shelf& shelf, int padded_width, int& x);

  int page_side_;
  int max_side_;
  std::vector<Page> pages_;
};

}  // namespace vaelmoor
