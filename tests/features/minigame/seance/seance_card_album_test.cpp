// The seance card album: its accessors, the trade table, the server's pages, equipped cards,
// catalogue flags and page count, the requests, card moves and the mix check, and the HUD quick
// list.
#include "features/minigame/seance/seance_card_album.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../../ui/ui_case_fixture.h"
#include "gui/gui_manager.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "support/string_table_fixture.h"
#include "tables/etb_table.h"

namespace vaelmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// Both ids lie above 6800000, the highest id that ReadTradeTable refuses to store.
constexpr int32_t kCard = 6800101;
constexpr int32_t kOtherCard = 6800202;

// Builds a server message: a 12-byte header, then the words in little-endian order, the rest zero.
// The size must cover 12 bytes plus 4 for each word, since the loop writes without checking. A
// size of 16 holds exactly one word.
Bytes SeanceMessage(uint16_t type, size_t size, const std::vector<int32_t>& words) {
  Bytes m(size, 0);
  WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(size), 0);
  for (size_t i = 0; i < words.size(); ++i)
    PutLe32(m.data() + 12 + 4 * i, static_cast<uint32_t>(words[i]));
  return m;
}

// Message 579: a page of eight (id, time, level, cap) cards.
struct SeancePageCard {
  int32_t id = 0, time = 0, level = 0, cap = 0;
};
// The cards go out field by field, not card by card: eight ids from word 2, eight times from 10,
// eight levels from 18 and eight caps from 26. That makes 34 words, 136 bytes, and 148 with the
// header. Cards beyond the eighth are dropped and missing ones stay zero.
Bytes SeancePageMessage(int32_t page, int32_t tab, const std::vector<SeancePageCard>& cards) {
  std::vector<int32_t> w(2 + 32, 0);
  w[0] = page;
  w[1] = tab;
  for (size_t i = 0; i < cards.size() && i < 8; ++i) {
    w[2 + i] = cards[i].id;
    w[10 + i] = cards[i].time;
    w[18 + i] = cards[i].level;
    w[26 + i] = cards[i].cap;
  }
  return SeanceMessage(579, 148, w);
}

// The helpers Page, Equip and PageCount send built messages through the album's own handlers, so
// these tests cover the reading of the bytes as well as the stored result. The album is shared,
// hence the reset on both sides.
class SeanceCardAlbumTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
  }
  void TearDown() override {
    ResetSeanceCardAlbumState();
    test::UiCaseTest::TearDown();
  }
  // The page is passed on as the server counts it, from one, so page 2 lands in index 1 of Slots.
  void Page(int32_t page, int32_t tab, const std::vector<SeancePageCard>& cards) {
    const Bytes m = SeancePageMessage(page, tab, cards);
    album_->OnPage(m.data(), m.size());
  }
  // Eight words in pairs, slot 0 before slot 1: card ids, times, levels, caps. With the header
  // that is 12 + 32 = 44 bytes.
  void Equip(const std::vector<int32_t>& words) {
    const Bytes m = SeanceMessage(580, 44, words);
    album_->OnEquipped(m.data(), m.size());
  }
  void PageCount(int32_t count) {
    const Bytes m = SeanceMessage(583, 16, {count});
    album_->OnPageCount(m.data(), m.size());
  }

  SeanceCardAlbum* album_ = nullptr;
  // Each id answers with a T and its number, so a test can tell by the text which message box came
  // up.
  test::StringTableFixture strings_{{1034014, 1034015, 1034021, 1034024, 1034025, 1034028, 1034029,
                                     1034019, 1034043, 1034045, 1034046}};
};

