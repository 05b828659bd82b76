// The HUD card slot: the key label's frame for the card action, the cool-down clock and its end
// of the card's use, and the quick list's backing with its two arrows.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../../../gamedata/gamedata_test_files.h"
#include "../../../gui/gui_test_support.h"
#include "../../../support/sized_sprite.h"
#include "../../../ui/ui_case_fixture.h"
#include "features/events/chaos_war_status.h"
#include "features/keys/key_config.h"
#include "features/minigame/seance/seance_card_album.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "stage/stage_state.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

// The action number a binding carries when its key uses the card.
constexpr int32_t kCardAction = 13;

// The album finds its HUD controls by id in a small dialog that the fixture adds to the shared
// GUIManager list. Controls are placed relative to that dialog at (300, 500), while mouse and draw
// positions are in screen coordinates. Key settings, stage state and sprites are shared by the
// whole test program, so whatever a case changes is put back in TearDown.
class SeanceHudSlotTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    saved_keys_ = GetKeyConfig().KeyBindings;
    saved_pad_ = GetKeyConfig().KeypadBindings;
    saved_name_ = GetKeyConfig().KeyNames[5];
    // With every action at -1, only a binding that the case itself sets can match.
    for (auto& b : GetKeyConfig().KeyBindings) b.action = -1;
    for (auto& b : GetKeyConfig().KeypadBindings) b.action = -1;
    hud_.id = kCharacterInfoDialogId;
    hud_.x = 300;
    hud_.y = 500;
    // On screen the slot starts at (310, 520) and the list at (340, 580); the cases' mouse points
    // and expected draw positions follow from these.
    hud_.AddStatic(kSeanceHudCardSlot, 10, 20, nullptr, 0, 1, nullptr);
    hud_.AddStatic(kSeanceHudQuickList, 40, 80, nullptr, 0, 1, nullptr);
    hud_.AddButton(kSeanceHudQuickLeft, 0, 0, nullptr, 0, 1, nullptr);
    hud_.AddButton(kSeanceHudQuickRight, 0, 0, nullptr, 0, 1, nullptr);
    // The list and its arrows start hidden, as the album's reset leaves them.
    for (uint32_t id : {kSeanceHudQuickList, kSeanceHudQuickLeft, kSeanceHudQuickRight})
      hud_.GetControlById(id)->visible = 0;
    GUIManager.dialogList.Add(&hud_);
  }
  void TearDown() override {
    // The list holds a pointer to hud_, a member of this fixture, so it is emptied before the
    // fixture goes away.
    GUIManager.dialogList.RemoveAll();
    GetKeyConfig().PrintSprite.reset();
    GetKeyConfig().KeyNames[5] = saved_name_;
    GetStageState().StageUiLockFlags = {};
    GetStageState().CurrentTheme = GetStageState().CurrentStage = 0;
    GetChaosWarStatus().SetState(0);
    // The clock case points this at a sprite local to its own body.
    GetStaticContentState().sprites.cooltime = nullptr;
    GetKeyConfig().KeyBindings = saved_keys_;
    GetKeyConfig().KeypadBindings = saved_pad_;
    // The images of this sprite record into calls_ and releases_, so they are dropped while those
    // members still exist.
    GlobalSpriteTable()[492].Clear();
    ResetSeanceCardAlbumState();
    test::UiCaseTest::TearDown();
  }
  SeanceCardAlbum* album_ = nullptr;
  CGUIDialog hud_;
  decltype(KeyConfig::KeyBindings) saved_keys_{};
  decltype(KeyConfig::KeypadBindings) saved_pad_{};
  std::u16string saved_name_;
  std::vector<test::ImageDrawCall> calls_;
  int releases_ = 0;
  test::StringTableFixture strings_{{1034024, 1065198, 1065208, 1065264}};
};

