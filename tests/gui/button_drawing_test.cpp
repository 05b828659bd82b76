/*
 * Each case puts one button in a dialog, sets the game state that its drawing rule reads, renders
 * it and compares the recorded draw calls with the expected frame, place, colour or tooltip text.
 * The fixture holds the button sprite and the port fakes; the rest of the state sits in the base
 * fixture's members and in globals such as UpdateFrameCounter, HeldItemRef and CaptionEntryList.
 * Frame and Frames empty the call list before they render, so what a case reads from it afterwards
 * belongs to the latest render. Some rules advance a counter on each render, so in those cases the
 * number of renders is part of the test.
 */
#include "gui/button_drawing.h"

#include "gui/event_notice_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/quest_call_ids.h"
#include "gui/quest_window_ids.h"
#include "platform/format.h"
#include "resources/text_cache.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app_globals.h"
#include "gui/auto_hunt_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/character_window_ids.h"
#include "gui/chat_ids.h"
#include "gui/event_integration_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_scol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/gui_test_support.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/menu_ids.h"
#include "gui/party_window_ids.h"
#include "gui/toolkit_rules_test_support.h"
#include "support/auto_hunt_port_fake.h"
#include "support/chat_window_port_fake.h"
#include "support/key_config_port_fake.h"
#include "support/login_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::ImageDrawCall;

// Buttons of known sprites in dialogs at (100, 200); each case renders a button and reads the
// frames it drew.
class ButtonDrawTest : public test::ToolkitRulesTest {
 protected:
  void SetUp() override {
    ToolkitRulesTest::SetUp();
    SetChatWindowPort(&chat_);
    SetKeyConfigPort(&keys_);
    SetLoginPort(&login_);
    // Six frames cover every index the cases expect (the highest is 4).
    test::MakeSprite(sprite_, {{20, 20}, {21, 21}, {22, 22}, {23, 23}, {24, 24}, {25, 25}}, &calls_,
                     &releases_);
  }
  // Renders and gives the frames drawn from the button's sprite, in order.
  std::vector<int> Frames(CGUIButton& b) {
    // Clearing first limits the result to one render. The calls stay in place afterwards, which is
    // why cases can go on to read calls_.back() for its position or colour.
    calls_.clear();
    b.Render();
    std::vector<int> out;
    for (const ImageDrawCall& c : calls_)
      if (test::FrameIn(sprite_, c) >= 0) out.push_back(test::FrameIn(sprite_, c));
    return out;
  }
  // Gives the last frame drawn from the button's sprite, or -1 when there was none. A backing
  // frame drawn earlier is therefore hidden; cases that care about it compare the whole list from
  // Frames. Every call is a real render and moves countdowns on by one.
  int Frame(CGUIButton& b) {
    const std::vector<int> f = Frames(b);
    return f.empty() ? -1 : f.back();
  }
  // Whether the text cache holds the line already (asking adds it when it does not).
  bool Cached(const std::string& text) {
    CTextRenderer& r = Renderer();
    // A miss adds the line, so the count grows and the answer is false, but a second question for
    // the same text would then say true. Ask once per text, and take any line count you want to
    // compare before asking.
    const size_t before = r.Cache()->LineCount();
    r.Cache()->FindOrAddLine(text, r.CurrentFont());
    return r.Cache()->LineCount() == before;
  }
  // Pocket 3 slot 0 holds the item.
  void InPocket3(int32_t itemId, int32_t slot = 0) {
    own_.pockets[3][slot] = OwnItemRecord{itemId, 1, 0, 0};
  }

  // SetUp hands out the addresses of these fakes, so they are members that last as long as the
  // test body, not locals of SetUp.
  test::ChatWindowPortFake chat_;
  test::KeyConfigPortFake keys_;
  test::LoginPortFake login_;
};

TEST_F(ButtonDrawTest, StatButtonsGreyWithoutPointsEvenWhenHovered) {
  CGUIDialog& d = At(kCharacterDialogId);
  CGUIButton& stat = Button(d, kCharacterFirstStatUpButton + 2);
  CGUIButton& four = Button(d, kCharacterAutoButton);
  // Both are hovered from the start, so frame 2 below shows that lacking points outranks the hover
  // frame 1.
  stat.mouseOver = four.mouseOver = 1;
  EXPECT_EQ(Frame(stat), 2);
  own_.statPoints = 3;
  EXPECT_EQ(Frame(stat), 1);
  EXPECT_EQ(Frame(four), 2);  // needs four points
  own_.statPoints = 4;
  EXPECT_EQ(Frame(four), 1);
  four.mouseOver = 0;
  EXPECT_EQ(Frame(four), 0);
  EXPECT_EQ(four.frameIndex, 0u);
  four.pressed = 1;
  EXPECT_EQ(Frame(four), 2);
  ASSERT_FALSE(calls_.empty());
  // Button puts the control at (10, 20) when no place is given: 100 + 10 and 200 + 20. Later cases
  // measure their offsets from this (110, 220).
  EXPECT_EQ(calls_.back().x, 110);  // at the dialog's place plus its own
  EXPECT_EQ(calls_.back().y, 220);
}

