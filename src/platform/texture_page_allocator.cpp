/*
 * Packs small textures into square pages by cutting each page into horizontal shelves and each
 * shelf into spans. Allocate tries shelves of the right height, then a new shelf in an open page,
 * then a page of its own; Free gives the span back, joins it with its free neighbours and closes
 * the page when its last texture goes. The number of live textures in a page decides when it
 * closes, so each successful Allocate needs one matching Free.
 */
#include "platform/texture_page_allocator.h"

#include <algorithm>

namespace vaelmoor {

// max_side_ is worked out from page_side_, so the two must stay declared in that order. With a
// page of 256, a texture side is at most 254, which leaves a texel of border on both sides.
TexturePageAllocator::TexturePageAllocator(int page_side, int max_side)
    : page_side_(std::max(page_side, 1)),
      max_side_(std::clamp(max_side, 0, page_side_ - 2 * kBorder)) {}

bool TexturePageAllocator::Takes(int width, int height) const {
  return width > 0 && height > 0 && width <= max_side_ && height <= max_side_;
}

int TexturePageAllocator::ShelfHeightFor(int padded_height) const {
  // Few heights, so that textures of near sizes share shelves and a freed span serves the next
  // texture of its kind; the waste stays under a quarter of a shelf.
  const int step = padded_height <= 32 ? 4 : padded_height <= 64 ? 8 : 16;
  // A padded height of 18 goes on a shelf of 20, 33 on one of 40 and 65 on one of 80. The cap
  // matters when the page side is no multiple of the step: in a page of 100, 97 would round to 112
  // and gets 100.
  return std::min((padded_height + step - 1) / step * step, page_side_);
}

// First fit from the left. The span is cut at its left end, and one used up is erased so that no
// span of zero width stays in the list.
bool TexturePageAllocator::TakeSpan(Shelf& shelf, int padded_width, int& x) {
  for (auto it = shelf.free.begin(); it != shelf.free.end(); ++it) {
    if (it->width < padded_width) continue;
    x = it->x;
    it->x += padded_width;
    it->width -= padded_width;
    if (it->width == 0) shelf.free.erase(it);
    return true;
  }
  return false;
}

bool TexturePageAllocator::Allocate(int width, int height, Place& place, bool& new_page) {
  new_page = false;
  if (!Takes(width, height)) return false;
  const int padded_width = width + 2 * kBorder;
  const int shelf_height = ShelfHeightFor(height + 2 * kBorder);
  auto place_on = [&](uint32_t page, Shelf& shelf) {
    int x = 0;
    if (!TakeSpan(shelf, padded_width, x)) return false;
    place = {page, x + kBorder, shelf.y + kBorder};
    ++pages_[page].live;
    return true;
  };
  // A shelf of its height first, then a new shelf, in the earliest page with room.
  for (uint32_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    if (!p.open) continue;
    for (Shelf& shelf : p.shelves)
      if (shelf.height == shelf_height && place_on(i, shelf)) return true;
  }
  auto open_shelf = [&](uint32_t i) {
    Page& p = pages_[i];
    // Shelves are stacked downwards and next_y does not go back while the page is open.
    if (p.next_y + shelf_height > page_side_) return false;
    p.shelves.push_back({p.next_y, shelf_height, {{0, page_side_}}});
    p.next_y += shelf_height;
    return place_on(i, p.shelves.back());
  };
  for (uint32_t i = 0; i < pages_.size(); ++i)
    if (pages_[i].open && open_shelf(i)) return true;
  uint32_t i = 0;
  while (i < pages_.size() && pages_[i].open) ++i;
  if (i == pages_.size()) pages_.emplace_back();
  // The lowest closed slot is reused before the list grows. Slots are never removed, so the page
  // numbers in places already given out stay valid.
  pages_[i] = Page{};
  pages_[i].open = true;
  new_page = true;
  return open_shelf(i);
}

// A Place does not hold its width, so the caller must pass the width it allocated with.
bool TexturePageAllocator::Free(const Place& place, int width) {
  if (place.page >= pages_.size() || !pages_[place.page].open) return false;
  Page& p = pages_[place.page];
  const int x = place.x - kBorder;
  const int y = place.y - kBorder;
  const int padded_width = width + 2 * kBorder;
  for (Shelf& shelf : p.shelves) {
    if (shelf.y != y) continue;
    auto next = std::lower_bound(shelf.free.begin(), shelf.free.end(), x,
                                 [](const Span& s, int at) { return s.x < at; });
    // A span already free (a place given back twice) is not counted again.
    if (next != shelf.free.end() && next->x < x + padded_width) return false;
    if (next != shelf.free.begin() && std::prev(next)->x + std::prev(next)->width > x) return false;
    // Inserting can move the elements, so the iterator is taken anew.
    next = shelf.free.insert(next, {x, padded_width});
    if (auto after = std::next(next); after != shelf.free.end() && after->x == x + padded_width) {
      next->width += after->width;
      shelf.free.erase(after);
    }
    if (next != shelf.free.begin()) {
      auto before = std::prev(next);
      // With free spans {0, 10} and {30, 226}, giving back {10, 20} first makes {10, 246} and then
      // {0, 256}.
      if (before->x + before->width == next->x) {
        before->width += next->width;
        shelf.free.erase(next);
      }
    }
    if (--p.live > 0) return false;
    p = Page{};
    return true;
  }
  return false;
}

size_t TexturePageAllocator::open_pages() const {
  return static_cast<size_t>(
      std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.open; }));
}

}  // namespace vaelmoor
