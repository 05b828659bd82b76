// The item cells of the feature windows, the reward choices, the pocket-info and dungeon cells:
// what each draws from its content words and lists, and which held items the equipment cells
// take.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "field/field_state.h"
#include "field/shout_record.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gui/cash_buy_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/item_processing_ids.h"
#include "gui/item_reset_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/pocket_table_ids.h"
#include "gui/quest_timer_ids.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/window_messages.h"
#include "resources/resource_services.h"
#include "scripting/item_quest_window.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "state/own_stats.h"
#include "support/gift_pocket_port_fake.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/inventory/equipment_cells.h"
#include "ui/inventory/feature_item_cells_drawing.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/inventory/mixture_cells.h"
#include "ui/inventory/pocket_info_cells.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/inventory/slot_hover.h"
#include "ui/inventory/slot_mouse.h"

namespace vaelmoor {
namespace {

// Renders and clicks the item cells of many windows and checks them by the images drawn, the texts
// queued and the shared state left behind. A test places a cell in a dialog, gives it content and
// passes it to RenderSlot, or puts an item into HeldItemRef and sends a click through
// HandleSlotMouse. The sprites record their draws in one list, from which a draw is traced back to
// its sprite and frame. Process effects are logged as strings with their place, so their order can
// be compared too. The mixture fixtures add item records, because those cells judge an ingredient
// by its record.
class CountingEffects final : public ItemProcessEffects {
 public:
  void DrawProcessEffect(int32_t glow, int32_t x, int32_t y) override {
    calls.push_back("glow" + std::to_string(glow) + "@" + std::to_string(x) + "," +
                    std::to_string(y));
  }
  // Particles and the window layer leave no entry, so an exact comparison of calls covers the
  // glow, the cursor and the effect objects alone.
  void DrawProcessParticles() override {}
  void DrawItemCursor(int32_t x, int32_t y, int32_t, int32_t) override {
    calls.push_back("cursor@" + std::to_string(x) + "," + std::to_string(y));
  }
  void DrawWindowEffectLayer(int32_t, int32_t) override {}
  void DrawEffectObject(int32_t which) override {
    calls.push_back("object" + std::to_string(which));
  }
  std::vector<std::string> calls;
};

// Common ground of the cell tests: it supplies the sprites and the effects log and empties the
// hand and the quest rewards around a test. Since calls_ gathers the draws of all these sprites
// and is not emptied by a render, a test that renders twice either clears it in between or counts
// both renders.
class FeatureItemCellsTest : public test::CaptionsCaseTest {
 protected:
  static constexpr int32_t kItem = 8910005;

  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    ResetResourcesState();
    icon_ = test::FramesOfSize({{32, 32}}, &calls_);
    // The listed ids share one image, so a draw of icon_ says that an item was drawn but not which
    // one. The table gets a raw pointer; icon_ stays the owner.
    for (int32_t id : {kItem, 8010005, 8871725, 8871729, 8890625, 8890626})
      GetResourcesState().item_icons[id].sprite = icon_.get();
    ReleaseInventorySprites();
    InventorySprites& s = GetInventorySprites();
    s.selection = test::FramesOfSize({{34, 34}}, &calls_);
    s.white = test::FramesOfSize({{1, 1}}, &calls_);
    s.donationFrame = test::FramesOfSize({{36, 36}}, &calls_);
    s.tagEnable = test::FramesOfSize({{80, 80}}, &calls_);
    s.tagActive = test::FramesOfSize({{90, 90}}, &calls_);
    s.miniIcons = test::FramesOfSize(std::vector<std::pair<int, int>>(40, {9, 9}), &calls_);
    s.loaded = true;
    SetItemProcessEffects(&effects_);
    GetScriptingState().QuestRewardSlots = {};
    GetScriptingState().UseItemQuestReward = {};
    GetScriptingState().ChosenRewardIndex = -1;
    HeldItemRef.Clear();
  }
  void TearDown() override {
    // Globals still point to effects_ and icon_, and the sprites record into calls_. They are let
    // go here, while those members are alive.
    SetGiftPocketPort(nullptr);
    SetItemProcessEffects(nullptr);
    ReleaseInventorySprites();
    ResetResourcesState();
    GetScriptingState().QuestRewardSlots = {};
    GetScriptingState().ChosenRewardIndex = -1;
    HeldItemRef.Clear();
    CaptionsCaseTest::TearDown();
  }

  // A cell of a dialog at (100, 50).
  CGUISlot& Cell(uint32_t dialogId, uint32_t id, int32_t x, int32_t y, int32_t size = 34) {
    // The dialog is created on first use and shared afterwards, so a second cell with the same
    // dialog id joins the first. The place (100, 50) is set only on creation; a dialog that a test
    // made itself keeps its own place.
    CGUIDialog* d = FindDialog(dialogId);
    if (d == nullptr) {
      d = &Other(dialogId, true);
      d->x = 100;
      d->y = 50;
    }
    EXPECT_TRUE(d->AddSlot(id, x, y, 0, size, size, 1, nullptr));
    CGUISlot* slot = d->GetSlot(id);
    // The cell starts empty, with -1 in its content words, which is what the checks for a refused
    // item compare with.
    slot->SetContent(-1, -1, -1);
    return *slot;
  }
  // FrameOfCall answers with a negative number when the draw belongs to another sprite, and such
  // draws are left out.
  std::vector<test::ImageDrawCall> DrawsOf(const jSprite& sprite) const {
    std::vector<test::ImageDrawCall> out;
    for (const test::ImageDrawCall& c : calls_)
      if (test::FrameOfCall(sprite, c) >= 0) out.push_back(c);
    return out;
  }
  // Frames stay in drawing order, so an expected {29, 16} also fixes which mark comes first.
  std::vector<int> FramesOf(const jSprite& sprite) const {
    std::vector<int> out;
    for (const test::ImageDrawCall& c : calls_)
      if (int f = test::FrameOfCall(sprite, c); f >= 0) out.push_back(f);
    return out;
  }
  // Text does not go through calls_ but waits in the renderer's queue until Flush, so a test that
  // compares texts after a second render flushes first. Entries whose colour is black apart from
  // the alpha byte are skipped; a black copy of a text therefore does not add to the result.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      if ((e.colour & 0xFFFFFFu) != 0 && e.line != nullptr) out.push_back(e.line->text);
    }
    return out;
  }
  // Holds the item as if taken from the given bag cell, then presses the target cell. The pocket
  // number counts from 1, while the pockets array counts from 0: pocket 1, index 2 is
  // pockets[0][2].
  static void Click(CGUISlot& cell, int32_t item, uint8_t pocket, uint8_t index) {
    HeldItemRef.Set(item, pocket, index);
    HandleSlotMouse(cell, WM_LBUTTONDOWN, 0, 0, 0, 0);
  }

  // Declared before icon_ and so destroyed after it, because the frames of icon_ record into this
  // vector.
  std::vector<test::ImageDrawCall> calls_;
  std::unique_ptr<jSprite> icon_;
  CountingEffects effects_;
};

TEST_F(FeatureItemCellsTest, AQuestSkillRewardShowsOnlyOnTheFirstCell) {
  Npc().x = 0;
  Npc().y = 0;
  GUIManager.dialogList.Add(&Npc());
  for (uint32_t k = 0; k < 4; ++k)
    ASSERT_TRUE(
        Npc().AddSlot(432 + k, 10 + 40 * static_cast<int32_t>(k), 300, 0, 34, 34, 1, nullptr));
  auto& rewards = GetScriptingState().QuestRewardSlots;
  rewards[0] = {12, -1, 1};  // a skill
  rewards[1] = {kItem, -1, 3};
  // Entry 1 holds an ordinary item with an icon, yet none may be drawn: a skill in entry 0 keeps
  // the item cells blank as well.
  for (uint32_t k = 0; k < 4; ++k) RenderSlot(*Npc().GetSlot(432 + k));
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  EXPECT_EQ(Npc().GetSlot(432)->ContentId, -1);
}

