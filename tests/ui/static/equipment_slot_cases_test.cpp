// The inventory's equipment slots: icons, marks, the held look, socket hints and the viewed
// character's equipment.
#include "ui/static/equipment_slot_cases.h"

#include <algorithm>

#include "../gamedata/gamedata_test_files.h"
#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gui/inventory_window_ids.h"
#include "gui/tooltip_state.h"
#include "objects/effect_object.h"
#include "objects/object_fixtures.h"
#include "resources/resource_services.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "static_test_fixture.h"
#include "ui/dialogs/hud_dialogs.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kOrb = 9350000;    // kind 7
constexpr int32_t kBlade = 8010005;  // use mode 2

// Writes a field by its byte offset, since the tests know these fields by place. The copy needs no
// alignment, but offset + 4 must stay within the item.
void PutI32(ItemData& item, size_t offset, int32_t v) {
  std::memcpy(reinterpret_cast<uint8_t*>(&item) + offset, &v, 4);
}

// Own equipment is read from the pockets and a viewed character's from ViewedPlayerInfo, chosen by
// ViewingOtherPlayer. The tests fill one or both, draw a slot, and count frames of icon_ and
// marks_.
class EquipmentSlotTest : public StaticTest {
 protected:
  void SetUp() override {
    StaticTest::SetUp();
    ItemFileWriter file;
    file.Header(9, 0, 3).Header(8, 0, 5).Header(4, 2, 7);
    file.Add(ItemRecordWriter(0, kOrb, u"Orb").Field(27, 7), 0)
        .Add(ItemRecordWriter(0, kBlade, u"Blade").Field(27, 2).Field(19, 100).Field(4, 1), 0);
    const auto bytes = file.Bytes();
    GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
    MakeSprite(icon_, {{32, 32}}, &calls_, &releases_);
    std::vector<std::pair<int, int>> marks(40, {8, 8});
    MakeSpriteN(marks_, 40);
    // All four ids share one sprite, so a count of icon draws does not tell which item was drawn.
    for (int32_t id : {kOrb, kBlade, 8610000, 1210000})
      GetResourcesState().item_icons[id].sprite = &icon_;
    Ui().sprites.miniIcon = &marks_;
    inventory_ = &Dialog(kInventoryDialogId, 100, 50, 300, 400);
  }
  // The icon entries point at a member of this fixture and the other tables are global, so all are
  // emptied before the next test.
  void TearDown() override {
    GetItemDatabase() = ItemDatabase{};
    GetResourcesState().item_icons.clear();
    SocketTable().clear();
    StaticTest::TearDown();
  }
  // Builds a sprite of n equal 8 by 8 frames, each with its own recording image. Only the frame
  // number tells them apart, which is what the tests compare. The sprite is marked as loaded by
  // hand because its images were not read from a file.
  void MakeSpriteN(jSprite& sprite, int n) {
    sprite.Clear();
    sprite.frameCount = n;
    sprite.frames = std::make_unique<jSpriteFrame[]>(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      auto image = std::make_unique<RecordingSpriteImage>(&calls_, &releases_);
      image->width = image->displayWidth = 8;
      image->height = image->displayHeight = 8;
      sprite.frames[i].image = std::move(image);
    }
    sprite.imagesLoaded = 1;
  }
  CGUIStatic& Slot(uint32_t id) { return Static(*inventory_, id, 10, 20, nullptr); }
  std::vector<int> MarkFrames() const {
    std::vector<int> out;
    for (const auto& [frame, call] : DrawsOf(marks_)) out.push_back(frame);
    return out;
  }
  ItemData& Equipment(int slot) { return Own().Pockets().equipment[static_cast<size_t>(slot)]; }
  jSprite icon_, marks_;
  CGUIDialog* inventory_ = nullptr;
};

