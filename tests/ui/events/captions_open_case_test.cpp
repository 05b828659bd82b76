// The item service window's opening: the refusals in their order, the reset, the texts and
// places of a mode, the inventory beside it, and the ids with steps of their own.
#include "ui/events/captions_open_case.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "captions_case_fixture.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/shop_window_ids.h"
#include "net/wire_bytes.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_reset_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/captions_open_table.h"
#include "ui/events/gui_event_table.h"
#include "ui/inventory/bag_consumable_kinds.h"
#include "ui/inventory/bag_consumable_questions.h"
#include "ui/inventory/inventory_state.h"

namespace vaelmoor {
namespace {

// Presses NPC, box and remote service buttons and checks how the item service window opens, or why
// it does not. A table row gives each button id its mode, gate text and captions, and the mode's
// layout kind gives the places of slots, captions and buttons. An opening runs through refusals,
// then a reset of the active modes, then the new mode with its texts, places and the inventory
// beside it; what is still active after a failed press shows how far it came. The mode list, the
// pending ticket and the stage state are shared, and an open window refuses most further presses,
// so tests that press several buttons usually hide it in between.
class CaptionsOpenCaseTest : public test::CaptionsCaseTest {
 protected:
  // A missing control gives a question mark, so a caption that is expected to have no text must
  // still exist to pass.
  static std::u16string Text(uint32_t id) {
    const auto* s = dynamic_cast<const CGUIStatic*>(Control(id, kGuiStatic));
    return s != nullptr ? std::u16string(s->text) : u"?";
  }
  // False for a missing control as well as a hidden one, so a false result does not prove that the
  // control exists.
  static bool Shown(uint32_t id, uint32_t type) {
    const CGUIControl* c = Control(id, type);
    return c != nullptr && c->visible != 0;
  }
  test::StringTableFixture strings_{{300020, 300004, 300003, 300000, 300006, 1010062, 1080110,
                                     1110024, 1080007, 1140196, 1112037, 1015115, 1140033, 1074207,
                                     1074229, 1075015, 1075016, 1075017}};
};

// Inserting into the set fails for an id already seen, which is how a duplicate row is caught.
// Rows with mode 0 are left out of the mode lookup.
TEST_F(CaptionsOpenCaseTest, TheTableHoldsEveryIdOnceWithABuiltModeAndEveryIdHasTheCase) {
  std::set<uint32_t> ids;
  for (const CaptionsOpenRow& row : CaptionsOpenRows()) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    EXPECT_EQ(GetGuiEventTable().CaseOf(row.id) != nullptr, true) << row.id;
    if (row.mode != 0) {
      EXPECT_NE(FindCaptionsMode(row.mode), nullptr) << row.id;
    }
  }
  // The total is fixed here, so adding or removing a table row means changing this number too.
  EXPECT_EQ(ids.size(), 113u);
  // Ids that share a mode show the same window.
  for (auto [a, b] : {std::pair{49362u, 49364u}, {49378u, 49380u}, {49400u, 49402u}}) {
    const CaptionsOpenRow* x = FindCaptionsOpenRow(a);
    const CaptionsOpenRow* y = FindCaptionsOpenRow(b);
    ASSERT_TRUE(x != nullptr && y != nullptr);
    EXPECT_EQ(x->mode, y->mode);
    EXPECT_EQ(x->gateText, y->gateText);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(x->texts[k], y->texts[k]) << a;
  }
  // 49395 shows the texts of 49362 with its own mode and gate.
  EXPECT_EQ(FindCaptionsOpenRow(49395)->mode, 500083u);
  EXPECT_EQ(FindCaptionsOpenRow(49395)->gateText, 1146313);
  EXPECT_EQ(FindCaptionsOpenRow(49395)->texts[0], FindCaptionsOpenRow(49362)->texts[0]);
}

TEST_F(CaptionsOpenCaseTest, TheSoulEquipButtonOpensItsModeWithFiveSlotsAndFourCaptions) {
  CGUIDialog& remote = Other(kRemoteNpcServiceDialogId, true);
  CGUIButton* button = nullptr;
  remote.AddButton(kRemoteNpcServiceEquipSpiritButton, 10, 10, nullptr, 0, 1, &button);
  // Another mode is active beforehand, so the single entry expected after the click proves that
  // the opening lowered the old one.
  FindCaptionsMode(500040)->active = 1;
  Click(button);
  EXPECT_FALSE(remote.visible);
  CGUIDialog& d = Captions();
  EXPECT_TRUE(d.visible);
  EXPECT_EQ(d.x, 300);
  EXPECT_EQ(d.y, 150);
  EXPECT_TRUE(d.focus);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500013});
  EXPECT_EQ(GetActiveListEntryId(), 500013u);
  // The control ids are consecutive, so the loop can compare them: cells 1 to 5 are shown, 6 and 7
  // are hidden.
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    EXPECT_EQ(Shown(id, kGuiSlot), id <= kCaptionsCell5) << id;
  for (uint32_t id = kCaptionsText1; id <= kCaptionsText4; ++id)
    EXPECT_TRUE(Shown(id, kGuiStatic)) << id;
  EXPECT_TRUE(Shown(kCaptionsCancelButton, kGuiButton));
  EXPECT_FALSE(Shown(kCaptionsCombo, kGuiComboBox));
  EXPECT_EQ(Text(kCaptionsTitle), StringText(300020));
  EXPECT_EQ(Text(kCaptionsText3), StringText(300000));
  EXPECT_EQ(Text(kCaptionsText4), u"");
  EXPECT_EQ(Text(kCaptionsHelpLine), StringText(300006));
  const CGUIControl* help = Control(kCaptionsHelpLine, kGuiStatic);
  EXPECT_EQ(help->x, static_cast<int32_t>(kWidth * 0.5));
  EXPECT_EQ(help->y, 314);
  // Captions at the shape's x and the mode's y; slots and buttons at the mode's places.
  const CaptionsLayout& l = CaptionsLayoutOf(13);
  EXPECT_EQ(Control(kCaptionsText1, kGuiStatic)->x, kWidth / 4);
  EXPECT_EQ(Control(kCaptionsText2, kGuiStatic)->x, 3 * kWidth / 4);
  EXPECT_EQ(Control(kCaptionsText3, kGuiStatic)->x, kWidth / 2);
  EXPECT_EQ(Control(kCaptionsText2, kGuiStatic)->y, l.captions[1].y);
  EXPECT_EQ(Control(kCaptionsCell2, kGuiSlot)->x, l.slots[1].x);
  EXPECT_EQ(Control(kCaptionsStartButton, kGuiButton)->y, l.buttons[0].y);
  // The inventory stands to its left on its first tab.
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  EXPECT_TRUE(inventory.visible);
  // The inventory's right edge comes to 310 - 15 = 295, five pixels left of the window at x 300.
  EXPECT_EQ(inventory.x, 310 - 15 - kInventoryWidth);
  EXPECT_EQ(inventory.y, 150);
  EXPECT_TRUE(inventory.GetRadioButton(kInventoryBasicSlotsTab)->checked);
}