TEST_F(FeatureItemCellsTest, TheFirstRewardCellNamesASkillRewardForTheSkillTooltip) {
  ASSERT_TRUE(Npc().AddSlot(432, 10, 300, 0, 34, 34, 1, nullptr));
  ASSERT_TRUE(Npc().AddSlot(433, 50, 300, 0, 34, 34, 1, nullptr));
  ASSERT_TRUE(Npc().AddSlot(kItemQuestFirstRewardCell, 90, 300, 0, 34, 34, 1, nullptr));
  GetScriptingState().QuestRewardSlots[0] = {12, -1, 1};
  GetScriptingState().UseItemQuestReward[0] = {kItem, 1};
  HoverContent.id = -1;
  // A leftover owner is planted here, so that the -1 expected below can only come from the hover
  // call.
  HoverItemPos.owner = 8800011;  // left by another cell
  RewardChoiceHover(*Npc().GetSlot(433));
  EXPECT_EQ(HoverContent.id, -1) << "only the first cell";
  // Kind tells the two reward lists apart, 27 for the quest rewards and 28 for those of the item
  // quest, and index is the entry within the list.
  EXPECT_EQ(HoverItemPos.kind, 27);
  EXPECT_EQ(HoverItemPos.index, 1);
  EXPECT_EQ(HoverItemPos.owner, -1) << "no stale item for the tooltip";
  RewardChoiceHover(*Npc().GetSlot(432));
  EXPECT_EQ(HoverContent.id, 12);
  HoverContent.id = -1;
  RewardChoiceHover(*Npc().GetSlot(kItemQuestFirstRewardCell));
  EXPECT_EQ(HoverContent.id, -1) << "an item reward is no skill";
  EXPECT_EQ(HoverItemPos.kind, 28);
  GetScriptingState().QuestRewardSlots = {};
  GetScriptingState().UseItemQuestReward = {};
  HoverItemPos = {};
}

TEST_F(FeatureItemCellsTest, QuestRewardsDrawTheirCountsFromTwoAndTheChoiceFrame) {
  GUIManager.dialogList.Add(&Npc());
  Npc().x = 0;
  Npc().y = 0;
  for (uint32_t k = 0; k < 4; ++k)
    ASSERT_TRUE(
        Npc().AddSlot(432 + k, 10 + 40 * static_cast<int32_t>(k), 300, 0, 34, 34, 1, nullptr));
  auto& rewards = GetScriptingState().QuestRewardSlots;
  rewards[0] = {kItem, -1, 1};
  rewards[1] = {kItem, -1, 2};
  GetScriptingState().ChosenRewardIndex = 1;
  // A second dialog showing the cells draws them at dialog 40000's places.
  CGUISlot& shown = Cell(kQuestRewardDialogId, 433, 0, 0);
  // This one call draws the whole reward row, which is why two icons are expected from a single
  // cell. Their places come from the slots in Npc(), not from the dialog that holds the rendered
  // cell.
  RenderSlot(shown);
  const auto icons = DrawsOf(*icon_);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].x, 27 - 16);  // centre of (10, 300, 34 x 34), less half the image
  EXPECT_EQ(icons[1].x, 67 - 16);
  // The first reward has a count of 1 and writes no number; the second has 2 and does.
  EXPECT_EQ(Texts(), std::vector<std::string>{"2"});
  const auto frame = DrawsOf(*GetInventorySprites().selection);
  ASSERT_EQ(frame.size(), 1u);
  // The chosen cell starts at 50 and is 34 wide, so its centre is 67, and the 34-pixel frame
  // begins at 50 again.
  EXPECT_EQ(frame[0].x, 67 - 17);
}

