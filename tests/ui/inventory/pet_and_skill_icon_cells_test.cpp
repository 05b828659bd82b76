// The pet window's item cell puts a held pet item on the pet; the skill icons flip their skill
// on a right press; the HUD's card cell hands its buttons to the card album.
#include "ui/inventory/pet_and_skill_icon_cells.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/character_hud_ids.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "platform/window_messages.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/own_skills.h"
#include "support/card_album_port_fake.h"
#include "support/dialog_objects_port_fake.h"
#include "support/field_request_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_mouse.h"

namespace vaelmoor {
namespace {

// Feeds mouse messages and draws to single cells of three windows and checks what comes out in
// shared globals and port fakes. The fixture opens the pet window with one empty item cell; tests
// fill pockets with Put, then call HandleSlotMouse or Render. Results are read back from
// HeldItemRef, MainNoticeLines, the stage's buff bar data and the lists the fakes record. The held
// item and the notices outlive a test, so SetUp resets them first. A test that changes further
// globals, such as the stage pointer or the sprite tables, puts them back itself at its end.
class PetAndSkillIconCellsTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    CGUIDialog& pets = Other(kPetDialogId, true);
    ASSERT_TRUE(pets.AddSlot(kPetItemSlot, 0, 0, 0, 34, 34, 1, &pet_));
    pet_->SetContent(-1, -1, -1);
    HeldItemRef.Clear();
    MainNoticeLines.count = 0;
  }
  void TearDown() override {
    HeldItemRef.Clear();
    CaptionsCaseTest::TearDown();
  }
  std::u16string LastNotice() const {
    // The count is also the write position, so the newest line sits at n - 1; with no lines, index
    // -1 must not be read.
    const int32_t n = MainNoticeLines.count;
    return n == 0 ? u"" : MainNoticeLines.texts[n - 1];
  }
  // Sets the held reference directly, as if the item had been picked up from pocket 5. It does not
  // fill the pocket, so a test that needs a real item there calls Put first.
  void DropOnPet(int32_t item, uint8_t cell) {
    HeldItemRef.Set(item, 5, cell);
    HandleSlotMouse(*pet_, WM_LBUTTONDOWN, 0, 0, 0, 0);
  }

  CGUISlot* pet_ = nullptr;
  test::FieldRequestPortFake sent_;
  test::DialogObjectsPortFake world_;
  test::StringTableFixture strings_{{1073012, 1113115}};
};

TEST_F(PetAndSkillIconCellsTest, APetItemGoesOnTheSummonedPetOfItsKind) {
  world_.worldExists = true;
  world_.summonedPetKind = 9210013;
  Put(5, 2, 9220041);
  DropOnPet(9220041, 2);
  ASSERT_EQ(sent_.sent.size(), 1u);
  const std::vector<uint8_t>& m = sent_.sent[0];
  ASSERT_EQ(m.size(), 20u);
  // The message id is little-endian in bytes 2 and 3: 108 arrives as 0x6C, 0x00.
  EXPECT_EQ(m[2] | (m[3] << 8), 108);
  // The body starts at byte 12 and opens with the source place, pocket 5 and cell 2.
  EXPECT_EQ((std::vector<uint8_t>(m.begin() + 12, m.begin() + 16)),
            (std::vector<uint8_t>{5, 2, 88, 0}));
  EXPECT_EQ(HeldItemRef.itemId, 0) << "zeroed, not cleared to -1";
  EXPECT_EQ(FindDialog(kPetDialogId)->gameValues[0], 1) << "the window's keep flag";
}

TEST_F(PetAndSkillIconCellsTest, ALockedOrUnfittingPetItemIsRefused) {
  world_.worldExists = true;
  world_.summonedPetKind = 9210014;
  Put(5, 2, 9220041);
  // Pocket numbers start at 1 while the array starts at 0, so pocket 5 is pockets[4]; the cell
  // index is used unchanged.
  g_pMyInfoState->Pockets().pockets[4][2].Locked = 1;
  DropOnPet(9220041, 2);
  // The summoned pet's kind is wrong here too, so getting the lock's notice shows that the lock is
  // tested first.
  EXPECT_EQ(LastNotice(), u"T1073012");
  EXPECT_EQ(HeldItemRef.itemId, 0);
  EXPECT_EQ(HeldItemRef.container, 0);
  g_pMyInfoState->Pockets().pockets[4][2].Locked = 0;
  DropOnPet(9220041, 2);
  EXPECT_EQ(LastNotice(), u"T1113115") << "the summoned pet is of another kind";
  // The two refusals let go differently: a locked item leaves itemId 0, a wrong kind leaves -1.
  EXPECT_EQ(HeldItemRef.itemId, -1);
  DropOnPet(8800011, 2);
  EXPECT_EQ(HeldItemRef.itemId, 8800011) << "any other held item: nothing";
  // Nothing empties the list in between, so this covers all three drops.
  EXPECT_TRUE(sent_.sent.empty());
}

