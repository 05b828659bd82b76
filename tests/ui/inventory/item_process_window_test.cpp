// The item-process window's cells: what each draws for the active mode, the record check and
// the rules by which they take the held item, and the look preview.
#include "ui/inventory/item_process_window.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../gamedata/gamedata_test_files.h"
#include "captions_case_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/static_content_port.h"
#include "objects/player_object.h"
#include "platform/window_messages.h"
#include "resources/resource_services.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_register.h"
#include "support/scratch_dir.h"
#include "support/sized_sprite.h"
#include "support/string_table_fixture.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_builder.h"
#include "ui/events/captions_start_rules.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_clicks.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/item_process_first_cell.h"
#include "ui/inventory/item_process_look_preview.h"
#include "ui/inventory/item_registration_rules.h"
#include "ui/inventory/item_use_service.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/inventory/slot_mouse.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_source.h"

namespace vaelmoor {
namespace {

// Tests the seven item-process cells by turning on one mode, putting an item in the hand and
// clicking or drawing a cell. Drawn images land in calls_, effects become strings in this
// recorder, and refusals show up as notices or message boxes. The hand tells how a click ended:
// unchanged means ignored, while -1 or 0 means the item was let go, depending on the rule. Cells,
// modes, pockets, hand and item database are shared state, so SetUp and TearDown reset much of it
// and tests clear the rest between clicks.
class RecordingEffects final : public ItemProcessEffects {
 public:
  // Glow number and position go into one string, so a test can compare the whole call: with the
  // window at 250, 150 the glow 0 becomes "glow0@250,150".
  void DrawProcessEffect(int32_t glow, int32_t x, int32_t y) override {
    calls.push_back("glow" + std::to_string(glow) + "@" + std::to_string(x) + "," +
                    std::to_string(y));
  }
  void DrawProcessParticles() override { calls.push_back("particles"); }
  void DrawItemCursor(int32_t, int32_t, int32_t, int32_t) override { calls.push_back("cursor"); }
  void DrawWindowEffectLayer(int32_t, int32_t) override { calls.push_back("layer"); }
  void DrawEffectObject(int32_t which) override {
    calls.push_back("object" + std::to_string(which));
  }
  std::vector<std::string> calls;
};

class ItemProcessWindowTest : public test::CaptionsCaseTest {
 protected:
  void SetUp() override {
    CaptionsCaseTest::SetUp();
    g_pMyInfoState->loaded = 1;
    ResetResourcesState();
    icon_ = test::FramesOfSize({{32, 32}}, &calls_);
    // The table keeps a plain pointer to the fixture's sprite. TearDown resets the table while
    // icon_ still exists, so the pointer does not outlive its sprite.
    GetResourcesState().item_icons[kIconItem].sprite = icon_.get();
    GetResourcesState().item_icons[8921021].sprite = icon_.get();
    ReleaseInventorySprites();
    GetInventorySprites().selection = test::FramesOfSize({{34, 34}}, &calls_);
    GetInventorySprites().loaded = true;
    SetItemProcessEffects(&effects_);
    // An empty cell has the id -1 and no source pocket or index. Tests compare ContentId with -1
    // to see that a click placed nothing.
    for (int32_t n = 1; n <= 7; ++n) Cell(n).SetContent(-1, -1, -1);
    Captions().x = 250;
    Captions().y = 150;
    HeldItemRef.Clear();
  }
  void TearDown() override {
    // The recorder is a member of the fixture, so it has to be unregistered before the fixture is
    // destroyed.
    SetItemProcessEffects(nullptr);
    ReleaseInventorySprites();
    ResetResourcesState();
    // Several tests depend on an item having no record, so records loaded by one test must not
    // stay for the next.
    GetItemDatabase() = ItemDatabase{};
    HeldItemRef.Clear();
    GetStageState().PendingItemId = 0;
    RegisterCounter = 0;
    CaptionsCaseTest::TearDown();
  }

  static constexpr int32_t kIconItem = 8910005;

  static CGUISlot& Cell(int32_t n) { return *ItemProcessCell(n); }
  // Leaves at most one mode active, and 0 leaves none. The result of the lookup is used unchecked,
  // so a nonzero mode must have a record in the list.
  static void Activate(uint32_t mode) {
    for (CaptionsMode& m : CaptionEntryList) m.active = 0;
    if (mode != 0) FindCaptionsMode(mode)->active = 1;
  }
  void DrawAll() {
    for (int32_t n = 1; n <= 7; ++n) RenderSlot(Cell(n));
  }
  // Pockets count from 1 and slots from 0: Bag(4, 2) is pockets[3][2]. Pocket 0 stands for the
  // equipment in a click and can't be reached here, so the lock test writes to the equipment array
  // directly.
  static ItemData& Bag(int32_t pocket, int32_t slot) {
    return g_pMyInfoState->Pockets()
        .pockets[static_cast<size_t>(pocket - 1)][static_cast<size_t>(slot)];
  }
  // Boxes are cleared first, so BoxTexts shows what this click raised. Notices are kept, which is
  // why tests replace MainNoticeLines before they check for silence. The hand is set without
  // looking at the bag, so an item can be clicked that was never put there. An id of -1 with 0xFF
  // for pocket and slot is an empty hand.
  static void Click(int32_t n, int32_t item, uint8_t pocket, uint8_t slot) {
    ClearRecentSystemMessages();
    HeldItemRef.Set(item, pocket, slot);
    HandleSlotMouse(Cell(n), WM_LBUTTONDOWN, 0, 0, 0, 0);
  }
  // A missing static reads as empty text, the same as a blank one.
  static std::u16string Text(uint32_t id) {
    const CGUIStatic* s = Captions().GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : std::u16string();
  }
  static void LoadItems(const test::ItemFileWriter& file) {
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  }
  // Gives the field number that plays a role in a section's records. Tests assert that it is above
  // 0 before they write a value through it.
  static int RoleField(int section, ItemRole role) {
    return GetItemSectionLayout(section).roleField[static_cast<size_t>(role)];
  }

