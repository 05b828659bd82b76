#include "platform/texture_page_allocator.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vaelmoor {
namespace {

constexpr int kBorder = TexturePageAllocator::kBorder;

struct Placed {
  TexturePageAllocator::Place place;
  int width = 0;
  int height = 0;
};

// The rectangle a texture holds in its page, border included.
bool Overlap(const Placed& a, const Placed& b) {
  if (a.place.page != b.place.page) return false;
  const int ax0 = a.place.x - kBorder, ax1 = a.place.x + a.width + kBorder;
  const int ay0 = a.place.y - kBorder, ay1 = a.place.y + a.height + kBorder;
  const int bx0 = b.place.x - kBorder, bx1 = b.place.x + b.width + kBorder;
  const int by0 = b.place.y - kBorder, by1 = b.place.y + b.height + kBorder;
  return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

TEST(TexturePageAllocatorTest, TakesOnlySizesUpToItsLargestSide) {
  const TexturePageAllocator pages(256, 64);
  struct Case {
    int width, height;
    bool taken;
  };
  for (const Case c : {Case{1, 1, true}, Case{64, 64, true}, Case{65, 1, false}, Case{1, 65, false},
                       Case{0, 8, false}, Case{8, -1, false}}) {
    EXPECT_EQ(pages.Takes(c.width, c.height), c.taken) << c.width << " x " << c.height;
  }
  // No larger side than a page holds with its border.
  EXPECT_FALSE(TexturePageAllocator(64, 200).Takes(63, 63));
  EXPECT_TRUE(TexturePageAllocator(64, 200).Takes(62, 62));
}

// Many textures placed and given back at random: no two live ones (borders included) overlap,
// each lies inside its page, and once all are given back no page stays open.
TEST(TexturePageAllocatorTest, LivePlacesNeverOverlapAndEmptiedPagesClose) {
  constexpr int kSide = 256;
  TexturePageAllocator pages(kSide, 100);
  std::mt19937 random(7);
  std::vector<Placed> live;
  for (int step = 0; step < 3000; ++step) {
    if (!live.empty() && random() % 3 == 0) {
      const size_t i = random() % live.size();
      pages.Free(live[i].place, live[i].width);
      live.erase(live.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    Placed p;
    p.width = 1 + static_cast<int>(random() % 100);
    p.height = 1 + static_cast<int>(random() % 100);
    bool new_page = false;
    ASSERT_TRUE(pages.Allocate(p.width, p.height, p.place, new_page));
    ASSERT_GE(p.place.x - kBorder, 0);
    ASSERT_GE(p.place.y - kBorder, 0);
    ASSERT_LE(p.place.x + p.width + kBorder, kSide);
    ASSERT_LE(p.place.y + p.height + kBorder, kSide);
    for (const Placed& other : live) ASSERT_FALSE(Overlap(p, other)) << "step " << step;
    live.push_back(p);
  }
  EXPECT_GT(pages.open_pages(), 1u);
  for (const Placed& p : live) pages.Free(p.place, p.width);
  EXPECT_EQ(pages.open_pages(), 0u);
}

// A freed span serves the next texture of its shelf, so textures that come and go do not grow
// the pages; a place given back twice is not counted twice.
TEST(TexturePageAllocatorTest, FreedPlacesAreTakenAgainAndADoubleFreeIsIgnored) {
  TexturePageAllocator pages(128, 64);
  Placed a{{}, 30, 30}, b{{}, 30, 30}, c{{}, 30, 30};
  bool new_page = false;
  ASSERT_TRUE(pages.Allocate(a.width, a.height, a.place, new_page));
  EXPECT_TRUE(new_page);
  ASSERT_TRUE(pages.Allocate(b.width, b.height, b.place, new_page));
  EXPECT_FALSE(new_page);
  EXPECT_EQ(b.place.page, a.place.page);
  EXPECT_EQ(b.place.y, a.place.y) << "one shelf for one height";
  EXPECT_FALSE(pages.Free(a.place, a.width));
  EXPECT_FALSE(pages.Free(a.place, a.width)) << "given back twice";
  ASSERT_TRUE(pages.Allocate(c.width, c.height, c.place, new_page));
  EXPECT_EQ(c.place, a.place);
  // b and c are live: freeing b leaves the page open, freeing c closes it.
  EXPECT_FALSE(pages.Free(b.place, b.width));
  EXPECT_TRUE(pages.Free(c.place, c.width));
  EXPECT_EQ(pages.open_pages(), 0u);
  EXPECT_FALSE(pages.Free(c.place, c.width)) << "a closed page";
}

TEST(TexturePageAllocatorTest, AFullPageOpensAnother) {
  TexturePageAllocator pages(64, 62);
  Placed a{{}, 62, 62}, b{{}, 10, 10};
  bool new_page = false;
  ASSERT_TRUE(pages.Allocate(a.width, a.height, a.place, new_page));
  ASSERT_TRUE(pages.Allocate(b.width, b.height, b.place, new_page));
  EXPECT_TRUE(new_page);
  EXPECT_NE(b.place.page, a.place.page);
  EXPECT_EQ(pages.open_pages(), 2u);
  // The first page's number is opened again once it closed.
  EXPECT_TRUE(pages.Free(a.place, a.width));
  Placed c{{}, 62, 62};
  ASSERT_TRUE(pages.Allocate(c.width, c.height, c.place, new_page));
  EXPECT_TRUE(new_page);
  EXPECT_EQ(c.place.page, a.place.page);
}

}  // namespace
}  // namespace vaelmoor