// An empty equip slot holds -1 after construction but 0 after Reset. GetEquippedCard gives -1 for
// both, so callers need only one test, while the value and type getters return what is stored.
TEST_F(SeanceCardAlbumTest, EmptyEquipSlotsAnswerMinusOneWhetherNeverFilledOrReset) {
  for (int32_t slot : {0, 1}) {
    EXPECT_EQ(album_->GetEquippedCard(slot), -1) << "constructed: CardId -1";
    EXPECT_EQ(album_->GetEquippedRecord(slot), nullptr);
  }
  album_->Reset();
  for (int32_t slot : {0, 1}) {
    EXPECT_EQ(album_->Equipped[slot].CardId, 0);
    EXPECT_EQ(album_->GetEquippedCard(slot), -1) << "reset: CardId 0";
    EXPECT_EQ(album_->GetEquippedCardValue(slot), 0) << "the stored 0, unchanged";
    EXPECT_EQ(album_->GetEquippedCardType(slot), 0) << "type 0 is a real type";
  }
  // Only slots 0 and 1 exist; these two lie just outside on either side.
  for (int32_t slot : {-1, 2}) {
    EXPECT_EQ(album_->GetEquippedCard(slot), -1);
    EXPECT_EQ(album_->GetEquippedCardExtra(slot), -1);
    EXPECT_EQ(album_->GetEquippedRecord(slot), nullptr);
  }
  // The arguments are slot, type, card id, time, level and cap. GetEquippedCardExtra returns the
  // time and GetEquippedCardValue the level.
  album_->SetEquippedRecord(1, 1, kCard, 90, 2, 4);
  EXPECT_EQ(album_->GetEquippedCard(1), kCard);
  EXPECT_EQ(album_->GetEquippedCardExtra(1), 90);
  EXPECT_EQ(album_->GetEquippedCardValue(1), 2);
  EXPECT_EQ(album_->GetEquippedCardCap(1), 4);
  ASSERT_NE(album_->GetEquippedRecord(1), nullptr);
  album_->SetEquippedRecord(1, 7, kCard, 0, 0, 0);
  EXPECT_EQ(album_->GetEquippedCardType(1), -1) << "a type other than 0 or 1";
}

// The page limit includes PageCount itself: with a count of 3, page 3 can still be written and
// read, and page 4 cannot. Tabs are 0 and 1, and the slot controls run from 70539 to 70546.
TEST_F(SeanceCardAlbumTest, SlotAccessorsAnswerMinusOneOutsideTheTabsPagesAndSlots) {
  album_->PageCount = 3;
  album_->SetSlotRecord(1, 3, 70546, 1, kCard, 50, 2, 4);
  EXPECT_EQ(album_->GetSlotCardId(1, 3, 70546), kCard);
  EXPECT_EQ(album_->GetSlotTime(1, 3, 70546), 50);
  EXPECT_EQ(album_->GetSlotLevel(1, 3, 70546), 2);
  EXPECT_EQ(album_->GetSlotLevelCap(1, 3, 70546), 4);
  EXPECT_EQ(album_->GetSlotType(1, 3, 70546), 1);
  ASSERT_NE(album_->GetSlotRecord(1, 3, 70546), nullptr);
  // Each row breaks one limit and keeps the other two values valid, so a failure points at the
  // check that is wrong.
  const struct {
    int32_t tab, page, control;
  } outside[] = {{2, 0, 70539},  {-1, 0, 70539}, {0, 4, 70539}, {0, 6, 70539},
                 {0, -1, 70539}, {0, 0, 70538},  {0, 0, 70547}};
  for (const auto& o : outside) {
    EXPECT_EQ(album_->GetSlotCardId(o.tab, o.page, o.control), -1) << o.tab << o.page << o.control;
    EXPECT_EQ(album_->GetSlotTime(o.tab, o.page, o.control), -1);
    EXPECT_EQ(album_->GetSlotLevelCap(o.tab, o.page, o.control), -1);
    EXPECT_EQ(album_->GetSlotRecord(o.tab, o.page, o.control), nullptr);
  }
  // The write is refused because page 4 is above the count of 3. Raising the count to 4 makes the
  // page readable and proves that nothing was stored, rather than merely hidden.
  album_->SetSlotRecord(0, 4, 70539, 0, kCard, 1, 1, 1);
  album_->PageCount = 4;
  EXPECT_EQ(album_->GetSlotCardId(0, 4, 70539), -1) << "nothing stored above the page count";

  // A negative id reads -1 and an empty slot has no record.
  album_->SetSlotRecord(0, 0, 70540, 0, -5, 0, 0, 0);
  EXPECT_EQ(album_->GetSlotCardId(0, 0, 70540), -1);
  // A slot with id 0 has no record, but its other fields can still be read: the time of 9 comes
  // back.
  album_->SetSlotRecord(0, 0, 70541, 0, 0, 9, 0, 0);
  EXPECT_EQ(album_->GetSlotCardId(0, 0, 70541), 0);
  EXPECT_EQ(album_->GetSlotRecord(0, 0, 70541), nullptr);
  EXPECT_EQ(album_->GetSlotTime(0, 0, 70541), 9);
}