  // Declared before icon_, which records into it, so it is destroyed after that sprite.
  std::vector<test::ImageDrawCall> calls_;
  std::unique_ptr<jSprite> icon_;
  RecordingEffects effects_;
  // The ids of the first list read as "T" and their number, so a notice of 1073101 is expected as
  // T1073101. The second list gives its ids a text with a place for a value, and that text wins
  // where an id stands in both.
  test::StringTableFixture strings_{
      {1071009, 1071008, 1075006, 1140379, 1140380, 1074159, 1130060, 1074091, 1130139,
       1130142, 1130143, 1130141, 1130140, 1074029, 1074034, 1140089, 1110002, 1042005,
       1074336, 1113008, 1140090, 1080125, 1113009, 1113059, 1074332, 1113017, 1073044,
       1113019, 1113004, 1074240, 1080053, 1131029, 1074454, 1074145, 1073101},
      {{1071009, "fee %s"}, {1071008, "pay %s"}, {1074029, "g %s"}, {1074033, "named %s"}}};
};

TEST_F(ItemProcessWindowTest, WithoutAnActiveModeNoCellDrawsAndNoEffectShows) {
  Put(4, 2, kIconItem, 3);
  // All seven cells get an item with an icon, so the single image drawn later comes from the
  // mode's rule and not from the other cells being empty.
  for (int32_t n = 1; n <= 7; ++n) Cell(n).SetContent(kIconItem, 4, 2);
  DrawAll();
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(effects_.calls.empty());

  Activate(500003);
  DrawAll();
  ASSERT_EQ(calls_.size(), 1u) << "the pocket-4 count mode draws cell 1 only";
  EXPECT_EQ(effects_.calls, std::vector<std::string>{"glow0@250,150"});
}

// The three steps separate an empty cell, an item without an icon and a source out of range. The
// last one has a valid ContentId and still shows the effect, so the record behind the source
// decides whether the cell counts as empty.
TEST_F(ItemProcessWindowTest, AMissingIconEndsTheRuleBeforeTheEffectWhileAnEmptyCellShowsIt) {
  Activate(500001);
  RenderSlot(Cell(1));
  EXPECT_EQ(effects_.calls.size(), 1u) << "an empty cell still shows the effect";
  effects_.calls.clear();
  Put(4, 0, 8910009);  // an item without an icon
  Cell(1).SetContent(8910009, 4, 0);
  RenderSlot(Cell(1));
  EXPECT_TRUE(effects_.calls.empty());
  // A source index past the pocket reads the empty record: the cell holds nothing.
  Cell(1).SetContent(kIconItem, 4, 200);
  RenderSlot(Cell(1));
  EXPECT_EQ(effects_.calls.size(), 1u);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(ItemProcessWindowTest, TheLookPreviewFramesOnlyTheOptionCellPickedLast) {
  Activate(500040);
  // Draws the option cells and returns the numbers of those that got a selection frame.
  const auto frames = [&] {
    calls_.clear();
    for (int32_t n = 2; n <= 7; ++n) RenderSlot(Cell(n));
    std::vector<int32_t> framed;
    for (const test::ImageDrawCall& c : calls_)
      for (int32_t n = 2; n <= 7; ++n)
        if (test::FrameOfCall(*GetInventorySprites().selection, c) == 0 &&
            c.x < PlaceOf(Cell(n)).cx && c.x + 34 > PlaceOf(Cell(n)).cx)
          framed.push_back(n);
    return framed;
  };
  GetLookPreviewState().count = 0;
  EXPECT_TRUE(frames().empty());
  // The count is the cell number less one, so 6 frames cell 7. A count of 0 would mean cell 1,
  // which is not an option cell, and so nothing is framed.
  GetLookPreviewState().count = 6;
  EXPECT_EQ(frames(), std::vector<int32_t>{7});
}

// Under a fading icon the rare and property marks fade with it; under a plain icon they stay
// opaque.
TEST_F(ItemProcessWindowTest, TintedMarksTakeTheIconsAlpha) {
  GetInventorySprites().rare = test::FramesOfSize({{12, 12}}, &calls_);
  GetInventorySprites().property = test::FramesOfSize({{8, 8}, {8, 8}}, &calls_);
  Put(4, 0, kIconItem);
  Bag(4, 0).OptionBytes[19] = 1;  // rare
  Bag(4, 0).OptionBytes[15] = 2;  // property frame 1
  Bag(4, 0).OptionBytes[16] = 1;
  const auto markColours = [&] {
    std::vector<uint32_t> colours;
    for (const test::ImageDrawCall& c : calls_) {
      if (test::FrameOfCall(*GetInventorySprites().rare, c) == 0) colours.push_back(c.colour);
      if (test::FrameOfCall(*GetInventorySprites().property, c) == 1) colours.push_back(c.colour);
    }
    return colours;
  };
  // The two alphas differ so that the colour tells which one a mode used: 0x80 gives 0x80FFFFFF
  // and 0x40 gives 0x40FFFFFF. Mode 500044 uses neither and its marks stay at 0xFF.
  GetItemProcessDisplayValues().ProcessAlphaC = 0x80;
  GetItemProcessDisplayValues().ProcessAlphaG = 0x40;
  struct Case {
    uint32_t mode;
    int32_t cell;
    uint32_t colour;
  };
  for (const Case& c : {Case{500043, 1, 0x80FFFFFFu}, Case{500043, 3, 0x80FFFFFFu},
                        Case{500040, 1, 0x40FFFFFFu}, Case{500044, 2, 0xFFFFFFFFu}}) {
    // Joins mode and cell into one number for the failure message: mode 500043 with cell 3 reads
    // 5000433.
    SCOPED_TRACE(c.mode * 10 + static_cast<uint32_t>(c.cell));
    Activate(c.mode);
    Cell(c.cell).SetContent(kIconItem, 4, 0);
    calls_.clear();
    RenderSlot(Cell(c.cell));
    // One entry for the rare mark and one for the property mark, so a mark that is missing fails
    // as surely as one in the wrong colour.
    EXPECT_EQ(markColours(), (std::vector<uint32_t>{c.colour, c.colour}));
    Cell(c.cell).SetContent(-1, -1, -1);
  }
}

TEST_F(ItemProcessWindowTest, AWornOutItemOfTheRepairModeIsRefusedOnEveryFrameItIsDrawn) {
  Activate(500051);
  GetResourcesState().item_icons[8010001].sprite = icon_.get();
  Put(1, 4, 8010001);
  // OptionWords[2] is the wear this mode tests. 101 passes here and 100 is refused below, so the
  // two values mark the exact edge of the rule.
  Bag(1, 4).OptionWords[2] = 101;
  Cell(1).SetContent(8010001, 1, 4);
  HeldItemRef.Set(8010001, 1, 4);
  RenderSlot(Cell(1));
  EXPECT_EQ(MainNoticeLines.count, 0) << "an item above 100 is drawn and kept";
  EXPECT_FALSE(calls_.empty());
  EXPECT_EQ(+HeldItemRef.itemId, 8010001);

  calls_.clear();
  Bag(1, 4).OptionWords[2] = 100;
  for (int32_t frame = 1; frame <= 2; ++frame) {
    SCOPED_TRACE(frame);
    // The refusal empties the hand, so it is filled again for each frame. The cell isn't filled
    // again, and the second frame still raises a notice: the refused item stays in the cell and
    // the rule runs with every draw.
    HeldItemRef.Set(8010001, 1, 4);
    RenderSlot(Cell(1));
    EXPECT_EQ(MainNoticeLines.count, frame);
    EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1073101"), 255, 50, 50, 2000));
    EXPECT_EQ(+HeldItemRef.itemId, -1) << "the held item is let go of";
  }
  EXPECT_TRUE(calls_.empty()) << "no icon";
}

TEST_F(ItemProcessWindowTest, ALockCounterRefusesTheHeldItemInEveryCellButAnEquippedOne) {
  Activate(500008);
  // Cell 1 of this mode accepts 8921021 when it is unlocked, so the refusal there can only come
  // from the lock counter.
  Put(4, 3, 8921021);
  Bag(4, 3).LockCounter = 1;
  for (int32_t n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    Click(n, 8921021, 4, 3);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1075006"});
    EXPECT_EQ(+HeldItemRef.itemId, -1);
    EXPECT_EQ(Cell(n).ContentId, -1);
  }
  g_pMyInfoState->Pockets().equipment[3].itemId = 8010001;
  g_pMyInfoState->Pockets().equipment[3].LockCounter = 1;
  // Pocket 0 means the equipment. The item carries the same lock counter as the refused one, so
  // the missing box is due to the pocket alone.
  Click(2, 8010001, 0, 3);
  EXPECT_TRUE(BoxTexts().empty()) << "an equipped item passes the check";
}

TEST_F(ItemProcessWindowTest, TheScrollModeShowsItsFeeAndTakesOnlyItemsOfItsTable) {
  Activate(500008);
  Put(4, 6, 8921022);
  Click(1, 8921022, 4, 6);
  EXPECT_EQ(+HeldItemRef.itemId, 8921022) << "outside the table it stays held";
  EXPECT_EQ(Cell(1).ContentId, -1);

  Put(4, 5, 8921021);
  // Cell 3 is filled first so that the check at the end can show that taking a scroll empties it.
  Cell(3).SetContent(8010001, 1, 0);
  Click(1, 8921021, 4, 5);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"fee 3,000,000");
  EXPECT_EQ(Cell(1).ContentId, 8921021);
  EXPECT_EQ(Cell(1).SourceList, 4);
  EXPECT_EQ(Cell(1).SourceIndex, 5);
  // A taken item leaves 0 in the hand here, while other rules leave -1. The tests check the exact
  // value because the two are different states.
  EXPECT_EQ(+HeldItemRef.itemId, 0) << "zeroed";
  EXPECT_EQ(+HeldItemRef.container, 0);
  EXPECT_EQ(Cell(3).ContentId, -1);
}

// The last digit of the id gives the grade: 7991013 ends in 3 and 7991020 in 0. Both records have
// level 40, so the different result comes from the grade alone. The second click also shows that a
// filled cell 1 is replaced.
TEST_F(ItemProcessWindowTest, TheLevelFeeModeChargesByGradeAndLevelAndBlanksAnUnknownGrade) {
  test::ItemFileWriter file;
  const int level = RoleField(0, ItemRole::kByte5);
  ASSERT_GT(level, 0);
  file.Add(test::ItemRecordWriter(0, 7991013).Field(level, 40), 0);
  file.Add(test::ItemRecordWriter(0, 7991020).Field(level, 40), 0);
  LoadItems(file);
  Activate(500014);
  Put(1, 2, 7991013);
  Click(1, 7991013, 1, 2);
  EXPECT_EQ(Text(kCaptionsHelpLine), u"pay 480,000");
  EXPECT_EQ(Text(kCaptionsText1), u"g T1130143");
  EXPECT_EQ(Cell(1).ContentId, 7991013);
  EXPECT_EQ(+HeldItemRef.itemId, 0);

  // Digit 0 names no grade: both lines blank, no fee.
  Put(1, 3, 7991020);
  Click(1, 7991020, 1, 3);
  EXPECT_EQ(Cell(1).ContentId, 7991020);
  // The first click left text in both lines, so empty text here means that they were blanked and
  // not merely left alone.
  EXPECT_EQ(Text(kCaptionsHelpLine), u"");
  EXPECT_EQ(Text(kCaptionsText1), u"");
  EXPECT_EQ(GetLevelGradeFee(-1, 40), 0);
  // Grade 4 at level 10 comes to 2 * 100 * 500 = 100,000, since the level counts squared. The
  // unknown grade -1 costs nothing at any rate for level 40.
  EXPECT_EQ(GetLevelGradeFee(4, 10), 2 * 10 * 10 * 500);
}

// The seance trade's work is the own state's 584 request: while it runs the first cell takes
// nothing; once the request went, until the answer resets the display, an item is let go.
TEST_F(ItemProcessWindowTest, TheSeanceTradeBlocksItsCellWhileItsRequestRunsAndDropsAfterIt) {
  ItemServiceState& service = g_pMyInfoState->Display().service;
  Activate(500016);
  Put(2, 0, 6810001);
  Cell(1).SetContent(6810001, 2, 0);
  // Starts the request through the mode's own entry, which ties the mode's running flag to the
  // display state's request584.
  StartModeWork(500016);
  EXPECT_EQ(service.request584.start, 1) << "the trade's work is the 584 request";
  Put(2, 1, 6810002);
  Click(1, 6810002, 2, 1);
  EXPECT_EQ(+HeldItemRef.itemId, 6810002) << "first flag: the click does nothing";
  EXPECT_EQ(Cell(1).ContentId, 6810001);
  // The limit of 45 frames keeps a request that does not finish from hanging the test. The
  // assertion after the loop then reports it.
  for (int frame = 0; frame < 45 && service.request584.start != 0; ++frame)
    g_pMyInfoState->AnimateRequest584();
  ASSERT_EQ(service.request584.start, 0) << "the request went";
  EXPECT_EQ(service.request584Sent, 1);
  EXPECT_EQ(ModeWork(500016).second, 1);
  Click(1, 6810002, 2, 1);
  // Accepts both values of an emptied hand, 0 and -1.
  EXPECT_LE(HeldItemRef.itemId, 0) << "second flag: the held item is let go";
  EXPECT_EQ(Cell(1).ContentId, 6810001);
  g_pMyInfoState->ResetDisplayState();
  EXPECT_EQ(ModeWork(500016).second, 0) << "the answer's reset clears it";
}

TEST_F(ItemProcessWindowTest, TheDailyExchangeTakesWhatRoomIsLeftAndRefusesAFullDay) {
  Activate(500069);
  const OwnRegister& own = g_pMyInfoState->registers;
  Put(4, 1, 8970013, 50);
  // Of the day's 500, 480 are used, so 500 - 480 = 20 can still be registered although the stack
  // holds 50. registerResult is 2 for an accepted item and 1 for a refused one.
  RegisterCounter = 480;
  Click(1, 8970013, 4, 1);
  EXPECT_EQ(Cell(1).ContentId, 8970013);
  EXPECT_EQ(own.registerCount, 20);
  EXPECT_EQ(own.registerValue, 50);
  EXPECT_EQ(own.registerResult, 2);
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  RegisterCounter = 500;
  // The cell still holds the item of the first click, so this also shows that a refusal empties a
  // filled cell.
  Click(1, 8970013, 4, 1);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1140379");
  EXPECT_EQ(own.registerResult, 1);
  EXPECT_EQ(Cell(1).ContentId, -1);

  Put(4, 1, 8970013, 5);
  RegisterCounter = 0;
  Click(1, 8970013, 4, 1);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1140380") << "below one unit";
  EXPECT_EQ(own.registerResult, 1);

  // While the exchange's request waits, the cell takes nothing.
  Put(4, 1, 8970013, 50);
  // Emptied first, so that -1 after the click proves that nothing was taken. The running flag is
  // put back below because the mode's work is shared state.
  Cell(1).SetContent(-1, -1, -1);
  ModeWork(500069).running = 1;
  Click(1, 8970013, 4, 1);
  EXPECT_EQ(Cell(1).ContentId, -1);
  ModeWork(500069).running = 0;
}

// The exchange's caption (800013 of record 500002) shows the state the first cell's rule left:
// ready with its value, refused for the count, the wrong item.
TEST_F(ItemProcessWindowTest, TheExchangeCaptionFollowsTheStateTheFirstCellLeaves) {
  test::StringTableFixture strings{{1010016, 1010017, 1010018}, {{1072001, "worth %d"}}};
  Activate(500002);
  CGUIStatic* caption = nullptr;
  ASSERT_TRUE(Captions().AddStatic(kCaptionsHelpLine, 20, 200, nullptr, 0, 1, &caption));
  // Draws the caption into an empty text queue and returns what it queued. Entries whose colour is
  // black are left out, so only the coloured text counts.
  auto shown = [&] {
    renderer_->Flush();
    EXPECT_TRUE(GetStaticContentPort().Render(*caption));
    std::vector<std::string> texts;
    for (int32_t i = 0; i < renderer_->QueueCount(); ++i) {
      const TextQueueEntry& e = renderer_->QueueEntry(i);
      if ((e.colour & 0xFFFFFFu) != 0 && e.line != nullptr) texts.push_back(e.line->text);
    }
    return texts;
  };
  EXPECT_EQ(shown(), std::vector<std::string>{"T1010016"});

  // 250 counted as 100: ten units of grade value 100.
  Put(3, 4, 8810012, 250);
  Click(1, 8810012, 3, 4);
  EXPECT_EQ(Cell(1).ContentId, 8810012);
  // The stack of 250 is registered as 100. Ten units at 100 each give the 1000 in the caption.
  EXPECT_EQ(g_pMyInfoState->registers.registerCount, 100);
  EXPECT_EQ(shown(), std::vector<std::string>{"worth 1000"});
  // The cell labels its item with the quantity registered, not the stack's count.
  GetResourcesState().item_icons[8810012].sprite = icon_.get();
  // Flushed so that the caption's text does not mix with the labels the cell draws.
  renderer_->Flush();
  RenderSlot(Cell(1));
  std::vector<std::string> labels;
  for (int32_t i = 0; i < renderer_->QueueCount(); ++i)
    if (const TextQueueEntry& e = renderer_->QueueEntry(i);
        (e.colour & 0xFFFFFFu) != 0 && e.line != nullptr)
      labels.push_back(e.line->text);
  EXPECT_EQ(labels, std::vector<std::string>{"100"});

  // Nine pieces are less than one unit of ten. The refusal also takes the earlier item out of the
  // cell.
  Put(3, 5, 8810012, 9);
  Click(1, 8810012, 3, 5);
  EXPECT_EQ(Cell(1).ContentId, -1);
  EXPECT_EQ(shown(), std::vector<std::string>{"T1010017"});

  Put(3, 6, 8810013, 50);
  Click(1, 8810013, 3, 6);
  EXPECT_EQ(shown(), std::vector<std::string>{"T1010018"});

  // The bag's right click places through the same values, and the caption follows it too.
  Put(3, 7, 8810012, 30);
  // The slot comes before the pocket here, the other way round from Click, so this is slot 7 of
  // pocket 3. Its 30 pieces make three units, worth 300.
  UseInventoryItem(8810012, 7, 3);
  EXPECT_EQ(Cell(1).ContentId, 8810012);
  EXPECT_EQ(shown(), std::vector<std::string>{"worth 300"});
}

TEST_F(ItemProcessWindowTest, TheLookPreviewDressesTheTicketsPositionOrTheOwnLook) {
  Activate(500040);
  GetStageState().PendingItemId = 8849020;
  // The own look comes from this record. The preview falls back to its hat, 8600001, when the id
  // it is asked for lies outside the ticket's band.
  GetCaptionsState().ItemRecord48.words[5] = 8600001;
  // Option cells hold a look's id without a source, since the look is not an item of the bag.
  Cell(3).SetContent(8650000, -1, -1);
  EXPECT_EQ(LookPreviewIds(8650000).hat, 8650000);
  // An empty hand over an option cell picks the look in it. Cell 3 sets the count to 3 - 1 = 2.
  Click(3, -1, 0xFF, 0xFF);
  EXPECT_EQ(GetLookPreviewState().count, 2);
  EXPECT_EQ(GetLookPreviewState().picked, 8650000u);
  EXPECT_EQ(MainNoticeLines.count, 0);

  // Outside the ticket's band: the own look and the notice.
  EXPECT_EQ(LookPreviewIds(8410000).hat, 8600001);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074159");

  // The lock holds the option cells back but not the way back to the own look.
  Inventory().LookPreviewLock = 1;
  Cell(2).SetContent(8650001, -1, -1);
  // Without the lock this click would set the count to 1. It stays at 2, the pick made before.
  Click(2, -1, 0xFF, 0xFF);
  EXPECT_EQ(GetLookPreviewState().count, 2);
  Click(7, -1, 0xFF, 0xFF);
  EXPECT_EQ(GetLookPreviewState().count, 6);
}

// The bag's own avatar is the character view: an option cell dresses it, cell 7 undresses it
// back to the own look.
TEST_F(ItemProcessWindowTest, TheLookPreviewDressesTheBagsOwnAvatar) {
  Activate(500040);
  GetStageState().PendingItemId = 8849020;
  GetCaptionsState().ItemRecord48.words[5] = 8610001;
  auto& avatars = GetStaticContentState().avatars;
  avatars.PreviewAvatar = std::make_unique<jObject_Player>();
  jObject_Player& view = *avatars.PreviewAvatar;
  // The character view is the preview avatar once that object exists, so the clicks below change
  // the object this test reads.
  ASSERT_EQ(CharacterViewPlayer(), &view);
  Cell(3).SetContent(8650000, -1, -1);
  Click(3, -1, 0xFF, 0xFF);
  EXPECT_EQ(view.Layer(jObject_Player::kHairLayer).value, 8650000u) << "the ticket's hat";
  Click(7, -1, 0xFF, 0xFF);
  EXPECT_EQ(view.Layer(jObject_Player::kHairLayer).value, 8610001u) << "the own look again";
  // The avatar lives in shared state and would be found by later tests. The reference view must
  // not be used after this.
  avatars.PreviewAvatar.reset();
}

TEST_F(ItemProcessWindowTest, TheLookChangeRefusesAnItemWhoseRecordHoldsTheTicketsValue) {
  Activate(500040);
  GetStageState().PendingItemId = 8849020;
  test::ItemFileWriter file;
  // The two records lie on both sides of the rule: 20000 is the ticket's value and is refused,
  // while 19999, one below it, is taken.
  file.Add(test::ItemRecordWriter(8, 8610001, u"Hat")
               .Field(static_cast<uint8_t>(FieldAtRecordOffset(8, 112)), 20000),
           8)
      .Add(test::ItemRecordWriter(8, 8610002, u"Cap")
               .Field(static_cast<uint8_t>(FieldAtRecordOffset(8, 112)), 19999),
           8);
  LoadItems(file);
  // A result of 0 would mean that offset 112 is no field of section 8, and then the records above
  // would not carry the values under test.
  ASSERT_NE(FieldAtRecordOffset(8, 112), 0);
  Click(1, 8610001, 2, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1131029");
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<2>(NewestNotice()), 0);
  EXPECT_EQ(Cell(1).ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, -1) << "dropped";
  Click(1, 8610002, 2, 1);
  EXPECT_EQ(Cell(1).ContentId, 8610002);
}

// The look change lays the set's items out from cell 2 on, as far as the window's cells go:
// the sixth reaches cell 7.
TEST_F(ItemProcessWindowTest, TheLookChangeLaysTheSetOutOverEveryCellFromTwoOn) {
  Activate(500040);
  GetStageState().PendingItemId = 8849020;
  test::ItemFileWriter file;
  // Eight records are more than the six free cells can show. Cell 2 starts with the clicked item
  // itself, 8610001, and cell 7 ends at 8610006, so the last two have no place.
  for (int32_t id = 8610001; id <= 8610008; ++id) file.Add(test::ItemRecordWriter(8, id), 8);
  LoadItems(file);
  Click(1, 8610001, 2, 0);
  ASSERT_EQ(Cell(1).ContentId, 8610001);
  for (int32_t n = 2; n <= 7; ++n) EXPECT_EQ(Cell(n).ContentId, 8610001 + n - 2) << n;
}

TEST_F(ItemProcessWindowTest, TheTooltipOverACollectedSetMemberShowsItWithThePiecesRecord) {
  Activate(500040);
  Captions().visible = 1;
  GUIManager.dialogList.Add(&Captions());
  GetStageState().PendingItemId = 8849020;
  Put(2, 4, 8610001);
  // This value marks the collected piece. Cell 3 has no source of its own, so finding the 3 in the
  // tooltip's item shows that the record was taken from the piece in cell 1.
  Bag(2, 4).OptionBytes[8] = 3;
  Cell(1).SetContent(8610001, 2, 4);
  Cell(3).SetContent(8610005, -1, -1);
  const Rect at = Cell(3).rcScreen;
  // The mouse position and the hover control are both set, because the later part of the test
  // moves only the mouse.
  GuiMouse.x = at.left + 1;
  GuiMouse.y = at.top + 1;
  GUIHoverControl = &Cell(3);
  HoverItemPos.Clear();
  CItemTooltip tooltip;
  ItemTooltipCall call;
  ASSERT_TRUE(FindTooltipItem(tooltip, call, 0));
  EXPECT_EQ(call.item.itemId, 8610005) << "the member's id";
  EXPECT_EQ(call.item.OptionBytes[8], 3) << "over the collected piece's own record";

  // Another ticket, or the mouse off the cell, shows nothing of it.
  GetStageState().PendingItemId = 8849000;
  ItemTooltipCall other;
  EXPECT_FALSE(FindTooltipItem(tooltip, other, 0));
  GetStageState().PendingItemId = 8849020;
  // The hover control is still cell 3, so it is the mouse position that makes this lookup fail.
  GuiMouse.x = at.right + 40;
  ItemTooltipCall outside;
  EXPECT_FALSE(FindTooltipItem(tooltip, outside, 0));
  GUIHoverControl = nullptr;
}

TEST_F(ItemProcessWindowTest, TheSection21ModeTakesItemsShortOfTheirFullValue) {
  Activate(500060);
  // Offset 100 holds the value the mode tests. A record with 50000 is full and refused, and one
  // with 25000 is taken.
  const auto field = static_cast<uint8_t>(FieldAtRecordOffset(21, 100));
  ASSERT_NE(field, 0);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(21, 7300002, u"Full").Field(field, 50000), 21)
      .Add(test::ItemRecordWriter(21, 7300003, u"Half").Field(field, 25000), 21);
  LoadItems(file);
  Click(1, 7300002, 2, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074454");
  EXPECT_EQ(Cell(1).ContentId, -1);
  // This id has no record, so the click is ignored without a change to the hand, unlike the
  // refusals around it.
  Click(1, 7300009, 2, 2);
  EXPECT_EQ(Cell(1).ContentId, -1) << "no record, no value to test";
  EXPECT_EQ(+HeldItemRef.itemId, 7300009);
  Click(1, 8010001, 1, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074145");
  Click(1, 7300003, 2, 1);
  EXPECT_EQ(Cell(1).ContentId, 7300003);
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(ItemProcessWindowTest, TokenModesTakeTheirItemOrRefuseWithTheirNotice) {
  Activate(500039);
  // This mode compares the held id with its token, so an empty hand is refused like a wrong item.
  // Mode 500017 below ignores a wrong item without a notice.
  Click(1, -1, 0xFF, 0xFF);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1140089") << "the empty id is another id";
  Activate(500017);
  MainNoticeLines = CNoticeLines{};
  Click(1, 8980071, 4, 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
  EXPECT_EQ(+HeldItemRef.itemId, 8980071) << "ignored, still held";

  Activate(500045);
  // The edge is at five pieces: a stack of 4 is refused and let go, and a stack of 5 is taken.
  Put(4, 2, 8980007, 4);
  Click(1, 8980007, 4, 2);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1110002");
  EXPECT_EQ(+HeldItemRef.itemId, -1);
  Put(4, 2, 8980007, 5);
  Click(1, 8980007, 4, 2);
  EXPECT_EQ(Cell(1).ContentId, 8980007);

  // The counted material adds up the stacks of pocket 4 only.
  Activate(500035);
  Put(4, 0, 8980105, 6);
  // Pockets 3 and 4 hold 15 together, yet the click is refused, so the 9 here do not count. With 4
  // more in pocket 4 the sum is 6 + 4 = 10 and the item is taken.
  Put(3, 0, 8980105, 9);
  Click(1, 8980105, 4, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1042005");
  Put(4, 1, 8980105, 4);
  Click(1, 8980105, 4, 0);
  EXPECT_EQ(Cell(1).ContentId, 8980105);
  // The source is the stack that was clicked, even though a second stack helped to reach the
  // amount.
  EXPECT_EQ(Cell(1).SourceIndex, 0);

  // Taking a piece empties cell 6 whatever it held.
  Activate(500062);
  Cell(6).SetContent(8010001, 1, 0);
  Click(5, 8980176, 4, 7);
  EXPECT_EQ(Cell(5).ContentId, 8980176);
  EXPECT_EQ(Cell(6).ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, 0) << "zeroed";
}

// A click on the first cell and a right click from the bag take the same items and refuse
// with the same text, the one the mode's own start button shows for an empty cell.
TEST_F(ItemProcessWindowTest, SouvenirAndCloverModesTakeAndRefuseAsTheirPlacementDoes) {
  test::StringTableFixture strings({1149254, 1146279, 1146289});
  struct Case {
    uint32_t mode;
    int32_t taken;
    int32_t other;
    const char16_t* notice;
  };
  for (const Case& c :
       {Case{500076, 8980294, 8980300, u"T1149254"}, Case{500080, 8980302, 8980293, u"T1146279"},
        Case{500081, 8980306, 8980293, u"T1146289"}}) {
    SCOPED_TRACE(c.mode);
    Activate(c.mode);
    Cell(1).SetContent(-1, -1, -1);
    MainNoticeLines = CNoticeLines{};
    Put(4, 1, c.other);
    Click(1, c.other, 4, 1);
    EXPECT_EQ(std::get<0>(NewestNotice()), c.notice);
    EXPECT_EQ(Cell(1).ContentId, -1);
    // Cleared between the two ways of placing, so the notice after the right click can't be the
    // one the cell click left.
    MainNoticeLines = CNoticeLines{};
    // Slot 1 of pocket 4, the same item the click offered.
    UseInventoryItem(c.other, 1, 4);
    EXPECT_EQ(std::get<0>(NewestNotice()), c.notice) << "the right click's refusal";
    Put(4, 2, c.taken);
    Click(1, c.taken, 4, 2);
    EXPECT_EQ(Cell(1).ContentId, c.taken);
  }
  // The clover modes' first cell takes the special items the bag lets be picked up at all.
  Captions().visible = 1;
  struct Clover {
    uint32_t mode;
    int32_t taken;
    int32_t refused;
  };
  // Each id is taken in one mode and refused in the other, so the answers must follow the active
  // mode and not the item alone.
  for (const Clover& c : {Clover{500078, 8219027, 8219040}, Clover{500087, 8219040, 8219027}}) {
    SCOPED_TRACE(c.mode);
    Activate(c.mode);
    Cell(1).SetContent(-1, -1, -1);
    Cell(2).SetContent(-1, -1, -1);
    Put(1, 3, c.refused);
    Put(1, 4, c.taken);
    // The bag's own check has to agree with what the cell does, and it takes the slot before the
    // pocket.
    EXPECT_TRUE(IsItemUseRefused(c.refused, 3, 1));
    EXPECT_FALSE(IsItemUseRefused(c.taken, 4, 1));
    Click(1, c.refused, 1, 3);
    EXPECT_EQ(Cell(1).ContentId, -1);
    Click(1, c.taken, 1, 4);
    EXPECT_EQ(Cell(1).ContentId, c.taken);
  }
}

TEST_F(ItemProcessWindowTest, ClassModesSortEquipmentByBandGradeAndWear) {
  // A row names the wear to set and three results: the item lands in the cell, it stays in the
  // hand, or, when both flags are false, it is let go. An empty notice means that the click must
  // stay silent.
  struct Case {
    uint32_t mode;
    int32_t id;
    int32_t wear;
    bool taken;
    bool held;
    const char16_t* notice;
  };
  const Case cases[] = {
      {500031, 8010001, 0, true, false, u""},
      {500031, 8010006, 0, false, true, u""},  // a high grade stays in hand
      {500031, 8090015, 0, false, true, u""},  // an excepted id too
      {500031, 8010255, 0, false, false, u"T1074336"},
      {500051, 8010001, 100, false, false, u"T1074336"},
      {500051, 8010001, 40, true, false, u""},  // only exactly 100 is refused
      {500051, 8010001, 101, true, false, u""},
      {500026, 8810062, 0, true, false, u""},
      {500026, 8810063, 0, false, false, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.id));
    Activate(c.mode);
    MainNoticeLines = CNoticeLines{};
    Cell(1).SetContent(-1, -1, -1);
    Put(1, 4, c.id);
    // Written for every row, so the wear of the row before does not carry over.
    Bag(1, 4).OptionWords[2] = c.wear;
    Click(1, c.id, 1, 4);
    EXPECT_EQ(Cell(1).ContentId, c.taken ? c.id : -1);
    EXPECT_EQ(HeldItemRef.itemId, c.held ? c.id : -1);
    EXPECT_EQ(std::get<0>(NewestNotice()), c.notice);
  }
}

TEST_F(ItemProcessWindowTest, PetModesReadThePetRecordAtTheHeldIndexWhateverThePocket) {
  Activate(500025);
  Click(1, -1, 0xFF, 0xFF);
  EXPECT_EQ(Cell(1).ContentId, -1) << "nothing held reads the empty record";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"");

  Put(5, 3, 9210011);
  Bag(5, 3).ValuesA[2] = 1;
  // The held item lies in pocket 3, but the rule reads slot 3 of pocket 5. Only that pet's
  // ValuesA[2] changes between the two clicks, and it turns a taken item into a refused one.
  Put(3, 3, 8510011);
  Click(1, 8510011, 3, 3);
  EXPECT_EQ(Cell(1).ContentId, 8510011) << "the pet record at index 3 lets it in";
  Bag(5, 3).ValuesA[2] = 0;
  Click(1, 8510011, 3, 3);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1113008");
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  Activate(500037);
  MainNoticeLines = CNoticeLines{};
  Click(1, -1, 0xFF, 0xFF);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1140090") << "a notice even with nothing held";
}

// A pet of pocket 5 at `slot` with its database record: kind byte, pet values 1 and 2.
static void AddPet(int32_t slot, int32_t id, uint8_t kind, int32_t value1 = 1, int32_t value2 = 1) {
  ItemData& own = g_pMyInfoState->Pockets().pockets[4][static_cast<size_t>(slot)];
  own = {};
  own.itemId = id;
  own.Count = 1;
  own.ValuesA[2] = 1;
  PetRecord pet;
  pet.id = id;
  pet.byteD = kind;
  pet.valueX = value1;
  pet.valueW = value2;
  ASSERT_TRUE(GetItemDatabase().pets.Append(pet));
}

TEST_F(ItemProcessWindowTest, PetJoiningKeepsOnePetOutOfTwoCellsAndReadsItsRecords) {
  Activate(500005);
  AddPet(3, 9210011, 0);
  AddPet(4, 9210021, 0);
  AddPet(5, 9210031, 2);
  Click(1, 9210011, 5, 3);
  EXPECT_EQ(Cell(1).ContentId, 9210011);
  EXPECT_EQ(Cell(1).SourceIndex, 3);
  // Same id and same slot as in cell 1, so this is the identical pet. It is ignored and stays in
  // the hand, while a pet from another slot goes in.
  Click(2, 9210011, 5, 3);
  EXPECT_EQ(Cell(2).ContentId, -1) << "the pet in cell 1 is not taken twice";
  EXPECT_EQ(+HeldItemRef.itemId, 9210011) << "and stays held";
  Click(2, 9210021, 5, 4);
  EXPECT_EQ(Cell(2).ContentId, 9210021) << "another pet is taken";

  // Kind 2 zeroes the held item with its notice, in either cell.
  for (int32_t n : {1, 2}) {
    MainNoticeLines = CNoticeLines{};
    Cell(n).SetContent(-1, -1, -1);
    Click(n, 9210031, 5, 5);
    EXPECT_EQ(Cell(n).ContentId, -1) << n;
    EXPECT_EQ(std::get<0>(NewestNotice()), u"T1113009") << n;
    EXPECT_EQ(+HeldItemRef.itemId, 0) << n;
  }
  // A pet with an empty own value 84, and one without a database record.
  Bag(5, 4).ValuesA[2] = 0;
  Cell(1).SetContent(-1, -1, -1);
  Cell(2).SetContent(-1, -1, -1);
  Click(1, 9210021, 5, 4);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1073044");
  EXPECT_EQ(Cell(1).ContentId, -1);
  Put(5, 6, 9210041);
  // Set so that the missing database record is the one thing wrong with this pet. The hand is
  // zeroed, but no notice appears.
  Bag(5, 6).ValuesA[2] = 1;
  MainNoticeLines = CNoticeLines{};
  Click(1, 9210041, 5, 6);
  EXPECT_EQ(Cell(1).ContentId, -1) << "no database record";
  EXPECT_EQ(+HeldItemRef.itemId, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"");

  // The boxes of the excluded bands, and the token that only pocket 5 gives.
  Click(1, 9231011, 5, 7);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113017"});
  Click(1, 9210912, 5, 7);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113004"});
  // The same token is refused from pocket 4 and taken from pocket 5. Once cell 1 holds it, cell 2
  // refuses a second one with a notice.
  Click(1, 7830031, 4, 2);
  EXPECT_EQ(Cell(1).ContentId, -1);
  Click(1, 7830031, 5, 2);
  EXPECT_EQ(Cell(1).ContentId, 7830031);
  Click(2, 7830031, 5, 2);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1074240");
  EXPECT_EQ(Cell(2).ContentId, -1);
}

TEST_F(ItemProcessWindowTest, PetSkinsIgnoreClicksOnAFilledFirstCell) {
  Activate(500006);
  AddPet(3, 9231021, 0);
  AddPet(4, 9231031, 0);
  Click(1, 9231021, 5, 3);
  EXPECT_EQ(Cell(1).ContentId, 9231021);
  Click(1, 9231031, 5, 4);
  EXPECT_EQ(Cell(1).ContentId, 9231021) << "a filled cell ignores the click";
  EXPECT_EQ(+HeldItemRef.itemId, 9231031) << "the held item stays";
  // The pet of cell 1 is refused by its id and slot, although cell 2 itself is still empty.
  Click(2, 9231021, 5, 3);
  EXPECT_EQ(Cell(2).ContentId, -1) << "the pet of cell 1";
  Click(2, 9231031, 5, 4);
  EXPECT_EQ(Cell(2).ContentId, 9231031);
  Cell(2).SetContent(-1, -1, -1);
  // This id belongs to the pets that joining takes, not to the skins, so it gets a box and is
  // dropped.
  Click(2, 9210011, 5, 5);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113019"});
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(ItemProcessWindowTest, PetFusionMovesAPetBetweenItsCellsAndEmptiesTheOthers) {
  Activate(500044);
  AddPet(3, 9210011, 0, 1, 1);
  // Pet value 1 is 0 and pet value 2 is 1, so this pet may enter cell 2 but not cell 1.
  AddPet(4, 9210021, 0, 0, 1);
  // Filled with something unrelated, to show that a fill of cell 2 empties cell 3.
  Cell(3).SetContent(8980113, 4, 0);
  Click(2, 9210011, 5, 3);
  EXPECT_EQ(Cell(2).ContentId, 9210011);
  EXPECT_EQ(Cell(3).ContentId, -1) << "cell 3 is emptied by every fill";
  // Clicking the other cell with a pet already placed moves it: its old cell is emptied, so the
  // same pet can't stand in both.
  Click(1, 9210011, 5, 3);
  EXPECT_EQ(Cell(1).ContentId, 9210011) << "moved from cell 2";
  EXPECT_EQ(Cell(2).ContentId, -1);
  Click(2, 9210011, 5, 3);
  EXPECT_EQ(Cell(2).ContentId, 9210011) << "and back";
  EXPECT_EQ(Cell(1).ContentId, -1);

  // Pet value 1 guards cell 1, pet value 2 cell 2.
  Click(1, 9210021, 5, 4);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074332"});
  EXPECT_EQ(Cell(1).ContentId, -1);
  // The first pet went back to cell 2 above, so the cell is emptied before the next pet is tried
  // there.
  Cell(2).SetContent(-1, -1, -1);
  Click(2, 9210021, 5, 4);
  EXPECT_EQ(Cell(2).ContentId, 9210021);

  // A named pet is still taken, after its box.
  std::snprintf(Bag(5, 3).TextA, sizeof(Bag(5, 3).TextA), "Rex");
  Click(1, 9210011, 5, 3);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1113059"});
  EXPECT_EQ(Cell(1).ContentId, 9210011);
  Bag(5, 3).Locked = 1;
  // The named pet was taken just before, so the cell must be emptied for -1 to show that the lock
  // kept it out.
  Cell(1).SetContent(-1, -1, -1);
  Click(1, 9210011, 5, 3);
  EXPECT_EQ(Cell(1).ContentId, -1) << "a locked pet";
  Click(1, 8510011, 2, 0);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T1074332"}) << "not a pet";
}

// Upgrade table rows of (equipment, material, fee), keyed in this order.
static void UpgradeTable(std::initializer_list<std::array<int32_t, 3>> rows) {
  test::ScratchDir scratch;
  test::TblFileBuilder builder;
  // The values below follow this column order, so the material r[1] goes into the fourth column
  // and the fee r[2] into the fifth. The columns between them are filled with 0.
  for (const char* name : {"nID", "equip", "c3", "material", "fee", "c6"}) builder.Column(5, name);
  int32_t key = 1;
  for (const auto& r : rows)
    builder.Record()
        .U32(static_cast<uint32_t>(key++))
        .U32(static_cast<uint32_t>(r[0]))
        .U32(0)
        .U32(static_cast<uint32_t>(r[1]))
        .U32(static_cast<uint32_t>(r[2]))
        .U32(0);
  builder.WriteChart("tb_UpgradeEquip.tbl");
  g_pUpgradeEquipTbl = std::make_unique<UpgradeEquipTbl>();
  g_pUpgradeEquipTbl->Load();
}

TEST_F(ItemProcessWindowTest, TheUpgradeTablePairsTheMaterialWithCell2sEquipment) {
  Activate(500010);
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8010001, u"Blade"), 0)
      .Add(test::ItemRecordWriter(13, 8910501, u"Dust"), 13);
  LoadItems(file);
  // Both rows use the same material and differ in equipment and fee. A search by material alone
  // would stop at the first row and show 700, so the fee of 1,500 proves that the equipment in
  // cell 2 counts too.
  UpgradeTable({{8010002, 8910501, 700}, {8010001, 8910501, 1500}});
  Cell(3).SetContent(8980113, 4, 0);
  // Without equipment in cell 2 there is nothing to pair with: the hand and cell 3 stay as they
  // were.
  Click(1, 8910501, 4, 0);
  EXPECT_EQ(Cell(1).ContentId, -1) << "nothing in cell 2";
  EXPECT_EQ(+HeldItemRef.itemId, 8910501);
  EXPECT_EQ(Cell(3).ContentId, 8980113);

  Click(2, 8010001, 1, 0);
  EXPECT_EQ(Cell(2).ContentId, 8010001);
  // The material's name appears before any material is placed, because the table row of the
  // equipment already names it.
  EXPECT_EQ(Text(kCaptionsText1), u"Dust");
  EXPECT_EQ(Text(kCaptionsText2), u"Blade");
  EXPECT_EQ(+HeldItemRef.itemId, 0);
  EXPECT_EQ(Cell(3).ContentId, -1);
  Click(1, 8910501, 4, 0);
  EXPECT_EQ(Cell(1).ContentId, 8910501) << "the second row pairs with the blade";
  EXPECT_EQ(Text(kCaptionsHelpLine), u"fee 1,500");
  Cell(1).SetContent(-1, -1, -1);
  Click(1, 8910502, 4, 1);
  EXPECT_EQ(Cell(1).ContentId, -1) << "no row for this material";
  EXPECT_EQ(+HeldItemRef.itemId, 0) << "the held item is zeroed all the same";
  g_pUpgradeEquipTbl.reset();
}

TEST_F(ItemProcessWindowTest, TheEnchantmentsSecondCellNeedsRoomUnderTheUpgradeLimit) {
  Activate(500011);
  test::ItemFileWriter file;
  // Offset 116 holds the upgrade limit, here 3. An item whose HeadValue is 3 has no room left, and
  // one with 2 has room for one more.
  file.Add(test::ItemRecordWriter(4, 8311011, u"Charm").Field(FieldAtRecordOffset(4, 116), 3), 4);
  LoadItems(file);
  ASSERT_NE(FieldAtRecordOffset(4, 116), 0);
  Put(2, 0, 8311011);
  Bag(2, 0).HeadValue = 3;
  Click(2, 8311011, 2, 0);
  EXPECT_EQ(Cell(2).ContentId, -1) << "at its limit";
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1080053");
  Bag(2, 0).HeadValue = 2;
  Click(2, 8311011, 2, 0);
  EXPECT_EQ(Cell(2).ContentId, 8311011);
  EXPECT_EQ(+HeldItemRef.itemId, 0);
  Cell(2).SetContent(-1, -1, -1);
  MainNoticeLines = CNoticeLines{};
  // An item without a record gets the same notice as one at its limit, while the id tried after it
  // is let pass without any text.
  Click(2, 7510001, 3, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1080053") << "no record in any of the sections";
  MainNoticeLines = CNoticeLines{};
  Click(2, 8010001, 1, 0);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"") << "not an enchantable id";
}

TEST_F(ItemProcessWindowTest, TheGradeTransferIgnoresHighGradesAndNamesExceptedItems) {
  test::ItemFileWriter file;
  file.Add(test::ItemRecordWriter(0, 8090012, u"Moor Edge"), 0);
  LoadItems(file);
  Activate(500015);
  Put(1, 2, 8010016);
  Bag(1, 2).OptionBytes[8] = 2;
  // The item carries a grade and would suit the transfer otherwise, so the 6 at the end of its id
  // is what keeps it out. It is ignored without a notice.
  Click(1, 8010016, 1, 2);
  EXPECT_EQ(Cell(1).ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, 8010016) << "a weapon ending in 6 is left held";
  EXPECT_EQ(MainNoticeLines.count, 0);

  // A high grade goes first, so of the named lists only the excepted ids reach their notice.
  Put(1, 3, 8011006);
  Click(1, 8011006, 1, 3);
  EXPECT_EQ(MainNoticeLines.count, 0);
  // The id ends in 2, so it gets past the high grade test and reaches the list of excepted items.
  // The notice fills "named %s" with the name from the record.
  Put(1, 3, 8090012);
  Click(1, 8090012, 1, 3);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"named Moor Edge");

  // Without a source in cell 3 a graded weapon is taken and zeroed; cell 4 is emptied.
  Put(1, 4, 8010011);
  Bag(1, 4).OptionBytes[8] = 3;
  // Filled first, so that -1 at the end shows that taking a weapon in cell 1 empties cell 4.
  Cell(4).SetContent(8921021, 4, 0);
  Click(1, 8010011, 1, 4);
  EXPECT_EQ(Cell(1).ContentId, 8010011);
  EXPECT_EQ(+HeldItemRef.itemId, 0);
  EXPECT_EQ(Cell(4).ContentId, -1);
}

// While the own state plays the grade transfer, the catalyst's icon in cell 2 fades and the
// pieces keep their own brightness: the cells draw the state's slot poses.
TEST_F(ItemProcessWindowTest, TheGradeTransfersIconsFadeAsTheStatesChoreographyMovesThem) {
  Activate(500015);
  Put(1, 0, kIconItem);
  Put(4, 1, kIconItem);
  Put(1, 2, kIconItem);
  Cell(1).SetContent(kIconItem, 1, 0);
  Cell(2).SetContent(kIconItem, 4, 1);
  Cell(3).SetContent(kIconItem, 1, 2);
  ItemServiceState& service = g_pMyInfoState->Display().service;
  // The running transfer is set up by hand, without a click on the start button. Each step below
  // moves the animation by one frame.
  service.request570.start = 1;
  service.serviceBusy = 1;
  for (int i = 0; i < 10; ++i) g_pMyInfoState->AnimateRequest570();
  // Keeps the icon's own draw calls, so marks and effects do not disturb the order of the three
  // cells.
  const auto iconColours = [&] {
    std::vector<uint32_t> colours;
    for (const test::ImageDrawCall& c : calls_)
      if (test::FrameOfCall(*icon_, c) == 0) colours.push_back(c.colour);
    return colours;
  };
  calls_.clear();
  for (int32_t n = 1; n <= 3; ++n) RenderSlot(Cell(n));
  // The icon loses 2 of alpha per step: after ten steps it is 255 - 20 = 235, which gives
  // 0xEBFFFFFF. The two pieces stay at 0xFF.
  const uint32_t faded = (static_cast<uint32_t>(255 - 2 * 10) << 24) | 0xFFFFFFu;
  EXPECT_EQ(iconColours(), (std::vector<uint32_t>{0xFFFFFFFFu, faded, 0xFFFFFFFFu}));
  // The reference points into the shared display state, so this stops the transfer for whatever
  // runs next.
  service = ItemServiceState{};
}

TEST_F(ItemProcessWindowTest, AGradeTransferMaterialMustSuitTheBasesLevel) {
  test::ItemFileWriter file;
  const int level = RoleField(0, ItemRole::kByte5);
  // Levels 133 and 132 stand on both sides of the cap this material allows.
  file.Add(test::ItemRecordWriter(0, 8010011).Field(level, 133), 0);
  file.Add(test::ItemRecordWriter(0, 8010021).Field(level, 132), 0);
  LoadItems(file);
  Activate(500015);
  Put(1, 0, 8010011);
  Bag(1, 0).OptionBytes[8] = 1;
  Cell(1).SetContent(8010011, 1, 0);
  // Filled first, to show that even a refused material empties cell 4.
  Cell(4).SetContent(8921021, 4, 9);
  Put(3, 5, 8849006);
  Click(3, 8849006, 3, 5);
  EXPECT_EQ(std::get<0>(NewestNotice()), u"T1080125");
  EXPECT_EQ(Cell(4).ContentId, -1);
  EXPECT_EQ(Cell(3).ContentId, -1);
  EXPECT_EQ(+HeldItemRef.itemId, -1);

  Put(1, 0, 8010021);
  // The base needs a grade in both halves of the test, so that only its level differs between the
  // refusal and the success.
  Bag(1, 0).OptionBytes[8] = 1;
  Cell(1).SetContent(8010021, 1, 0);
  Click(3, 8849006, 3, 5);
  EXPECT_EQ(Cell(3).ContentId, 8849006) << "level 132 is within the cap";
  EXPECT_EQ(+HeldItemRef.itemId, 0);
}

TEST_F(ItemProcessWindowTest, ModeFlagsAreWhatTheBagRulesSee) {
  EXPECT_FALSE(ModeActive(500057));
  Activate(500057);
  EXPECT_TRUE(ModeActive(500057));
  // An id without a record is simply inactive. The fixture's Activate has no such answer and needs
  // a record.
  EXPECT_FALSE(ModeActive(500073)) << "no record carries it";
}

// Pet fusion's cells take their corner mark from the player state's short order, where item use
// 2 comes before restriction 2.
TEST_F(ItemProcessWindowTest, PetFusionCellsTakeTheStatesShortCornerMark) {
  test::ItemFileWriter file;
  const int kind = RoleField(0, ItemRole::kKind);
  const int price = RoleField(0, ItemRole::kPrice);
  ASSERT_GT(kind, 0);
  ASSERT_GT(price, 0);
  // Kind 2 and price 100 are chosen to make the item's use check give 2, which the assertion below
  // confirms before the marks are tested.
  file.Add(test::ItemRecordWriter(0, 8010005).Field(kind, 2).Field(price, 100), 0);
  LoadItems(file);
  ASSERT_EQ(GetItemDatabase().CheckItemUse(8010005), 2);
  GetResourcesState().item_icons[8010005].sprite = icon_.get();
  GetInventorySprites().miniIcons =
      test::FramesOfSize(std::vector<std::pair<int, int>>(40, {9, 9}), &calls_);
  Activate(500044);
  struct Case {
    int16_t restriction;
    int corner;
  };
  // Item use is 2 in all three rows. Restriction 1 comes first and gives 26, while restriction 2
  // loses to the item use and gives 28, the same mark as with no restriction.
  for (const Case& c : {Case{2, 28}, Case{1, 26}, Case{0, 28}}) {
    Put(5, 3, 8010005);
    Bag(5, 3).Restriction = c.restriction;
    for (int32_t n : {1, 2, 3}) {
      Cell(n).SetContent(8010005, 5, 3);
      calls_.clear();
      RenderSlot(Cell(n));
      std::vector<int> minis;
      for (const test::ImageDrawCall& call : calls_)
        if (int f = test::FrameOfCall(*GetInventorySprites().miniIcons, call); f >= 0)
          minis.push_back(f);
      // Comparing the whole list also proves that a cell draws one corner mark and not two on top
      // of each other.
      EXPECT_EQ(minis, std::vector<int>{c.corner})
          << "cell " << n << " restriction " << c.restriction;
      Cell(n).SetContent(-1, -1, -1);
    }
  }
}

}  // namespace
}  // namespace vaelmoor
