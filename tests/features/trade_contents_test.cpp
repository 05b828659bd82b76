// The trade contents with their wire item records, and the item pages of dialog 24000.
#include "features/field_handlers/trade_contents.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/field_handlers/item_pages.h"
#include "features/field_handlers/wire_item_record.h"
#include "field/character_state_port.h"
#include "field/trade_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor::test {
namespace {

// A wire record whose every byte is its offset + `seed`, with a 4-letter text and a zero.
std::vector<uint8_t> WireRecord(uint8_t seed) {
  // The pattern depends on both offset and seed, so a value read from the wrong place or the wrong
  // side's record gives a wrong number. The cast wraps the sum at 256.
  std::vector<uint8_t> r(kWireItemRecordBytes);
  for (size_t i = 0; i < r.size(); ++i) r[i] = static_cast<uint8_t>(i + seed);
  // Offset 92 starts the 20-byte text. Five bytes are copied so that the zero goes along;
  // otherwise the pattern bytes behind it would read as more text.
  std::memcpy(r.data() + 92, "Ring\0", 5);
  return r;
}

// The item starts as 0xEE throughout, a value that occurs nowhere in the wire record, so a byte
// the conversion did not write can still be told from a copied one.
TEST(WireItemRecordTest, EachFieldLandsAtItsItemDataPlaceAndTheRestIsKept) {
  ItemData item;
  std::memset(&item, 0xEE, sizeof item);
  const auto wire = WireRecord(0);
  ApplyWireItemRecord(wire.data(), item);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&item);
  struct Field {
    size_t from, to, size;
  };
  // Each row is wire offset, item offset and length. {8, 5, 10} means wire bytes 8 to 17 land at
  // item bytes 5 to 14. The order is not kept: wire 64 goes to 84 but wire 68 goes to 80. Wire
  // bytes 92 to 111 are the text, checked separately below.
  for (const Field& f :
       {Field{0, 0, 4}, Field{4, 36, 2}, Field{6, 40, 2}, Field{8, 5, 10}, Field{18, 4, 1},
        Field{20, 44, 4}, Field{24, 38, 1}, Field{28, 48, 4}, Field{32, 74, 1}, Field{36, 76, 4},
        Field{40, 15, 20}, Field{60, 52, 2}, Field{64, 84, 4}, Field{68, 80, 4}, Field{72, 128, 20},
        Field{112, 176, 4}})
    EXPECT_EQ(std::memcmp(bytes + f.to, wire.data() + f.from, f.size), 0) << f.from;
  EXPECT_STREQ(item.TextB, "Ring");
  // Not listed: kept.
  for (size_t at : {35u, 39u, 42u, 54u, 75u, 88u, 108u, 148u, 172u, 180u})
    EXPECT_EQ(bytes[at], 0xEE) << at;
}

TEST(WireItemRecordTest, ATextOfTwentyBytesFillsTheFieldAndLeavesTheLockCounter) {
  ItemData item{};
  // A nonzero start value, so that a zero written over the counter after a full text would show.
  item.LockCounter = 7;
  auto wire = WireRecord(0);
  std::memset(wire.data() + 92, 'x', 20);
  ApplyWireItemRecord(wire.data(), item);
  // Compared by length, because twenty letters leave no room for a terminator and a plain string
  // read would run on.
  EXPECT_EQ(std::string(item.TextB, 20), std::string(20, 'x'));
  EXPECT_EQ(item.LockCounter, 7);
}

class TradeContentsTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
  }
  // The global pointer is cleared here because info_ is destroyed with the test object afterwards.
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    g_pMyInfoState = nullptr;
    SetCharacterStatePort(nullptr);
    SetShopParcelPort(nullptr);
    FeaturesTest::TearDown();
  }
  // Message 154 with A's records seeded 1 and B's seeded 2.
  static std::vector<uint8_t> Contents(int32_t a, int32_t b) {
    // The size adds up as 28 bytes of header, two ids and two money values, then twelve 116-byte
    // records per side: A's run from 28 to 1419, B's from 1420 to 2811.
    std::vector<uint8_t> m(2812);
    WriteFieldMsgHeader(m.data(), 154, 2812, 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(a));
    PutLe32(m.data() + 16, static_cast<uint32_t>(b));
    PutLe32(m.data() + 20, 100);
    PutLe32(m.data() + 24, 200);
    for (size_t i = 0; i < 12; ++i) {
      const auto ra = WireRecord(1), rb = WireRecord(2);
      std::memcpy(m.data() + 28 + 116 * i, ra.data(), 116);
      std::memcpy(m.data() + 1420 + 116 * i, rb.data(), 116);
    }
    return m;
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
};