TEST_F(FeatureItemCellsTest, ARewardClickChoosesAnItemAndMarksAnEmptyEntry) {
  GUIManager.dialogList.Add(&Npc());
  CGUIButton* done = nullptr;
  // The click handler looks at this button: a reward can be chosen only while it is visible.
  Npc().AddButton(kNpcSayCompleteButton, 0, 0, nullptr, 0, 0, &done);
  for (uint32_t k = 0; k < 4; ++k) ASSERT_TRUE(Npc().AddSlot(432 + k, 0, 0, 0, 34, 34, 1, nullptr));
  auto& rewards = GetScriptingState().QuestRewardSlots;
  rewards[0] = {kItem, -1, 1};
  rewards[1] = {0, -1, 1};
  done->visible = 0;
  HandleSlotMouse(*Npc().GetSlot(432), WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(GetScriptingState().ChosenRewardIndex, -1);  // the button hidden: ignored
  done->visible = 1;
  HandleSlotMouse(*Npc().GetSlot(432), WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(GetScriptingState().ChosenRewardIndex, 0);
  // Entry 1 has the reward id 0. Clicking it leaves the earlier choice of 0 standing and turns the
  // entry's id into -1.
  HandleSlotMouse(*Npc().GetSlot(433), WM_LBUTTONDOWN, 0, 0, 0, 0);
  EXPECT_EQ(GetScriptingState().ChosenRewardIndex, 0);
  EXPECT_EQ(rewards[1].rewardId, -1);
}

TEST_F(FeatureItemCellsTest, PocketInfoMarksFollowTheEntryKindBeforeTheDatabase) {
  // The item id stays the same through all four calls, so the differing results come from the
  // entry kind alone.
  EXPECT_EQ(PocketInfoMarkFrame(kItem, 1), 26);
  EXPECT_EQ(PocketInfoMarkFrame(kItem, 2), 15);
  EXPECT_EQ(PocketInfoMarkFrame(kItem, 3), 33);
  EXPECT_EQ(PocketInfoMarkFrame(kItem, 4), 0);
}

TEST_F(FeatureItemCellsTest, APocketInfoCellDrawsItsEntrysLockAndCountAndNothingWithoutOne) {
  CGUISlot& first = Cell(kPocketTableDialog, kPocketTableFirstSlot, 10, 10);
  CGUISlot& second = Cell(kPocketTableDialog, kPocketTableFirstSlot + 1, 50, 10);
  first.SetContent(kItem, -1, -1);
  second.SetContent(kItem, -1, -1);
  test::GiftPocketPortFake table;
  // Only the first table entry is filled, with a lock and a count of 0. The second cell has
  // content but finds no entry of its own.
  table.entries[0] = {1, 0, 4};
  RenderSlot(first);
  EXPECT_EQ(FramesOf(*GetInventorySprites().miniIcons), std::vector<int>{16});
  EXPECT_EQ(Texts(), std::vector<std::string>{"0"});  // a stack shows its count, also 0
  calls_.clear();
  // Without the flush the "0" of the first cell would still be queued and show up in the check of
  // the second.
  renderer_->Flush();
  RenderSlot(second);
  // The icon comes from the cell's content and so appears even without an entry; the lock and the
  // count need the entry.
  EXPECT_EQ(DrawsOf(*icon_).size(), 1u);
  EXPECT_TRUE(FramesOf(*GetInventorySprites().miniIcons).empty());
  EXPECT_TRUE(Texts().empty());
}

TEST_F(FeatureItemCellsTest, TheDungeonCellsDrawTheirItemBelowTheCentre) {
  CGUISlot& cell = Cell(kHellDungeonDialogId, kHellDungeonFirstCell, 435, 231);
  cell.SetContent(kItem, -1, -1);
  RenderSlot(cell);
  const auto icons = DrawsOf(*icon_);
  ASSERT_EQ(icons.size(), 1u);
  // The item is centred on a point 21 right and 29 below the cell's corner, where half of the
  // 34-pixel cell would be 17. That gives x = 100 + 435 + 21 - 16 = 540 and y = 50 + 231 + 29 - 16
  // = 294.
  EXPECT_EQ(icons[0].x, 100 + 435 + 21 - 16);
  EXPECT_EQ(icons[0].y, 50 + 231 + 29 - 16);
}

TEST_F(FeatureItemCellsTest, TheLastDonationCellDrawsItsFrameAndOverlayOnePixelHigher) {
  // Both cells have the same place and size, so a difference in height between their draws comes
  // from the cell id.
  CGUISlot& first = Cell(71987, 71992, 10, 10, 32);
  CGUISlot& last = Cell(71987, 72001, 10, 10, 32);
  first.SetContent(7777777, 2, 0);  // no icon: the frame and the overlay still show
  last.SetContent(kItem, 2, 1);
  RenderSlot(first);
  const auto frame0 = DrawsOf(*GetInventorySprites().donationFrame);
  const auto overlay0 = DrawsOf(*GetInventorySprites().white);
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  calls_.clear();
  RenderSlot(last);
  const auto frame1 = DrawsOf(*GetInventorySprites().donationFrame);
  const auto overlay1 = DrawsOf(*GetInventorySprites().white);
  const auto icon = DrawsOf(*icon_);
  ASSERT_EQ(frame0.size(), 1u);
  ASSERT_EQ(frame1.size(), 1u);
  ASSERT_EQ(overlay0.size(), 1u);
  ASSERT_EQ(overlay1.size(), 1u);
  ASSERT_EQ(icon.size(), 1u);
  EXPECT_EQ(frame1[0].y, frame0[0].y - 1);
  EXPECT_EQ(overlay1[0].y, overlay0[0].y - 1);
  // The overlay is the white image tinted by its draw colour; the mask leaves its alpha out of the
  // comparison.
  EXPECT_EQ(overlay0[0].colour & 0xFFFFFFu, 0xFF96FFu);
  // The icon is centred 18 below the cell's top: 50 + 10 + 18 - 16 = 62.
  EXPECT_EQ(icon[0].y, 50 + 10 + 18 - 16);
}

TEST_F(FeatureItemCellsTest, UpgradeMaterialsAreGreyByTheirBrightness) {
  // The brightness is used for red, green and blue alike. 0x180 does not fit a byte: its low byte
  // 0x80 is what shows, giving 0xFF808080, so the value is neither capped at 255 nor spilled into
  // the next channel.
  for (const auto& [brightness, colour] : std::vector<std::pair<int32_t, uint32_t>>{
           {0, 0xFF000000u}, {255, 0xFFFFFFFFu}, {0x180, 0xFF808080u}}) {
    calls_.clear();
    CGUISlot& cell = Cell(kUpgradeItemDialogId, kUpgradeItemFirstMaterial, 50, 238);
    cell.SetContentEx(kItem, brightness, -1, 3);
    RenderSlot(cell);
    const auto icons = DrawsOf(*icon_);
    ASSERT_EQ(icons.size(), 1u) << brightness;
    EXPECT_EQ(icons[0].colour, colour) << brightness;
    // The next round adds the same slot id to the same dialog, so the old slot has to go first.
    FindDialog(kUpgradeItemDialogId)->RemoveAllControls();
  }
}

TEST_F(FeatureItemCellsTest, TheUpgradeCellDrawsTheProcessEffectAlsoWhenEmpty) {
  CGUISlot& cell = Cell(kUpgradeItemDialogId, kUpgradeItemCell, 110, 146);
  RenderSlot(cell);
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  // With the dialog at (100, 50) the log must read glow0@200,204 and then object1. The cursor is
  // absent, as there is no item in the cell.
  EXPECT_EQ(effects_.calls, (std::vector<std::string>{"glow0@" + std::to_string(100 + 110 - 10) +
                                                          "," + std::to_string(50 + 146 + 8),
                                                      "object1"}));
}

TEST_F(FeatureItemCellsTest, TheGoldStoreShowsItsGoodsAndKeysWhateverItsContent) {
  CGUISlot& first = Cell(71900, 71901, 6, 22);
  CGUISlot& last = Cell(71900, 71905, 154, 22);
  first.SetContent(-1, -1, -1);
  // Both cells hold -1, so the goods and the key texts can come only from the cell ids. The goods
  // are counted through icon_, which works because SetUp gave that image to the ids drawn here.
  RenderSlot(first);
  RenderSlot(last);
  EXPECT_EQ(DrawsOf(*icon_).size(), 2u);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Ctrl+Z", "Ctrl+B"}));
}

TEST_F(FeatureItemCellsTest, ATagCellIsActiveExactlyFromAFullProgress) {
  CGUIDialog& window = Other(kEventIntegrationDialogId, true);
  CGUIStatic* stage = nullptr;
  window.AddStatic(kEventTagArrow, 397, 303, nullptr, 0, 1, &stage);
  ASSERT_TRUE(window.AddSlot(kEventTagCell1, 312, 313, 0, 32, 32, 1, nullptr));
  ASSERT_TRUE(window.AddSlot(kEventTagCell2, 492, 313, 0, 32, 32, 1, nullptr));
  // The stage's tag-event message sets the tag stage of 73942 and the progress ratio.
  auto myStage = std::make_unique<MyStage>();
  g_pMyStage = myStage.get();
  // Builds a 20-byte message of little-endian 16-bit words; the word at offset 4 repeats the
  // length. Between the cases only the points at offset 16 change.
  const auto deliver = [&](uint16_t points) {
    std::vector<uint8_t> m(20, 0);
    PutLe16(m.data(), 0x0105);
    PutLe16(m.data() + 2, 867);
    PutLe16(m.data() + 4, 20);
    PutLe16(m.data() + 14, 1);
    PutLe16(m.data() + 16, points);
    UpdatePointGauge(*myStage, m.data(), m.size());
  };
  const InventorySprites& s = GetInventorySprites();
  // The border is at 100 points: 99 still shows the enabled mark, 100 the active one, and 150
  // stays active. One of the two marks is drawn, never both, and the icons of both cells appear in
  // all three cases.
  for (const auto& [points, active] :
       std::vector<std::pair<uint16_t, bool>>{{99, false}, {100, true}, {150, true}}) {
    calls_.clear();
    deliver(points);
    ASSERT_EQ(stage->value, 1u);
    RenderSlot(*window.GetSlot(kEventTagCell1));
    RenderSlot(*window.GetSlot(kEventTagCell2));  // another stage: no highlight
    EXPECT_EQ(DrawsOf(*s.tagActive).size(), active ? 1u : 0u) << points;
    EXPECT_EQ(DrawsOf(*s.tagEnable).size(), active ? 0u : 1u) << points;
    EXPECT_EQ(DrawsOf(*icon_).size(), 2u) << points;
  }
  // The stage is owned by the local myStage, so the global pointer is cleared before that goes out
  // of scope.
  g_pMyStage = nullptr;
}

TEST_F(FeatureItemCellsTest, ARecycleCellWithoutItsMarkIsDarkGrey) {
  CGUISlot& cell = Cell(kRecycleDialogId, kRecycleFirstCell, 69, 152, 32);
  cell.SetContent(kItem, 3, 0);
  // The list of draws is not cleared between the two renders, so icons[0] is the cell before it
  // was marked and icons[1] the same cell after.
  RenderSlot(cell);
  cell.Marked = 1;
  RenderSlot(cell);
  const auto icons = DrawsOf(*icon_);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].colour, 0xFF646464u);
  EXPECT_EQ(icons[1].colour, 0xFFFFFFFFu);
}