TEST_F(SeanceHudSlotTest, TheKeyLabelFrameComesFromTheFirstBindingOfTheCardAction) {
  struct Case {
    int32_t ordinary, special, frame;
  };
  // An ordinary binding wins over a special one; special bindings map to their own frames.
  const Case cases[] = {{-1, -1, -1}, {0, -1, 0}, {68, 9, 68}, {-1, 0, 15},
                        {-1, 3, 12},  {-1, 6, 9}, {-1, 9, 18}};
  // In the row {68, 9, 68} both kinds are bound: the special binding alone would give 18, so 68
  // shows that the ordinary one wins.
  for (const Case& c : cases) {
    for (auto& b : GetKeyConfig().KeyBindings) b.action = -1;
    for (auto& b : GetKeyConfig().KeypadBindings) b.action = -1;
    if (c.ordinary >= 0) GetKeyConfig().KeyBindings[c.ordinary].action = kCardAction;
    if (c.special >= 0) GetKeyConfig().KeypadBindings[c.special].action = kCardAction;
    // 77 is no expected result, so a case passes only if the call writes the frame, including the
    // -1 for no binding.
    album_->HotkeyFrame = 77;
    album_->ComputeHotkeyFrame();
    EXPECT_EQ(album_->HotkeyFrame, c.frame) << c.ordinary << " " << c.special;
  }
}

TEST_F(SeanceHudSlotTest, TheClockDrawsOverTheSlotAndItsEndOrAZeroTotalEndsTheCardsUse) {
  jSprite clock;
  clock.frameCount = 60;
  clock.frames = std::make_unique<jSpriteFrame[]>(60);
  for (int i = 0; i < 60; ++i) {
    auto image = std::make_unique<test::RecordingSpriteImage>(&calls_, &releases_);
    image->width = image->displayWidth = 34;
    image->height = image->displayHeight = 34;
    clock.frames[i].image = std::move(image);
  }
  clock.imagesLoaded = 1;
  GetStaticContentState().sprites.cooltime = &clock;

  album_->CardUseBusy = 1;
  // Half of the time is left, 3000 of 6000, which picks frame 30 of the 60. It is drawn at the
  // slot's screen corner, (310, 520), and the card stays in use.
  album_->DrawCooldown(true, 6000, 3000);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(test::FrameIn(clock, calls_[0]), 30);
  EXPECT_EQ(calls_[0].x, 310);
  EXPECT_EQ(calls_[0].y, 520);
  EXPECT_EQ(calls_[0].colour, 0xC8323232u);
  EXPECT_EQ(album_->CardUseBusy, 1);

  struct Case {
    bool active;
    int32_t total, left;
  };
  // Time run out, a total of zero, a negative total and an inactive clock all end the same way:
  // nothing is drawn and CardUseBusy drops to 0. The last row has 3000 left, so the flag alone is
  // enough to end the use.
  const Case ends[] = {{true, 6000, 0}, {true, 0, 10}, {true, -60, 10}, {false, 6000, 3000}};
  for (const Case& c : ends) {
    calls_.clear();
    album_->CardUseBusy = 1;
    album_->DrawCooldown(c.active, c.total, c.left);
    EXPECT_TRUE(calls_.empty()) << c.total << " " << c.left;
    EXPECT_EQ(album_->CardUseBusy, 0) << c.total << " " << c.left;
  }
}

TEST_F(SeanceHudSlotTest, TheQuickListFramesItsRowsAndMovesTheArrowsAroundIt) {
  test::MakeSprite(GlobalSpriteTable()[492], {{34, 10}, {34, 10}}, &calls_, &releases_);
  CGUIControl* list = hud_.GetControlById(kSeanceHudQuickList);
  // Two rows of 34 pixels; the lower arrow's position depends on this height.
  list->SetSize(34, 68);
  // Entries without an item record take no row.
  album_->QuickCount = 2;
  // Entries are control ids counted from kSeanceFirstSlot, not slot indexes; 0 fills the unused
  // places.
  album_->QuickList = {kSeanceFirstSlot, kSeanceFirstSlot + 1, 0, 0, 0};
  album_->DrawQuickList(*list);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(test::FrameIn(GlobalSpriteTable()[492], calls_[0]), 0);
  EXPECT_EQ(calls_[0].x, 340);
  // The top piece is 10 high and sits right above the list: 580 - 10 = 570.
  EXPECT_EQ(calls_[0].y, 570);
  EXPECT_EQ(calls_[0].colour, 0xB3FFFFFFu);
  EXPECT_EQ(test::FrameIn(GlobalSpriteTable()[492], calls_[1]), 1);
  // Rows begin 14 below the top piece, and the bottom piece starts one pixel above the end of the
  // last row. With no row drawn it lands at 583.
  EXPECT_EQ(calls_[1].y, 570 + 14 - 1);
  const CGUIControl* up = hud_.GetControlById(kSeanceHudQuickLeft);
  const CGUIControl* down = hud_.GetControlById(kSeanceHudQuickRight);
  // Arrow positions are relative to the dialog, unlike the draw calls above. The upper one sits 12
  // above the list's top of 80, and the lower one at its bottom edge, 80 + 68 = 148.
  EXPECT_EQ(up->x, 52);
  EXPECT_EQ(up->y, 68);
  EXPECT_EQ(down->x, 52);
  EXPECT_EQ(down->y, 148);
}