TEST_F(ButtonDrawTest, StatItemButtonsNeedTheirSection6ItemInPocket3) {
  CGUIDialog& d = At(kCharacterDialogId);
  CGUIButton& b = Button(d, kCharacterFirstStatDownButton + 1);
  EXPECT_EQ(Frame(b), 2);
  // The second button of the row wants subkind 2, so an item of the right kind 18 with subkind 1
  // leaves it grey.
  items_.section6[8800100] = {18, 1};  // another subkind
  InPocket3(8800100, 5);
  EXPECT_EQ(Frame(b), 2);
  items_.section6[8800101] = {18, 2};
  // Slot 71 is the last of pocket 3. The item is found only if the search reaches the end, and the
  // outOfRangeReads check at the bottom shows that it does not go further.
  InPocket3(8800101, 71);
  EXPECT_EQ(Frame(b), 0);
  b.mouseOver = 1;
  EXPECT_EQ(Frame(b), 1);
  b.pressed = 1;
  EXPECT_EQ(Frame(b), 2);
  EXPECT_EQ(own_.outOfRangeReads, 0);
}

TEST_F(ButtonDrawTest, SkillResetFollowsTheRowsSkillAndScrollsWithTheList) {
  CGUIDialog& d = At(kSkillDialogId);
  Radio(d, kSkillTab0Radio, true);  // tab 1
  CGUIListBoxSCol* list = nullptr;
  ASSERT_TRUE(d.AddListBoxSCol(kSkillWindowList, 0, 0, 100, 20, 7, &list));
  // Levels 1, 3 and 2: a row can be reset from level 2 upwards. The buttons add the list's scroll
  // position to their own row, so at position 1 the first one stands for skill 102 and the second
  // for 103.
  own_.skillTabs[1] = {{101, 1}, {102, 3}, {103, 2}};
  items_.section6[8800200] = {19, 1};
  InPocket3(8800200);
  CGUIButton& first = Button(d, kSkillFirstResetButton);
  CGUIButton& second = Button(d, kSkillFirstResetButton + 1);
  first.mouseOver = second.mouseOver = 1;
  EXPECT_EQ(Frame(first), 2);  // a level-1 skill stays grey with the item
  EXPECT_EQ(Frame(second), 1);
  list->scrollBar.position = 1;  // one row down: every rule moves by one skill
  EXPECT_EQ(Frame(first), 1);
  EXPECT_EQ(Frame(second), 1);
  // The second button now asks for index 1 + 2 = 3 in a list of three skills and must turn grey
  // without reading an entry.
  list->scrollBar.position = 2;
  EXPECT_EQ(Frame(second), 2);  // past the list: no skill
  // Back at position 0 the second button stands for skill 102 at level 3, which lit up before, so
  // the emptied slot is the one thing that can grey it.
  own_.pockets[3][0] = {};
  list->scrollBar.position = 0;
  EXPECT_EQ(Frame(second), 2);  // no reset item
}

TEST_F(ButtonDrawTest, SkillLevelUpGreysTheFirstTabsExcludedSkills) {
  CGUIDialog& d = At(kSkillDialogId);
  Radio(d, kSkillTab0Radio, true);
  own_.skillPoints = 2;
  own_.excludedSkillId = 777;
  struct Case {
    int32_t skill;
    int frame;
  };
  // All rows have the same level and points, so the id alone decides. 777 is grey because
  // excludedSkillId names it, and 3037 and 3038 lie on the two sides of a limit.
  for (const Case c : {Case{100, 0}, Case{0, 2}, Case{5, 2}, Case{777, 2}, Case{2010, 2},
                       Case{3037, 2}, Case{3038, 0}, Case{95000, 2}}) {
    own_.skillTabs[1] = {{c.skill, 1}};
    CGUIButton& b = Button(d, kSkillFirstLevelUpButton);
    EXPECT_EQ(Frame(b), c.frame) << c.skill;
    // Each pass adds a button with the same id, so the old one has to go first. That removes the
    // tab radio as well, and it must be put back because the rule reads the open tab from it.
    d.RemoveAllControls();
    Radio(d, kSkillTab0Radio, true);
  }
  own_.skillPoints = 0;
  // Skill 100 showed frame 0 with two points, so frame 2 here comes from the missing points.
  own_.skillTabs[1] = {{100, 1}};
  EXPECT_EQ(Frame(Button(d, kSkillFirstLevelUpButton)), 2);
}