TEST_F(FeatureItemCellsTest, TheExchangeAmountMovesLeftByItsDigitsUpToFour) {
  // The shift is the number of digits less one: 10 gives 1, 999 gives 2 and 9999 gives 3. At five
  // digits it falls back to 0 instead of going on to 4.
  for (const auto& [amount, shift] : std::vector<std::pair<int32_t, int32_t>>{
           {1, 0}, {9, 0}, {10, 1}, {999, 2}, {1000, 3}, {9999, 3}, {10000, 0}})
    EXPECT_EQ(ExchangeAmountShift(amount), shift) << amount;
}

TEST_F(FeatureItemCellsTest, TheOrbCellNeedsTheItemsRecordAndThenShowsTheCursor) {
  CGUISlot& cell = Cell(kOrbSlotDialogId, kOrbSlotCell, 1, 1);
  cell.SetContent(kItem, 3, 0);
  RenderSlot(cell);  // no section-6 record for the item
  // Without the record the cell draws neither its icon nor the cursor, although its content names
  // an item whose icon is loaded.
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  EXPECT_TRUE(effects_.calls.empty());
}

// A charged orb glows in its colour with the orb's glow alpha once the charge reaches the
// record's required amount; below it, or for another item, no glow.
TEST_F(FeatureItemCellsTest, AFullyChargedOrbGlowsInItsColour) {
  test::ItemFileWriter file;
  // Both records ask for the same 200, so the last case differs from the second in its item id
  // alone and shows that a full charge is not enough for a glow.
  file.Add(test::ItemRecordWriter(6, 8849052, u"Orb").Field(kSection6ValueField, 200), 6);
  file.Add(test::ItemRecordWriter(6, 8849060, u"Other").Field(kSection6ValueField, 200), 6);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  for (int32_t id : {8849052, 8849060}) GetResourcesState().item_icons[id].sprite = icon_.get();
  CGUISlot& cell = Cell(kOrbSlotDialogId, kOrbSlotCell, 1, 1);
  Inventory().OrbGlowAlpha = 0x80;
  struct Case {
    int32_t item, charge;
    bool glows;
  };
  for (const Case& c : std::vector<Case>{{8849052, 199, false},
                                         {8849052, 200, true},
                                         {8849052, 250, true},
                                         {8849060, 200, false}}) {
    SCOPED_TRACE(testing::Message() << c.item << " " << c.charge);
    cell.SetContent(c.item, 3, 0);
    // The charge is read from the player's stats, not from the cell, so it is set there before the
    // render.
    g_pMyInfoState->Stats().timedValue = c.charge;
    calls_.clear();
    RenderSlot(cell);
    EXPECT_EQ(DrawsOf(*icon_).size(), 1u);
    const auto glow = DrawsOf(*GetInventorySprites().white);
    ASSERT_EQ(glow.size(), c.glows ? 1u : 0u);
    if (c.glows) {
      // The top byte is the OrbGlowAlpha of 0x80 set above; the lower three are the colour that
      // belongs to this orb.
      EXPECT_EQ(glow[0].colour, 0x8000FF00u);
    }
  }
  g_pMyInfoState->Stats().timedValue = 0;
  ResetGameDataState();
}

TEST_F(FeatureItemCellsTest, TheEquipmentRuleRefusesByLastDigitAndByItsNamedIds) {
  struct Case {
    int32_t id;
    bool starter;
    bool taken;
  };
  // In these cases ids ending in 6 to 9 are refused, as 8010006 is beside the accepted 8010005. A
  // final 5 is not enough by itself: 8090015 is refused with either flag, and 8000005 is taken
  // only with starter set.
  for (const Case& c : std::vector<Case>{{8010005, true, true},
                                         {8010006, true, false},
                                         {8010008, true, false},
                                         {8121007, true, false},
                                         {8121005, true, true},
                                         {8090015, true, false},
                                         {8090015, false, false},
                                         {8000005, true, true},
                                         {8000005, false, false},
                                         {8000006, true, false},
                                         {7930005, false, true},
                                         {9510005, false, true},
                                         {18110009, true, false}})
    EXPECT_EQ(EquipmentCellTakes(c.id, c.starter), c.taken) << c.id << " " << c.starter;
}

TEST_F(FeatureItemCellsTest, EquipmentCellsTakeTheHeldPieceOrLeaveEverythingAsItWas) {
  CGUISlot& cell = Cell(kEnchantInit2DialogId, kEnchantInit2Slot, 86, 202);
  Put(1, 0, 8010006);
  // The id ends in 6, so the click is refused: the cell stays empty and the item stays in the hand
  // for another try.
  Click(cell, 8010006, 1, 0);
  EXPECT_EQ(cell.ContentId, -1);
  EXPECT_EQ(HeldItemRef.itemId, 8010006);
  Put(1, 1, 8010005);
  Click(cell, 8010005, 1, 1);
  EXPECT_EQ(cell.ContentId, 8010005);
  EXPECT_EQ(cell.SourceIndex, 1);
  // An empty hand may read 0 or -1, and the comparison accepts both.
  EXPECT_LE(HeldItemRef.itemId, 0);

  CGUISlot& pieces = Cell(kEnchantInitDialogId, kEnchantInitSlot, 86, 202);
  Put(2, 0, 8211013);
  // This cell takes an id ending in 3 and later refuses one ending in 6. The refused click must
  // leave 8211013 in place: a cell is not emptied before the new piece has passed.
  Click(pieces, 8211013, 2, 0);
  EXPECT_EQ(pieces.ContentId, 8211013);
  Put(2, 1, 8211016);
  Click(pieces, 8211016, 2, 1);
  EXPECT_EQ(pieces.ContentId, 8211013);
  EXPECT_EQ(HeldItemRef.itemId, 8211016);
}

TEST_F(FeatureItemCellsTest, TheSoulResetCellTakesOnlyAPieceWithASoulOption) {
  CGUISlot& cell = Cell(kSoulInitDialogId, kSoulInitSlot, 86, 202);
  Put(1, 2, 8010005);
  Click(cell, 8010005, 1, 2);
  EXPECT_EQ(cell.ContentId, -1);
  // Option byte 15 of the same bag record is the one thing changed between the clicks, and it
  // turns the refusal into a take.
  g_pMyInfoState->Pockets().pockets[0][2].OptionBytes[15] = 3;
  Click(cell, 8010005, 1, 2);
  EXPECT_EQ(cell.ContentId, 8010005);
}

TEST_F(FeatureItemCellsTest, TheRepairEnchantCellTakesPockets1And2Only) {
  CGUISlot& cell = Cell(kEnchantRepairDialogId, kEnchantRepairCell, 84, 223);
  Put(3, 0, kItem);
  Click(cell, kItem, 3, 0);
  EXPECT_EQ(cell.ContentId, -1);
  // The accepted piece from pocket 1 shows that the cell does take items, so the refusal above was
  // not a cell that ignores clicks.
  Put(1, 0, 8010005);
  Click(cell, 8010005, 1, 0);
  EXPECT_EQ(cell.ContentId, 8010005);
}