// A listed card is drawn by its record's icon id (its own item id has no icon frame), opaque
// when it is the chosen one and faded otherwise.
TEST_F(SeanceHudSlotTest, TheQuickListDrawsEachCardByItsRecordsIconId) {
  test::ItemFileWriter file;
  test::ItemRecordWriter first(19, 6800001, u"First");
  // The lookup runs from the card's item id to its record's icon field, then to the table entry
  // with that id, and on to the entry's frame: 6800001 gives 91001 and frame 0.
  first.Field(kSection19IconField, 91001);
  test::ItemRecordWriter second(19, 6800002, u"Second");
  second.Field(kSection19IconField, 91002);
  file.Add(first, 19).Add(second, 19);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  std::vector<test::ImageDrawCall> icon_calls;
  auto icons = test::FramesOfSize({{32, 32}, {32, 32}}, &icon_calls);
  BuiltinIdTable& table = GetBuiltinIdTable();
  table.iconSprite = icons.get();
  table.entries[0].skillId = 91001;
  table.entries[0].iconFrame = 0;
  table.entries[1].skillId = 91002;
  table.entries[1].iconFrame = 1;
  test::MakeSprite(GlobalSpriteTable()[492], {{34, 10}, {34, 10}}, &calls_, &releases_);
  album_->Slots[1][0][0] = {1, 6800001, 30, 0, 2};
  album_->Slots[1][0][1] = {1, 6800002, 30, 0, 2};
  album_->QuickCount = 2;
  album_->QuickList = {kSeanceFirstSlot, kSeanceFirstSlot + 1, 0, 0, 0};
  // The choice is kept as a control id as well, so it compares directly with the list's entries.
  album_->QuickSelected = kSeanceFirstSlot + 1;
  album_->DrawQuickList(*hud_.GetControlById(kSeanceHudQuickList));
  ASSERT_EQ(icon_calls.size(), 2u);
  EXPECT_EQ(test::FrameIn(*icons, icon_calls[0]), 0);
  EXPECT_EQ(icon_calls[0].x, 341);
  // The first icon is inset by (1, 4) from the list's corner at (340, 580); each further row adds
  // 34.
  EXPECT_EQ(icon_calls[0].y, 584);
  EXPECT_EQ(icon_calls[0].colour, 0x96FFFFFFu);
  EXPECT_EQ(test::FrameIn(*icons, icon_calls[1]), 1);
  EXPECT_EQ(icon_calls[1].y, 584 + 34);
  EXPECT_EQ(icon_calls[1].colour, 0xFFFFFFFFu);
  // TearDown resets neither table, and iconSprite points at the local icons, so both are emptied
  // before this case ends.
  GetBuiltinIdTable() = BuiltinIdTable{};
  GetItemDatabase() = ItemDatabase{};
}

// Page 1 of tab 1 with timed cards in the given slots.
void FillQuickPage(SeanceCardAlbum& album, std::initializer_list<int32_t> slots) {
  // The card id follows from the slot, so slot 2 holds 6800003. The third value is the time left;
  // 0 there marks a card as expired.
  for (int32_t s : slots) album.Slots[1][0][static_cast<size_t>(s)] = {1, 6800001 + s, 30, 0, 2};
}