TEST_F(ButtonDrawTest, ToggleSkillSwitchShowsOnlyForAToggleSkillInTheList) {
  CGUIDialog& d = At(kSkillDialogId);
  Radio(d, kSkillTab1Radio, true);  // tab 2
  own_.skillTabs[2] = {{300, 1}, {301, 1}, {302, 1}};
  // The three rows differ in one respect each: 300 is a toggle skill in toggleList, 301 is a
  // toggle skill found in toggleLookup but not in toggleList, and 302 is no toggle skill.
  items_.skillToggles = {{300, 1}, {301, 1}, {302, 0}};
  own_.toggleList = {300};
  own_.toggleLookup = {301};
  CGUIButton& inList = Button(d, kSkillFirstRowButton);
  CGUIButton& found = Button(d, kSkillFirstRowButton + 1);
  CGUIButton& plain = Button(d, kSkillFirstRowButton + 2);
  // Without item 8841016 nothing changes and nothing is drawn.
  EXPECT_TRUE(Frames(inList).empty());
  EXPECT_EQ(inList.visible, 1);
  InPocket3(8841016);
  // The rule writes the visible flag itself, even for a hidden button. Starting from 0 proves that
  // it switches the first button on; the other two are set to 1 below to prove that it switches
  // them off.
  inList.visible = found.visible = plain.visible = 0;
  EXPECT_EQ(Frame(inList), 0);
  EXPECT_EQ(inList.visible, 1);
  found.visible = plain.visible = 1;
  EXPECT_TRUE(Frames(found).empty());
  EXPECT_EQ(found.visible, 0);
  EXPECT_TRUE(Frames(plain).empty());
  EXPECT_EQ(plain.visible, 0);
}

TEST_F(ButtonDrawTest, ToggleSkillButtonsWantCapacityAndMarkTheSelectedRow) {
  CGUIDialog& d = At(kSkillDialogId);
  Radio(d, kSkillTab1Radio, true);
  own_.skillTabs[2] = {{400, 1}, {401, 1}};
  items_.skillToggles = {{400, 1}, {401, 1}};
  own_.toggleLookup = {400, 401};
  // With a capacity of 2, skill 400 needs 3 and shows frame 3, while skill 401 needs 1 and is free
  // to show the selection frame 4.
  own_.toggleRequirements = {{400, 3}, {401, 1}};
  own_.toggleCapacity = 2;
  own_.selectedToggleRow = 1;
  CGUIButton& a = Button(d, kSkillFirstToggleButton);
  CGUIButton& b = Button(d, kSkillFirstToggleButton + 1);
  EXPECT_EQ(Frame(a), 3);   // capacity below the need
  EXPECT_EQ(Frame(b), 4);   // the selected row
  own_.toggleList = {401};  // already taken: nothing drawn
  EXPECT_TRUE(Frames(b).empty());
  // Unchecking the radio closes the tab, and the first button, which drew frame 3 a moment ago,
  // draws nothing.
  d.GetRadioButton(kSkillTab1Radio)->checked = 0;
  EXPECT_TRUE(Frames(a).empty());  // only on tab 2
}

TEST_F(ButtonDrawTest, BagButtonShowsItsTooltipOnlyWhenNothingIsDragged) {
  Renderer();
  CGUIDialog& d = At(kInventoryDialogId);
  CGUIButton& b = Button(d, kInventoryGarbageButton);
  EXPECT_EQ(Frame(b), 0);
  // Against the normal place (110, 220) this button is drawn 2 to the right and 5 up; hovered, it
  // is 1 to the right and 7 up.
  EXPECT_EQ(calls_.back().x, 112);
  EXPECT_EQ(calls_.back().y, 215);
  b.mouseOver = 1;
  // A held item suppresses the tooltip but not the hover frame. The quads are emptied next so that
  // leftovers from earlier text cannot pass for a tooltip.
  HeldItemRef = ItemDragRef{5000, 3, 1};
  textDevice_.quads.clear();
  EXPECT_EQ(Frame(b), 1);
  EXPECT_EQ(calls_.back().x, 111);
  EXPECT_EQ(calls_.back().y, 213);
  EXPECT_TRUE(textDevice_.quads.empty());
  HeldItemRef = ItemDragRef{};
  Frame(b);
  EXPECT_FALSE(textDevice_.quads.empty());
}

TEST_F(ButtonDrawTest, TableTextsUsedAsFormatsPassTheCheckedFormatter) {
  // A text with stray conversions: nothing reads an argument that is not there.
  test::StringTableFixture strings{{}, {{110004, "50%% %s %d %n"}, {110005, "%s%s%s"}}};
  CTextRenderer& r = Renderer();
  CGUIDialog& d = At(kInventoryDialogId);
  CGUIButton& b = Button(d, kInventoryGarbageButton);
  b.mouseOver = 1;
  Frame(b);
  EXPECT_FALSE(textDevice_.quads.empty());
  // Nothing may stay queued after the render: the tooltip text has already gone out as quads.
  EXPECT_EQ(r.QueueCount(), 0);
  // "%%" became "%"; what the stray conversions print is the checked formatter's business.
  const std::u16string expanded = FormatW(u"50%% %s %d %n");
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(expanded.rfind(u"50% ", 0), 0u);
  EXPECT_TRUE(Cached(std::string(expanded.begin(), expanded.end())));
}