// IsSlotEmpty looks only at the shown Tab and Page, so the same control turns empty when the tab
// changes. The equip controls run against their slots: 70547 is slot 1 and 70548 slot 0.
TEST_F(SeanceCardAlbumTest, AnEmptySlotHasNoCardOnTheShownPageOrInItsEquipSlot) {
  album_->Tab = 1;
  album_->Page = 0;
  album_->SetSlotRecord(1, 0, 70539, 1, kCard, 5, 0, 0);
  EXPECT_FALSE(album_->IsSlotEmpty(70539));
  EXPECT_TRUE(album_->IsSlotEmpty(70540));
  album_->Tab = 0;
  EXPECT_TRUE(album_->IsSlotEmpty(70539)) << "another tab's card";
  album_->SetEquippedRecord(1, 1, kCard, 90, 2, 4);
  EXPECT_FALSE(album_->IsSlotEmpty(70547)) << "70547 is equip slot 1";
  EXPECT_TRUE(album_->IsSlotEmpty(70548)) << "70548 is equip slot 0";
}

TEST_F(SeanceCardAlbumTest, TradeTableRowsFillGroupsWithGapsAndRestarts) {
  // Rows (group, card id) in file order.
  const std::vector<std::pair<int32_t, int32_t>> rows = {
      {1, 6800011},     // group 1, entry 0
      {1, 6800000},     // not above 6800000: not stored, entry 1 still used
      {0, 6800099},     // group 0 or less: skipped, entry 2 used
      {1, 6800013},     // group 1, entry 3
      {2, 6800021},     // group 2 restarts at entry 0
      {1, 6800014},     // back to group 1: entry 0 overwritten
      {1000, 6800031},  // 1000 or more counts as group 0, entry 0
  };
  // The table's bytes are put together by hand: the row count, three more words, a block for each
  // of the columns A and B, then each row as two words.
  std::vector<uint8_t> p;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Writes each UTF-16 unit with its low byte first, as u32 does for whole words.
  auto units = [&](const std::u16string& s) {
    for (char16_t c : s) {
      p.push_back(static_cast<uint8_t>(c));
      p.push_back(static_cast<uint8_t>(c >> 8));
    }
  };
  u32(static_cast<uint32_t>(rows.size()));
  u32(0);
  u32(1);
  u32(2);
  for (const char16_t* name : {u"A", u"B"}) {
    p.push_back(1);
    units(std::u16string(name) + u"\r\n");
    u32(0);
    u32(static_cast<uint32_t>(-10));
    u32(10);
    u32(0);
    u32(0x3F800000);
    units(u"\n");
  }
  for (const auto& [group, id] : rows) {
    u32(static_cast<uint32_t>(group));
    u32(static_cast<uint32_t>(id));
  }
  CEtbTable table;
  ASSERT_TRUE(table.Parse(p.data(), p.size()));
  album_->ReadTradeTable(table);
  // The entry number counts rows, stored or not. 6800011 takes entry 0, the next two rows use up 1
  // and 2, and 6800013 lands in 3. The second run of group 1 starts again at 0 and replaces only
  // that entry, so 3 survives.
  EXPECT_EQ(album_->Trade[1][0].CardId, 6800014) << "the later group-1 run overwrote entry 0";
  EXPECT_EQ(album_->Trade[1][1].CardId, 0);
  EXPECT_EQ(album_->Trade[1][2].CardId, 0);
  EXPECT_EQ(album_->Trade[1][3].CardId, 6800013);
  EXPECT_EQ(album_->Trade[2][0].CardId, 6800021);
  EXPECT_EQ(album_->Trade[0][0].CardId, 6800031);
  EXPECT_EQ(album_->Trade[0][0].Group, 0);
}