// Each row is drawn twice, as own and as viewed equipment. For the blade in slot 6 with mark state
// 1 the own slot shows 26, while the viewed one shows 28, because the viewed record is given only
// the item id.
TEST_F(EquipmentSlotTest, EachMemberDrawsTheFirstMarkOfItsListInEitherMode) {
  struct Case {
    uint32_t control;
    int slot;
    int32_t item;
    uint16_t markState;
    int own, viewed;  // -1: no mark
  } cases[] = {
      {kInventorySlot6Cell, 6, kOrb, 0, 33, 33},     {kInventorySlot6Cell, 6, kBlade, 0, 28, 28},
      {kInventorySlot6Cell, 6, kBlade, 1, 26, 28},   {kInventorySlot6Cell, 6, kBlade, 2, 28, 28},
      {kInventorySlot17Cell, 17, kBlade, 0, 14, 14}, {kInventorySlot19Cell, 19, kBlade, 1, 28, -1},
      {kInventorySlot19Cell, 19, kOrb, 1, 33, -1},   {kInventorySlot10Cell, 10, kBlade, 2, 28, 28},
  };
  for (const Case& c : cases) {
    // Several rows use the same cell id, so the old control is removed before a new one is made.
    inventory_->RemoveAllControls();
    CGUIStatic& control = Slot(c.control);
    Equipment(c.slot).itemId = c.item;
    // The mark state is a 16-bit value at byte 52 of the item.
    std::memcpy(reinterpret_cast<uint8_t*>(&Equipment(c.slot)) + 52, &c.markState, 2);
    ViewingOtherPlayer = 0;
    calls_.clear();
    Draw(control);
    EXPECT_EQ(MarkFrames(), c.own < 0 ? std::vector<int>{} : std::vector<int>{c.own})
        << c.control << " " << c.item << " own";
    if (c.own >= 0) {
      // The mark stands 23 pixels right of the control's left edge, at x 133.
      EXPECT_EQ(DrawsOf(marks_)[0].second.x, 100 + 10 + 23);
    }
    ViewingOtherPlayer = 1;
    // The viewed ids are 4 bytes each from byte 628 on, so slot 6 is at 628 + 24 = 652.
    std::memcpy(Ui().ViewedPlayerInfo.bytes.data() + 628 + 4 * c.slot, &c.item, 4);
    calls_.clear();
    Draw(control);
    EXPECT_EQ(MarkFrames(), c.viewed < 0 ? std::vector<int>{} : std::vector<int>{c.viewed})
        << c.control << " " << c.item << " viewed";
    // The icon is drawn once even in rows where no mark is expected.
    EXPECT_EQ(DrawsOf(icon_).size(), 1u);
  }
}

TEST_F(EquipmentSlotTest, TheHeldItemIsDrawnLargerAndTranslucentEvenWhenGreyed) {
  Equipment(4).itemId = kOrb;
  // A 1 at byte 172 greys the icon; the first draw proves it with the colour 969696.
  PutI32(Equipment(4), 172, 1);
  CGUIStatic& four = Slot(kInventorySlot4Cell);
  Draw(four);
  ASSERT_EQ(DrawsOf(icon_).size(), 1u);
  EXPECT_EQ(DrawsOf(icon_)[0].second.colour, 0xFF969696u);
  calls_.clear();
  // Pocket 0 stands for the equipment, so this reference is slot 4 itself. The held look replaces
  // the grey one: white at alpha C8, which is 200, and 1.35 times the size.
  HeldItemRef = ItemDragRef{kOrb, 0, 4};
  Draw(four);
  const auto icon = DrawsOf(icon_);
  ASSERT_EQ(icon.size(), 1u);
  EXPECT_EQ(icon[0].second.colour, 0xC8FFFFFFu);
  EXPECT_FLOAT_EQ(icon[0].second.scaleX, 1.35f);
}

TEST_F(EquipmentSlotTest, AHoveredSlotShowsItsStonesSocketFrame) {
  jSprite& sockets = GlobalSpriteTable()[676];
  MakeSpriteN(sockets, 7);
  Equipment(12).itemId = 8610000;
  // The stone's id is stored at byte 128. Stone 1270000 leads to frame 6, the last of the seven
  // made above.
  PutI32(Equipment(12), 128, 1270000);
  CGUIStatic& twelve = Slot(kInventorySlot12Cell);
  Draw(twelve);
  EXPECT_TRUE(DrawsOf(sockets).empty()) << "not hovered";
  // Slot and window must both match for the hover, so the two fields are set together.
  ItemTooltipTarget.index = {0, 12};
  ItemTooltipTarget.controlId = kInventoryDialogId;
  Draw(twelve);
  const auto drawn = DrawsOf(sockets);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].first, 6);
  calls_.clear();
  PutI32(Equipment(12), 128, 1250104);  // group -1: no frame
  Draw(twelve);
  EXPECT_TRUE(DrawsOf(sockets).empty());
}