TEST_F(ButtonDrawTest, BlinkingButtonsShowPressedHoveredAndOtherwiseAlternate) {
  CGUIDialog& owner = At(kQuestJournalDialogId);
  CGUIButton& b = Button(owner, kQuestJournalCompleteButton);
  struct Case {
    int counter;
    bool pressed, hovered;
    int frame;
  };
  // The blink is a 40-count cycle: 0 to 19 give frame 4 and 20 to 39 give frame 3, so 80 is back
  // at the start and gives 4. The first two cases show that pressed and hovered win over the blink
  // at any count.
  for (const Case c : {Case{5, true, false, 2}, Case{25, false, true, 1}, Case{0, false, false, 4},
                       Case{19, false, false, 4}, Case{20, false, false, 3},
                       Case{39, false, false, 3}, Case{80, false, false, 4}}) {
    UpdateFrameCounter = c.counter;
    b.pressed = c.pressed ? 1 : 0;
    b.mouseOver = c.hovered ? 1 : 0;
    EXPECT_EQ(Frame(b), c.frame) << c.counter;
  }
  b.visible = 0;  // only while visible in its dialog
  EXPECT_TRUE(Frames(b).empty());
}

TEST_F(ButtonDrawTest, PetModeButtonsFollowTheRequirementsOfTheirMode) {
  CGUIDialog& bar = At(kPetBarDialogId);
  CGUIButton& mode2 = Button(bar, kPetBarGuardButton);
  CGUIButton& mode0 = Button(bar, kPetBarGetItemButton);
  EXPECT_TRUE(Frames(mode2).empty());  // no pet
  // The mode buttons draw only for a pet that is present and whose owner is the player's own
  // character; the last step changes the character id to break this.
  objects_.pet.present = true;
  objects_.pet.ownerId = 42;
  stage_.myCharacterId = 42;
  own_.petItemId = 9100;
  objects_.pet.barLevel = 90;
  // The four numbers are level requirements indexed by mode: mode 0 needs level 5, and mode 2 has
  // 0, which counts as not available even at level 90.
  items_.pets[9100] = {5, 1, 0, 1};
  objects_.pet.mode = 3;
  mode2.mouseOver = mode0.mouseOver = 1;
  EXPECT_EQ(Frame(mode2), 0);  // a requirement of 0 is never met for mode 2
  EXPECT_EQ(Frame(mode0), 1);  // available, not the active mode: the general path
  objects_.pet.barLevel = 4;
  EXPECT_EQ(Frame(mode0), 0);  // below the level: unavailable
  // Level 5 meets a requirement of 5 exactly; one less was refused above.
  objects_.pet.barLevel = 5;
  objects_.pet.mode = 0;
  // With the hover gone, frame 1 can come only from this being the active mode.
  mode0.mouseOver = 0;
  EXPECT_EQ(Frame(mode0), 1);  // the active mode
  stage_.myCharacterId = 7;
  EXPECT_TRUE(Frames(mode0).empty());  // someone else's pet
}

TEST_F(ButtonDrawTest, PetStateBarUnfoldsOnHoverAndFoldsOutsideBothRectangles) {
  test::MakeSprite(GlobalSpriteTable()[344], {{120, 40}}, &calls_, &releases_);
  CGUIDialog& bar = At(kPetBarDialogId);
  bar.width = 120;
  bar.height = 40;
  CGUIButton& pet = Button(bar, kPetBarActionButton, 0, 0);
  pet.SetSize(30, 30);
  // The mode buttons start hidden, as in the folded bar. The loop relies on their ids running
  // without a gap from the first to the last.
  for (uint32_t id = kPetBarGetItemButton; id <= kPetBarBothButton; ++id)
    Button(bar, id).visible = 0;
  bar.Refresh();
  pet.mouseOver = 1;
  GuiMouse.x = 105;
  GuiMouse.y = 205;
  EXPECT_EQ(Frame(pet), 1);
  EXPECT_EQ(bar.width, 193);
  EXPECT_EQ(bar.height, 99);
  EXPECT_EQ(bar.GetControl(kPetBarBothButton, kGuiButton)->visible, 1);
  pet.mouseOver = 0;
  GuiMouse.x = 100 + 140;  // rectangle B: below the button, up to 151 wide
  GuiMouse.y = 200 + 60;
  pet.Render();
  EXPECT_EQ(bar.width, 193);
  // The point (140, 90) still lies inside the unfolded 193 x 99 bar, so folding is decided by the
  // two hover rectangles and not by the bar's own size.
  GuiMouse.y = 200 + 90;  // outside both
  pet.Render();
  EXPECT_EQ(bar.width, 120);
  EXPECT_EQ(bar.height, 40);
  EXPECT_EQ(bar.GetControl(kPetBarGetItemButton, kGuiButton)->visible, 0);

  // The bar is folded at this point, so a width that stays 120 under the hover shows that the
  // restriction blocks unfolding.
  stage_.restricted = true;  // greyed, and no folding
  pet.mouseOver = 1;
  Frame(pet);
  EXPECT_EQ(calls_.back().colour, 0xC8959595u);
  EXPECT_EQ(bar.width, 120);
}

