// The hover pass over the control under the mouse: the text table, the placements, the locked
// quick-slot cells, the experience text, the composite boxes and the tail hints.
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "field/field_server.h"
#include "gui/cash_buy_ids.h"
#include "gui/item_processing_ids.h"
#include "ui/dialogs/pet_toy_dialogs.h"

#include <gtest/gtest.h>

#include "gui/auction_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "platform/clock.h"
#include "platform/format.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/auto_hunt_ids.h"
#include "gui/character_hud_ids.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "objects/musa_window.h"
#include "objects/pet_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_messenger.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_state.h"
#include "support/premium_beauty_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/tooltips/composite_hover_tooltips.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

using Kind = TooltipText::Kind;

// Fixture that builds the global state the hover pass reads (stage, own character, UI state,
// strings, mouse position). A test adds a control, runs the pass on it through Hover and compares
// the boxes and fills that the tooltip object recorded. Much of this state is global and outlives
// the test, so TearDown clears it, and tests that touch further globals restore those themselves.
class HoverTooltipDispatchTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    ResetUiState();
    GetStageState() = {};
    // Theme 0 switches the tooltip table off, so the tests start from theme 1 and set 0 where they
    // want that gate.
    GetStageState().CurrentTheme = 1;
    g_MusaWindow.Reset();
    state_ = std::make_unique<MyInfoState>();
    state_->loaded = 1;
    // The global only borrows the object that state_ owns. TearDown nulls it before the fixture,
    // and state_ with it, is destroyed.
    g_pMyInfoState = state_.get();
    // The expected box positions are offsets from this point (300, 200). A box 30 below the
    // pointer, for example, is expected at (300, 230).
    MouseX.store(300);
    MouseY.store(200);
    // Ids in the first list read back as "T" plus the id, so 120003 gives "T120003". The map holds
    // the texts whose content matters, mostly formats that the code fills with values. A text used
    // by a new test has to be added to one of the two.
    strings_ = std::make_unique<StringTableFixture>(
        std::vector<int32_t>{100073,  110002,  120003,  120008,  160000,  160006,  160606,
                             1015080, 1015249, 1046037, 1050968, 1050969, 130000,  1081005,
                             111092,  111098,  111091,  111113,  160210,  160211,  160212,
                             160213,  151022,  1113027, 1050939, 1050940, 1050941, 1050942,
                             1022092, 1022095, 220006,  1015227, 1015248, 1015234, 1015239},
        std::map<int32_t, std::string>{{1015226, "E %.2f L%d"},
                                       {1010090, "closed"},
                                       {160001, "Fetch"},
                                       {160002, "Call"},
                                       {160003, "Guard"},
                                       {160004, "Both"},
                                       {1074019, "%s at level %d"},
                                       {1081002, "S %s %.1f"},
                                       {1050938, "kind %s"},
                                       {1050943, "%d of %d"},
                                       {151009, "R %.1f"},
                                       {151008, "T %d:%d"},
                                       {1015228, "X %.1f"},
                                       {1015229, "H %d/%d"},
                                       {1015230, "G %.1f"},
                                       {1015235, "a %d"},
                                       {1015236, "a %d-%d"},
                                       {1015237, "b %d"},
                                       {1015238, "b %d-%d"}});
  }
  // Pointers and globals are cleared while the base fixture is still up, and GuiTest::TearDown
  // comes last. The hover control is nulled so that the next test does not start with a pointer to
  // a control of this one.
  void TearDown() override {
    ViewingOtherPlayer = 0;
    ClientCodePage = 0;
    g_MusaWindow.m_aDef[0] = SoulDef{};
    g_MusaWindow.m_anMaxExp.fill(0);
    g_MusaWindow.m_nFilledSlots = 0;
    g_MusaWindow.Reset();
    GUIHoverControl = nullptr;
    g_pMyInfoState = nullptr;
    strings_.reset();
    GetStageState() = {};
    ResetUiState();
    GuiTest::TearDown();
  }

  CItemTooltip& Record() { return GetItemTooltip(); }
  // Sets the hover control directly instead of hit-testing, so the mouse need not lie over the
  // control. The recorded boxes and fills are those of the latest call: a hover that draws nothing
  // leaves both lists empty.
  void Hover(CGUIControl* control) {
    GUIHoverControl = control;
    Record().DrawHoverTooltip();
  }
  // A failed add is reported but does not stop the test, and the caller then gets null.
  CGUIStatic* Static(CGUIDialog& dialog, uint32_t id, int32_t x, int32_t y) {
    CGUIStatic* s = nullptr;
    EXPECT_TRUE(dialog.AddStatic(id, x, y, nullptr, 0, 0, &s));
    return s;
  }
  // Matches the whole text, not a part of it, and returns null when no entry fits. The pointer
  // leads into the box's own list, so it must not be used after the next Hover.
  static const TooltipText* Find(const CItemTooltip::DrawnBox& box, std::u16string_view text) {
    for (const TooltipText& t : box.texts)
      if (t.text == text) return &t;
    return nullptr;
  }

  std::unique_ptr<MyInfoState> state_;
  std::unique_ptr<StringTableFixture> strings_;
};

TEST_F(HoverTooltipDispatchTest, LockedQuickSlotShowsHighlightTitleAndHint) {
  CGUIDialog& bar = Dialog(kQuickSlotDialogId, 100, 500, 300, 60);
  CGUISlot* first = nullptr;
  CGUISlot* second_row = nullptr;
  ASSERT_TRUE(bar.AddSlot(kQuickSlotFirstCell, 10, 12, 0, 34, 34, 0, &first));
  ASSERT_TRUE(bar.AddSlot(kQuickSlotTopRowFirstCell, 10, 50, 0, 34, 34, 0, &second_row));
  // A 0 locks a cell and a 1 opens it. Entry 0 belongs to the first cell and entry 6 to the first
  // cell of the top row.
  GetUiState().SlotOpenTable[0] = 0;
  GetUiState().SlotOpenTable[6] = 0;

  Hover(first);
  ASSERT_EQ(Record().drawnFills.size(), 1u);
  const CItemTooltip::DrawnFill& fill = Record().drawnFills[0];
  // The highlight covers the slot itself: 100 + 10 = 110 across, 500 + 12 = 512 down, and the
  // slot's 34 by 34 size.
  EXPECT_EQ(fill.x, 110);
  EXPECT_EQ(fill.y, 512);
  EXPECT_EQ(fill.w, 34);
  EXPECT_EQ(fill.h, 34);
  EXPECT_EQ(fill.colour, 0x96FFFFFFu);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  const CItemTooltip::DrawnBox& box = Record().drawnBoxes[0];
  // The box follows the pointer, not the slot: (300, 200 + 30).
  EXPECT_EQ(box.x, 300);
  EXPECT_EQ(box.y, 230);
  const TooltipText* title = Find(box, u"T1015249");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->kind, Kind::kParagraph);
  EXPECT_EQ(title->colour, 0xFFFFF200u);
  const TooltipText* hint = Find(box, u"T1015080");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->kind, Kind::kLine);
  EXPECT_EQ(hint->colour, 0xFF438CCAu);

  // A locked cell of the second row: the hint without a highlight.
  Hover(second_row);
  EXPECT_TRUE(Record().drawnFills.empty());
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T1015080"), nullptr);

  // An open cell shows nothing.
  GetUiState().SlotOpenTable[0] = 1;
  Hover(first);
  EXPECT_TRUE(Record().drawnFills.empty());
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

