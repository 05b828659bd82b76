// The limited-edition catalogue (message 588): which offers become packages, what each package
// keeps and contains, the package box's refill, and a short message.
#include "stage/my_stage_limited_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "charselect/my_char_select.h"
#include "core/launch_forms.h"
#include "field/stage_messages_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "net/wire_bytes.h"
#include "stage_test_fixture.h"

namespace vaelmoor::test {
namespace {

// The window callback is a plain function pointer with nowhere to keep state, so the events it
// sees go to this one list. It outlives each test, which is why SetUp empties it.
std::vector<std::pair<uint32_t, uint32_t>>& ComboEvents() {
  static std::vector<std::pair<uint32_t, uint32_t>> events;
  return events;
}

uint32_t RecordComboEvent(uint32_t code, uint32_t id, CGUIControl*) {
  ComboEvents().emplace_back(code, id);
  return 1;
}

// Builds message 588 by hand in a zeroed buffer of full size, so an offer that a test does not
// write reads as item 0. The header is written before any offer.
class LimitedItemListTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ComboEvents().clear();
    message_.assign(LimitedItemData::kMessageBytes, 0);
    WriteFieldMsgHeader(message_.data(), 588, 8132, 0);
    // The channel index counts from zero while offers name channels from one: index 2 matches
    // offers for channel 3, and an offer for channel 0 fits every channel.
    GetMyCharSelect().SetChannelIndex(2);
  }
  // The channel index is global state, so it goes back to -1 for the tests that follow.
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(-1);
    StageTest::TearDown();
  }
  // Offer i: its item block's id, its channel, the package it belongs to and its texts.
  void Offer(int32_t i, int32_t item, int32_t channel, int32_t owner, const char* shown = "",
             int32_t price = 0) {
    // The message holds one array per field, each with room for 70 offers: the channels at 5332
    // and the prices at 5612 are 280 bytes apart, 70 times 4. The item blocks of 32 bytes come
    // last and end at 5892 + 32 * 70 = 8132, the length in the header.
    uint8_t* m = message_.data();
    const auto n = static_cast<size_t>(i);
    PutLe32(m + 5892 + 32 * n + 12, static_cast<uint32_t>(item));
    PutLe32(m + 5332 + 4 * n, static_cast<uint32_t>(channel));
    PutLe32(m + 4492 + 4 * n, static_cast<uint32_t>(owner));
    PutLe32(m + 5612 + 4 * n, static_cast<uint32_t>(price));
    // Copies no terminator and relies on the zeroed buffer for it. A name has 20 bytes; a longer
    // one would run into the next offer's.
    std::memcpy(m + 1412 + 20 * n, shown, std::strlen(shown));
  }
  // The byte count is separate from the buffer, so a test can announce a short message while the
  // offers still lie behind its end.
  void Deliver(size_t bytes = LimitedItemData::kMessageBytes) {
    GetStageMessagesPort().OnStageMessage(588, message_.data(), bytes);
  }
  // Has to run before Deliver, since the refill looks for the box in an open window. The window
  // keeps the box; the test only borrows the pointer.
  CGUIComboBox* AddWindow() {
    CGUIDialog& window = dialogs_.Add(70138, false);
    window.callback = &RecordComboEvent;
    CGUIComboBox* box = nullptr;
    window.AddComboBox(70142, 0, 0, 192, 21, nullptr, 0, 0, &box);
    return box;
  }
  std::vector<uint8_t> message_;
  TestDialogs dialogs_;
};

TEST_F(LimitedItemListTest, OnlyLimitedOffersOfThisChannelBecomePackagesUpToTen) {
  CGUIComboBox* box = AddWindow();
  Offer(0, 9650071, 0, 0, "All channels", 500);
  Offer(1, 9650072, 4, 0, "Other channel");
  Offer(2, 9650070, 3, 0, "Below the band");
  Offer(3, 9650161, 3, 0, "This channel");
  // Ids 9650104 to 9650113. Offers 0 and 3 already took two of the ten slots, so eight of these
  // fit, the last being 9650111, and two are left over.
  for (int32_t i = 4; i < 14; ++i) Offer(i, 9650100 + i, 0, 0, "More");
  // Offer 0's end text, slots needed and stock, each at the start of its own array.
  std::snprintf(reinterpret_cast<char*>(message_.data() + 12), 20, "3-15 18:30");
  PutLe32(message_.data() + 4212, 2);
  PutLe32(message_.data() + 5052, 7);
  Deliver();
  const LimitedItemData& d = GetLimitedItemData();
  EXPECT_EQ(d.LimitedItemSlots[0].ItemId(), 9650071);
  // Slots are filled without gaps: offer 3 lands in slot 1 because offers 1 and 2 were turned
  // down.
  EXPECT_EQ(d.LimitedItemSlots[1].ItemId(), 9650161);
  EXPECT_EQ(d.LimitedItemSlots[9].ItemId(), 9650111) << "the eleventh qualifying offer is ignored";
  EXPECT_EQ(std::string(d.LimitedItemSlots[0].endText.data()), "3-15 18:30");
  EXPECT_EQ(d.LimitedItemSlots[0].slotsNeeded, 2);
  EXPECT_EQ(d.LimitedItemSlots[0].stock, 7);
  EXPECT_EQ(d.LimitedItemSlots[0].price, 500);
  EXPECT_EQ(d.LimitedItemSlotCount, 10);
  ASSERT_EQ(box->GetItemCount(), 10);
  EXPECT_EQ(std::u16string(box->GetItem(0)->text), u"All channels");
  // Each entry carries its package's item id as data, so the choice can be traced back without the
  // text.
  EXPECT_EQ(box->GetItem(1)->data, 9650161u);
  // The first entry selects itself (the toolkit's), then the refill raises the change.
  EXPECT_EQ(ComboEvents(),
            (std::vector<std::pair<uint32_t, uint32_t>>{{kGuiEventComboSelection, 70142},
                                                        {kGuiEventComboSelection, 70142}}));
}