TEST_F(SeanceCardAlbumTest, CatalogueFlagsGiveLevelAndCapAndTheTradeTablesCard) {
  struct Case {
    uint8_t flags;
    int32_t level, cap;
  };
  // In these rows the lowest set bit is the level and a second one among bits 0 to 5 is the cap:
  // 0x21 has bits 0 and 5, so level 0, cap 5. With 0x40 set the cap equals the level, as in 0x44.
  // A value that is not given comes back as -1.
  const Case cases[] = {{0x44, 2, 2}, {0x05, 0, 2}, {0x04, 2, -1}, {0x80, -1, -1}, {0x21, 0, 5}};
  for (const Case& c : cases) {
    // Both start at 99, so the -1 results show that the function writes its outputs even when
    // there is nothing to report.
    int32_t level = 99, cap = 99;
    SeanceCardAlbum::CatalogueLevels(c.flags, &level, &cap);
    EXPECT_EQ(level, c.level) << int(c.flags);
    EXPECT_EQ(cap, c.cap) << int(c.flags);
  }
  album_->Trade[2][3] = {2, kCard};
  album_->Trade[2][4] = {2, kOtherCard};
  album_->Catalogue[2][4] = {1, 555, 7, 3, 3};
  // The group is the first word and the flag bytes start at byte 16, one for each entry. The byte
  // at 16 + 3 thus belongs to Trade[2][3], whose card id is copied to the catalogue.
  Bytes m = SeanceMessage(582, 36, {2});
  m[16 + 3] = 0x80;
  album_->OnCatalogue(m.data(), m.size());
  EXPECT_EQ(album_->Catalogue[2][3].CardId, kCard) << "a flag byte with no level stores the id";
  EXPECT_EQ(album_->Catalogue[2][3].Level, -1);
  EXPECT_EQ(album_->Catalogue[2][4].CardId, 555) << "a zero byte leaves its entry alone";
  const Bytes other = SeanceMessage(582, 36, {3});
  album_->OnCatalogue(other.data(), other.size());
  // Group 1000 is read as 0, the same rule that ReadTradeTable follows, so the flags find the
  // cards stored under that group.
  Bytes big = SeanceMessage(582, 36, {1000});
  big[16] = 0x01;
  album_->Trade[0][0] = {0, kOtherCard};
  album_->OnCatalogue(big.data(), big.size());
  EXPECT_EQ(album_->Catalogue[0][0].CardId, kOtherCard) << "group 1000 is group 0";
}