// Nothing is written to the open table here, so the test pins the state that ResetUiState leaves.
// A default of 0 would make the last cell show the locked hint.
TEST_F(HoverTooltipDispatchTest, QuickSlotsStartOpen) {
  CGUIDialog& bar = Dialog(kQuickSlotDialogId, 100, 500, 300, 60);
  CGUISlot* slot = nullptr;
  ASSERT_TRUE(bar.AddSlot(kQuickSlotLastCell, 10, 12, 0, 34, 34, 0, &slot));
  Hover(slot);
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

TEST_F(HoverTooltipDispatchTest, ExperienceTextByExtendedLevel) {
  struct Case {
    int64_t required, current;
    int32_t extended;
    std::u16string text;
  };
  // The share is current * 100 / required, so 50 of 200 gives 25.00. An extended level above 100
  // switches to the format of text 1015226 with the level less 100: 105 gives L5, while 100 itself
  // still takes the plain form. A requirement of 0 gives 0.00 instead of a division by zero.
  const Case cases[] = {
      {200, 50, 0, u"25.00 %"}, {200, 50, 100, u"25.00 %"}, {200, 50, 105, u"E 25.00 L5"},
      {3, 1, 0, u"33.33 %"},    {0, 50, 0, u"0.00 %"},      {0, 50, 101, u"E 0.00 L1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExperienceHoverText(c.required, c.current, c.extended), c.text)
        << c.required << " " << c.current << " " << c.extended;
}

TEST_F(HoverTooltipDispatchTest, ExperienceBoxBelowRightOnlyWithTheInterfaceShown) {
  CGUIDialog& hud = Dialog(kChatWindowDialogId, 0, 0, 800, 100);
  CGUIStatic* gauge = Static(hud, kExpBarGauge, 40, 40);
  // expA is the requirement and expB the current amount: 100 of 400 is the 25.00 in the text.
  state_->Character().expA = 400;
  state_->Character().expB = 100;
  GetStageState().ExtendedLevel = 105;

  Hover(gauge);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // The box stands 20 right of and 30 below the pointer at (300, 200).
  EXPECT_EQ(Record().drawnBoxes[0].x, 320);
  EXPECT_EQ(Record().drawnBoxes[0].y, 230);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"E 25.00 L5"), nullptr);

  // Either flag alone must silence the box, so the first is put back to 0 before the second is
  // set.
  GetStageState().GmViewMode = 1;
  Hover(gauge);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  GetStageState().GmViewMode = 0;
  GetStageState().InterfaceHidden = 1;
  Hover(gauge);
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

TEST_F(HoverTooltipDispatchTest, PlacementsOfTheTable) {
  CGUIDialog& dialog = Dialog(kCharacterDialogId, 200, 100, 300, 300);
  // Both statics sit at the same place in the dialog, so the different box positions below can
  // come only from their ids.
  CGUIStatic* below = Static(dialog, kCharacterSoulLevelText, 20, 30);
  CGUIStatic* control = Static(dialog, kCharacterFirstLinkValueText, 20, 30);

  Hover(below);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // The pointer's position plus 30 down, although the control itself is at (220, 130).
  EXPECT_EQ(Record().drawnBoxes[0].x, 300);
  EXPECT_EQ(Record().drawnBoxes[0].y, 230);
  const TooltipText* line = Find(Record().drawnBoxes[0], u"T120003");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->colour, 0xFFFFFFFFu);
  // The pen goes up before the first line.
  bool raised = false;
  for (const TooltipText& t : Record().drawnBoxes[0].texts)
    raised |= t.kind == Kind::kPenDown && t.value == -4;
  EXPECT_TRUE(raised);

  // At the control: (dialog x + x - 1, y + dialog y - 21).
  Hover(control);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // 200 + 20 - 1 = 219 across and 30 + 100 - 21 = 109 down.
  EXPECT_EQ(Record().drawnBoxes[0].x, 219);
  EXPECT_EQ(Record().drawnBoxes[0].y, 109);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T120008"), nullptr);
}

TEST_F(HoverTooltipDispatchTest, ControlBoxMovesLeftAtTheScreenEdge) {
  Renderer();
  const int32_t screen = GetScreenWidth();
  // The dialog starts 10 pixels before the right edge, so the usual place, screen - 11, would
  // leave too little room for the text.
  CGUIDialog& dialog = Dialog(kCharacterDialogId, screen - 10, 100, 10, 300);
  CGUIStatic* control = Static(dialog, kCharacterFirstLinkValueText, 0, 30);
  Hover(control);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // "T120008": 7 glyphs of 8 pixels, 0.74 of it truncated.
  const int32_t w = static_cast<int32_t>(56 * 0.74);
  // 56 * 0.74 = 41.44 is cut to 41, which puts the box at screen - 42. Rounding up instead would
  // shift it by one pixel.
  EXPECT_EQ(Record().drawnBoxes[0].x, screen - w - 1);
}

// Each block first shows a row's hint and then breaks the row's condition, or the reverse. The
// hint seen in the same setting proves that the silence comes from the condition and not from a
// wrong id.
TEST_F(HoverTooltipDispatchTest, ConditionsSilenceTheirRows) {
  CGUIDialog& soul = Dialog(kSoulIconDialogId, 0, 0, 300, 300);
  CGUIStatic* hint = Static(soul, kSoulFaction, 10, 10);
  Hover(hint);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160606"), nullptr);
  // An open dialog with this id is enough to silence the hint, and its place does not matter.
  Dialog(kSoulHelpDialogId, 0, 0, 50, 50);
  Hover(hint);
  EXPECT_TRUE(Record().drawnBoxes.empty());

  // The growth hint shows before the second growth step, never for class 11.
  CGUIDialog& bag = Dialog(kInventoryDialogId, 0, 0, 300, 300);
  CGUIStatic* growth = Static(bag, kInventorySlot21Cell, 10, 40);
  struct GrowthCase {
    uint8_t job, step;
    bool shown;
  };
  // Step 255 has to show the hint just as step 0 does, so an unsigned comparison with 1 would fail
  // the second case. The last case has a fitting step and is silenced by its class alone.
  for (const GrowthCase& c : {GrowthCase{3, 0, true}, GrowthCase{3, 255, true},
                              GrowthCase{3, 1, false}, GrowthCase{11, 0, false}}) {
    state_->Character().job1 = c.job;
    state_->Character().profileByte3 = c.step;
    Hover(growth);
    EXPECT_EQ(Record().drawnBoxes.size(), c.shown ? 1u : 0u) << int{c.job} << " " << int{c.step};
  }

  // The storage's refresh hint waits for the full request cool-down.
  CGUIDialog& storage = Dialog(kCashStorageDialogId, 0, 0, 300, 300);
  CGUIStatic* refresh = Static(storage, kCashStorageRefreshButton, 10, 40);
  // 199 and 200 stand on either side of the limit: the hint appears at 200 exactly, not first
  // above it.
  GetStageState().RequestCooldown = 199;
  Hover(refresh);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  GetStageState().RequestCooldown = 200;
  Hover(refresh);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T100073"), nullptr);
  // This row is placed at the control, not at the pointer: 40 + 0 - 21 = 19.
  EXPECT_EQ(Record().drawnBoxes[0].y, 19);

  // The pet window's hint shows only while its static is empty, at (80, 30).
  CGUIDialog& pet = Dialog(kPetDialogId, 0, 0, 300, 300);
  CGUIStatic* name = Static(pet, kPetName, 10, 10);
  Hover(name);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // The pointer's 300 plus the row's own offset of 80.
  EXPECT_EQ(Record().drawnBoxes[0].x, 380);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160000"), nullptr);
  name->SetTextNoResize(u"Rex");
  Hover(name);
  EXPECT_TRUE(Record().drawnBoxes.empty());

  // Theme 0 switches the table off; an id outside it draws nothing.
  GetStageState().CurrentTheme = 0;
  // The text is emptied again so that the theme is the one thing left that can silence the hint.
  name->SetTextNoResize(nullptr);
  Hover(name);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  GetStageState().CurrentTheme = 1;
  CGUIStatic* unknown = Static(pet, 18599, 10, 10);
  Hover(unknown);
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

TEST_F(HoverTooltipDispatchTest, TailHintInsideDialog70820EvenWithoutHover) {
  // The dialog spans x 250 to 349 and y 150 to 249, with the pointer at (300, 200) inside it.
  Dialog(kEnergyBlastDialogId, 250, 150, 100, 100);
  // Theme 0 and a null hover control would both silence the table. The tail hint depends on
  // neither.
  GetStageState().CurrentTheme = 0;
  Hover(nullptr);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // The tail hint stands 40 below the pointer, not the 30 of the table's boxes.
  EXPECT_EQ(Record().drawnBoxes[0].y, 240);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160006"), nullptr);

  // The right and bottom edges lie outside.
  MouseX.store(350);
  Hover(nullptr);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  // x 349 is the last column inside, so this time y 250 alone puts the pointer outside.
  MouseX.store(349);
  MouseY.store(250);
  Hover(nullptr);
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

TEST_F(HoverTooltipDispatchTest, CouplePageHintsFollowTheStagesHoverSpots) {
  MyStage stage;
  // The global points at a local object, so it has to be nulled before the test returns.
  g_pMyStage = &stage;
  // The dialog at (100, 100) and the two statics fix the spots. The first static gives x 100 + 200
  // + 77 = 377 and y 100 + 30 + 24 = 154 for spot A, and the second gives x 100 + 300 + 70 = 470
  // for spot B.
  CGUIDialog& letters = Dialog(kMessengerDialogId, 100, 100, 400, 300);
  Static(letters, kMessengerCoupleDateText, 200, 30);
  Static(letters, kMessengerCoupleNumberText, 300, 30);
  CGUIRadioButton* tab = nullptr;
  ASSERT_TRUE(letters.AddRadioButton(kMessengerCoupleTab, 3, 10, 10, nullptr, 0, 0, 1, &tab));
  // A reference to the stage's live data, so each check below reads what the latest
  // SetLetterHovers call left.
  const MyStageMouseData& mouse = stage.MouseData();
  struct Spot {
    int32_t x, y;
    uint8_t a, b, c;
  };
  // Spot A from 71443 + (77, 24), 81 x 15; B from 71432 + (70, 24), 60 x 15; C from 71443 +
  // (52, 24), 10 x 15; left and top edges inside, right and bottom outside.
  for (const Spot& spot :
       {Spot{377, 154, 1, 0, 0}, Spot{457, 168, 1, 0, 0}, Spot{458, 154, 0, 0, 0},
        Spot{377, 169, 0, 0, 0}, Spot{470, 154, 0, 1, 0}, Spot{352, 160, 0, 0, 1},
        Spot{362, 160, 0, 0, 0}}) {
    // Spot A is 81 wide from 377, so 457 is its last column and 458 is out. It is 15 high from
    // 154, so 168 is in and 169 is out. Spot C covers 352 to 361, which is why 362 misses.
    SetLetterHovers(stage, spot.x, spot.y);
    EXPECT_EQ(mouse.LetterHoverA, spot.a) << spot.x << "," << spot.y;
    EXPECT_EQ(mouse.LetterHoverB, spot.b) << spot.x << "," << spot.y;
    EXPECT_EQ(mouse.LetterHoverC, spot.c) << spot.x << "," << spot.y;
  }

  // The hint reads the flags stored by this call, not the mouse position. The pointer is still at
  // (300, 200), outside the spot.
  SetLetterHovers(stage, 352, 160);
  Hover(nullptr);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160210"), nullptr);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160211"), nullptr);
  EXPECT_EQ(Record().drawnBoxes[0].y, 230) << "the pointer box 30 below";

  // Off the couple tab the spots keep their values and no hint shows.
  tab->checked = 0;
  SetLetterHovers(stage, 377, 154);
  EXPECT_EQ(mouse.LetterHoverC, 1);
  Hover(nullptr);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  tab->checked = 1;
  // With the tab checked again the flags are worked out afresh, and spot A's text replaces spot
  // C's.
  SetLetterHovers(stage, 377, 154);
  Hover(nullptr);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T160212"), nullptr);
  g_pMyStage = nullptr;
}

TEST_F(HoverTooltipDispatchTest, PetNameBoxesNameTheOwnPetsOverTheirLabel) {
  // The item database is global, so it is emptied here and again at the end. Only the two pets
  // appended below can then supply a name.
  GetItemDatabase() = ItemDatabase{};
  for (const auto& [id, name] : {std::pair{9210011, u"Moss"}, std::pair{9230011, u"Fern"}}) {
    PetRecord pet{};
    pet.id = id;
    std::u16string_view(name).copy(pet.name, 30);
    GetItemDatabase().pets.Append(pet);
  }
  CGUIDialog& pets = Dialog(kPetBarDialogId, 100, 100, 200, 200);
  CGUIStatic* own = Static(pets, kPetBarIcon, 10, 10);
  CGUIStatic* second = Static(pets, kToyBarIcon, 10, 50);
  // The two icons read different own pets: the first takes ownPetA and the second ownPetB. The
  // differing names would show a mix-up.
  state_->Pets().ownPetA.id = 9210011;
  state_->Pets().ownPetB.id = 9230011;
  struct Case {
    CGUIStatic* control;
    const char16_t* title;
    const char16_t* label;
  };
  for (const Case& c : {Case{own, u"{0xFF54B1FF}Moss{END}", u"T151022"},
                        Case{second, u"{0xFF54B1FF}Fern{END}", u"T1113027"}}) {
    Hover(c.control);
    ASSERT_EQ(Record().drawnBoxes.size(), 1u) << c.control->id;
    const CItemTooltip::DrawnBox& box = Record().drawnBoxes[0];
    EXPECT_NE(Find(box, c.title), nullptr) << c.control->id;
    EXPECT_NE(Find(box, c.label), nullptr);
    EXPECT_EQ(box.y, 230);
  }
  // No record: no box, and the one-line tooltip does not take its place.
  state_->Pets().ownPetB.id = 9230099;
  Hover(second);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  GetItemDatabase() = ItemDatabase{};
}

TEST_F(HoverTooltipDispatchTest, SearchRowsNameTheRowUnderTheMouseFromTheFirstVisibleRow) {
  CGUIDialog& letters = Dialog(kMessengerDialogId, 0, 0, 400, 400);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(
      letters.AddListControl(kMessengerRecruitFoundList, 0, 0, 300, 200, 3, nullptr, 0, 0, &list));
  CGUIStatic* row = Static(letters, 71470, 0, 0);  // the third visible row
  // The names are stored as bytes, so the code page must be set before they can become the wide
  // text that the checks compare.
  ClientCodePage = 1252;
  OwnMessenger& table = state_->Messenger();
  // Fills entry k of the parallel tables: name, kind and level in the record, and the two counts
  // in separate arrays. The counts are shown in the order B of A, so 3 and 5 read "3 of 5".
  auto put = [&](size_t k, const char* name, uint8_t kind, int32_t level, uint32_t first) {
    table.records36[k] = Record36{};
    std::memcpy(table.records36[k].zero.data(), name, std::strlen(name));
    table.records36[k].marks[0] = kind;
    table.records36[k].first = level;
    table.messengerValuesA[k] = first;
    table.messengerValuesB[k] = 3;
  };
  // The kind picks a text, with 1 giving 1022092 and 2 giving 1022095. The level of 0 in the
  // second entry is shown as "None Info" instead of a number.
  put(2, "Ann", 1, 40, 5);
  put(4, "Bob", 2, 0, 7);
  put(5, "Cid", 9, 12, 0);
  // Every entry shown: each row stands for the entry of its number.
  for (uint32_t k = 0; k < 6; ++k) list->AddRow(u"row", 0xFFFFFFFFu, k, 0);
  struct Case {
    int32_t top;
    const char16_t* title;
    std::vector<std::u16string> body;
  };
  for (const Case& c :
       {Case{0, u"Ann", {u"kind T1022092", u"T220006 40", u"T1050942 T1050941", u"3 of 5"}},
        Case{2, u"Bob", {u"kind T1022095", u"T220006 None Info", u"3 of 7"}}}) {
    // The static stands for the third visible row, offset 2. Position 0 gives entry 2, Ann, and
    // position 2 gives entry 4, Bob.
    list->scrollBar.position = c.top;
    Hover(row);
    ASSERT_EQ(Record().drawnBoxes.size(), 1u) << c.top;
    const CItemTooltip::DrawnBox& box = Record().drawnBoxes[0];
    const TooltipText* title = Find(box, c.title);
    ASSERT_NE(title, nullptr) << c.top;
    EXPECT_EQ(title->colour, 0xFFFFFF00u);
    for (const std::u16string& line : c.body) EXPECT_NE(Find(box, line), nullptr) << c.top;
    EXPECT_EQ(box.y, 230) << "the pointer box 30 below";
  }
  // A row whose first count is 0, and a static that stores -1, show nothing.
  list->scrollBar.position = 3;
  Hover(row);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  list->scrollBar.position = 0;
  // Position 0 would show Ann again, so the box can be missing only because of the static's stored
  // -1.
  row->value = 0xFFFFFFFFu;
  Hover(row);
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

TEST_F(HoverTooltipDispatchTest, SoulBarsShowTheRatioAndTheTimeOfTheOwnOrTheViewedCharacter) {
  CGUIDialog& window = Dialog(kCharacterDialogId, 0, 0, 400, 400);
  CGUIStatic* ratio = Static(window, kCharacterSoulExpBar, 0, 0);
  CGUIStatic* time = Static(window, kSoulPointBarHover, 0, 20);
  // The values are the current amount, the full amount and the seconds: 30 of 120 is 25.0 percent,
  // and 7384 seconds read 2:3 because the last 4 are dropped.
  state_->Character().jqvValues = {30, 120, 7384};  // 2 h 3 min 4 s
  // Hovers the control and returns its first plain line. The two bracketed results keep a missing
  // box apart from a box without such a line.
  auto text = [&](CGUIStatic* control) -> std::u16string {
    Hover(control);
    if (Record().drawnBoxes.size() != 1) return u"(none)";
    for (const TooltipText& t : Record().drawnBoxes[0].texts)
      if (t.kind == Kind::kLine) return t.text;
    return u"(no line)";
  };
  EXPECT_EQ(text(ratio), u"R 25.0");
  EXPECT_EQ(text(time), u"T 2:3");
  // Refers to the box of the last hover, the time bar's. Another call of text() before the check
  // would put a different box there.
  const auto& texts = Record().drawnBoxes[0].texts;
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TooltipText& t) {
    return t.kind == Kind::kWidth && t.value == 170;
  })) << "the time box is 170 wide";
  // 300 of 120 would be 250 percent and is held at 100. The 59 seconds do not make a full minute,
  // so the time reads 0:0.
  state_->Character().jqvValues = {300, 120, 59};
  EXPECT_EQ(text(ratio), u"R 100.0") << "clamped";
  EXPECT_EQ(text(time), u"T 0:0");
  // A full amount of 0 must give 0.0, not a division by zero.
  state_->Character().jqvValues = {5, 0, 0};
  EXPECT_EQ(text(ratio), u"R 0.0") << "no span";

  // While the character window shows another character, that character's values count.
  StaticContentState& ui = GetStaticContentState();
  ViewingOtherPlayer = 1;
  // The viewed character arrives as raw bytes. The three 32-bit values lie one after another from
  // offset 28728, in the same order as the own ones.
  auto put = [&ui](size_t at, int32_t v) {
    std::memcpy(ui.ViewedPlayerInfo.bytes.data() + at, &v, 4);
  };
  put(28728, 10);
  put(28732, 40);
  put(28736, 3600 * 5 + 60 * 59);
  // The own values still read 5, 0 and 0, which would give 0.0 and 0:0. These results therefore
  // come from the viewed character.
  EXPECT_EQ(text(ratio), u"R 25.0");
  EXPECT_EQ(text(time), u"T 5:59");
  ViewingOtherPlayer = 0;
  ui.ViewedPlayerInfo.bytes.fill(0);

  // With the own state not loaded, neither bar opens a box.
  state_->loaded = 0;
  EXPECT_EQ(text(ratio), u"(none)");
  EXPECT_EQ(text(time), u"(none)");
}