TEST_F(ButtonDrawTest, MenuButtonTooltipShowsTheCooldownInSeconds) {
  test::StringTableFixture strings{{}, {{100070, "wait %d"}}};
  CTextRenderer& r = Renderer();
  CGUIDialog& hud = At(kMainMenuBarDialogId);
  CGUIButton& b = Button(hud, kMenuSoulShopButton);
  b.mouseOver = 1;
  stage_.menuCooldown = 45;
  EXPECT_EQ(Frame(b), 0);
  // Drawing the hover tooltip also gives the dialog the focus. With hudMarker set below this does
  // not happen, and the flag is zeroed before that render so that a fresh write would show.
  EXPECT_EQ(hud.focus, 1);
  EXPECT_TRUE(Cached("wait 3"));  // 45 / 20 + 1
  EXPECT_EQ(r.tooltipWidth + 1, r.GetTextWidth(u"wait 3"));
  stage_.hudMarker = true;
  hud.focus = 0;
  Frame(b);
  EXPECT_EQ(hud.focus, 0);
}

TEST_F(ButtonDrawTest, NumbersGetACommaEveryThreeDigits) {
  EXPECT_EQ(FormatNumberWithCommas(0), u"0");
  EXPECT_EQ(FormatNumberWithCommas(999), u"999");
  EXPECT_EQ(FormatNumberWithCommas(1000), u"1,000");
  EXPECT_EQ(FormatNumberWithCommas(-1234567), u"-1,234,567");
  // The smallest 64-bit value has no positive counterpart in its own type, so the digits cannot be
  // had by simply changing its sign.
  EXPECT_EQ(FormatNumberWithCommas(INT64_MIN), u"-9,223,372,036,854,775,808");
}

TEST_F(ButtonDrawTest, KeyCaptionsDrawTheBoundKeyRightAlignedAnd29062OnlyItsFrame) {
  jSprite keysPicture;
  test::MakeSprite(keysPicture, {{10, 10}, {14, 12}}, &calls_, &releases_);
  keys_.keyPicture = &keysPicture;
  // Key 1 has frame 1 of the key picture. The second button's lookup leads to no caption, so it
  // draws its own frame and nothing else.
  keys_.keyFrames = {{1, 1}, {-1000, 0}};
  CGUIDialog& d = At(kCharacterSubmenuDialogId);
  CGUIButton& bound = Button(d, kSubmenuBagButton, 40, 8);
  CGUIButton& none = Button(d, kSubmenuTitleButton);
  calls_.clear();
  bound.Render();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(test::FrameIn(sprite_, calls_[0]), 0);
  EXPECT_EQ(test::FrameIn(keysPicture, calls_[1]), 1);
  // The key picture is 14 wide and starts at 160, so its right edge is at 174. A wider frame would
  // start further left and end at the same place.
  EXPECT_EQ(calls_[1].x, 100 + 40 - 14 + 34);
  EXPECT_EQ(calls_[1].y, 200 + 8 + 22);
  calls_.clear();
  none.Render();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameIn(sprite_, calls_[0]), 0);
}