TEST_F(FeatureItemCellsTest, ALockedMixtureIngredientTurnsItsLockWhileItIsTheHeldItem) {
  GetResourcesState().item_icons[8610005].sprite = icon_.get();
  CGUISlot& cell = Cell(kTorvaMixtureDialogId, kTorvaMixtureFirstCell, 30, 134);
  Put(2, 4, 8610005);
  g_pMyInfoState->Pockets().pockets[1][4].Locked = 1;
  cell.SetContent(8610005, 2, 4);
  const jSprite& mini = *GetInventorySprites().miniIcons;
  // Returns the first draw of frame 16, the lock, or a blank record when there is none. The last
  // check of the test relies on the null image of that blank record.
  const auto lockDraw = [&] {
    calls_.clear();
    RenderSlot(cell);
    for (const test::ImageDrawCall& c : calls_)
      if (test::FrameOfCall(mini, c) == 16) return c;
    return test::ImageDrawCall{};
  };
  const test::ImageDrawCall plain = lockDraw();
  EXPECT_EQ(plain.image, mini.frames[16].image.get());
  EXPECT_FLOAT_EQ(plain.scaleX, 1.0f);
  // The hand now names the same pocket and index as the cell's content, and the lock is drawn 1.35
  // times as large instead of at its plain size.
  HeldItemRef.Set(8610005, 2, 4);
  const test::ImageDrawCall held = lockDraw();
  EXPECT_EQ(held.image, mini.frames[16].image.get());
  EXPECT_FLOAT_EQ(held.scaleX, 1.35f);
  // Another pocket shows no lock at all.
  HeldItemRef.Clear();
  // The same item lies locked at the same index of pocket 4, so the missing lock is due to the
  // pocket number.
  Put(4, 4, 8610005);
  g_pMyInfoState->Pockets().pockets[3][4].Locked = 1;
  cell.SetContent(8610005, 4, 4);
  EXPECT_EQ(lockDraw().image, nullptr);
}

TEST_F(FeatureItemCellsTest, TheRecommendedGoodsOfNoPocketDrawNoMarks) {
  CGUISlot& cell = Cell(kRecommendCashDialogId, kRecommendCashFirstCell, 22, 87);
  // 9999 is no pocket of the bag, so there is no record to take marks from; the icon needs the
  // item id alone and is still drawn.
  cell.SetContent(kItem, 9999, -1);
  RenderSlot(cell);
  const auto icons = DrawsOf(*icon_);
  ASSERT_EQ(icons.size(), 1u);
  // The item is centred 13 right of the cell's left edge, not at the middle of its 34 pixels: x =
  // 100 + 22 + 13 - 16 = 119.
  EXPECT_EQ(icons[0].x, 100 + 22 + 13 - 16);
  EXPECT_TRUE(FramesOf(*GetInventorySprites().miniIcons).empty());
  Put(3, 2, kItem);
  g_pMyInfoState->Pockets().pockets[2][2].Locked = 1;
  g_pMyInfoState->Pockets().pockets[2][2].Restriction = 2;
  cell.SetContent(kItem, 3, 2);
  calls_.clear();
  RenderSlot(cell);
  // With a real pocket behind the cell its record supplies the marks: restriction 2 gives frame
  // 29, drawn first, and the lock gives frame 16.
  EXPECT_EQ(FramesOf(*GetInventorySprites().miniIcons), (std::vector<int>{29, 16}));
}

TEST_F(FeatureItemCellsTest, TheAuctionCellShowsItsCountFromTwo) {
  CGUISlot& cell = Cell(kAuctionSellDialogId, kAuctionSellCell, 49, 292, 32);
  // The bag stack holds 5, but the cell shows the amount from its own content: 1 writes nothing
  // and 2 writes "2".
  Put(3, 0, kItem, 5);
  cell.SetContentEx(kItem, 3, 0, 1);
  RenderSlot(cell);
  EXPECT_TRUE(Texts().empty());
  cell.SetContentEx(kItem, 3, 0, 2);
  RenderSlot(cell);
  EXPECT_EQ(Texts(), std::vector<std::string>{"2"});
}

TEST_F(FeatureItemCellsTest, JournalRewardsShowOnlyOnTheRunningAndFinishedPages) {
  CGUIDialog& journal = Other(kQuestJournalDialogId, true);
  journal.x = 0;
  journal.y = 0;
  CGUIRadioButton* running = nullptr;
  journal.AddRadioButton(kQuestJournalUnderWayTab, 4, 0, 0, nullptr, 0, 1, 0, &running);
  journal.AddRadioButton(kQuestJournalCompletedTab, 4, 0, 0, nullptr, 0, 1, 0, nullptr);
  ASSERT_TRUE(journal.AddSlot(kQuestJournalRewardCell1, 481, 350, 0, 35, 35, 1, nullptr));
  ASSERT_TRUE(journal.AddSlot(kQuestJournalRewardCell2, 523, 350, 0, 35, 35, 1, nullptr));
  // Entry 1 of the list belongs to the second reward cell.
  QuestTrees.rewardItems[1] = {kItem, 0, 4};
  CGUISlot& second = *journal.GetSlot(kQuestJournalRewardCell2);
  // Content is planted before the render, so the -1 checked at the end shows that drawing the cell
  // empties it. The reward is drawn from the list, not from this content.
  second.SetContent(kItem, 3, 0);
  RenderSlot(second);
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  running->checked = 1;
  for (uint8_t offset : {0, 1}) {
    calls_.clear();
    // The previous round's "4" would otherwise still be queued and appear twice.
    renderer_->Flush();
    GetQuestWindowState().QuestRewardDisplayOffset = offset;
    RenderSlot(second);
    const auto icons = DrawsOf(*icon_);
    ASSERT_EQ(icons.size(), 1u);
    // The first cell's size (35) centres the 32-pixel icon, raised by 5 and left by 2.
    EXPECT_EQ(icons[0].x, 523 + 17 - 16 - 2 + offset);
    EXPECT_EQ(icons[0].y, 350 + 17 - 16 - 5 + 2 * offset);
    EXPECT_EQ(Texts(), std::vector<std::string>{"4"});
  }
  EXPECT_EQ(second.ContentId, -1);
  GetQuestWindowState().QuestRewardDisplayOffset = 0;
  QuestTrees.rewardItems = {};
}