// The pet's four skill buttons: a level of 0 never opens (red), 1 always does and any other once
// the summoned pet reaches it (the skill's name in green), else the level it waits for in red.
TEST_F(HoverTooltipDispatchTest, PetSkillButtonsNameTheSkillOrTheLevelItWaitsFor) {
  auto project = std::make_unique<jProject>();
  g_pProject = project.get();
  GetItemDatabase() = ItemDatabase{};
  PetRecord record{};
  record.id = 9210011;
  // The four level fields belong to the four buttons in turn: 0 is never open, 1 always open, 4 is
  // reached by the pet's level 5, and 6 is not reached yet.
  record.byteE = 0;
  record.constant = 1;
  record.byteF = 4;
  record.byteG = 6;
  GetItemDatabase().pets.Append(record);
  state_->Pets().ownPetA.id = 9210011;
  jObject_PET* pet = project->GetPet(0);
  ASSERT_NE(pet, nullptr);
  pet->level = 5;
  CGUIDialog& bar = Dialog(kPetDialogId, 0, 0, 200, 60);
  // Every call adds another static at the same spot. That does no harm, because Hover takes the
  // control itself and no hit test has to choose between them.
  auto line = [&](uint32_t id) -> std::pair<std::u16string, uint32_t> {
    Hover(Static(bar, id, 5, 42));
    if (Record().drawnBoxes.size() != 1) return {u"(none)", 0};
    for (const TooltipText& t : Record().drawnBoxes[0].texts)
      if (t.kind == Kind::kLine) return {t.text, t.colour};
    return {u"(no line)", 0};
  };
  using Line = std::pair<std::u16string, uint32_t>;
  EXPECT_EQ(line(kPetGetItemButton), (Line{u"closed", 0xFFFF0000}));
  EXPECT_EQ(line(kPetCallButton), (Line{u"Call", 0xFF00FF00}));
  EXPECT_EQ(line(kPetGuardButton), (Line{u"Guard", 0xFF00FF00}));
  EXPECT_EQ(line(kPetBothButton), (Line{u"Both at level 6", 0xFFFF0000}));
  // Level 6 meets the requirement of 6: reaching the level is enough, it need not be passed.
  pet->level = 6;
  EXPECT_EQ(line(kPetBothButton), (Line{u"Both", 0xFF00FF00}));
  // Without the pet's record nothing shows.
  state_->Pets().ownPetA.id = 9210099;
  EXPECT_EQ(line(kPetCallButton).first, u"(none)");
  // The global is nulled before the local project object is destroyed.
  g_pProject = nullptr;
  GetItemDatabase() = ItemDatabase{};
}