// Each kind's record holds its captions' places (some from the window's y at the build, 150) and
// the close button's, and the opening puts the shown controls there.
TEST_F(CaptionsOpenCaseTest, TheOpeningPutsCaptionsAndTheCloseButtonAtTheKindsPlaces) {
  struct Case {
    uint32_t button;
    int32_t captionY[4];  // 0: not shown by the id's shape
    CaptionsPoint close;
  };
  const Case cases[] = {
      {49055, {263, 0, 0, 0}, {135, 344}},      // 500001, kind 1
      {18523, {167, 167, 0, 0}, {158, 344}},    // 500044, kind 3
      {49207, {188, 131, 188, 0}, {158, 344}},  // 500015, kind 4: 150 + 38, 150 - 19
      {49339, {263, 165, 0, 0}, {135, 344}},    // 500069, kind 12
  };
  // The window is hidden and all modes are lowered for each case, so that no press is refused
  // because of the case before it.
  for (const Case& c : cases) {
    Captions().SetVisible(0);
    for (CaptionsMode& m : CaptionEntryList) m.active = 0;
    PressNpc(c.button);
    ASSERT_TRUE(Captions().visible) << c.button;
    for (uint32_t k = 0; k < 4; ++k) {
      if (c.captionY[k] == 0) continue;
      // k counts from 0 and is added to the first caption's id, so the caption ids must stay
      // consecutive.
      const CGUIControl* caption = Control(kCaptionsText1 + k, kGuiStatic);
      EXPECT_TRUE(caption->visible) << c.button << " caption " << k;
      EXPECT_EQ(caption->y, c.captionY[k]) << c.button << " caption " << k;
    }
    const CGUIControl* close = Control(kCaptionsCloseButton, kGuiButton);
    EXPECT_TRUE(close->visible) << c.button;
    EXPECT_EQ(close->x, c.close.x) << c.button;
    EXPECT_EQ(close->y, c.close.y) << c.button;
  }
}