// The journal's reward cells name their entry for the tooltip on the running and finished pages;
// with the display offset the mission's two fixed rewards take the list.
TEST_F(FeatureItemCellsTest, JournalRewardCellsNameTheirEntryUnderTheMouse) {
  CGUIDialog& journal = Other(kQuestJournalDialogId, true);
  CGUIRadioButton* running = nullptr;
  journal.AddRadioButton(kQuestJournalUnderWayTab, 4, 0, 0, nullptr, 0, 1, 0, &running);
  journal.AddRadioButton(kQuestJournalCompletedTab, 4, 0, 0, nullptr, 0, 1, 0, nullptr);
  for (uint32_t id = kQuestJournalRewardCell1; id <= kQuestJournalRewardCell4; ++id)
    ASSERT_TRUE(journal.AddSlot(id, 481 + 40 * static_cast<int32_t>(id - kQuestJournalRewardCell1),
                                350, 0, 35, 35, 1, nullptr));
  // Sends a mouse move, not a press, since naming the entry for the tooltip is part of hovering.
  const auto hover = [&](uint32_t id) {
    HandleSlotMouse(*journal.GetSlot(id), WM_MOUSEMOVE, 0, 0, 0, 0);
  };
  QuestTrees.rewardItems[0] = {12, 0, 1};  // a skill
  QuestTrees.rewardItems[2] = {kItem, 0, 4};
  HoverItemPos = {};
  HoverContent.id = -1;
  hover(kQuestJournalRewardCell3);
  EXPECT_EQ(HoverItemPos.kind, -1) << "no page of the journal shown";
  // The same hover that left kind at -1 now names the entry; the checked tab is the only change.
  running->checked = 1;
  hover(kQuestJournalRewardCell3);
  EXPECT_EQ(HoverItemPos.kind, 29);
  EXPECT_EQ(HoverItemPos.index, 2);
  EXPECT_EQ(HoverContent.id, -1) << "only the first cell names a skill";
  hover(kQuestJournalRewardCell1);
  EXPECT_EQ(HoverItemPos.index, 0);
  EXPECT_EQ(HoverContent.id, 12);

  // With the offset set, the hover itself rewrites the reward list: the old entries are emptied,
  // then entries 0 and 1 get the two fixed items. The item put into entry 2 above is therefore
  // gone after this one move.
  GetQuestWindowState().QuestRewardDisplayOffset = 1;
  HoverItemPos = {};
  hover(kQuestJournalRewardCell2);
  EXPECT_EQ(HoverItemPos.index, 1);
  EXPECT_EQ(QuestTrees.rewardItems[0].itemId, 8891006);
  EXPECT_EQ(QuestTrees.rewardItems[1].itemId, 8990157);
  EXPECT_EQ(QuestTrees.rewardItems[2].itemId, 0) << "the list is cleared first";
  EXPECT_EQ(QuestTrees.rewardItems[2].count, 0);
  HoverItemPos = {};
  hover(kQuestJournalRewardCell3);
  EXPECT_EQ(HoverItemPos.index, -1) << "cells past the two fixed rewards name nothing";
  GetQuestWindowState().QuestRewardDisplayOffset = 0;
  QuestTrees.rewardItems = {};
  HoverItemPos = {};
  HoverContent.id = -1;
}

TEST_F(FeatureItemCellsTest, TheShoutCellShowsThePetsLookAndItsGemOnlyUnderTheMouse) {
  GetResourcesState().item_icons[9210005].sprite = icon_.get();
  auto look = test::FramesOfSize({{30, 30}}, &calls_);
  GetResourcesState().item_icons[9210777].sprite = look.get();
  GetInventorySprites().socket =
      test::FramesOfSize(std::vector<std::pair<int, int>>(8, {5, 5}), &calls_);
  CGUISlot& cell = Cell(kSanginShoutDialogId, kSanginShoutItemCell, 20, 20);
  Put(5, 3, 9210005);
  g_pMyInfoState->Pockets().pockets[4][3].OptionWords[0] = 1220005;  // a gem of frame 1
  cell.SetContent(9210005, 5, 3);
  // Kind and index match the cell's item but the owner is the bag window, so the cell does not
  // count as hovered and draws no gem. The second render changes the owner.
  HoverItemPos.kind = 5;
  HoverItemPos.index = 3;
  HoverItemPos.owner = kInventoryDialogId;  // the bag's, not this window's
  RenderSlot(cell);
  EXPECT_EQ(DrawsOf(*icon_).size(), 1u);
  EXPECT_TRUE(DrawsOf(*GetInventorySprites().socket).empty());
  calls_.clear();
  // The bag record's extra word names another item as the look, and its icon takes the place of
  // the pet's own.
  g_pMyInfoState->Pockets().pocket5Extra[3][0] = 9210777;
  HoverItemPos.owner = kSanginShoutDialogId;
  RenderSlot(cell);
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  EXPECT_EQ(DrawsOf(*look).size(), 1u);
  EXPECT_EQ(DrawsOf(*GetInventorySprites().socket).size(), 1u);
  HoverItemPos = {};
  // The table points to the local look sprite, which ends with this test, so the entries are
  // dropped first.
  GetResourcesState().item_icons.clear();
}

TEST_F(FeatureItemCellsTest, ALetterItemShowsItsEntrysCountAndARowPastTheTableNone) {
  auto& entries = GetMessengerServer().Records().receivedLetterEntries;
  // Makes room for two blank entries. The item is then copied to the byte offset of the second,
  // which ShownReceivedLetter reaches as row 1, since rows count from 0.
  entries.assign(2 * MessengerRecords::kLetterEntrySize, 0);
  ItemData second{};
  second.itemId = kItem;
  second.Count = 7;
  std::memcpy(entries.data() + MessengerRecords::kLetterEntrySize, &second, sizeof(ItemData));
  CGUISlot& cell = Cell(kMessengerReceivedLetterList, kShoutItemSlotReceivedCell, 53, 23, 32);
  cell.SetContent(kItem, -1, -1);
  GetMessengerWindowState().ShownReceivedLetter = 1;
  RenderSlot(cell);
  EXPECT_EQ(Texts(), std::vector<std::string>{"7"});
  ASSERT_EQ(DrawsOf(*icon_).size(), 1u);
  // The cell is 32 wide and its icon sits one pixel right of the centre: x = 100 + 53 + 16 + 1 -
  // 16 = 154.
  EXPECT_EQ(DrawsOf(*icon_)[0].x, 100 + 53 + 16 + 1 - 16);
  renderer_->Flush();
  // Two entries have the rows 0 and 1, so row 2 is the first one outside the buffer; it must read
  // as an empty entry with a count of 0.
  GetMessengerWindowState().ShownReceivedLetter = 2;  // past the table: an empty entry
  RenderSlot(cell);
  EXPECT_EQ(Texts(), std::vector<std::string>{"0"});
  entries.clear();
  GetMessengerWindowState().ShownReceivedLetter = -1;
}

// Places the two ingredient cells, the additive cell and the result cell of the mixture window and
// loads one section-8 record. Tests fill some cells directly with SetContent and click another, so
// the rule under test sees a chosen combination. The four pointers refer to slots owned by the
// dialog.
class MixtureCellsTest : public FeatureItemCellsTest {
 protected:
  void SetUp() override {
    FeatureItemCellsTest::SetUp();
    first_ = &Cell(kTorvaMixtureDialogId, kTorvaMixtureFirstCell, 30, 134);
    additive_ = &Cell(kTorvaMixtureDialogId, kTorvaMixtureAdditiveCell, 123, 171);
    second_ = &Cell(kTorvaMixtureDialogId, kTorvaMixtureSecondCell, 30, 200);
    result_ = &Cell(kTorvaMixtureDialogId, kTorvaMixtureResultCell, 199, 172);
    test::ItemFileWriter file;
    file.Add(test::ItemRecordWriter(8, 8610005, u"S8"), 8);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    // Notices gather in a global list, so it starts empty and Notice() cannot return a text from
    // an earlier test.
    MainNoticeLines = CNoticeLines{};
  }
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    FeatureItemCellsTest::TearDown();
  }
  // Text of the newest notice, empty when none was raised. The string fixture answers with "T" and
  // the id, so u"T1080127" stands for text 1080127.
  static std::u16string Notice() { return std::get<0>(NewestNotice()); }

  CGUISlot* first_ = nullptr;
  CGUISlot* additive_ = nullptr;
  CGUISlot* second_ = nullptr;
  CGUISlot* result_ = nullptr;
  static constexpr int32_t kAdditive2 = 8844016;
  test::StringTableFixture strings_{
      {1074398, 1074399, 1080127, 1080130, 1131016, 1130034, 1074097, 1073060, 1074400}};
};

