// The soul window's forwarded mouse, the state bars' clicks and the item use confirmation.
#include "ui/static/window_mouse_cases.h"

#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_button.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "state/state_test_items.h"
#include "static_test_fixture.h"
#include "support/feature_window_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor::test {
namespace {

// Sends window messages to single statics and checks where each ends up: forwarded to the feature
// window port, queued as a click event, or answered with an item use box. The messages are the
// platform's numbers: 0x200 move, 0x201 left press, 0x202 left release, 0x203 left double click
// and 0x205 right release. SetUp provides a fake port that records the forwarded calls and a
// system message dialog whose visibility shows whether a question was asked.
class WindowMouseTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    features_ = std::make_unique<FeatureWindowPortFake>();
    BuildSystemMessageDialog(&RecordEvent);
  }
  void TearDown() override {
    // The fake goes before the base fixture is taken down, the reverse of the order in SetUp.
    features_.reset();
    StaticTest::TearDown();
  }
  static bool Mouse(CGUIStatic& control, uint32_t message) {
    return control.HandleMouse(message, 0, 0, 0, 0);
  }
  std::unique_ptr<FeatureWindowPortFake> features_;
  StringTableFixture texts_{{1071020, 1010214, 1073033}};
};

TEST_F(WindowMouseTest, TheSoulWindowsControlsReachItsOwnMouseHandlingForTheirMessages) {
  CGUIDialog& soul = Dialog(kSoulIconDialogId, 0, 0, 200, 200);
  CGUIStatic& list = Static(soul, kSoulIcon, 0, 0, nullptr);
  CGUIStatic& strip = Static(soul, kSoulList, 0, 0, nullptr);
  CGUIStatic& slots = Static(soul, kSoulSlotGrid, 0, 0, nullptr);
  for (uint32_t message : {0x200u, 0x202u, 0x205u, 0x203u, 0x201u}) {
    // The answer is false whether or not the message is forwarded, so the fake's record is what
    // tells the cases apart.
    EXPECT_FALSE(Mouse(list, message));
    EXPECT_FALSE(Mouse(strip, message));
    EXPECT_FALSE(Mouse(slots, message));
  }
  std::vector<std::pair<int32_t, uint32_t>> calls;
  for (const auto& c : features_->musaCalls) calls.emplace_back(c.id, c.message);
  // Nine of the fifteen messages get through. Moves and left releases pass from all three
  // controls, right releases from the icon and the grid, a double click from the grid alone, and a
  // left press from none.
  const std::vector<std::pair<int32_t, uint32_t>> expected = {
      {kSoulIcon, 0x200}, {kSoulList, 0x200},     {kSoulSlotGrid, 0x200},
      {kSoulIcon, 0x202}, {kSoulList, 0x202},     {kSoulSlotGrid, 0x202},
      {kSoulIcon, 0x205}, {kSoulSlotGrid, 0x205}, {kSoulSlotGrid, 0x203}};
  EXPECT_EQ(calls, expected);
}

TEST_F(WindowMouseTest, TheStateBarsClickOnTheButtonsRelease) {
  CGUIDialog& bar = Dialog(kPetBarDialogId, 0, 0, 200, 40);
  CGUIStatic& icon = Static(bar, kPetBarIcon, 0, 0, nullptr);
  // A press alone queues nothing; the click comes with the release.
  Mouse(icon, 0x201);
  EXPECT_TRUE(Events().empty());
  Mouse(icon, 0x202);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].code, 0x0101u);
  EXPECT_EQ(Events()[0].id, kPetBarIcon);
}

TEST_F(WindowMouseTest, ThePetItemIsOfferedOnlyWhenThePocketHoldsAUsableOne) {
  StateItemFile file;
  file.Add(14, ItemRecordWriter(14, 7820501).Field(5, 1)).PatchLast(14, 16, 2);
  file.Load();
  PetRecord pet;
  pet.id = 9210011;
  GetItemDatabase().pets.Append(pet);
  // The worn pet sits in equipment slot 10 and has its record in the database, so what is still
  // lacking for the first press is the item.
  Own().Pockets().equipment[10].itemId = 9210011;
  CGUIDialog& window = Dialog(kPetDialogId, 0, 0, 200, 200);
  CGUIStatic& feed = Static(window, kPetName, 0, 0, nullptr);
  EXPECT_FALSE(Mouse(feed, 0x201));
  EXPECT_EQ(SystemMessageDialog.visible, 0) << "not in pocket 5: nothing to use";
  // Pockets count from 0, so index 4 is pocket 5.
  Own().Pockets().pockets[4][3].itemId = 7820501;
  EXPECT_FALSE(Mouse(feed, 0x201));
  EXPECT_EQ(SystemMessageDialog.visible, 1);
  EXPECT_EQ(CurrentMessageBoxKind, 18517);
  EXPECT_EQ(std::u16string(SystemMessageDialog.GetStatic(kSystemMessageText)->text), u"T1073033");
  // Closed so that the toy's check below starts from a hidden box.
  CloseSystemMessage();
  // The toy's item without a toy: the own state refuses it and no box shows.
  CGUIDialog& toys = Dialog(kToyDialogId, 0, 0, 200, 200);
  Own().Pockets().pockets[4][4].itemId = 7849001;
  Mouse(Static(toys, kToyName, 0, 0, nullptr), 0x201);
  EXPECT_EQ(SystemMessageDialog.visible, 0);
  // The database is global, so the items and the pet loaded here are dropped before another test
  // runs.
  GetItemDatabase() = ItemDatabase{};
}

}  // namespace
}  // namespace vaelmoor::test