// The remote service's mix, attach and equip buttons show one caption more than their kind
// places; it is shown without a text at the record's untouched y, 0.
TEST_F(CaptionsOpenCaseTest, ACaptionTheKindDoesNotPlaceStandsEmptyAtTheRecordsY) {
  struct Case {
    uint32_t button;
    uint32_t caption;
  };
  // The mix and attach buttons have the surplus caption in third place, the equip button in
  // fourth. The caption one id lower is the last one the kind places, and its y above 0 shows the
  // difference.
  for (const Case& c :
       {Case{30019, kCaptionsText3}, Case{30021, kCaptionsText3}, Case{30020, kCaptionsText4}}) {
    SCOPED_TRACE(c.button);
    Captions().SetVisible(0);
    PressNpc(c.button);
    ASSERT_TRUE(Captions().visible);
    const CGUIControl* caption = Control(c.caption, kGuiStatic);
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->visible);
    EXPECT_EQ(Text(c.caption), u"");
    EXPECT_EQ(caption->y, 0);
    // The caption before it is the kind's own.
    EXPECT_GT(Control(c.caption - 1, kGuiStatic)->y, 0);
  }
}

// The inventory's offset is +36 with the panel open instead of -15, which makes the 51 pixels. The
// opening also starts the panel sliding and turns it from page 2 to page 0.
TEST_F(CaptionsOpenCaseTest, AnOpenSidePanelPutsTheInventoryFiftyOnePixelsFurtherRight) {
  MyStage stage;
  g_pMyStage = &stage;
  stage.InvenPanelData().InvenPanelOpen = 1;
  stage.InvenPanelData().InvenPanelPage = 2;
  PressNpc(49090);
  // The global points at a local object, so it is cleared before the test ends; the checks below
  // read the object directly.
  g_pMyStage = nullptr;
  EXPECT_EQ(GetInventoryDialogs().InventoryDialog.x, 310 + 36 - kInventoryWidth);
  EXPECT_EQ(stage.InvenPanelData().InvenPanelSliding, 1);
  EXPECT_EQ(stage.InvenPanelData().InvenPanelPage, 0);
}

// The refused press still closes the NPC dialog, shows notice 1010062 and leaves mode 500013
// active.
TEST_F(CaptionsOpenCaseTest, ASecondPressWhileTheWindowIsOpenIsRefusedUnlessTheSoulWindowShows) {
  PressNpc(49090);
  ASSERT_TRUE(Captions().visible);
  PressNpc(49064);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1010062));
  EXPECT_EQ(std::get<1>(NewestNotice()), 255);
  EXPECT_EQ(std::get<2>(NewestNotice()), 0);
  EXPECT_FALSE(Npc().visible);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500013});
  // With this dialog shown the same button goes through although the window is still open, and
  // 500008 replaces 500013. The hidden fourth slot shows that the new mode's shape was applied
  // too.
  Other(kUnificationBarDialogId, true);
  PressNpc(49064);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500008});
  EXPECT_FALSE(Shown(kCaptionsCell4, kGuiSlot));
}