TEST_F(MixtureCellsTest, AnIngredientThatDoesNotGoWithTheOtherOneIsRefusedAndStaysHeld) {
  // The other cell is filled first, so the clicked item is judged against it. The second half
  // swaps the roles and gets a different text, which tells on which cell the refusal happened.
  second_->SetContent(9510005, 2, 0);
  Put(2, 1, 8610007);
  Click(*first_, 8610007, 2, 1);
  EXPECT_EQ(Notice(), u"T1074398");
  EXPECT_EQ(HeldItemRef.itemId, 8610007);
  EXPECT_EQ(first_->ContentId, -1);

  second_->SetContent(-1, -1, -1);
  first_->SetContent(8410005, 2, 0);
  MainNoticeLines = CNoticeLines{};
  Put(1, 1, 9510007);
  Click(*second_, 9510007, 1, 1);
  EXPECT_EQ(Notice(), u"T1074399");
  EXPECT_EQ(second_->ContentId, -1);
}

// Mixture ingredients of sections 2 and 8 with their part kind (grade word) and grade (gender
// byte) at the offsets their records keep them.
class MixturePathsTest : public MixtureCellsTest {
 protected:
  void SetUp() override {
    MixtureCellsTest::SetUp();
    // Parts 9510011 and 9510012 agree in kind and grade; 9510013 differs in kind, 9510014 in
    // grade, and 9510015 has kind 0. In section 8 the grades are 0 and 3 for the two parts of kind
    // 1, and 8610013 has kind 2.
    test::ItemFileWriter file;
    Add(file, 2, 9510011, 1, 1);
    Add(file, 2, 9510012, 1, 1);
    Add(file, 2, 9510013, 2, 1);
    Add(file, 2, 9510014, 1, 2);
    Add(file, 2, 9510015, 0, 1);
    Add(file, 8, 8610011, 1, 0);
    Add(file, 8, 8610012, 1, 3);
    Add(file, 8, 8610013, 2, 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // The kind lies at byte 128 of a section-2 record but at 116 in section 8, while the grade is at
  // 66 in both. The writer wants field numbers, so FieldAtRecordOffset translates; a result of 0
  // fails the assertion, and the record is not added.
  static void Add(test::ItemFileWriter& file, int section, int32_t id, uint32_t kind,
                  uint32_t grade) {
    const size_t kindAt = section == 2 ? 128 : 116;
    ASSERT_NE(FieldAtRecordOffset(section, kindAt), 0);
    ASSERT_NE(FieldAtRecordOffset(section, 66), 0);
    file.Add(test::ItemRecordWriter(section, id, u"Part")
                 .Field(FieldAtRecordOffset(section, kindAt), kind)
                 .Field(FieldAtRecordOffset(section, 66), grade),
             section);
  }
  // Clears the notices first, so that Notice() speaks of this click alone, and stores the item in
  // the bag cell that the hand will name, so hand and bag agree.
  void Hold(CGUISlot& cell, int32_t pocket, int32_t slot, int32_t id) {
    MainNoticeLines = CNoticeLines{};
    Put(pocket, slot, id);
    Click(cell, id, static_cast<uint8_t>(pocket), static_cast<uint8_t>(slot));
  }
};

TEST_F(MixturePathsTest, SectionTwoPartsMixOnlyWithTheirKindAndGrade) {
  // A result is planted here, and accepting the first ingredient must clear it.
  result_->SetContent(9510011, 1, 9);
  Hold(*first_, 1, 0, 9510011);
  EXPECT_EQ(first_->ContentId, 9510011);
  EXPECT_EQ(HeldItemRef.itemId, 0);
  EXPECT_EQ(result_->ContentId, -1);

  struct Case {
    int32_t id;
    int32_t slot;
    const char16_t* notice;
    int32_t taken;
  };
  // The first cell holds the part from pocket 1, index 0, of kind 1 and grade 1. A wrong kind and
  // a wrong grade raise different texts. 9510012 from index 0 names the bag cell already in use
  // and is ignored without a text; from index 3 the same part is taken.
  for (const Case& c : {Case{9510013, 1, u"T1131016", -1}, Case{9510014, 2, u"T1074097", -1},
                        Case{9510012, 0, u"", -1}, Case{9510012, 3, u"", 9510012}}) {
    // Emptied in each round, so an expected -1 cannot be confused with a part left by the round
    // before.
    second_->SetContent(-1, -1, -1);
    Hold(*second_, 1, c.slot, c.id);
    EXPECT_EQ(Notice(), c.notice) << c.id;
    EXPECT_EQ(second_->ContentId, c.taken) << c.id;
  }
  // A part of kind 0: refused and let go in the first cell, ignored in the second.
  first_->SetContent(-1, -1, -1);
  second_->SetContent(-1, -1, -1);
  Hold(*first_, 1, 4, 9510015);
  EXPECT_EQ(Notice(), u"T1080130");
  // The two refusals end differently: the first cell leaves -1 in the hand, while the second keeps
  // the part held.
  EXPECT_EQ(HeldItemRef.itemId, -1);
  Hold(*second_, 1, 4, 9510015);
  EXPECT_EQ(Notice(), u"");
  EXPECT_EQ(HeldItemRef.itemId, 9510015);
}

TEST_F(MixturePathsTest, SectionEightPartsNeedTheirAdditiveAndCompareSetGradesOnly) {
  // The additive already in the window limits the ingredients: with this one in place the
  // section-8 part is turned away, and once it is removed the same click succeeds.
  additive_->SetContent(kAdditive2, 3, 0);
  Hold(*first_, 2, 0, 8610011);
  EXPECT_EQ(first_->ContentId, -1) << "another path's additive";
  additive_->SetContent(-1, -1, -1);
  Hold(*first_, 2, 0, 8610011);
  EXPECT_EQ(first_->ContentId, 8610011);
  // Grades 0 and 3 differ but go together, because 0 counts as not set. Section 2 compares
  // strictly and refuses 1 against 2.
  Hold(*second_, 2, 1, 8610012);
  EXPECT_EQ(second_->ContentId, 8610012) << "a grade of 0 mixes with any";
  second_->SetContent(-1, -1, -1);
  Hold(*second_, 2, 2, 8610013);
  EXPECT_EQ(Notice(), u"T1080130") << "kind 2 is no section-8 part";
  EXPECT_EQ(second_->ContentId, -1);
}

TEST_F(MixtureCellsTest, TheSpecialIngredientGoesOnlyIntoTheSecondCell) {
  Put(3, 0, 8849013);
  // A result is planted to show that it is gone once the second cell has taken the ingredient.
  result_->SetContent(8610005, 2, 9);
  Click(*first_, 8849013, 3, 0);
  EXPECT_EQ(Notice(), u"T1080127");
  EXPECT_EQ(first_->ContentId, -1);
  Click(*second_, 8849013, 3, 0);
  EXPECT_EQ(second_->ContentId, 8849013);
  EXPECT_EQ(HeldItemRef.itemId, 0);  // zeroed, not cleared
  EXPECT_EQ(result_->ContentId, -1);
}

TEST_F(MixtureCellsTest, AnItemNoMixtureTakesIsLetGo) {
  EXPECT_TRUE(MixtureNeverTakes(8650005));
  // This id and the next pin the border of the refused ids: 9519302 is never taken, 9519303 may
  // be.
  EXPECT_TRUE(MixtureNeverTakes(9519302));
  EXPECT_FALSE(MixtureNeverTakes(9519303));
  Put(2, 0, 8650005);
  Click(*first_, 8650005, 2, 0);
  EXPECT_EQ(Notice(), u"T1080130");
  // An ingredient that merely does not fit its partner stays held; one that no mixture takes
  // leaves the hand.
  EXPECT_LE(HeldItemRef.itemId, 0);
  EXPECT_EQ(first_->ContentId, -1);
}

TEST_F(MixtureCellsTest, TheAdditiveCellTakesTheAdditiveOfTheIngredientsSection) {
  Put(3, 4, 8844016);
  Put(3, 5, 8844110);
  // The ingredient's section decides which additive fits: beside this section-8 part 8844110 goes
  // in and 8844016 is refused. With both ingredient cells empty, 8844016 is taken.
  first_->SetContent(8610005, 2, 0);  // a section-8 record
  result_->SetContent(8610005, 2, 9);
  Click(*additive_, 8844016, 3, 4);
  EXPECT_EQ(additive_->ContentId, -1);
  Click(*additive_, 8844110, 3, 5);
  EXPECT_EQ(additive_->ContentId, 8844110);
  EXPECT_EQ(additive_->SourceIndex, 5);
  // Taking an additive empties the planted result, as taking an ingredient does.
  EXPECT_EQ(result_->ContentId, -1);
  // Without ingredients any of the three additives goes in.
  first_->SetContent(-1, -1, -1);
  additive_->SetContent(-1, -1, -1);
  Click(*additive_, 8844016, 3, 4);
  EXPECT_EQ(additive_->ContentId, 8844016);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(FeatureItemCellsTest, TheChestnutCellsShowTheItemAndTheExchangeByTheWindowsState) {
  // Two frames of different size let the test tell which look of the item was drawn.
  auto chestnut = test::FramesOfSize({{32, 32}, {30, 30}}, &calls_);
  GetResourcesState().item_icons[8890001].sprite = chestnut.get();
  GetResourcesState().item_icons[8890042].sprite = icon_.get();
  Put(3, 4, 8890001);
  CGUISlot& first = Cell(kChestnutDialogId, kChestnutFirstSlot, 86, 169);
  CGUISlot& second = Cell(kChestnutDialogId, kChestnutSecondSlot, 86, 267);
  first.SetContent(8890001, 3, 4);
  RenderSlot(first);
  RenderSlot(second);
  EXPECT_EQ(FramesOf(*chestnut), std::vector<int>{0});
  EXPECT_TRUE(DrawsOf(*icon_).empty()) << "state 0: the second cell draws nothing";
  calls_.clear();
  // The window's state drives both cells: in state 1 the first changes from frame 0 to frame 1,
  // and the second begins to draw the item of the exchange.
  Inventory().ChestnutState = 1;
  RenderSlot(first);
  RenderSlot(second);
  EXPECT_EQ(FramesOf(*chestnut), std::vector<int>{1});
  EXPECT_EQ(DrawsOf(*icon_).size(), 1u) << "the exchange's item 8890042";
  calls_.clear();
  // The content still names the item, but pocket 3, index 5 holds nothing. The first cell goes by
  // the bag record and draws nothing.
  first.SetContent(8890001, 3, 5);  // an empty record
  RenderSlot(first);
  EXPECT_TRUE(FramesOf(*chestnut).empty());
  Inventory().ChestnutState = 0;
}

// The shout window's cell (the one the window builds, and the inspected cell id) draws the marks
// of the window's own copy of the shout; the letter cells draw its rare, property and look marks.
TEST_F(FeatureItemCellsTest, TheInspectedCellsDrawTheMarksOfTheShoutWindowsRecord) {
  InventorySprites& s = GetInventorySprites();
  s.rare = test::FramesOfSize({{30, 30}}, &calls_);
  s.property = test::FramesOfSize(std::vector<std::pair<int, int>>(5, {8, 8}), &calls_);
  s.lookMark = test::FramesOfSize({{7, 7}}, &calls_);
  // Lists the frames drawn per sprite, so an empty list means that the mark is missing.
  struct Marks {
    std::vector<int> mini, rare, property, look;
  };
  const auto marks = [&] {
    return Marks{FramesOf(*s.miniIcons), FramesOf(*s.rare), FramesOf(*s.property),
                 FramesOf(*s.lookMark)};
  };
  ShoutRecord& record = g_ShoutWindowRecord;
  record.Reset();
  record.itemId = kItem;
  record.itemValue344 = 1;     // locked
  record.itemValue346 = 1;     // restriction 1: corner 26
  record.itemBytes20[19] = 1;  // rare
  // The property byte counts from 1, so 3 draws frame 2. The byte after it must be set too; the
  // end of the test leaves it at 0 and expects no mark.
  record.itemBytes20[15] = 3;  // property frame 2
  record.itemBytes20[16] = 1;
  record.itemValue436 = 8010005;  // a look item
  // The live record is blank while the window's copy is full, so a cell reading the wrong one
  // would show no marks and fail.
  g_ShoutRecord.Reset();          // the live shout is not what the cells read
  for (uint32_t id : {71538u, static_cast<uint32_t>(kShoutItemSlotInspectedCell)}) {
    CGUISlot& cell = Cell(kShoutItemSlotDialogId, id, 53, 23, 32);
    cell.SetContent(kItem, -1, -1);
    calls_.clear();
    RenderSlot(cell);
    const Marks m = marks();
    EXPECT_EQ(m.mini, (std::vector<int>{16, 26})) << id;
    EXPECT_EQ(m.rare, std::vector<int>{0}) << id;
    EXPECT_EQ(m.property, std::vector<int>{2}) << id;
    EXPECT_EQ(m.look, std::vector<int>{0}) << id;
    const auto look = DrawsOf(*s.lookMark);
    ASSERT_EQ(look.size(), 1u);
    EXPECT_EQ(look[0].x, 100 + 53 + 23) << "at (left + 23, top + 23)";
  }

  // The letter cell: its own entry's corner, the inspected record's rare, property and look.
  auto& entries = GetMessengerServer().Records().receivedLetterEntries;
  entries.assign(MessengerRecords::kLetterEntrySize, 0);
  ItemData entry{};
  entry.itemId = kItem;
  std::memcpy(entries.data(), &entry, sizeof(ItemData));
  GetMessengerWindowState().ShownReceivedLetter = 0;
  CGUISlot& letter = Cell(kShoutItemSlotSecondDialogId, kShoutItemSlotReceivedCell, 53, 23, 32);
  letter.SetContent(kItem, -1, -1);
  calls_.clear();
  RenderSlot(letter);
  Marks m = marks();
  // The shout record is still locked and restricted, but these two marks come from the letter's
  // own entry, which has neither. The other three marks still come from the shout record.
  EXPECT_TRUE(m.mini.empty()) << "no lock or restriction from the inspected record";
  EXPECT_EQ(m.rare, std::vector<int>{0});
  EXPECT_EQ(m.property, std::vector<int>{2});
  EXPECT_EQ(m.look, std::vector<int>{0});

  // Property frame needs its second byte; nothing set draws no mark.
  record.Reset();
  record.itemBytes20[15] = 3;
  calls_.clear();
  RenderSlot(*FindDialog(kShoutItemSlotDialogId)->GetSlot(71538));
  m = marks();
  EXPECT_TRUE(m.mini.empty());
  EXPECT_TRUE(m.rare.empty());
  EXPECT_TRUE(m.property.empty());
  EXPECT_TRUE(m.look.empty());
  entries.clear();
  GetMessengerWindowState().ShownReceivedLetter = -1;
  record.Reset();
}

TEST_F(FeatureItemCellsTest, TheInspectedItemCellShowsItsContentsIcon) {
  CGUISlot& cell = Cell(kShoutItemSlotDialogId, kShoutItemSlotInspectedCell, 53, 23, 32);
  // Content of -1 draws no icon and so adds nothing to the list, which is why the single draw
  // counted at the end belongs to the second render.
  RenderSlot(cell);
  EXPECT_TRUE(DrawsOf(*icon_).empty());
  cell.SetContent(kItem, -1, -1);
  RenderSlot(cell);
  EXPECT_EQ(DrawsOf(*icon_).size(), 1u);
}

}  // namespace
}  // namespace vaelmoor