TEST_F(ButtonDrawTest, ChatHandleFadesByFivePerFrameBetweenZeroAnd180) {
  CGUIDialog& chat = At(kChatWindowDialogId);
  CGUIButton& handle = Button(chat, kChatSizeHandle);
  // At five per render, a fall from the maximum of 180 takes 36 renders, so 40 are enough to reach
  // 0.
  for (int i = 0; i < 40; ++i) handle.Render();
  EXPECT_EQ(ChatHandleAlpha, 0);
  calls_.clear();
  handle.Render();
  // Both ends are still drawn at alpha 0, with a colour whose top byte is zero; fading out does
  // not skip the draw.
  ASSERT_EQ(calls_.size(), 2u);  // both ends
  EXPECT_EQ(calls_[0].colour, 0x00FFFFFFu);
  EXPECT_EQ(calls_[1].x, 100 + 300 + 10 - 22 - 5);
  // The step is the chat's: the handle asks it with its own alpha and maximum.
  chat_.fadeStep = 5;
  chat_.fadeAsked.clear();
  handle.Render();
  handle.Render();
  EXPECT_EQ(ChatHandleAlpha, 10);
  // The alpha is passed as it was before the step: 0 on the first render and 5 on the second,
  // which leaves 10.
  EXPECT_EQ(chat_.fadeAsked, (std::vector<std::pair<int32_t, int32_t>>{{0, 180}, {5, 180}}));
  chat_.fadeStep = 400;
  handle.Render();
  EXPECT_EQ(ChatHandleAlpha, 180) << "clamped to the maximum";
  chat_.fadeStep = -5;
  // While the option is shown the handle stays at its maximum, although the step of -5 would lower
  // it. 180 is 0xB4 in the colour's top byte.
  chat_.showOption = true;
  Frames(handle);
  EXPECT_EQ(ChatHandleAlpha, 180);
  EXPECT_EQ(calls_[0].colour, 0xB4FFFFFFu);
}

TEST_F(ButtonDrawTest, ChatTargetButtonTakesThePictureOfItsModeAndMode7KeepsIt) {
  test::MakeSprite(GlobalSpriteTable()[14], {{30, 30}}, &calls_, &releases_);
  CGUIDialog& chat = At(kChatWindowDialogId);
  CGUIButton& b = Button(chat, kChatTargetButton);
  chat_.targetMode = 2;
  b.Render();
  EXPECT_EQ(b.sprite, &GlobalSpriteTable()[14]);
  // Mode 7 selects no picture of its own, so the sprite set by mode 2 must survive the render.
  chat_.targetMode = 7;
  b.Render();
  EXPECT_EQ(b.sprite, &GlobalSpriteTable()[14]);
  // Mode 0's slot 16 holds no picture: the button keeps the one it has and is still drawn.
  chat_.targetMode = 0;
  calls_.clear();
  b.Render();
  EXPECT_EQ(b.sprite, &GlobalSpriteTable()[14]);
  EXPECT_FALSE(calls_.empty()) << "the button was not drawn";
}

TEST_F(ButtonDrawTest, LoginButtonsStayGreyWhileTheRequestIsPending) {
  CGUIDialog& login = At(30000);
  CGUIButton& b = Button(login, 30001);
  b.mouseOver = 1;
  EXPECT_EQ(Frame(b), 1);
  // The hover flag is still set, so the pending request outranks it.
  login_.pending = true;
  EXPECT_EQ(Frame(b), 2);
}

TEST_F(ButtonDrawTest, HellBadgeRepeatsEvery82Frames) {
  jSprite icon;
  test::MakeSprite(icon, {{8, 8}, {9, 9}, {10, 10}}, &calls_, &releases_);
  features_.warIcon = &icon;
  CGUIDialog& d = At(kPartyMemberDialogId);
  CGUIButton& b = Button(d, 38119);
  auto badge = [&] {
    calls_.clear();
    b.Render();
    // The badge is drawn after the button itself, so it is the last call; any other last image
    // would give -1.
    return test::FrameIn(icon, calls_.back());
  };
  badge();  // 0 -> -1: frame 1 once; the cycle starts with the next frame
  std::vector<int> cycle;
  for (int i = 0; i < 82; ++i) cycle.push_back(badge());
  // Each count equals the length of its range, so this also fixes the order: 40 renders of frame
  // 2, then 42 of frame 1. The 83rd render starts the next round.
  EXPECT_EQ(std::count(cycle.begin(), cycle.begin() + 40, 2), 40);
  EXPECT_EQ(std::count(cycle.begin() + 40, cycle.end(), 1), 42);
  EXPECT_EQ(badge(), 2);
}

TEST_F(ButtonDrawTest, HellButtonsCarryTheSelectionBoxAtTheirOffset) {
  test::MakeSprite(GlobalSpriteTable()[765], {{40, 40}}, &calls_, &releases_);
  CGUIDialog& d = At(kPartyMemberDialogId);
  CGUIButton& b = Button(d, 38121);
  features_.hellSelection = true;
  features_.hellSelectedId = 38121;
  calls_.clear();
  b.Render();
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(test::FrameIn(sprite_, calls_[0]), 1);  // selected shows the hover frame
  // The box is the second call, drawn over the button and placed 5 left and 10 up from its corner
  // at (110, 220).
  EXPECT_EQ(calls_[1].x, 110 - 5);
  EXPECT_EQ(calls_[1].y, 220 - 10);
}