// Pages count from one to six and tabs are 0 and 1. A message outside those limits is dropped
// whole, which the first three calls check with page 0, page 7 and tab 2.
TEST_F(SeanceCardAlbumTest, PageMessagesStoreCardsOnlyForPagesOneToSixAndAnimateNewOnes) {
  album_->Reset();
  Page(0, 1, {{kCard, 60, 1, 2}});
  Page(7, 1, {{kCard, 60, 1, 2}});
  Page(2, 2, {{kCard, 60, 1, 2}});
  for (const auto& tab : album_->Slots)
    for (const auto& page : tab)
      for (const SeanceCardRecord& r : page) EXPECT_EQ(r.CardId, 0);

  Page(2, 1, {{kCard, 60, 1, 2}, {0}, {kOtherCard, 5, 0, 0}});
  const SeanceCardRecord& first = album_->Slots[1][1][0];
  // The message carries no type of its own; a card that arrives for tab 1 is stored with Type 1.
  EXPECT_EQ(first.Type, 1);
  EXPECT_EQ(first.CardId, kCard);
  EXPECT_EQ(first.Time, 60);
  EXPECT_EQ(first.Level, 1);
  EXPECT_EQ(first.LevelCap, 2);
  EXPECT_EQ(album_->Slots[1][1][2].CardId, kOtherCard);
  EXPECT_EQ(album_->NewCardPage, -1) << "no animation unless asked";

  // With the switch on, a card counts as new only if its slot was empty before. Slot 0 goes from
  // one card to another and is passed over; slot 1 goes from empty to kCard and is reported, with
  // the page counted from zero.
  album_->AnimateNewCards = 1;
  Page(2, 1, {{kOtherCard, 60, 1, 2}, {0}, {kOtherCard, 5, 0, 0}});
  EXPECT_EQ(album_->NewCardPage, -1) << "a replaced card is not new";
  Page(2, 1, {{kOtherCard, 60, 1, 2}, {kCard, 9, 0, 0}, {kOtherCard, 5, 0, 0}});
  EXPECT_EQ(album_->NewCardPage, 1);
  EXPECT_EQ(album_->NewCardTab, 1);
  EXPECT_EQ(album_->NewCardSlot, 1);
}

// Any accepted page message ends a hold, because the slot the card came from may have changed.
// Here the message for page 1 is empty and the card still goes, with its control and page cleared
// too.
TEST_F(SeanceCardAlbumTest, APageMessageDropsAHeldCardAndOpensTheAlbumWhenAsked) {
  album_->Reset();
  album_->Held = {1, kCard, 5, 0, 0};
  album_->HeldControl = kSeanceFirstSlot;
  album_->HeldPage = 0;
  Page(1, 0, {});
  EXPECT_EQ(album_->Held.CardId, 0);
  EXPECT_EQ(album_->Held.Level, -1);
  EXPECT_EQ(album_->HeldControl, 0);
  EXPECT_EQ(album_->HeldPage, -1);
  EXPECT_FALSE(album_->IsShown());

  // With OpenOnArrival set the message also opens the album on what it brought: album mode, its
  // tab, and page 3 as index 2.
  album_->OpenOnArrival = 1;
  album_->Mode = 1;
  Page(3, 0, {});
  EXPECT_TRUE(album_->IsShown());
  EXPECT_EQ(album_->Mode, 0);
  EXPECT_EQ(album_->Tab, 0);
  EXPECT_EQ(album_->Page, 2);
}

TEST_F(SeanceCardAlbumTest, PageCountKeepsOneToSixAndADropToTwoSelectsPageOne) {
  album_->Reset();
  PageCount(6);
  EXPECT_EQ(album_->PageCount, 6);
  // Index 3 is the last of four pages, so it is still valid after the drop from 6 to 4.
  album_->Page = 3;
  PageCount(4);
  EXPECT_EQ(album_->PageCount, 4);
  EXPECT_EQ(album_->Page, 3) << "a drop to 4 keeps the page";
  PageCount(6);
  PageCount(2);
  EXPECT_EQ(album_->Page, 0);
  // A count outside one to six is ignored and the earlier 2 stays.
  for (int32_t bad : {0, 7, -1}) {
    PageCount(bad);
    EXPECT_EQ(album_->PageCount, 2) << bad;
  }
}