// The two blocking dialogs answer in different ways: the first with a message box, string 1080110,
// the second with a notice, 1010062.
TEST_F(CaptionsOpenCaseTest, RefusalsComeInTheirOrderAndTheRemoteButtonsForgetTheTicketFirst) {
  Other(kTorvaMixtureDialogId, true);
  PressNpc(49090);
  EXPECT_EQ(BoxTexts().back(), StringText(1080110));
  EXPECT_FALSE(Captions().visible);
  // The first dialog has to go completely, or it would refuse the second press before the other
  // check is reached.
  others_.clear();
  GUIManager.dialogList.RemoveAll();
  Other(kSoulInitDialogId, true);
  // The ticket is set before a press that will be refused. That it is -1 afterwards shows that a
  // remote button forgets it before the refusals are checked.
  PendingItemRef.Set(8844011, 3, 4);
  CGUIDialog& remote = Other(kRemoteNpcServiceDialogId, true);
  CGUIButton* button = nullptr;
  remote.AddButton(kRemoteNpcServiceMoveSpiritButton, 10, 10, nullptr, 0, 1, &button);
  FindCaptionsMode(500007)->active = 1;
  Click(button);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1010062));
  EXPECT_EQ(+PendingItemRef.itemId, -1);
  EXPECT_TRUE(remote.visible);
  // A refusal before the reset leaves the modes as they were.
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500007});
}

// The limit is 1000 itself: a gate word of 1000 refuses and 999 lets the button through. 49306
// opens while the second word is 1000, so it does not depend on that word, whereas 49308 does.
TEST_F(CaptionsOpenCaseTest, EventGatesRefuseFromAThousandWith49308ReadingTheSecondWord) {
  St().EventGateWord = 1000;
  PressNpc(49143);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1140196));
  EXPECT_EQ(std::get<3>(NewestNotice()), 0);
  EXPECT_FALSE(Captions().visible);
  St().EventGateWord = 0;
  St().EventGateWord2 = 1000;
  PressNpc(49306);
  EXPECT_TRUE(Captions().visible);
  // Without this the next press would be refused for the open window and show a different notice
  // from the gate's.
  Captions().visible = 0;
  PressNpc(49308);
  EXPECT_FALSE(Captions().visible);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1140033));
  St().EventGateWord = 999;
  St().EventGateWord2 = 999;
  PressNpc(49143);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500017});
}

TEST_F(CaptionsOpenCaseTest, TheEnchantReplyChoosesItsHelpLineByTheUsedTicket) {
  struct Case {
    int32_t ticket;
    int32_t help;
  };
  // 8844012 has a help line of its own, 1080007; 7777777 stands for any other ticket and gets
  // 1110024. The ticket must outlast the opening in both cases.
  for (Case c : {Case{8844012, 1080007}, Case{7777777, 1110024}}) {
    Captions().visible = 0;
    PendingItemRef.Set(c.ticket, 3, 0);
    PressNpc(28030);
    EXPECT_EQ(Text(kCaptionsHelpLine), StringText(c.help)) << c.ticket;
    EXPECT_EQ(+PendingItemRef.itemId, c.ticket);
    EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500009});
  }
}

// The ticket the bag asks about is the one the window opens with: the attach reply shows the
// ticket's line.
TEST_F(CaptionsOpenCaseTest, TheTicketTheBagAsksAboutIsTheOneTheAttachReplyOpensWith) {
  Put(3, 4, 8844031);
  ItemData record{};
  record.itemId = 8844031;
  // PendingItemRef is not set by hand here: the bag's question has to set it, so the test fails if
  // the question and the reply stop agreeing on where the ticket is kept.
  ASSERT_TRUE(AskAboutPocket3Item(4, record, 0, false));
  ASSERT_EQ(+PendingItemRef.itemId, 8844031);
  PressNpc(28032);
  EXPECT_EQ(Text(kCaptionsHelpLine), StringText(1080005));
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500012});
  EXPECT_EQ(+PendingItemRef.itemId, 8844031) << "the start's confirm still sees the ticket";
  // An NPC's own attach button forgets it.
  Captions().visible = 0;
  PressNpc(30021);
  EXPECT_EQ(+PendingItemRef.itemId, -1);
}

// The level-limit items' reply titles the window by the item the bag asked about.
TEST_F(CaptionsOpenCaseTest, TheLevelLimitReplyIsTitledByTheItemTheBagAskedAbout) {
  test::StringTableFixture strings({1074079, 1074060, 1080103});
  g_pMyInfoState->loaded = 1;  // the bag's records are read
  struct Case {
    int32_t item;
    int32_t title;
  };
  // Both items are put in the same slot, 6, and answered with the same button, so the different
  // titles can come only from the item.
  for (const Case& c : {Case{8844024, 1074079}, Case{8844025, 1074060}}) {
    SCOPED_TRACE(c.item);
    Captions().visible = 0;
    Put(3, 6, c.item);
    ItemData record{};
    record.itemId = c.item;
    UsePocket3ItemKind(6, record, 0, 0, false);
    // The question keeps the slot it was asked about, and the reply pressed next depends on it.
    ASSERT_EQ(Inventory().Question70565Cell, 6) << "the bag asked question 70565";
    PressNpc(70566);
    EXPECT_EQ(Text(kCaptionsTitle), StringText(c.title));
    EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500018});
  }
}