// Where no hover tooltip runs (theme 0), the auction's ticket icon shows until when the ticket
// lasts, while the auction window is shown and the ticket has a time.
TEST_F(HoverTooltipDispatchTest, TheTicketIconShowsItsExpiryWhereNoHoverTooltipRuns) {
  // Adds the two texts that only this test needs, one plain and one a format for the date.
  test::StringTableFixture texts{{1046034}, {{1046008, "until %d/%d %dh"}}};
  CGUIDialog& auction = Dialog(kAuctionSellDialogId, 0, 0, 400, 300);
  CGUIControl* ticket = Static(auction, kAuctionTicket, 597, 32);
  // Entry 5 holds the ticket's end as Unix seconds, and 0 stands for no time.
  ListingDateTimes[5] = 1700000000;
  const LocalTime t = LocalTimeFromUnix(1700000000);
  // The expected line is built from the same local time conversion, so the test holds in whatever
  // time zone it runs.
  const std::u16string until = FormatW(u"until %d/%d %dh", static_cast<int32_t>(t.month),
                                       static_cast<int32_t>(t.day), static_cast<int32_t>(t.hour));
  auto lines = [&]() {
    std::vector<std::u16string> out;
    for (const auto& b : Record().drawnBoxes)
      for (const TooltipText& x : b.texts)
        if (x.kind == Kind::kLine) out.push_back(x.text);
    return out;
  };
  GetStageState().CurrentTheme = 0;
  Hover(ticket);
  EXPECT_EQ(lines(), (std::vector<std::u16string>{u"T1046034", until}));
  ListingDateTimes[5] = 0;
  Hover(ticket);
  EXPECT_TRUE(lines().empty());
  ListingDateTimes[5] = 1700000000;
  // The time is set again first, so the hidden window is the only reason left for an empty result.
  auction.visible = 0;
  Hover(ticket);
  EXPECT_TRUE(lines().empty());
  ListingDateTimes[5] = 0;
}