TEST_F(SeanceCardAlbumTest, EquippedCardsStoreBothSlotsAndTheCountdownFollowsSlotOne) {
  album_->Reset();
  // Slot 1 arrives with level 4 and cap 3, so its cap is raised to 4. Slot 0 has level 1 and cap
  // 2, which stay as sent.
  Equip({kOtherCard, kCard, 0, 300, 1, 4, 2, 3});
  EXPECT_EQ(album_->Equipped[0].Type, 0);
  EXPECT_EQ(album_->Equipped[0].CardId, kOtherCard);
  EXPECT_EQ(album_->Equipped[0].Level, 1);
  EXPECT_EQ(album_->Equipped[0].LevelCap, 2);
  EXPECT_EQ(album_->Equipped[1].Type, 1);
  EXPECT_EQ(album_->Equipped[1].Time, 300);
  EXPECT_EQ(album_->Equipped[1].Level, 4);
  EXPECT_EQ(album_->Equipped[1].LevelCap, 4) << "a cap below the level is raised to it";

  // A repeated message for the same card, here with one unit less time, must not restart the
  // countdown, or frequent messages would keep it from ever completing a step. An emptied slot
  // sets the timer to 0.
  album_->CountdownTimer = 1234;
  Equip({kOtherCard, kCard, 0, 299, 1, 4, 2, 5});
  EXPECT_EQ(album_->CountdownTimer, 1234u) << "the same card keeps its countdown";
  Equip({kOtherCard, 0, 0, 0, 1, 0, 2, 0});
  EXPECT_EQ(album_->CountdownTimer, 0u) << "a cleared slot stops it";
  EXPECT_EQ(album_->GetEquippedCard(1), -1);
  // Four bytes short of the 44 the handler needs, so neither slot is touched, although the ids in
  // it are complete.
  const Bytes shortOne = SeanceMessage(580, 40, {kCard, kCard});
  album_->OnEquipped(shortOne.data(), shortOne.size());
  EXPECT_EQ(album_->Equipped[0].CardId, kOtherCard) << "a short copy is refused";
}

// A move names source and target, each as page, tab and slot. Pages go out one higher than they
// are held, so 2 becomes 3 and -1, which stands for the equip slot, becomes 0.
TEST_F(SeanceCardAlbumTest, MovesAndDiscardsGoOutWithPagesCountedFromOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  album_->Reset();
  album_->SendCardMove(2, 1, 3, -1, 1, 0);
  album_->Page = 1;
  album_->Tab = 0;
  // SendDiscard takes its source from the album's state: Page 1 goes out as 2, then Tab 0 and slot
  // 5 from the hovered control. The target page is 99.
  album_->HoverControl = kSeanceFirstSlot + 5;
  album_->SendDiscard();
  album_->SendMix(2, 6);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // Skips the 12 header bytes and reads the rest as little-endian words.
  auto words = [](const Bytes& m) {
    std::vector<int32_t> w;
    for (size_t at = 12; at + 4 <= m.size(); at += 4)
      w.push_back(static_cast<int32_t>(GetLe32(m.data() + at)));
    return w;
  };
  EXPECT_EQ(Type(sent[0]), 575);
  EXPECT_EQ(sent[0].size(), 36u);
  EXPECT_EQ(words(sent[0]), (std::vector<int32_t>{3, 1, 3, 0, 1, 0}));
  EXPECT_EQ(words(sent[1]), (std::vector<int32_t>{2, 0, 5, 99, 0, 0}));
  EXPECT_EQ(Type(sent[2]), 576);
  EXPECT_EQ(sent[2].size(), 24u);
  EXPECT_EQ(words(sent[2]), (std::vector<int32_t>{2, 2, 6}));
}