TEST_F(CaptionsOpenCaseTest, TheTicketReplyWithoutAListedTicketHidesTheBoxAndOpensNothing) {
  PendingItemRef.Set(8844110, 3, 0);
  // An active mode is set first to show that this press gets past the reset: with the unlisted
  // ticket 8844110 no mode is left at all, unlike a refusal that comes before the reset. Ticket
  // 8844113 is listed and opens 500054.
  FindCaptionsMode(500001)->active = 1;
  PressNpc(70683);
  EXPECT_FALSE(Npc().visible);
  EXPECT_FALSE(Captions().visible);
  EXPECT_TRUE(ActiveModes().empty());
  PendingItemRef.Set(8844113, 3, 0);
  PressNpc(70683);
  EXPECT_TRUE(Captions().visible);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500054});
}

TEST_F(CaptionsOpenCaseTest, TheFiveBoxButtonsNeedAllFiveBoxesInPocketFour) {
  // Only four of the five boxes, 8980092 to 8980095, are there at first. The press still records
  // the button's kind, 502 for 49277, but the NPC dialog stays with a new text and loses that
  // button.
  for (int32_t k = 0; k < 4; ++k) Put(4, k, 8980092 + k);
  PressNpc(49277);
  EXPECT_EQ(St().PendingBoxKind, 502);
  EXPECT_EQ(std::u16string(Npc().GetStatic(kNpcTextStaticId)->text), StringText(1112037));
  EXPECT_EQ(Npc().GetButton(49277), nullptr);
  EXPECT_FALSE(Captions().visible);
  // The fifth box, 8980096, completes the set, and 49275 opens the window with kind 500.
  Put(4, 4, 8980096);
  PressNpc(49275);
  EXPECT_EQ(St().PendingBoxKind, 500);
  EXPECT_TRUE(Captions().visible);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500034});
}

// The missing control is noticed after the reset, as 500013 is no longer active, but before the
// NPC dialog is closed, which therefore stays visible.
TEST_F(CaptionsOpenCaseTest, AWindowWithoutAControlOpensNothingAndLeavesNoModeActive) {
  FindCaptionsMode(500013)->active = 1;
  Captions().RemoveControl(kCaptionsCombo);
  PressNpc(49090);
  EXPECT_FALSE(Captions().visible);
  EXPECT_TRUE(ActiveModes().empty());
  EXPECT_TRUE(Npc().visible);
}

// A worn item's LookItemId takes the place of its item id: entry 0 gives 900, not 100, while entry
// 1 has no look set and gives 101. The words do not follow the equipment index: entry 11 goes to
// word 2 and entry 20 to word 10.
TEST_F(CaptionsOpenCaseTest, TheFashionPickPlacesItsHelpHigherAndCopiesTheWornLook) {
  auto& eq = g_pMyInfoState->Pockets().equipment;
  eq[0].itemId = 100;
  eq[0].LookItemId = 900;
  eq[1].itemId = 101;
  eq[11].itemId = 111;
  eq[20].itemId = 120;
  PressNpc(70574);
  // The common height of the help line is 314.
  EXPECT_EQ(Control(kCaptionsHelpLine, kGuiStatic)->y, 262);
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    EXPECT_TRUE(Shown(id, kGuiSlot)) << id;
  const auto& w = St().ItemRecord48.words;
  EXPECT_EQ(w[0], 900);
  EXPECT_EQ(w[1], 101);
  EXPECT_EQ(w[2], 111);
  EXPECT_EQ(w[10], 120);
  EXPECT_EQ(w[11], 0);
}