TEST_F(EquipmentSlotTest, AHeldStoneThatFitsTheColumnShowsTheBlankSocket) {
  jSprite& blank = GlobalSpriteTable()[675];
  MakeSpriteN(blank, 1);
  SocketRecord fits;
  fits.a = 1230000;
  // This flag is what lets stone 1230000 fit here; the record's other flags are left as they were.
  fits.flags[7] = true;
  SocketTable().push_back(fits);
  Equipment(4).itemId = 8610000;
  CGUIStatic& four = Slot(kInventorySlot4Cell);
  HeldItemRef = ItemDragRef{1230000, 2, 0};
  Draw(four);
  EXPECT_EQ(DrawsOf(blank).size(), 1u);
  calls_.clear();
  // The same stone still fits, only its origin changed from pocket 2 to pocket 0.
  HeldItemRef = ItemDragRef{1230000, 0, 1};  // from the equipment: no hint
  Draw(four);
  EXPECT_TRUE(DrawsOf(blank).empty());
}

TEST_F(EquipmentSlotTest, ViewedSlotNineteenDrawsItsIconButNeverAMark) {
  ViewingOtherPlayer = 1;
  const uint32_t id = kOrb;
  // The id goes to 628 + 76 = 704. The orb does get mark 33 in the own slot 19, so the missing
  // mark comes from the viewing and not from the item.
  std::memcpy(Ui().ViewedPlayerInfo.bytes.data() + 628 + 4 * 19, &id, 4);
  Draw(Slot(kInventorySlot19Cell));
  EXPECT_EQ(DrawsOf(icon_).size(), 1u);
  EXPECT_TRUE(MarkFrames().empty());
}

TEST_F(EquipmentSlotTest, ViewedRecordReadsStayInsideTheRecord) {
  ViewedPlayerRecord& r = Ui().ViewedPlayerInfo;
  r.bytes.fill(0xFF);
  EXPECT_EQ(r.U32(ViewedPlayerRecord::kSize - 4), 0xFFFFFFFFu);
  // Four bytes from kSize - 3 would end one past the record. The whole field then reads 0, not the
  // three bytes that are there.
  EXPECT_EQ(r.U32(ViewedPlayerRecord::kSize - 3), 0u) << "a field over the end reads 0";
  EXPECT_EQ(r.I64(ViewedPlayerRecord::kSize), 0);
  EXPECT_EQ(r.U8(ViewedPlayerRecord::kSize), 0u);
  // This is the largest size_t. Adding the field's 2 bytes wraps round to 1, so a bounds check
  // that adds first would let it pass.
  EXPECT_EQ(r.U16(static_cast<size_t>(-1)), 0u);
  // A run of byte blocks copies its entry whole, and zeros for an entry past the run.
  int8_t head[10] = {};
  // Entry 24 is the last of its run. Bytes of FF are -1 as int8_t, so ten of them prove a full
  // copy; entry 25 must then overwrite them with zeros, not leave them.
  r.EquipmentHeadValues(24, head);
  EXPECT_EQ(std::count(head, head + 10, -1), 10);
  r.EquipmentHeadValues(25, head);
  EXPECT_EQ(std::count(head, head + 10, 0), 10);
  char text[20] = {};
  r.PocketTextB(2, 71, text);
  EXPECT_EQ(std::count(text, text + 20, '\xFF'), 20);
  r.PocketTextB(2, 72, text);
  EXPECT_EQ(std::count(text, text + 20, '\0'), 20);
  const uint32_t code_page = ClientCodePage;
  // A fixed single-byte code page makes each byte one character, whatever the setting was before;
  // the old value is put back below.
  ClientCodePage = 1252;
  r.bytes.fill('A');
  // Only three bytes are left, so the allowed length of 256 does not matter.
  EXPECT_EQ(r.Text(ViewedPlayerRecord::kSize - 3, 256), u"AAA") << "a text ends at the end";
  EXPECT_EQ(r.Text(12, 5), u"AAAAA") << "and at its field";
  ClientCodePage = code_page;
  const std::vector<uint8_t> longer(ViewedPlayerRecord::kSize + 100, 7);
  r.Store(longer.data(), longer.size());
  EXPECT_EQ(r.bytes.back(), 7);
  // The store before left 7 in every byte, so the 0 at byte 10 shows that the rest is cleared and
  // no older message shines through.
  r.Store(longer.data(), 10);
  EXPECT_EQ(r.bytes[10], 0) << "a short message is zero-filled";
}