TEST_F(TradeContentsTest, TheOwnSideBecomesTheOwnOfferWhicheverSideItIs) {
  InstallFeatures();
  FeatureMessage(154, Contents(kOwnId, 9).data(), 2000);  // shorter than its record: refused
  EXPECT_EQ(info_->Trade().tradeMoneyA, 0u);
  Deliver(154, Contents(kOwnId, 9));
  EXPECT_EQ(info_->Trade().tradeMoneyA, 100u);
  EXPECT_EQ(info_->Trade().tradeMoneyB, 200u);
  // Seed 1 makes the first four bytes 1, 2, 3, 4, which read low byte first as 0x04030201; seed 2
  // gives 0x05040302. Index 11 shows that the last record arrives too. The unary plus hands the
  // macro a plain value instead of a reference to the field.
  EXPECT_EQ(+info_->Trade().tradeItemsA[11].itemId, 0x04030201);
  EXPECT_EQ(+info_->Trade().tradeItemsB[0].itemId, 0x05040302);
  EXPECT_EQ(+info_->Trade().tradeItemsA[0].Count, 0x0807) << "the count from wire offset 6";

  // With the own id on side B the sides change places: the own offer takes money 200 and the
  // records of seed 2.
  OnTradeContents(*info_, Contents(9, kOwnId).data());
  EXPECT_EQ(info_->Trade().tradeMoneyA, 200u);
  EXPECT_EQ(+info_->Trade().tradeItemsA[0].itemId, 0x05040302);
  EXPECT_EQ(+info_->Trade().tradeItemsB[0].itemId, 0x04030201);
}

TEST_F(TradeContentsTest, BothOrNeitherOwnOrANegativeIdChangesNothing) {
  for (const auto& [a, b] : {std::pair{kOwnId, kOwnId}, std::pair{8, 9}, std::pair{-4, kOwnId}}) {
    // Set anew for each pair; an accepted message would replace the 5 with 100 or 200.
    info_->Trade().tradeMoneyA = 5;
    OnTradeContents(*info_, Contents(a, b).data());
    EXPECT_EQ(info_->Trade().tradeMoneyA, 5u) << a << "/" << b;
    EXPECT_EQ(+info_->Trade().tradeItemsA[0].itemId, 0) << a << "/" << b;
  }
}

std::vector<uint8_t> Page(int32_t page, uint32_t word) {
  std::vector<uint8_t> m(7380);
  WriteFieldMsgHeader(m.data(), 170, 7380, 0);
  PutLe32(m.data() + 12, static_cast<uint32_t>(page));
  // Forty records of 184 bytes run from 16 to 7375, which puts the page's word at 7376. Only the
  // id of each record is filled, 900 to 939.
  for (size_t i = 0; i < 40; ++i) PutLe32(m.data() + 16 + 184 * i, static_cast<uint32_t>(900 + i));
  PutLe32(m.data() + 7376, word);
  return m;
}

TEST_F(TradeContentsTest, AnItemPageFillsItsPageAndWordAndRefreshesTheStore) {
  InstallFeatures();
  GetCharacterStatePort().OnStoragePage(Page(4, 77).data());
  EXPECT_EQ(+info_->Pockets().itemPages[4][0].itemId, 900);
  EXPECT_EQ(+info_->Pockets().itemPages[4][39].itemId, 939);
  EXPECT_EQ(info_->Pockets().itemPageWords[4], 77u);
  // One page past each end of the range. Their word 3 must not turn up in the array compared
  // below.
  for (int32_t page : {5, -1}) GetCharacterStatePort().OnStoragePage(Page(page, 3).data());
  EXPECT_EQ(+info_->Pockets().itemPages[0][0].itemId, 0) << "pages outside 0..4 are ignored";
  EXPECT_EQ(info_->Pockets().itemPageWords, (std::array<uint32_t, 5>{0, 0, 0, 0, 77}));
}

TEST_F(TradeContentsTest, AStoragePageFillsItsTabOfTheStorageAndItsExpiry) {
  InstallFeatures();
  // This state is global, so expiries left by another test are wiped first.
  GetStaticContentState() = {};
  // Page 1 (the second tab) that does not run out (-1), then page 0 closed (0).
  GetCharacterStatePort().OnStoragePage(Page(1, 0xFFFFFFFFu).data());
  // A tab holds 40 items, so page 1 starts at index 40 and ends at 79.
  EXPECT_EQ(+info_->Pockets().warehouse[40].itemId, 900);
  EXPECT_EQ(+info_->Pockets().warehouse[79].itemId, 939);
  EXPECT_EQ(+info_->Pockets().warehouse[0].itemId, 0) << "the first tab is not touched";
  EXPECT_EQ(GetStaticContentState().StoragePageExpiry[1], -1);
  GetCharacterStatePort().OnStoragePage(Page(0, 0).data());
  EXPECT_EQ(+info_->Pockets().warehouse[0].itemId, 900);
  EXPECT_EQ(GetStaticContentState().StoragePageExpiry[0], 0);
  // The fifth page has no tab: it stays out of the storage's four.
  GetCharacterStatePort().OnStoragePage(Page(4, 5).data());
  EXPECT_EQ(GetStaticContentState().StoragePageExpiry[4], 5);
  // Index 159 is the last place of the four tabs, 4 * 40 - 1; the fifth page would begin at 160.
  EXPECT_EQ(+info_->Pockets().warehouse[159].itemId, 0);
}

}  // namespace
}  // namespace vaelmoor::test