TEST_F(SeanceHudSlotTest, HoveringTheSlotChoosesTheKeyHintTheEquippedCardOrTheEmptyHint) {
  struct Case {
    bool albumShown, keyBound, labelSprite, equipped;
    int32_t kind;
  };
  // The key hint, kind 0, needs the album hidden, no key bound and the label sprite present, and
  // then wins even over an equipped card. If one of these fails, an equipped card gives kind 3 and
  // an empty slot kind 1.
  const Case cases[] = {{false, false, true, true, 0},
                        {false, false, false, true, 3},
                        {false, true, true, true, 3},
                        {true, false, true, false, 1},
                        {false, true, true, false, 1}};
  for (const Case& c : cases) {
    // A reset on each pass keeps the card equipped by one row from leaking into the next.
    ResetSeanceCardAlbumState();
    album_ = &GetSeanceCardAlbum();
    album_->albumWindow.visible = c.albumShown ? 1 : 0;
    GetKeyConfig().KeyBindings[5].action = c.keyBound ? kCardAction : -1;
    GetKeyConfig().KeyNames[5] = c.keyBound ? u"F" : u"";
    if (c.labelSprite)
      GetKeyConfig().PrintSprite = std::make_unique<jSprite>();
    else
      GetKeyConfig().PrintSprite.reset();
    if (c.equipped) album_->SetEquippedRecord(1, 1, 6800007, 30, 0, 2);
    // 0x200 is WM_MOUSEMOVE, and the point lies 5 pixels inside the slot.
    album_->HandleMouse(kSeanceHudCardSlot, 0x200, 315, 525);
    EXPECT_EQ(album_->TooltipKind, c.kind)
        << c.albumShown << c.keyBound << c.labelSprite << c.equipped;
    // The card id is filled in whenever a card is equipped, even when the key hint is the one
    // shown.
    EXPECT_EQ(album_->TooltipCardId, c.equipped ? 6800007 : -1);
  }
  album_->TooltipKind = -1;
  GetStageState().StageUiLockFlags[2] = 1;
  album_->HandleMouse(kSeanceHudCardSlot, 0x200, 315, 525);
  EXPECT_EQ(album_->TooltipKind, -1) << "a locked interface takes no hover";
}

TEST_F(SeanceHudSlotTest, AClickOpensTheListOfTimedCardsUnlessAPickIsStillCoolingDown) {
  FillQuickPage(*album_, {1, 3, 4});
  album_->Slots[1][0][6] = {1, 6800099, 0, 0, 2};
  // Set by hand to what a hover over an equipped card leaves behind, since no mouse move comes
  // before this click.
  album_->TooltipKind = 3;
  // 0 means that the last pick is still cooling down; the click is then answered with a notice
  // instead of the list.
  album_->QuickReady = 0;
  album_->HandleMouse(kSeanceHudCardSlot, 0x201, 315, 525);
  EXPECT_FALSE(album_->QuickListShown());
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1034024));

  album_->QuickReady = 1;
  album_->HandleMouse(kSeanceHudCardSlot, 0x201, 315, 525);
  ASSERT_TRUE(album_->QuickListShown());
  EXPECT_EQ(album_->QuickCount, 3) << "a card out of time is not listed";
  EXPECT_EQ(album_->QuickList[0], static_cast<int32_t>(kSeanceFirstSlot) + 1);

  // Moving off the slot and the list closes it.
  album_->HandleMouse(17000, 0x200, 10, 10);
  EXPECT_FALSE(album_->QuickListShown());
  EXPECT_EQ(album_->TooltipKind, -1);
}