TEST_F(CaptionsOpenCaseTest, TheFishDonationAndTheLockButtonSendTheirMessages) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  PressNpc(49339);
  auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 20u);
  EXPECT_EQ(Type(sent[0]), 769);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(sent[0][13], 0xFF);
  EXPECT_EQ(GetLe32(sent[0].data() + 16), 0u);
  EXPECT_TRUE(Shown(kCaptionsText2, kGuiStatic));
  // The window is still open from the first press, and this dialog is what allows another opening
  // over it.
  Other(kUnificationBarDialogId, true);
  PressNpc(49327);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 229);
  // Fields start at offset 12, so a message of 12 bytes carries none.
  EXPECT_EQ(sent[0].size(), 12u);
  auto* combo = dynamic_cast<CGUIComboBox*>(Control(kCaptionsCombo, kGuiComboBox));
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->visible);
  EXPECT_EQ(combo->selected, 0);
  EXPECT_EQ(Control(kCaptionsHelpLine, kGuiStatic)->x, 60);
  // The lock button's first slot stands 35 pixels above the place its layout kind records.
  const CaptionsLayout& l = CaptionsLayoutOf(11);
  EXPECT_EQ(Control(kCaptionsCell1, kGuiSlot)->y, l.slots[0].y - 35);
  // A second opening lists the three choices once, not twice.
  PressNpc(49327);
  EXPECT_EQ(combo->GetItemCount(), 3);
}

// The purification window's title names the NPC whose button opened it, from the button's tag.
TEST_F(CaptionsOpenCaseTest, ThePurificationTitleNamesTheNpcOfTheButtonsTag) {
  test::StringTableFixture strings({300080, 300081, 300083, 300082, 1042032});
  struct Case {
    int32_t tag;
    int32_t title;
  };
  // The same button is pressed each time, so only the tag can change the title. 4210001 is none of
  // the four known tags and gets the fallback title 1042032.
  for (const Case& c : {Case{4213002, 300080}, Case{4214002, 300081}, Case{4215004, 300083},
                        Case{4216002, 300082}, Case{4210001, 1042032}}) {
    SCOPED_TRACE(c.tag);
    Captions().SetVisible(0);
    PressNpc(49055, c.tag);
    ASSERT_TRUE(Captions().visible);
    EXPECT_EQ(Text(kCaptionsTitle), StringText(c.title));
    EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500001});
  }
}

// Some modes put the help line at the window's left edge after the common placing.
TEST_F(CaptionsOpenCaseTest, TheNotedModesPutTheHelpLineAtTheLeftEdge) {
  struct Case {
    uint32_t button;
    int32_t x;
  };
  // The last two buttons are the contrast: their help line stays in the middle. Only x differs, y
  // is 314 for all five.
  for (const Case& c : {Case{49303, 60}, Case{49324, 60}, Case{70772, 60}, Case{49305, kWidth / 2},
                        Case{70568, kWidth / 2}}) {
    SCOPED_TRACE(c.button);
    Captions().SetVisible(0);
    PressNpc(c.button);
    ASSERT_TRUE(Captions().visible);
    const CGUIControl* help = Control(kCaptionsHelpLine, kGuiStatic);
    EXPECT_EQ(help->x, c.x);
    EXPECT_EQ(help->y, 314);
  }
}

// The two storage-box services are refused while a trade is open: the NPC dialog closes and a
// notice box says why; no mode changes.
TEST_F(CaptionsOpenCaseTest, TheStorageBoxServicesAreRefusedWhileATradeIsOpen) {
  test::StringTableFixture strings({1042019});
  CGUIDialog& trade = Other(kTradeDialogId, true);
  for (uint32_t button : {49151u, 49158u}) {
    SCOPED_TRACE(button);
    // This mode marks the state before the press. Finding it still active shows that the refusal
    // comes before the reset.
    FindCaptionsMode(500008)->active = 1;
    PressNpc(button);
    EXPECT_FALSE(Npc().visible);
    EXPECT_FALSE(Captions().visible);
    // Calling back() on an empty vector is undefined, so the test stops here if no box was shown.
    ASSERT_FALSE(BoxTexts().empty());
    EXPECT_EQ(BoxTexts().back(), StringText(1042019));
    EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500008});
  }
  // Hiding the trade is enough to lift the refusal; its dialog need not be removed.
  trade.visible = 0;
  PressNpc(49158);
  EXPECT_TRUE(Captions().visible);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500033});
}