TEST_F(LimitedItemListTest, OffersNamingAPackageBecomeItsContentsInCatalogueOrder) {
  Offer(0, 9650080, 0, 9650080, "Box");
  // Channels 9 and 5 are not this channel, yet both offers are taken: the channel decides which
  // packages are listed, not what a package contains.
  Offer(1, 8010001, 9, 9650080, "", 11);
  // Names 9650081, which no package here has, so it ends up in no contents at all.
  Offer(2, 8010002, 0, 9650081);
  Offer(3, 8010003, 5, 9650080, "", 33);
  Deliver();
  const ItemSlotRecord& box = GetLimitedItemData().LimitedItemSlots[0];
  ASSERT_EQ(box.contents.size(), 3u) << "its own offer, then the two that name it";
  // The contents keep the whole 32-byte item block, so the id is at offset 12 just as in the
  // message.
  EXPECT_EQ(GetLe32(box.contents[1].data() + 12), 8010001u);
  EXPECT_EQ(GetLe32(box.contents[2].data() + 12), 8010003u);
  EXPECT_EQ(box.contentChannels, (std::vector<int32_t>{0, 9, 5}));
  EXPECT_EQ(box.contentValues, (std::vector<int32_t>{0, 11, 33}));
  // The content offers have ids outside the limited band and therefore do not open packages of
  // their own.
  EXPECT_TRUE(GetLimitedItemData().LimitedItemSlots[1].contents.empty());
}

TEST_F(LimitedItemListTest, TheBoxKeepsItsSelectionAcrossARefill) {
  CGUIComboBox* box = AddWindow();
  Offer(0, 9650071, 0, 0, "A");
  Offer(1, 9650072, 0, 0, "B");
  Deliver();
  // Entry 0 is what a fresh fill selects, so only entry 1 can show that the selection was carried
  // over. The count of 2 shows that the refill replaces the entries and does not append them.
  box->SetSelectedByIndex(1);
  Deliver();
  EXPECT_EQ(box->selected, 1);
  EXPECT_EQ(box->GetItemCount(), 2);
}

TEST_F(LimitedItemListTest, ANameThatFillsItsFieldIsReadToTheFieldsEndOnly) {
  CGUIComboBox* box = AddWindow();
  Offer(0, 9650071, 0, 0, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes, no NUL
  // 1432 is 1412 + 20, the first byte after offer 0's name. A read that went on past the field
  // would show up as extra letters Z.
  PutLe32(message_.data() + 1432, 0x5A5A5A5A);      // the next offer's name follows at once
  Deliver();
  EXPECT_EQ(std::u16string(box->GetItem(0)->text), u"ABCDEFGHIJKLMNOPQRST");
  // The second argument caps the characters read, even when the field holds more.
  EXPECT_EQ(LimitedItemText(GetLimitedItemData().LimitedItemSlots[0].displayName, 5), u"ABCDE");
}

TEST_F(LimitedItemListTest, AShortMessageReadsAsZeroAndFillsNothing) {
  CGUIComboBox* box = AddWindow();
  Offer(0, 9650071, 0, 0, "A");
  // The offer's id lies at byte 5904, far behind the 100 bytes announced, so it must not be picked
  // up although the buffer holds it.
  Deliver(100);
  EXPECT_EQ(GetLimitedItemData().LimitedItemSlots[0].ItemId(), 0);
  EXPECT_EQ(box->GetItemCount(), 0);
  EXPECT_TRUE(ComboEvents().empty()) << "nothing filled: the box is not told";
}

TEST_F(LimitedItemListTest, TheFirstCatalogueWithAPackageArmsTheSaleNoticeByLaunchForm) {
  struct Row {
    int area;
    int32_t timer;
  };
  for (const Row& r : {Row{0, 12000}, Row{1, 2400}, Row{3, 77}}) {
    ResetLimitedItemData();
    LimitedItemData& d = GetLimitedItemData();
    // 77 is a marker: area 3 must leave it standing, while areas 0 and 1 replace it with their own
    // start value.
    d.LimitedItemNoticeTimer = 77;
    ServiceArea = r.area;
    Offer(0, 9650090, 0, 0, "Box");
    Deliver();
    EXPECT_EQ(d.LimitedItemNoticeState, 2) << r.area;
    EXPECT_EQ(d.LimitedItemNoticeTimer, r.timer) << r.area << ": other forms leave the timer";
  }
  // An armed or running notice is left alone, and a catalogue without a package arms nothing.
  LimitedItemData& d = GetLimitedItemData();
  ServiceArea = 0;
  d.LimitedItemNoticeState = 1;
  d.LimitedItemNoticeTimer = 5;
  // The buffer still holds the package from the loop, so only the notice state of 1 keeps this
  // delivery from arming again.
  Deliver();
  EXPECT_EQ(d.LimitedItemNoticeState, 1);
  EXPECT_EQ(d.LimitedItemNoticeTimer, 5);
  // Puts the notice state back to 0; with the 1 from above still set, the last check could not
  // tell whether the catalogue armed anything.
  ResetLimitedItemData();
  Offer(0, 8010001, 0, 0, "Not limited");
  Deliver();
  EXPECT_EQ(GetLimitedItemData().LimitedItemNoticeState, 0);
  // The launch form is global and must not leak into other tests.
  ServiceArea = 0;
}

}  // namespace
}  // namespace vaelmoor::test