TEST_F(SeanceHudSlotTest, PickingAListRowEquipsItsCardUnlessTheChaosWarMapRefuses) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  FillQuickPage(*album_, {0, 2, 5});
  album_->TooltipKind = 1;
  album_->HandleMouse(kSeanceHudCardSlot, 0x201, 315, 525);
  ASSERT_TRUE(album_->QuickListShown());
  // Row 1 of the list at HUD (300, 500) + (40, 80), rows 34 high.
  album_->HandleMouse(kSeanceHudQuickList, 0x200, 345, 580 + 34 + 5);
  // The rows hold slots 0, 2 and 5 without gaps. The pointer's row is (619 - 580) / 34 = 1, which
  // is slot 2 and so card 6800003.
  EXPECT_EQ(album_->QuickSelected, static_cast<int32_t>(kSeanceFirstSlot) + 2);
  EXPECT_EQ(album_->TooltipKind, 4);
  EXPECT_EQ(album_->TooltipCardId, 6800003);

  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 41;
  // The refusal needs the event's state as well as the map: the same release on the same map goes
  // through below once the state is 0. A refused pick keeps the list open for another try.
  GetChaosWarStatus().SetState(1);
  album_->HandleMouse(kSeanceHudQuickList, 0x202, 345, 619);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065198));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(album_->QuickListShown());

  GetChaosWarStatus().SetState(0);
  album_->HandleMouse(kSeanceHudQuickList, 0x202, 345, 619);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 575);
  const int32_t expected[6] = {1, 1, 2, 0, 1, 0};
  // Six 32-bit values follow the first 12 bytes, the last of them at offset 32.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12 + 4 * k)), expected[k]) << k;
  // A successful pick starts the cool-down itself, so the next click on the slot gets the notice
  // until QuickReady is set again.
  EXPECT_EQ(album_->QuickReady, 0);
  EXPECT_EQ(album_->QuickSelected, 0);
  EXPECT_FALSE(album_->QuickListShown());
}

TEST_F(SeanceHudSlotTest, TheArrowsStepTheListPastEmptyAndExpiredSlots) {
  FillQuickPage(*album_, {1, 4, 6});
  album_->Slots[1][0][5] = {1, 6800050, 0, 0, 2};
  // QuickFirst is a slot index, while QuickList holds control ids: first slot 6 appears there as
  // kSeanceFirstSlot + 6.
  album_->QuickFirst = 1;
  album_->QuickCount = 3;
  // From slot 1 the step passes the empty slots 2 and 3 and stops at 4.
  album_->HandleMouse(kSeanceHudQuickRight, 0x202, 0, 0);
  EXPECT_EQ(album_->QuickFirst, 4);
  album_->HandleMouse(kSeanceHudQuickRight, 0x202, 0, 0);
  EXPECT_EQ(album_->QuickFirst, 6) << "slot 5 is out of time";
  EXPECT_EQ(album_->QuickList[0], static_cast<int32_t>(kSeanceFirstSlot) + 6);
  // Stepping back obeys the same rule: from 6 it passes the expired slot 5 and lands on 4.
  album_->HandleMouse(kSeanceHudQuickLeft, 0x202, 0, 0);
  EXPECT_EQ(album_->QuickFirst, 4);
}

TEST_F(SeanceHudSlotTest, ARightClickOnTheSlotOpensTheAlbumOffTheWarMaps) {
  album_->TooltipKind = 3;
  GetStageState().CurrentTheme = 106;
  album_->HandleMouse(kSeanceHudCardSlot, 0x204, 315, 525);
  EXPECT_TRUE(album_->IsShown()) << "the trade-guard map counts only while its event exists";
  album_->ShowAlbum(false);
  // The album is closed and the hover kind set again, so that this right click differs from the
  // first only in the map and the event's state.
  album_->TooltipKind = 3;
  GetStageState().CurrentTheme = 10;
  GetStageState().CurrentStage = 44;
  GetChaosWarStatus().SetState(1);
  album_->HandleMouse(kSeanceHudCardSlot, 0x204, 315, 525);
  EXPECT_FALSE(album_->IsShown());
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1065198));
  // With the event's state cleared the war map no longer refuses, which leaves the hint kind as
  // the only reason for the album to stay closed.
  album_->TooltipKind = 0;
  GetChaosWarStatus().SetState(0);
  album_->HandleMouse(kSeanceHudCardSlot, 0x204, 315, 525);
  EXPECT_FALSE(album_->IsShown()) << "the key hint opens nothing";
}

}  // namespace
}  // namespace vaelmoor