TEST_F(HoverTooltipDispatchTest, PetBarsShowExperienceHitPointsAndGaugesOfTheOwnPets) {
  auto project = std::make_unique<jProject>();
  g_pProject = project.get();
  MyCharacterId = 77;
  jObject owner;
  // A pet counts as the player's own when its owner's server id equals MyCharacterId. Both are 77
  // until the test changes the owner.
  owner.serverId = 77;
  GetItemDatabase() = ItemDatabase{};
  PetRecord record{};
  record.id = 9210011;
  // The per-level tables are indexed by level - 1. The hit points take their limit from
  // pet1State.level, 3, hence index 2. Experience and stamina use the level of the pet object, 5,
  // hence index 4.
  record.levelK[2] = 500;
  record.levelL[4] = 120;
  record.levelJ[4] = 1000;
  GetItemDatabase().pets.Append(record);
  state_->Pets().ownPetA.id = 9210011;
  state_->Pets().pet1State.level = 3;
  jObject_PET* pet = project->GetPet(0);
  jObject_PET* toy = project->petsB.At(0);
  ASSERT_NE(pet, nullptr);
  ASSERT_NE(toy, nullptr);
  for (jObject_PET* p : {pet, toy}) {
    p->inUse = 1;
    p->owner = &owner;
    p->level = 5;
  }
  // Against the record these give 250 of 1000, 270 of 500 and 60 of 120, shown as 25.0, 270/500
  // and 50.0.
  pet->exp = 250;
  pet->hp = 270;
  pet->stamina = 60;
  // The second pet carries its own limits: 10 of 40 is 25.0 and 30 of 40 is 75.0.
  toy->exp = 10;
  toy->expNeeded = 40;
  toy->stamina = 30;
  toy->staminaMax = 40;
  CGUIDialog& bar = Dialog(kPetBarDialogId, 0, 0, 200, 60);
  CGUIDialog& toyBar = Dialog(kToyBarDialogId, 0, 100, 200, 60);
  auto text = [&](CGUIDialog& d, uint32_t id) -> std::u16string {
    Hover(Static(d, id, 5, 42));
    if (Record().drawnBoxes.size() != 1) return u"(none)";
    for (const TooltipText& t : Record().drawnBoxes[0].texts)
      if (t.kind == Kind::kLine) return t.text;
    return u"(no line)";
  };
  struct Case {
    CGUIDialog* dialog;
    uint32_t id;
    const char16_t* shown;
  };
  for (const Case& c :
       {Case{&bar, kPetBarExpGauge, u"X 25.0"}, Case{&bar, kPetBarHpHover, u"H 270/500"},
        Case{&bar, kPetBarSpHover, u"G 50.0"}, Case{&toyBar, kToyBarSpHover, u"G 75.0"},
        Case{&toyBar, kToyBarExpHover, u"X 25.0"}})
    EXPECT_EQ(text(*c.dialog, c.id), c.shown) << c.id;

  // The last level names itself; the experience rows keep quiet while the interface is hidden.
  pet->level = 10;
  EXPECT_EQ(text(bar, kPetBarExpGauge), u"T1015227");
  GetStageState().InterfaceHidden = 1;
  EXPECT_EQ(text(bar, kPetBarExpGauge), u"(none)");
  EXPECT_EQ(text(toyBar, kToyBarExpHover), u"(none)");
  GetStageState().InterfaceHidden = 0;
  // Another character's pet, or a pet id without a record, shows no gauge.
  owner.serverId = 12;
  EXPECT_EQ(text(bar, kPetBarHpHover), u"(none)");
  EXPECT_EQ(text(toyBar, kToyBarSpHover), u"(none)");
  owner.serverId = 77;
  state_->Pets().ownPetA.id = 9210099;
  EXPECT_EQ(text(bar, kPetBarSpHover), u"(none)");
  EXPECT_EQ(text(toyBar, kToyBarSpHover), u"G 75.0") << "the second pet needs no record";

  // The owner is a local made after the project, so it is destroyed first. The pets must let go of
  // it before that happens.
  for (jObject_PET* p : {pet, toy}) p->owner = nullptr;
  g_pProject = nullptr;
  MyCharacterId = 0;
  GetItemDatabase() = ItemDatabase{};
}