TEST_F(ButtonDrawTest, MessengerRowButtonsHideForEmptyRowsAndRowsPastTheData) {
  CGUIDialog& messenger = At(kMessengerDialogId);
  CGUIListControl* list = nullptr;
  ASSERT_TRUE(messenger.AddListControl(kMessengerRecruitFoundList, 0, 0, 100, 100, 2, nullptr, 0, 0,
                                       &list));
  // The middle row holds 0 and counts as empty. At scroll position 2 the first button reads index
  // 2 and draws, while the second would read index 3 of three rows.
  own_.messengerRows = {3, 0, 2};
  CGUIButton& row0 = Button(messenger, kMessengerRecruitRowFirst);
  CGUIButton& row1 = Button(messenger, 71469);
  EXPECT_EQ(Frame(row0), 0);
  EXPECT_TRUE(Frames(row1).empty());
  EXPECT_EQ(row1.visible, 0);
  list->scrollBar.position = 2;  // scrolled: row0 now shows row 2, row1 a row past the data
  // The previous render hid this button, so the flag is set again to show that the new scroll
  // position hides it too.
  row1.visible = 1;
  EXPECT_EQ(Frame(row0), 0);
  EXPECT_TRUE(Frames(row1).empty());
  EXPECT_EQ(row1.visible, 0);
  list->scrollBar.position = -5;  // a broken scroll position reads no row
  EXPECT_TRUE(Frames(row0).empty());
  EXPECT_EQ(row0.visible, 0);
}

TEST_F(ButtonDrawTest, WarCountdownTooltipCountsDownEvery40Frames) {
  test::StringTableFixture strings{{}, {{100070, "wait %d"}}};
  CTextRenderer& r = Renderer();
  CGUIDialog& d = At(71018);
  CGUIButton& b = Button(d, 71020);
  b.countdown = 2400;
  b.countdownActive = 1;
  b.mouseOver = 1;
  EXPECT_EQ(Frame(b), 2);  // 2400 is not below 2400: no tooltip yet
  EXPECT_EQ(b.countdown, 2399);
  EXPECT_EQ(calls_.back().x, 109);
  // This render starts at 2399, and 2399 / 40 is 59 in whole numbers.
  Frame(b);
  EXPECT_TRUE(Cached("wait 59"));
  EXPECT_EQ(r.tooltipWidth + 1, r.GetTextWidth(u"wait 59"));
  const size_t lines = r.Cache()->LineCount();
  for (int i = 0; i < 39; ++i) Frame(b);
  EXPECT_EQ(r.Cache()->LineCount(), lines);  // C 2398 down to 2360: still 59
  Frame(b);
  // At 2359 the quotient drops to 58 and one new line is cached. The count is compared before
  // Cached is asked, since asking could add the line itself.
  EXPECT_EQ(r.Cache()->LineCount(), lines + 1);
  EXPECT_TRUE(Cached("wait 58"));
  b.countdown = 1;
  // The countdown runs without the hover too: from 1 it reaches 0 and clears its active flag.
  b.mouseOver = 0;
  Frame(b);
  EXPECT_EQ(b.countdown, 0);
  EXPECT_EQ(b.countdownActive, 0);
  b.mouseOver = 1;
  EXPECT_EQ(Frame(b), 2);  // idle and hovered
}

TEST_F(ButtonDrawTest, EnchantBarButtonsLightForTheirCaptionEntry) {
  CGUIDialog& d = At(kUnificationBarDialogId);
  CGUIButton& b = Button(d, kUnificationBarMaterialEquipButton);
  b.mouseOver = 1;
  EXPECT_EQ(Frame(b), 1);  // no active entry: the state frame
  // Without the hover, frame 1 has to come from the active entry 500013. Once 500009 is active as
  // well, the button returns to frame 0.
  b.mouseOver = 0;
  CaptionEntryList = {{500013, 1}};
  EXPECT_EQ(Frame(b), 1);
  CaptionEntryList = {{500013, 1}, {500009, 1}};
  EXPECT_EQ(Frame(b), 0);
}

TEST_F(ButtonDrawTest, GroupButtonsShowTheLeadersFrame) {
  CGUIDialog& d = At(kPartyOptionDialogId);
  CGUIButton& b = Button(d, kPartyExpMoreButton);
  EXPECT_EQ(Frame(b), 1);
  own_.inGroup = true;
  own_.groupLeaderId = 9;
  stage_.myCharacterId = 9;
  EXPECT_EQ(Frame(b), 0);
}

TEST_F(ButtonDrawTest, EventIntegrationTabsLightWhileTheirPageIsShown) {
  CGUIDialog& d = At(kEventIntegrationDialogId);
  CGUIStatic* page = nullptr;
  ASSERT_TRUE(d.AddStatic(kEventLevelUpPicture, 0, 0, nullptr, 0, 1, &page));
  page->visible = 0;
  CGUIButton& b = Button(d, kEventLevelUpTab);
  // Two draws each time: a base frame 0, then the state frame, which follows the page's
  // visibility. Frame would show just the second.
  EXPECT_EQ(Frames(b), (std::vector<int>{0, 0}));
  page->visible = 1;
  EXPECT_EQ(Frames(b), (std::vector<int>{0, 1}));
}