TEST_F(EquipmentSlotTest, SlotFiveOnTheHudGlowsAtFullChargeAndNotWithoutAMaximum) {
  CGUIDialog& hud = Dialog(kCharacterInfoDialogId, 0, 0, 300, 60);
  CGUIStatic& five = Static(hud, kInventorySlot5Cell, 5, 5, nullptr);
  // Charge and maximum are both 0 here, so a plain comparison would call the slot full. Only this
  // half is checked here; a full charge is drawn in the next test.
  Equipment(5).itemId = kOrb;  // no section-7 record: no maximum
  Draw(five);
  EXPECT_TRUE(DrawsOf(white_).empty());
}

// The glow breathes with the own state's full-charge pulse, which its frame update moves.
TEST_F(EquipmentSlotTest, TheFullChargeGlowTakesTheOwnStatesPulseAlpha) {
  constexpr int32_t kLamp = 8510011;
  ItemFileWriter file;
  // The 50 is the lamp's maximum charge, and the 16-bit charge written at byte 36 below equals it.
  file.Add(ItemRecordWriter(7, kLamp, u"Lamp").Field(4, 50), 7);
  const auto bytes = file.Bytes();
  GetItemDatabase().ParseItemStream(bytes.data(), bytes.size());
  GetResourcesState().item_icons[kLamp].sprite = &icon_;
  CGUIDialog& hud = Dialog(kCharacterInfoDialogId, 0, 0, 300, 60);
  CGUIStatic& five = Static(hud, kInventorySlot5Cell, 5, 5, nullptr);
  Equipment(5).itemId = kLamp;
  const int16_t full = 50;
  std::memcpy(reinterpret_cast<uint8_t*>(&Equipment(5)) + 36, &full, 2);
  // The first value is the glow's alpha: 120 gives 78 in the colour and 200 gives C8, while the
  // colour part FA32FA stays the same.
  Own().Display().chargePulses[1] = {120, 0};
  Draw(five);
  auto glow = DrawsOf(white_);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].second.colour, 0x78FA32FAu);
  calls_.clear();
  Own().Display().chargePulses[1] = {200, 1};
  Draw(five);
  glow = DrawsOf(white_);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_EQ(glow[0].second.colour, 0xC8FA32FAu);
  // The same slot in the inventory draws no glow.
  calls_.clear();
  Draw(Slot(kInventorySlot5Cell));
  EXPECT_TRUE(DrawsOf(white_).empty());
}

// The special slots' equip effect lives in the stage (which steps and removes it); each socket
// slot with an item draws it, other slots and the viewed equipment do not.
TEST_F(EquipmentSlotTest, TheSocketSlotsDrawTheStagesHeldEffect) {
  MyStage stage;
  g_pMyStage = &stage;
  // The effect records into a list of its own, so the icons drawn by the same slots are not
  // counted.
  std::vector<DrawCall> effect_draws;
  auto motions = MakeMotionSet({{u"m0", {Frame(3)}}});
  auto sprite = MakeSprite({{16, 16}}, &effect_draws);
  auto effect = std::make_unique<jObject_Effect>();
  effect->sprite = sprite.get();
  effect->motionSet = motions.get();
  effect->SetVisible(1);
  effect->SetPos(150.0, 120.0);
  stage.Frame().HeldEffect = std::move(effect);
  // Slot 5 has an item but is no socket slot, and slot 13 is one but stays empty, so the two zeros
  // below have different causes.
  for (int slot : {4, 5, 12}) Equipment(slot).itemId = kOrb;
  CGUIStatic& four = Slot(kInventorySlot4Cell);
  struct Row {
    CGUIStatic* control;
    size_t draws;
  };
  // Slot 13 takes stones too but is empty.
  for (const Row& row : {Row{&four, 1}, Row{&Slot(kInventorySlot12Cell), 1},
                         Row{&Slot(kInventorySlot5Cell), 0}, Row{&Slot(kInventorySlot13Cell), 0}}) {
    SCOPED_TRACE(row.control->id);
    effect_draws.clear();
    Draw(*row.control);
    EXPECT_EQ(effect_draws.size(), row.draws);
  }
  effect_draws.clear();
  ViewingOtherPlayer = 1;
  const uint32_t id = kOrb;
  // Slot 4 of the viewed character is filled too, so the missing effect is due to the viewing and
  // not to an empty slot.
  std::memcpy(Ui().ViewedPlayerInfo.bytes.data() + 628 + 4 * 4, &id, 4);
  Draw(four);
  EXPECT_TRUE(effect_draws.empty());
  // The effect points at the sprite and motions above. The stage was declared before them and so
  // outlives them; the effect has to go while they still exist.
  stage.Frame().HeldEffect.reset();
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor::test