TEST_F(HoverTooltipDispatchTest, TheQuestTextsLinkWordUnderTheMouseIsMarkedAndNamedToGameMasters) {
  CGUIDialog& journal = Dialog(kQuestJournalDialogId, 0, 0, 500, 400);
  CGUIRadioButton* tab = nullptr;
  ASSERT_TRUE(journal.AddRadioButton(kQuestJournalUnderWayTab, 3, 10, 10, nullptr, 0, 0, 1, &tab));
  tab->checked = 1;
  CGUIStatic* text = Static(journal, kQuestJournalDescription, 20, 40);
  text->SetTextNoResize(u"Go to [Oak] now");
  // This dialog is there as a probe: its hint T160006 in the result shows that the call ran on to
  // the tail hints.
  Dialog(kEnergyBlastDialogId, 250, 150, 100,
         100);  // its tail hint shows whenever the mouse is inside it
  QuestLinkSpan oak;
  std::u16string_view(u"Oak").copy(oak.text, 3);
  // Both rectangles cover the pointer positions tried first, so the order in the list decides
  // which word is taken.
  oak.rect = Rect{290, 190, 320, 204};
  QuestLinkSpan elm;
  std::u16string_view(u"Elm").copy(elm.text, 3);
  elm.rect = Rect{290, 190, 340, 204};
  // The pass marks the spans stored here, so the flags are read from this list and not from oak
  // and elm.
  QuestTrees.linkSpans = {oak, elm};
  auto lines = [&]() {
    Hover(text);
    std::vector<std::u16string> out;
    for (const CItemTooltip::DrawnBox& box : Record().drawnBoxes)
      for (const TooltipText& t : box.texts)
        if (t.kind == Kind::kLine) out.push_back(t.text);
    return out;
  };
  // (320, 204) is the bottom right corner of the first word. It has to count, unlike the dialog
  // edges of the tail hint, which lie outside.
  MouseX.store(320);  // the right edge of the first word counts
  MouseY.store(204);
  EXPECT_EQ(lines(), (std::vector<std::u16string>{u"T1015248", u"T160006"}));
  EXPECT_EQ(QuestTrees.linkSpans[0].flag, 1);
  EXPECT_EQ(QuestTrees.linkSpans[1].flag, 0) << "only the first word under the mouse";
  // The word is named at level 2 and not at 3 or at 0, so the check cannot be a plain minimum
  // level.
  AccountLevel.store(2);
  EXPECT_EQ(lines()[0], u"T1015248 {0xFFFFFF00}Oak{END}");
  AccountLevel.store(3);
  EXPECT_EQ(lines()[0], u"T1015248");
  AccountLevel.store(0);
  // One pixel past the second word's right edge at 340, but still inside the probe dialog, which
  // ends at 349.
  MouseX.store(341);
  EXPECT_EQ(lines(), (std::vector<std::u16string>{u"T160006"})) << "no word under the mouse";

  // While the tree's pop-up shows, the call ends before the tail hints.
  MouseX.store(300);
  // The pointer is back over the words, yet the link hint is missing as well as the tail hint.
  QuestTrees.DailyMissionViewShown = 1;
  EXPECT_TRUE(lines().empty());
  // Another tab, or an empty text, hints nothing of the words; the pop-up then stops nothing.
  tab->checked = 0;
  EXPECT_EQ(lines(), (std::vector<std::u16string>{u"T160006"}));
  tab->checked = 1;
  text->SetTextNoResize(nullptr);
  EXPECT_EQ(lines(), (std::vector<std::u16string>{u"T160006"}));
  QuestTrees.DailyMissionViewShown = 0;
  // The spans are global and would otherwise still be there for later tests.
  QuestTrees.linkSpans.clear();
}

TEST_F(HoverTooltipDispatchTest, StatsBoxListsTheAttackRangesOfTheWornWeapons) {
  CGUIDialog& window = Dialog(kCharacterDialogId, 0, 0, 400, 400);
  CGUIStatic* stats = Static(window, kCharacterAttackRangesArea, 0, 0);
  state_->Character().profileByte3 = 1;
  // Four values for each weapon, the higher of a pair first: 50 and 40 read "40-50", while the
  // equal pair 30 and 30 reads as the single "30". The last four belong to slot 21.
  state_->Combat().attack = {50, 40, 30, 30, 90, 70, 12, 12};
  state_->Pockets().equipment[0].itemId = 8010001;
  auto lines = [&]() {
    Hover(stats);
    std::vector<std::u16string> out;
    for (const CItemTooltip::DrawnBox& box : Record().drawnBoxes)
      for (const TooltipText& t : box.texts)
        if (t.kind == Kind::kLine) out.push_back(t.text);
    return out;
  };
  using Lines = std::vector<std::u16string>;
  EXPECT_EQ(lines(), (Lines{u"T1015234", u"a 40-50", u"b 30", u"T1015239", u"a 0", u"b 0"}))
      << "nothing in slot 21: its ranges read 0";
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // This box stands 40 right of the pointer and at its height.
  EXPECT_EQ(Record().drawnBoxes[0].x, 340);
  EXPECT_EQ(Record().drawnBoxes[0].y, 200);
  // The weapons change sides while the attack values stay, so the zeros follow the empty slot and
  // not the stored figures.
  state_->Pockets().equipment[0].itemId = 0;
  state_->Pockets().equipment[21].itemId = 8010002;
  EXPECT_EQ(lines(), (Lines{u"T1015234", u"a 0", u"b 0", u"T1015239", u"a 70-90", u"b 12"}));

  // Before the second growth step, or while the soul form changes, no box.
  g_MusaWindow.m_bSoulFormChanging = 1;
  EXPECT_TRUE(lines().empty());
  g_MusaWindow.m_bSoulFormChanging = 0;
  // The form flag is cleared first, so the growth step alone keeps the box away here.
  state_->Character().profileByte3 = 0;
  EXPECT_TRUE(lines().empty());
}

// The weapon ranges carry the character page's bonus after them, in red on the same row; a
// bonus that sums to 0 or less leaves the range alone.
TEST_F(HoverTooltipDispatchTest, StatsBoxAddsTheWeaponRangeBonusInRed) {
  CGUIDialog& window = Dialog(kCharacterDialogId, 0, 0, 400, 400);
  CGUIStatic* stats = Static(window, kCharacterAttackRangesArea, 0, 0);
  state_->Character().profileByte3 = 1;
  state_->Combat().attack = {50, 40, 30, 30, 90, 70, 12, 12};
  state_->Pockets().equipment[0].itemId = 8010001;
  // Entry 4 goes with the first range and entry 5 with the second, and each is added to its own
  // buff group below.
  state_->Stats().statusValuesB[4] = 5;
  state_->Stats().statusValuesB[5] = -3;
  CharacterBuffBonuses& buffs = GetStaticContentState().BuffBonuses;
  buffs.attack1 = {1, 2, 0};
  buffs.attack2 = {1, 1, 0};
  Hover(stats);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  struct Row {
    Kind kind;
    std::u16string text;
    uint32_t colour;
  };
  std::vector<Row> rows;
  // The box also holds layout entries, so the two line kinds are picked out. The title becomes row
  // 0 and the first range row 1.
  for (const TooltipText& t : Record().drawnBoxes[0].texts)
    if (t.kind == Kind::kLine || t.kind == Kind::kLineAlt)
      rows.push_back({t.kind, t.text, t.colour});
  ASSERT_GE(rows.size(), 4u);
  // Range 1: 5 + 1 + 2 = 8 follows the range on its row; range 2: -3 + 1 + 1 shows nothing.
  EXPECT_EQ(rows[1].kind, Kind::kLineAlt);
  // The range is of the other line kind because the bonus continues its row. The "b 30" further
  // down has no bonus after it and stays a plain line.
  EXPECT_EQ(rows[1].text, u"a 40-50");
  EXPECT_EQ(rows[1].colour, 0xFFFFFFFFu);
  EXPECT_EQ(rows[2].kind, Kind::kLine);
  EXPECT_EQ(rows[2].text, u" +8");
  EXPECT_EQ(rows[2].colour, 0xFFFF3232u);
  EXPECT_EQ(rows[3].kind, Kind::kLine);
  EXPECT_EQ(rows[3].text, u"b 30");
  // Without a weapon in slot 0 the ranges and their bonus read 0.
  state_->Pockets().equipment[0].itemId = 0;
  Hover(stats);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  for (const TooltipText& t : Record().drawnBoxes[0].texts) EXPECT_NE(t.text, u" +8");
  // The reference leads to global state, so this clears the buffs for later tests.
  buffs = {};
}