TEST_F(PetAndSkillIconCellsTest, AnEmptyHandPicksUpThePetCellsItem) {
  Put(5, 6, 9220041);
  pet_->SetContent(9220041, 5, 6);
  HandleSlotMouse(*pet_, WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(HeldItemRef.itemId, 9220041);
  EXPECT_EQ(HeldItemRef.container, 5);
  EXPECT_EQ(HeldItemRef.cell, 6);
}

TEST_F(PetAndSkillIconCellsTest, ARightPressOnASkillIconFlipsItsIcon) {
  auto stage = std::make_unique<MyStage>();
  g_pMyStage = stage.get();
  CGUIDialog& strip = Other(kSkillIconStripDialogId, true);
  CGUISlot* icon = nullptr;
  // The cell's offset from the strip's first cell is the index into OwnToggleBarAlpha, here 2.
  ASSERT_TRUE(strip.AddSlot(kSkillIconStripFirstCell + 2, 0, 0, 0, 20, 20, 1, &icon));
  HandleSlotMouse(*icon, WM_RBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(stage->BuffBarsData().OwnToggleBarAlpha[2], 100);
  HandleSlotMouse(*icon, WM_RBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(stage->BuffBarsData().OwnToggleBarAlpha[2], 255);
  HandleSlotMouse(*icon, WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(stage->BuffBarsData().OwnToggleBarAlpha[2], 255) << "only the right button";
  // The global is a plain pointer to the local stage, so it must be nulled before the unique_ptr
  // destroys the object.
  g_pMyStage = nullptr;
}

TEST_F(PetAndSkillIconCellsTest, TheCardCellHandsBothButtonsToTheAlbumButOnTheWhisperMaps) {
  test::CardAlbumPortFake album;
  test::MapLocationPortFake map;
  CGUIDialog& hud = Other(kCharacterInfoDialogId, true);
  CGUISlot* card = nullptr;
  ASSERT_TRUE(hud.AddSlot(kCharacterInfoCardCell, 0, 0, 0, 34, 34, 1, &card));
  HandleSlotMouse(*card, WM_LBUTTONDOWN, 0, 0, 0, 0);
  HandleSlotMouse(*card, WM_RBUTTONDOWN, 0, 0, 0, 0);
  ASSERT_EQ(album.calls.size(), 2u);
  EXPECT_EQ(album.calls[0].id, kCharacterInfoCardCell);
  EXPECT_EQ(album.calls[0].message, WM_LBUTTONDOWN);
  EXPECT_EQ(album.calls[1].message, WM_RBUTTONDOWN);
  // Theme 103 with stage 12 keeps the press from the album.
  map.theme = 103;
  map.stage = 12;
  HandleSlotMouse(*card, WM_LBUTTONDOWN, 0, 0, 0, 0);
  // Leaving that theme first makes the open refine window the only remaining reason for the
  // refusal. The final count of 2 covers both refused presses.
  map.theme = 1;
  Other(kEquipRefineDialogId, true);
  HandleSlotMouse(*card, WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(album.calls.size(), 2u);
}

// The HUD's card cell draws the equipped card by its record's icon id (the card's item id lies
// past every icon id), and after the album's key label the clock of the card's skill: the tab-0
// record the card message filled.
TEST_F(PetAndSkillIconCellsTest, TheCardCellDrawsTheCardsIconAndItsSkillsClock) {
  test::CardAlbumPortFake album;
  album.card = 6800007;
  CGUIDialog& hud = Other(kCharacterInfoDialogId, true);
  CGUISlot* cell = nullptr;
  ASSERT_TRUE(hud.AddSlot(kCharacterInfoCardCell, 250, 5, 0, 34, 40, 1, &cell));
  test::ItemFileWriter file;
  test::ItemRecordWriter card(19, 6800007, u"Card");
  // The icon field holds 91014, which is matched against skillId in the icon table below and leads
  // to frame 0.
  card.Field(3, 10).Field(kSection19IconField, 91014);
  file.Add(card, 19);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  std::vector<test::ImageDrawCall> calls;
  // Only this sprite records into calls. The cool-down frames are built without the list, so the
  // count of one below means the icon alone.
  auto icons = test::FramesOfSize({{32, 32}}, &calls);
  GetBuiltinIdTable().iconSprite = icons.get();
  GetBuiltinIdTable().entries[0].skillId = 91014;
  GetBuiltinIdTable().entries[0].iconFrame = 0;
  GetInventorySprites().coolTime =
      test::FramesOfSize(std::vector<std::pair<int, int>>(60, {34, 34}));
  SkillData& skill = g_pMyInfoState->Skills().skillTab0[2];
  skill = SkillData{};
  skill.id = 91014;
  skill.on = 1;
  skill.timerA = 300;
  skill.timerA2 = 1200;
  // Selects skillTab0[2], the record filled above; its timers 300 and 1200 come back in the clock
  // step with timerA2 first.
  g_pMyInfoState->Skills().msg578Index = 2;

  album.hotkey_label = true;
  cell->Render();
  ASSERT_EQ(calls.size(), 1u) << "the card's icon";
  EXPECT_EQ(calls[0].x, hud.x + 250);
  EXPECT_EQ(calls[0].y, hud.y + 5);
  // Guards the back() call; the clock has to be the last step, after the card's own.
  ASSERT_FALSE(album.steps.empty());
  EXPECT_EQ(album.steps.back(), "clock 1 1200 300");

  // Without the key label the cell shows closed and draws no clock; without the card's skill
  // record there is no clock either.
  album.steps.clear();
  album.hotkey_label = false;
  cell->Render();
  EXPECT_EQ(album.steps, (std::vector<std::string>{"card 1"}));
  album.steps.clear();
  album.hotkey_label = true;
  // The record in skillTab0[2] is still filled, so the clock disappears because of the index
  // alone.
  g_pMyInfoState->Skills().msg578Index = 255;
  cell->Render();
  EXPECT_EQ(album.steps, (std::vector<std::string>{"card 1"}));

  // skill is a reference into the shared state, so this empties the real record for later tests.
  skill = SkillData{};
  GetInventorySprites().coolTime.reset();
  // The table holds a raw pointer to the local icons sprite and has to drop it before that sprite
  // is destroyed.
  GetBuiltinIdTable() = BuiltinIdTable{};
  GetItemDatabase() = ItemDatabase{};
}

}  // namespace
}  // namespace vaelmoor