TEST_F(ButtonDrawTest, AutoHuntButtonsFadeWithTheirWindow) {
  CGUIDialog& d = At(30080);
  // The window's opacity becomes the top byte of the colour, 0x64 here.
  d.opacity = 0x64;
  CGUIButton& plain = Button(d, kAutoHuntPercentOpen);
  CGUIButton& option = Button(d, kAutoHuntAutoCharge);
  CGUIButton& running = Button(d, kAutoHuntMiniToggle);
  plain.mouseOver = 1;
  EXPECT_EQ(Frame(plain), 1);
  EXPECT_EQ(calls_.back().colour, 0x64FFFFFFu);
  EXPECT_EQ(Frames(option), (std::vector<int>{0, 3}));  // the backing, then the second set
  EXPECT_EQ(calls_.back().colour, 0x64FFFFFFu);
  // Switching the option on moves from the second set of frames, which starts at 3, to the first,
  // where frame 2 is the pressed one.
  features_.autoHuntOption = 1;
  option.pressed = 1;
  EXPECT_EQ(Frames(option), (std::vector<int>{0, 2}));
  features_.autoHuntRunFrame = 2;
  EXPECT_EQ(Frame(running), 0);  // the assistant does not run
  // Nothing passes this fake on; constructing it is enough for the button to see it. Until then
  // frame 0 was shown although autoHuntRunFrame was already 2.
  test::AutoHuntPortFake hunt;
  hunt.running = true;
  EXPECT_EQ(Frame(running), 2);
  EXPECT_EQ(calls_.back().colour, 0xFFFFFFFFu);  // no fade
}

TEST_F(ButtonDrawTest, HelperBalloonButtonFollowsItsAnchorWithoutTheDialogsPlace) {
  CGUIDialog& balloon = At(kHelperDialogId);
  CGUIButton& b = Button(balloon, kHelperCloseButton);
  EXPECT_TRUE(Frames(b).empty());  // no anchor
  stage_.hasAnchor = true;
  stage_.anchorX = 250.9;
  stage_.anchorY = 400.5;
  EXPECT_EQ(Frame(b), 0);
  // Fractions are dropped: 250.9 gives 250, and 400.5 gives 285, which is 115 above the anchor.
  EXPECT_EQ(b.x, 250);
  EXPECT_EQ(b.y, 285);
  EXPECT_EQ(calls_.back().x, 250);
  EXPECT_EQ(calls_.back().y, 285);
}

TEST_F(ButtonDrawTest, QuestButtonBlinksWhileEntriesAreUnseen) {
  CGUIDialog& hud = At(kInformationWindowDialogId);
  CGUIButton& b = Button(hud, 29109);
  // With unseen entries this count gives frame 1, so frame 0 here shows that the blink is off
  // without them.
  UpdateFrameCounter = 45;
  EXPECT_EQ(Frame(b), 0);
  own_.unseenQuestEntries = 1;
  EXPECT_EQ(Frame(b), 1);
  // The blink repeats every 80 counts: 159 falls on 79 and shows frame 1, and 160 falls on 0 and
  // shows frame 2.
  UpdateFrameCounter = 79 + 80;
  EXPECT_EQ(Frame(b), 1);
  UpdateFrameCounter = 160;
  EXPECT_EQ(Frame(b), 2);
}

TEST_F(ButtonDrawTest, QuestCallButtonsWriteTheirTitleOverTheDialog) {
  test::StringTableFixture strings{{}, {{1032009, "Quest 100%%"}}};
  Renderer();
  CGUIDialog& closed = At(kQuestCallClosedDialogId);
  CGUIButton& b = Button(closed, kQuestCallOpenButton);
  // The button is not hovered, so quads that appear now belong to the title and not to a tooltip.
  textDevice_.quads.clear();
  EXPECT_EQ(Frame(b), 0);
  EXPECT_FALSE(textDevice_.quads.empty());
  EXPECT_TRUE(Cached("Quest 100%"));
}

TEST_F(ButtonDrawTest, OtherIdsTakeTheGeneralPath) {
  CGUIDialog& d = At(5555);
  CGUIButton b(&d);
  b.id = 5556;
  EXPECT_FALSE(RenderSpecialButton(b));
  // The rule is chosen by the button's id: the dialog is still 5555.
  b.id = 71020;
  EXPECT_TRUE(RenderSpecialButton(b));  // drawn by its rule, even without a sprite
  CGUIButton orphan(nullptr);
  orphan.id = 71020;
  // Without a dialog the same id is refused, as the rules work from the owning dialog.
  EXPECT_FALSE(RenderSpecialButton(orphan));
}

}  // namespace
}  // namespace vaelmoor