// A RarOda button of the skill window names its row skill's state from the skill book (too low
// red, the marked row yellow, else green), the required level in the title's red or white and
// the progress gauge; a button without a stored value or a window without its tab shows none.
TEST_F(HoverTooltipDispatchTest, SkillRowButtonsShowTheRowSkillsBookStateAndProgress) {
  // This is the program's shared dialog, not one made by the fixture. It is emptied before use,
  // then emptied and hidden again at the end.
  CGUIDialog& window = GetInventoryDialogs().SkillDialog;
  window.RemoveAllControls();
  window.SetVisible(1);
  CGUIRadioButton* tab = nullptr;
  ASSERT_TRUE(window.AddRadioButton(kSkillTab1Radio, 1, 0, 0, nullptr, 0, 0, 1, &tab));
  CGUIListBoxSCol* list = nullptr;
  ASSERT_TRUE(window.AddListBoxSCol(kSkillWindowList, 0, 40, 200, 42, 7, &list));
  // The list starts at row 2 and the button is the second of its column, so it stands for row 2 +
  // 1 = 3, the skillTab1 entry filled below.
  list->scrollBar.position = 2;
  CGUIButton* button = nullptr;
  ASSERT_TRUE(window.AddButton(kSkillFirstToggleButton + 1, 182, 92, nullptr, 0, 0, &button));
  state_->Skills().skillTab1[3].id = 13105;
  // The progress is this value against the book's: 30 of 120 is 25 percent.
  state_->Skills().skillTab1[3].tabOneValue = 30;
  RarOdaRecord book;
  book.requiredLevel = 40;
  // The book entry is found by the skill id, so it must equal the one stored in the row.
  book.skillId = 13105;
  book.value = 120;
  state_->Skills().rarOdaTable.records.push_back(book);
  // The state picks the text by position: 0 for a level that is too low, 1 for open and 2 for the
  // marked row.
  state_->Skills().rarOdaTable.stateTexts = {u"Locked", u"Open", u"Active"};
  struct Case {
    uint8_t level;
    std::array<uint8_t, 2> marker;
    const char16_t* title;
    uint32_t colour;
    uint32_t numbers;
  };
  // The marker's second value is the row, so {1, 3} marks this button's row and {1, 2} does not.
  // In the last case the row is marked but level 30 is below 40, and the low level wins.
  for (const Case& c : {Case{50, {255, 255}, u"Open", 0xFF008000u, 0xFFFFFFFFu},
                        Case{50, {1, 3}, u"Active", 0xFFFFFF00u, 0xFFFFFFFFu},
                        Case{50, {1, 2}, u"Open", 0xFF008000u, 0xFFFFFFFFu},
                        Case{30, {1, 3}, u"Locked", 0xFFFF0000u, 0xFFFF0000u}}) {
    SCOPED_TRACE(testing::Message() << int{c.level} << " " << int{c.marker[1]});
    state_->Character().level = c.level;
    g_StateState.skillMarker = c.marker;
    Hover(button);
    ASSERT_EQ(Record().drawnBoxes.size(), 1u);
    const CItemTooltip::DrawnBox& box = Record().drawnBoxes[0];
    const TooltipText* title = Find(box, c.title);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->colour, c.colour);
    const TooltipText* level = Find(box, u" 40");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->colour, c.numbers);
    const TooltipText* share = Find(box, u" 25.00%");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->colour, c.numbers);
    std::vector<std::pair<int32_t, int32_t>> icons;
    for (const TooltipText& t : box.texts)
      if (t.kind == Kind::kIcon) icons.emplace_back(t.value, t.percent);
    // Both parts of the gauge carry the same 25 percent as the text.
    EXPECT_EQ(icons, (std::vector<std::pair<int32_t, int32_t>>{{9, 25}, {12, 25}}));
  }
  button->value = 0xFFFFFFFFu;
  Hover(button);
  EXPECT_TRUE(Record().drawnBoxes.empty()) << "no stored value";
  // The value is restored so that the unchecked tab is the only reason for the empty result.
  button->value = 0;
  tab->checked = 0;
  Hover(button);
  EXPECT_TRUE(Record().drawnBoxes.empty()) << "no tab checked";
  g_StateState.skillMarker = {255, 255};
  window.RemoveAllControls();
  window.SetVisible(0);
}

TEST_F(HoverTooltipDispatchTest, CompositeBoxes) {
  CGUIDialog& bar = Dialog(kQuickSlotDialogId, 100, 500, 300, 60);
  // The statics below all go into this one dialog although they belong to different boxes: the
  // control's id selects the box.
  CGUIDialog& other = Dialog(kCashBuyDialogId, 0, 0, 300, 300);

  // One-line box at (36, 0).
  Hover(Static(other, kAuctionBuyLevelSortButton, 0, 0));
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  // 300 + 36 across, with nothing added to the pointer's height.
  EXPECT_EQ(Record().drawnBoxes[0].x, 336);
  EXPECT_EQ(Record().drawnBoxes[0].y, 200);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T1046037"), nullptr);
  // Looks up the text id without drawing. The result 0 means that the control has no one-line
  // text, as for the id just after the last skill button.
  EXPECT_EQ(CompositeOneLineText(kSkillLastLevelUpButton), 130000);
  EXPECT_EQ(CompositeOneLineText(kSkillLastLevelUpButton + 1), 0);
  EXPECT_EQ(CompositeOneLineText(kAuctionSearchSellerSortButton), 1046036);

  // Title and text: the title at scale 1.0.
  Hover(Static(other, kMasterInfoFee, 0, 0));
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  const TooltipText* title = Find(Record().drawnBoxes[0], u"T1050968");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->kind, Kind::kParagraph);
  EXPECT_FLOAT_EQ(title->scale, 1.0f);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T1050969"), nullptr);

  // Highlight strips beside the quick-slot bar, no box.
  Hover(Static(other, 20102, 0, 0));
  EXPECT_TRUE(Record().drawnBoxes.empty());
  ASSERT_EQ(Record().drawnFills.size(), 1u);
  // One pixel past the bar's right edge, 100 + 300 + 1, and 7 below its top at 500.
  EXPECT_EQ(Record().drawnFills[0].x, 401);
  EXPECT_EQ(Record().drawnFills[0].y, 507);
  EXPECT_EQ(Record().drawnFills[0].w, 11);
  EXPECT_EQ(Record().drawnFills[0].colour, 0xB4FFFFFFu);
  Hover(Static(other, 20103, 0, 0));
  ASSERT_EQ(Record().drawnFills.size(), 1u);
  EXPECT_EQ(Record().drawnFills[0].x, 0);
  EXPECT_EQ(Record().drawnFills[0].y, 505);
  (void)bar;

  // An item description without its record draws nothing.
  Hover(Static(other, 71901, 0, 0));
  EXPECT_TRUE(Record().drawnBoxes.empty());
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(HoverTooltipDispatchTest, SelectedSoulShowsItsNameAndClampedLevelProgress) {
  CGUIDialog& window = Dialog(kSoulWindowDialogId, 0, 0, 300, 300);
  CGUIStatic* soul = Static(window, kSoulWindowExpBar, 10, 10);
  SoulDef& def = g_MusaWindow.m_aDef[0];
  def.id = 8843802;
  std::snprintf(def.name, sizeof def.name, "Ember");
  // The requirement for a level is stored at level - 1.
  g_MusaWindow.m_anMaxExp[2] = 400;   // level 3
  g_MusaWindow.m_anMaxExp[18] = 100;  // level 19
  g_MusaWindow.m_anMaxExp[19] = 100;  // level 20

  struct Case {
    int32_t level, exp;
    std::u16string text;
  };
  // Level 3 gives 100 * 100 / 400 = 25.0. Level 19 would give 250 and is held at 100. Level 20
  // reads 0.0 although index 19 holds 100, so the top level must not use its entry. Level 0 has no
  // entry at all, since its index would be -1.
  const Case cases[] = {
      {3, 100, u"S Ember 25.0"},    // exp / requirement
      {19, 250, u"S Ember 100.0"},  // above the requirement: clamped
      {3, -40, u"S Ember 0.0"},     // never below 0
      {20, 50, u"S Ember 0.0"},     // the top level has no requirement
      {0, 50, u"S Ember 0.0"},
  };
  // The tooltip follows the selected slot, so the cases are written to slot 2. The soul's name is
  // found through the id that the slot and the definition share.
  g_MusaWindow.m_nSelectedSlot = 2;
  ClientCodePage = 1252;
  for (const Case& c : cases) {
    g_MusaWindow.m_aSlot[2] = SoulSlot{8843802, c.level, c.exp};
    Hover(soul);
    ASSERT_EQ(Record().drawnBoxes.size(), 1u) << c.level;
    EXPECT_NE(Find(Record().drawnBoxes[0], c.text), nullptr) << c.level << " " << c.exp;
  }

  // An unknown soul, no selection, or the help panel shown: nothing.
  g_MusaWindow.m_aSlot[2].id = 1;
  Hover(soul);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  // Each condition is put right before the next one is broken, so each empty result has a single
  // cause.
  g_MusaWindow.m_aSlot[2].id = 8843802;
  g_MusaWindow.m_nSelectedSlot = -1;
  Hover(soul);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  g_MusaWindow.m_nSelectedSlot = 2;
  Dialog(kSoulHelpDialogId, 0, 0, 10, 10);
  Hover(soul);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  ClientCodePage = 0;
}