// Putting a tab 1 card on another from the same page is a request to mix. Card, level and cap are
// checked, and each refusal has its own box. The times differ in all the rows, which shows that
// they need not match.
TEST_F(SeanceCardAlbumTest, TwoEqualTabOneCardsOpenTheMixUntilLevelFive) {
  struct Case {
    const char* name;
    SeanceCardRecord held, target;
    int32_t heldPage;
    bool mixWindow;
    int32_t moves;        // requests sent
    const char16_t* box;  // refusal, null none
  };
  // In the last row the held card comes from page 1 while page 0 is shown. The mix rules do not
  // apply then: two level 5 cards raise no box and an ordinary move goes out.
  const Case cases[] = {
      {"mixable", {1, kCard, 50, 3, 6}, {1, kCard, 40, 3, 6}, 0, true, 0, nullptr},
      {"at level 5", {1, kCard, 50, 5, 6}, {1, kCard, 40, 5, 6}, 0, false, 0, u"T1034021"},
      {"at its cap", {1, kCard, 50, 3, 3}, {1, kCard, 40, 3, 3}, 0, false, 0, u"T1034021"},
      {"other card", {1, kCard, 50, 3, 6}, {1, kOtherCard, 40, 3, 6}, 0, false, 0, u"T1034025"},
      {"other level", {1, kCard, 50, 2, 6}, {1, kCard, 40, 3, 6}, 0, false, 0, u"T1034015"},
      {"another page", {1, kCard, 50, 5, 6}, {1, kCard, 40, 5, 6}, 1, false, 1, nullptr},
  };
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    album_->Reset();
    // Boxes from the row before would otherwise be counted in this row's list.
    ClearRecentSystemMessages();
    album_->Tab = 1;
    album_->Page = 0;
    album_->Slots[1][0][4] = c.target;
    album_->Held = c.held;
    album_->HeldControl = kSeanceFirstSlot + 1;
    album_->HeldPage = c.heldPage;
    album_->PutDown(kSeanceFirstSlot + 4);
    EXPECT_EQ(album_->mixWindow.visible != 0, c.mixWindow);
    if (c.mixWindow) {
      // Two cards of level 3 with cap 6 set MixResultLevel to 5.
      EXPECT_EQ(album_->MixResultLevel, 5);
      EXPECT_EQ(album_->MixCards[0].CardId, kCard);
    }
    EXPECT_EQ(album_->Held.CardId, kCard) << "the card stays held";
    EXPECT_EQ(BoxTexts(), c.box != nullptr ? std::vector<std::u16string>{c.box}
                                           : std::vector<std::u16string>{});
    // The one row that sends anything comes last, so the count holds whether or not Sent() still
    // contains messages from earlier rows.
    EXPECT_EQ(Sent().size(), static_cast<size_t>(c.moves));
  }
}

// In tab 0 a card may not be swapped with an equal one. In tab 1 a card with no time left is
// refused by the equip slot, and so is a usable card while QuickReady is 0. Each refusal shows a
// box and sends nothing.
TEST_F(SeanceCardAlbumTest, TabZeroSwapsRefuseTheSameCardAndExpiredCardsStayOffSlotOne) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  album_->Reset();
  album_->Tab = 0;
  album_->Slots[0][0][2] = {0, kCard, 0, 0, 0};
  album_->Held = {0, kCard, 0, 0, 0};
  album_->HeldControl = kSeanceFirstSlot;
  album_->HeldPage = 0;
  album_->PutDown(kSeanceFirstSlot + 2);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1034014"});
  EXPECT_TRUE(Sent().empty());

  ClearRecentSystemMessages();
  album_->Tab = 1;
  album_->Held = {1, kCard, 0, 2, 3};
  album_->ClickEquipSlot(kSeanceEquipSlot1, 0, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1034028"});
  EXPECT_TRUE(Sent().empty());

  ClearRecentSystemMessages();
  // The same card with 30 units left passes, so the time alone decided the refusal above.
  album_->Held = {1, kCard, 30, 2, 3};
  album_->ClickEquipSlot(kSeanceEquipSlot1, 0, 0);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The fourth word after the header is the target page, 0 for the equip slot.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12 + 12)), 0) << "target: equip slot";

  album_->QuickReady = 0;
  album_->ClickEquipSlot(kSeanceEquipSlot1, 0, 0);
  // The boxes were not cleared since the last check, so only the newest one is compared.
  EXPECT_EQ(BoxTexts().back(), u"T1034024");
}

// Equip slot 1 belongs to tab 1 and slot 0 to tab 0. An empty-handed click on the other tab's slot
// switches to that tab. With a card held, the click drops the hold, shows a box and leaves the tab
// alone.
TEST_F(SeanceCardAlbumTest, ClickingTheOtherTabsEquipSlotSwitchesTabsUnlessACardIsHeld) {
  album_->Reset();
  album_->Tab = 0;
  album_->ClickEquipSlot(kSeanceEquipSlot1, 0, 0);
  EXPECT_EQ(album_->Tab, 1);
  album_->Held = {1, kCard, 30, 2, 3};
  album_->HeldControl = kSeanceFirstSlot;
  album_->ClickEquipSlot(kSeanceEquipSlot0, 0, 0);
  EXPECT_EQ(album_->Tab, 1);
  EXPECT_EQ(album_->Held.CardId, 0) << "the hold is dropped";
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1034019"});
}