// The cake decoration's button shares its mode with the return event's buttons but places
// nothing, and the anniversary stamps place their six slots alone: what the window showed last
// keeps its place.
TEST_F(CaptionsOpenCaseTest, ModesThatPlaceNothingOrOnlyTheirSlotsLeaveTheRestWhereItStood) {
  // Puts the controls at a place no layout is expected to use, so one still found there was not
  // moved by the opening.
  const auto put_everything_at = [](int32_t x, int32_t y) {
    for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
      Control(id, kGuiSlot)->SetLocation(x, y);
    Control(kCaptionsText1, kGuiStatic)->SetLocation(x, y);
    Control(kCaptionsStartButton, kGuiButton)->SetLocation(x, y);
    Control(kCaptionsHelpLine, kGuiStatic)->SetLocation(x, y);
  };
  const auto at = [](uint32_t id, uint32_t type) {
    const CGUIControl* c = Control(id, type);
    return std::pair{c->x, c->y};
  };
  const std::pair<int32_t, int32_t> kept{7, 9};

  put_everything_at(7, 9);
  PressNpc(49346);
  ASSERT_TRUE(Captions().visible);
  EXPECT_EQ(ActiveModes(), std::vector<uint32_t>{500067});
  EXPECT_EQ(at(kCaptionsCell1, kGuiSlot), kept);
  EXPECT_EQ(at(kCaptionsText1, kGuiStatic), kept);
  EXPECT_EQ(at(kCaptionsStartButton, kGuiButton), kept);
  EXPECT_EQ(at(kCaptionsHelpLine, kGuiStatic), kept);

  // The same mode from the return event's button places its slot, caption and buttons.
  Captions().SetVisible(0);
  PressNpc(49337);
  const CaptionsMode* mode = FindCaptionsMode(500067);
  const CaptionsLayout& l = CaptionsLayoutOf(mode->layoutKind);
  EXPECT_EQ(at(kCaptionsCell1, kGuiSlot), (std::pair{l.slots[0].x, l.slots[0].y}));
  // The caption stands 4 pixels right of the middle.
  EXPECT_EQ(Control(kCaptionsText1, kGuiStatic)->x, kWidth / 2 + 4);
  EXPECT_EQ(at(kCaptionsStartButton, kGuiButton), (std::pair{l.buttons[0].x, l.buttons[0].y}));

  put_everything_at(7, 9);
  Captions().SetVisible(0);
  PressNpc(49322);
  ASSERT_EQ(ActiveModes(), std::vector<uint32_t>{500062});
  const CaptionsLayout& stamps = CaptionsLayoutOf(FindCaptionsMode(500062)->layoutKind);
  for (uint32_t k = 0; k < 6; ++k) {
    // Bit k stands for slot k + 1, so the third slot is tested with 1 << 2 = 4. Slots the layout
    // does not place are skipped.
    if ((stamps.slotsPlaced & (1u << k)) == 0) continue;
    EXPECT_EQ(at(kCaptionsCell1 + k, kGuiSlot), (std::pair{stamps.slots[k].x, stamps.slots[k].y}))
        << k;
  }
  EXPECT_EQ(at(kCaptionsCell7, kGuiSlot), kept);
  EXPECT_EQ(at(kCaptionsText1, kGuiStatic), kept);
  EXPECT_EQ(at(kCaptionsStartButton, kGuiButton), kept);
  // The help line still gets the common place here, whereas the cake decoration's button leaves
  // even that untouched.
  EXPECT_EQ(at(kCaptionsHelpLine, kGuiStatic), (std::pair{kWidth / 2, 314}));
}

// The button picks the number at the end of the file name, 49009 for 3 and 49010 for 4, and the
// NPC's tag picks the speaker. EXPECT_STREQ compares the characters, not the pointers.
TEST(BooksellerVoiceTest, EachBooksellerHasItsTwoFiles) {
  EXPECT_STREQ(BooksellerVoiceFile(49009, 4213002), "sound/voice/moungju_bookseller_3.mp3");
  EXPECT_STREQ(BooksellerVoiceFile(49010, 4214002), "sound/voice/chungum_bookseller_4.mp3");
  EXPECT_STREQ(BooksellerVoiceFile(49009, 4215004), "sound/voice/yeongrim_bookseller_3.mp3");
  EXPECT_STREQ(BooksellerVoiceFile(49010, 4216002), "");
}

}  // namespace
}  // namespace vaelmoor