TEST_F(HoverTooltipDispatchTest, SoulGridHintsOnlyWhenEverySlotIsFilled) {
  CGUIDialog& window = Dialog(kSoulWindowDialogId, 0, 0, 300, 300);
  CGUIStatic* grid = Static(window, kSoulSlotGrid, 10, 10);
  // The hint compares the two counts: 3 of 4 filled stays silent and 4 of 4 shows it.
  g_MusaWindow.m_nUsableSlots = 4;
  g_MusaWindow.m_nFilledSlots = 3;
  Hover(grid);
  EXPECT_TRUE(Record().drawnBoxes.empty());
  g_MusaWindow.m_nFilledSlots = 4;
  Hover(grid);
  ASSERT_EQ(Record().drawnBoxes.size(), 1u);
  EXPECT_NE(Find(Record().drawnBoxes[0], u"T1081005"), nullptr);
  EXPECT_EQ(Record().drawnBoxes[0].y, 230);
}

TEST_F(HoverTooltipDispatchTest, SoulIconTakesTheTopDialogsFocusOnce) {
  CGUIDialog& top = Dialog(kCharacterDialogId, 0, 0, 100, 100);
  CGUIDialog& icon = Dialog(kSoulIconDialogId, 0, 0, 40, 40, false);
  CGUIStatic* soulIcon = Static(icon, kSoulIcon, 0, 0);

  // While one of the windows that keep the focus is open, nothing changes.
  CGUIDialog& keeper = Dialog(kAuctionSellDialogId, 0, 0, 10, 10);
  top.focus = 1;
  Hover(soulIcon);
  EXPECT_EQ(g_MusaWindow.MusaFocusReleased, 0);
  keeper.visible = 0;

  // The top dialog of the list is the last one added: the keeper, now hidden; it loses focus.
  keeper.focus = 1;
  Hover(soulIcon);
  // The list's last dialog loses the focus even though it is hidden. The dialog named top keeps
  // its own, as the final check shows.
  EXPECT_EQ(keeper.focus, 0);
  EXPECT_EQ(g_MusaWindow.MusaFocusReleased, 1);
  EXPECT_TRUE(Record().drawnBoxes.empty());

  // Once released, the focus is left alone.
  keeper.focus = 1;
  Hover(soulIcon);
  EXPECT_EQ(keeper.focus, 1);
  EXPECT_EQ(top.focus, 1);
}

TEST_F(HoverTooltipDispatchTest, AutoHuntButtonsHintAboveOrBelowThePointer) {
  CGUIDialog& window = Dialog(30080, 0, 0, 300, 300);
  struct Case {
    uint32_t id;
    std::u16string text;
    int32_t y;  // the mouse is at y 200
    bool hiddenHints;
  };
  const Case cases[] = {
      {kAutoHuntMinimize, u"T111092", 160, false},
      {kAutoHuntSelfCharge, u"T111098", 160, false},
      {kAutoHuntMiniRestore, u"T111091", 240, false},
      {kAutoHuntMiniToggle, u"T111113", 240, true},
  };
  for (const Case& c : cases) {
    // With the 20 by 20 size set below, the button spans (290, 190) to (310, 210), which puts the
    // pointer at (300, 200) inside it.
    CGUIStatic* button = Static(window, c.id, 290, 190);
    button->width = 20;
    button->height = 20;
    // The size was changed directly, so the rectangles must be worked out again before the pointer
    // can be tested against them.
    button->UpdateRects();
    button->visible = 1;
    button->mouseOver = 1;
    Hover(button);
    ASSERT_EQ(Record().drawnBoxes.size(), 1u) << c.id;
    const CItemTooltip::DrawnBox& box = Record().drawnBoxes[0];
    EXPECT_EQ(box.x, 300) << c.id;
    // 160 is 40 above the pointer and 240 is 40 below it.
    EXPECT_EQ(box.y, c.y) << c.id;
    const TooltipText* line = Find(box, c.text);
    ASSERT_NE(line, nullptr) << c.id;
    EXPECT_EQ(line->colour, 0xFFFFFF32u);
    EXPECT_EQ(line->flags, 0x1001u);

    // Three ways to lose the hover follow, one at a time: hidden, pointer away, and no longer
    // marked as hovered. The first three buttons fall silent in each, while the last one hints
    // regardless.
    button->visible = 0;
    Hover(button);
    EXPECT_EQ(Record().drawnBoxes.size(), c.hiddenHints ? 1u : 0u) << c.id;
    // Still the hover control, but the pointer is elsewhere or the control was let go.
    button->visible = 1;
    MouseX.store(100);
    Hover(button);
    EXPECT_EQ(Record().drawnBoxes.size(), c.hiddenHints ? 1u : 0u) << c.id << " pointer away";
    // The pointer goes back so that the cleared mouseOver is tested alone, and so that the next
    // button starts with the pointer over it.
    MouseX.store(300);
    button->mouseOver = 0;
    Hover(button);
    EXPECT_EQ(Record().drawnBoxes.size(), c.hiddenHints ? 1u : 0u) << c.id << " not hovered";
  }
}

// The fake notes each call it receives, which shows that the hover pass hands these controls to
// the shop with their id.
TEST_F(HoverTooltipDispatchTest, TheBeautyShopsControlsAskTheShop) {
  PremiumBeautyShopPortFake shop;
  CGUIDialog& window = Dialog(800118, 0, 0, 300, 300);
  Hover(Static(window, 800140, 10, 10));
  EXPECT_EQ(shop.calls, std::vector<std::string>{"DrawHoverTooltip 800140"});
  // The theme gate holds for the shop too.
  GetStageState().CurrentTheme = 0;
  Hover(Static(window, 800143, 10, 40));
  // The count stays at the one call from before, so the second hover never reached the shop.
  EXPECT_EQ(shop.calls.size(), 1u);
}

}  // namespace
}  // namespace vaelmoor::test