TEST_F(SeanceCardAlbumTest, TheQuickListTakesAtMostFiveTimedCardsFromItsFirstSlot) {
  album_->Reset();
  // Slots 0..7 of tab 1, page 0: six timed cards, one expired (slot 3), one empty (slot 5).
  const int32_t times[8] = {10, 10, 10, 0, 10, 0, 10, 10};
  // Each slot gets a different id, and slot 5 gets none. Slots 0, 1, 2, 4, 6 and 7 have both a
  // card and time left, which makes six.
  for (int32_t s = 0; s < 8; ++s)
    album_->Slots[1][0][s] = {1, s == 5 ? 0 : kCard + s, times[s], 0, 0};
  EXPECT_EQ(album_->CountTimedCards(1, 0), 6);
  // There is no tab 2, so the count is -1 and cannot be mistaken for an empty page.
  EXPECT_EQ(album_->CountTimedCards(2, 0), -1);
  // The list starts at slot 4, takes 4, 6 and 7, wraps to 0 and 1 and stops at five entries, so
  // slot 2 is left out although its card has time.
  album_->QuickFirst = 4;
  album_->CountQuickCards();
  album_->BuildQuickList();
  EXPECT_EQ(album_->QuickCount, 5);
  const int32_t first = kSeanceFirstSlot;
  EXPECT_EQ(album_->QuickList,
            (std::array<int32_t, 5>{first + 4, first + 6, first + 7, first + 0, first + 1}));

  album_->QuickFirst = 2;
  EXPECT_EQ(album_->NextQuickSlot(), 4) << "the expired card is skipped";
  album_->QuickFirst = 6;
  EXPECT_EQ(album_->PrevQuickSlot(), 4) << "the empty slot is skipped";
  // With no timed card left both searches give -1 instead of going round forever or returning the
  // first slot.
  for (auto& r : album_->Slots[1][0]) r.Time = 0;
  EXPECT_EQ(album_->NextQuickSlot(), -1);
  EXPECT_EQ(album_->PrevQuickSlot(), -1);
}

// The frame is the elapsed share of sixty: with 3000 of 6000 left it is 30, with 100 left 5900 *
// 60 / 6000 = 59. At 0 left the sum would give 60, one past the last frame, so the answer is -1. A
// total of 0 or less also gives -1, which avoids dividing by it.
TEST_F(SeanceCardAlbumTest, TheCooldownClockDrawsFramesZeroToFiftyNineOnly) {
  struct Case {
    int32_t total, left, frame;
  };
  const Case cases[] = {{6000, 6000, 0},  {6000, 3000, 30}, {6000, 100, 59}, {6000, 0, -1},
                        {6000, 7000, -1}, {0, 10, -1},      {-5, 10, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(SeanceCardAlbum::CooldownFrame(c.total, c.left), c.frame) << c.total << " " << c.left;
}

TEST_F(SeanceCardAlbumTest, InitTakesTheGroupNamesAndAMissingTradeTableLeavesItEmpty) {
  // An entry is planted first, so finding it gone shows that Init empties the table even when
  // there is no file to fill it from.
  album_->Trade[1][1] = {1, kCard};
  album_->Init(u"./no-such-folder");
  EXPECT_EQ(album_->GroupName[0], u"T1034043");
  EXPECT_EQ(album_->GroupName[2], u"T1034046");
  EXPECT_EQ(album_->Trade[1][1].CardId, 0);
  // The state that Init leaves before any server message: tab 1, two pages, and the quick list
  // ready for use.
  EXPECT_EQ(album_->Tab, 1);
  EXPECT_EQ(album_->PageCount, 2);
  EXPECT_EQ(album_->QuickReady, 1);
}

}  // namespace
}  // namespace vaelmoor
