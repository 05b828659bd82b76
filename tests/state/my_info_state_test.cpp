/*
 * Checks the life of MyInfoState from construction through repeated stage entries, along with the
 * messages built around it and the views other code reads it through. A fresh state has its
 * initial values but counts as not loaded: many accessors answer neutral values and handlers drop
 * their input until OnStageEnter sets loaded. Each later entry resets most of the record again,
 * with the selected ammunition and one particle manager left alone. The message tests compare raw
 * bytes, since ids, lengths, serials and markers must sit at fixed offsets. Several globals take
 * part, so the tests put them back when they end.
 */
#include "state/my_info_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/item_gates.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "state/own_effects.h"
#include "state/own_message_copies.h"
#include "state/own_messenger.h"
#include "state/own_pets.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/own_tail_values.h"
#include "state/own_trade.h"
#include "state/own_war.h"
#include "state/state_gate_own_state.h"
#include "state/state_inventory.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/pocket_extension_port_fake.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

class MyInfoStateTest : public ::testing::Test {
 protected:
  // These globals outlive a test. The state pointer must be cleared here as well, since state_ is
  // destroyed right after.
  void TearDown() override {
    SendSerial = 1;
    ModeWord = 0;
    g_pMyInfoState = nullptr;
    ResetGuiState();
  }

  static ItemData Item(int32_t id, int16_t count = 1) { return test::StateItem(id, count); }

  // The state is large; tests keep it on the heap as the owner does.
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

// A name of all 20 characters has no NUL: the name stops at the field's end, not past it.
TEST(OwnCharacterTest, TheNameStopsAtItsNulOrAtTheFieldsEnd) {
  OwnCharacter own;
  EXPECT_EQ(own.Name(), u"");
  // Copies six characters without a terminator; the zeros already in the field end the name.
  std::memcpy(own.characterName, u"Walker", 6 * sizeof(char16_t));
  EXPECT_EQ(own.Name(), u"Walker");
  for (char16_t& c : own.characterName) c = u'w';
  // Should Name() run on into this text, the X would make the result longer than the 20 characters
  // expected.
  own.secondText[0] = u'X';
  EXPECT_EQ(own.Name(), std::u16string(20, u'w'));
}

TEST_F(MyInfoStateTest, BeforeAnyStageEntryEveryAccessorAnswersItsNeutralValue) {
  MyInfoState& s = *state_;
  EXPECT_EQ(s.loaded, 0);
  // The records are really there, so the null and zero answers below come from the missing stage
  // entry and not from empty lists.
  s.Skills().skillTab0[0].id = 1001;
  s.Pockets().pockets[0][0] = Item(7910000);
  EXPECT_EQ(s.FindSkill(1001), nullptr);
  EXPECT_EQ(s.GetSlot(0, 0), nullptr);
  EXPECT_EQ(s.GetSkillLevel(1001), 0);
  ItemData out = Item(5);
  s.GetItemRecord(out, 1, 0);
  EXPECT_EQ(int32_t{out.itemId}, 0);
  // Message handlers store nothing.
  const uint8_t msg110[16] = {0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 2, 7};
  s.SetTwoFlags(msg110, sizeof(msg110));
  EXPECT_EQ(s.Pockets().ammoPocket, 3);
  EXPECT_EQ(s.Pockets().ammoSlot, -1);
  s.AddTradeMark(1, 2);
  EXPECT_EQ(s.Trade().tradeMarksB[0].a, -1);
}

TEST_F(MyInfoStateTest, ConstructionGivesTheInitialValuesOfTheRecord) {
  const MyInfoState& s = *state_;
  EXPECT_EQ(s.Pockets().ammoPocket, 3);
  EXPECT_EQ(s.Pockets().ammoSlot, -1);
  EXPECT_EQ(s.Pockets().afterAmmo, 1u);
  EXPECT_EQ(s.Skills().msg578Index, 255);
  EXPECT_EQ(s.TailValues().tailWord400, 400u);
  EXPECT_EQ(s.Stats().auxGlowTime, 40u);
  EXPECT_FLOAT_EQ(s.Stats().auxGlowScale, 0.5f);
  // Here and below the last element of an array is checked, which shows that the initial values
  // reach its end.
  EXPECT_EQ(s.Pockets().entries28[49].byte, 255);
  EXPECT_EQ(s.Trade().tradeMarksA[11].a, -1);
  EXPECT_EQ(s.Trade().tradeMarksB[11].b, -1);
  EXPECT_EQ(s.Messenger().records36[99].first, -1);
  EXPECT_EQ(s.Messenger().records36[99].marks[6], 255);
  // The table entries are raw bytes, so their words are read by offset: 40 to 43 and 72 to 73 hold
  // 0xFF, while 70 and 71 stay 0.
  EXPECT_EQ(GetLe32(s.Trade().msg421Table[14].data() + 40), 0xFFFFFFFFu);
  EXPECT_EQ(GetLe16(s.Trade().msg421Table[14].data() + 72), 0xFFFF);
  EXPECT_EQ(GetLe16(s.Trade().msg421Table[14].data() + 70), 0);
  EXPECT_EQ(s.Pets().pet1State.marker, 0xFFFFFFFFu);
  EXPECT_EQ(s.Pets().pet1State.pocket5Values[71], 0xFFFFFFFFu);
  // The embedded message copies carry their headers.
  EXPECT_EQ(s.MessageCopies().msg624.U16(2), 624);
  EXPECT_EQ(s.MessageCopies().msg624.U16(4), 56);
  EXPECT_EQ(s.MessageCopies().msg283.U16(4), 64);
  EXPECT_EQ(s.War().msg304.U16(4), 2424);
  EXPECT_EQ(s.MessageCopies().msg720.U16(2), 720);
  // A messenger message has no such header; its id is in the first two bytes, low byte first: 0xAE
  // and 0x0D give 0x0DAE, which is 3502.
  EXPECT_EQ(s.Messenger().msg3502[0] | (s.Messenger().msg3502[1] << 8), 3502);
  for (const auto& p : s.Effects().particleManagers) EXPECT_EQ(p, nullptr);
}

TEST_F(MyInfoStateTest, StageEntryResetsTheStateAndMarksItLoaded) {
  MyInfoState& s = *state_;
  // Every value set here differs from what the entry should leave, so an untouched field would be
  // noticed.
  s.Character().pvpLPoint = 5;
  s.Character().level = 90;
  s.Skills().skillTab1[3].id = 77;
  s.Pockets().pockets[2][5] = Item(8800001, 5);
  s.Pockets().money = 123;
  s.Skills().altSkillLayout = 1;
  s.Pockets().ammoPocket = 4;  // message 110 of an earlier stage
  s.Pockets().ammoSlot = 9;
  s.OnStageEnter();
  EXPECT_EQ(s.loaded, 1);
  EXPECT_EQ(s.Character().pvpLPoint, 1000);
  // The cast reads the byte as signed, so a stored 0xFF compares as -1.
  EXPECT_EQ(static_cast<int8_t>(s.Character().faction), -1);
  EXPECT_EQ(static_cast<int8_t>(s.Character().job2), -1);
  EXPECT_EQ(s.Character().level, 0);
  EXPECT_EQ(s.Pockets().money, 0);
  EXPECT_EQ(s.Skills().altSkillLayout, 0);
  EXPECT_EQ(s.Skills().skillTab1[3].id, 0);
  EXPECT_EQ(int32_t{s.Pockets().pockets[2][5].itemId}, 0);
  // Not everything is reset to 0: these two entries start at 1.
  EXPECT_EQ(s.Character().jqvValues[1], 1);
  EXPECT_EQ(s.Stats().mapStateValues[2], 1);
  // The selected ammunition is message 110's alone.
  EXPECT_EQ(s.Pockets().ammoPocket, 4);
  EXPECT_EQ(s.Pockets().ammoSlot, 9);
  // The entry also fetches display texts from the string table, so these pointers must equal what
  // the table returns for the same ids.
  EXPECT_EQ(s.Display().textPointersA[0], StringText(101000));
  EXPECT_EQ(s.Display().textPointersB[17], StringText(101038));
  EXPECT_EQ(int32_t{s.Display().displayState.itemCursorState.itemId}, -1);
}

// The area-effect times and the values after them are buff slots too: a new stage starts
// without the last stage's area effects, which then fade to nothing.
TEST_F(MyInfoStateTest, StageEntryClearsTheAreaEffectTimesAndTheirValues) {
  // The area effect strength lives outside MyInfoState, so it is reset before the test and again
  // after it.
  ResetStateState();
  MyInfoState& s = *state_;
  s.OnStageEnter();
  s.Buffs().areaTimes.fill(400);
  s.Buffs().areaValues.fill(300);
  s.Buffs().inventoryValue = 25;
  s.UpdateFrame();
  // Proves that the effect was visible first; without this the zero at the end would show nothing.
  ASSERT_GT(TheAreaEffectState().areaEffectAlpha[0], 0.0f);
  s.OnStageEnter();
  for (int32_t t : s.Buffs().areaTimes) EXPECT_EQ(t, 0);
  for (int32_t v : s.Buffs().areaValues) EXPECT_EQ(v, 0);
  EXPECT_EQ(s.Buffs().inventoryValue, 0u);
  // The strength follows the times at the next frame update, not at the stage entry itself.
  s.UpdateFrame();
  EXPECT_EQ(TheAreaEffectState().areaEffectAlpha[0], 0.0f) << "the area effect is gone";
  ResetStateState();
}

TEST_F(MyInfoStateTest, FreshStateAfterStageEntryHasTheConstructionAmmunition) {
  // Stage entry does not touch the selected ammunition, so on a new state the values from
  // construction show through.
  state_->OnStageEnter();
  EXPECT_EQ(state_->Pockets().ammoPocket, 3);
  EXPECT_EQ(state_->Pockets().ammoSlot, -1);
}

TEST_F(MyInfoStateTest, EachStageEntryRecreatesSixEnabledParticleManagersAndKeepsTheFifth) {
  MyInfoState& s = *state_;
  s.OnStageEnter();
  int32_t made = 0;
  for (int32_t i = 0; i < kParticleManagerCount; ++i) {
    const auto& manager = s.Effects().particleManagers[static_cast<size_t>(i)];
    if (i == kKeptParticleManager) {
      // The kept one is not created by the entry either: it stays null until something else sets
      // it.
      EXPECT_EQ(manager, nullptr);
      continue;
    }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->IsEnabled(), 1);
    ++made;
  }
  EXPECT_EQ(made, 6);
  // Disabled stand-ins: each of the six is replaced by an enabled one, the fifth stays as it is.
  for (auto& manager : s.Effects().particleManagers) manager = std::make_unique<ParticleManager>();
  // The address is remembered because only the same object, not an equal new one, counts as kept.
  ParticleManager* kept = s.Effects().particleManagers[kKeptParticleManager].get();
  s.OnStageEnter();
  EXPECT_EQ(s.Effects().particleManagers[kKeptParticleManager].get(), kept);
  EXPECT_EQ(kept->IsEnabled(), 0);
  for (int32_t i = 0; i < kParticleManagerCount; ++i) {
    if (i == kKeptParticleManager) continue;
    EXPECT_EQ(s.Effects().particleManagers[static_cast<size_t>(i)]->IsEnabled(), 1) << i;
  }
}

TEST_F(MyInfoStateTest, ShownGaugeMaximaAddTheirFourBonuses) {
  MyInfoState& s = *state_;
  s.Stats().maxHp = 1000;
  // Entries 0 and 2 of both bonus lists count, entry 1 does not: 1000 + 10 + 5 + 200 + 3000 is
  // 4215, without the 40 and the 80.
  s.Buffs().hpBonusA = {10, 40, 200};
  s.Buffs().hpBonusB = {5, 80, 3000};
  s.Buffs().mpBonusA = {1, 40, 2};
  s.Stats().maxMp = 50;
  EXPECT_EQ(s.GetShownMaxHp(), 1000 + 10 + 5 + 200 + 3000);
  EXPECT_EQ(s.GetShownMaxMp(), 53);
  // Values from the servers whose sum passes the int32 range (the own state fuzz run) stop at
  // its limits.
  s.Stats().maxMp = 1561679189;
  // 1561679189 + 1077952576 is 2639631765, above the int32 limit of 2147483647. A sum in 32 bits
  // would overflow, so the result has to be held at the limit.
  s.Buffs().mpBonusA = {0, 0, 1077952576};
  EXPECT_EQ(s.GetShownMaxMp(), INT32_MAX);
  s.Stats().maxHp = INT32_MIN;
  s.Buffs().hpBonusA = {0, 0, -5};
  s.Buffs().hpBonusB = {0, 0, -7};
  EXPECT_EQ(s.GetShownMaxHp(), INT32_MIN);
}

TEST_F(MyInfoStateTest, SingleFieldSettersStoreTheirValuesAndCheckTheirIndexes) {
  MyInfoState& s = *state_;
  // Index 19 is the last one. 20 and -1 must be dropped, or they would write over neighbouring
  // fields.
  s.SetTailValue(19, 7);
  s.SetTailValue(20, 8);
  s.SetTailValue(-1, 9);
  EXPECT_EQ(s.TailValues().tailValues[19], 7u);
  s.StorePair(19, 1, 2);
  s.StorePair(20, 3, 4);
  EXPECT_EQ(s.TailValues().tailPairs[19], (std::array<uint32_t, 2>{1, 2}));
  // Mode byte 3 also puts 2 into ModeWord, yet IsDisplayModeTwo answers false: it goes by the mode
  // byte and not by the word.
  s.SetModeByte(3);
  EXPECT_EQ(ModeWord, 2);
  EXPECT_FALSE(s.IsDisplayModeTwo());
  s.SetModeByte(2);
  EXPECT_TRUE(s.IsDisplayModeTwo());
  s.SetModeByte(0);
  EXPECT_EQ(ModeWord, 0);
  EXPECT_FALSE(s.IsDisplayModeTwo());
  // The argument becomes the first half of the pair; the second half is set to 200.
  s.SetLevelPair(4);
  EXPECT_EQ(s.Display().displayState.levelPair, (std::array<uint32_t, 2>{4, 200}));
  s.Display().displayState.targetMark = 9;
  s.ClearTargetMarks();
  // All three values are unsigned, and they are small here, so a sum of 0 means that each of them
  // is 0.
  EXPECT_EQ(s.Display().displayState.targetMark + s.Display().displayState.levelPair[0] +
                s.Display().displayState.levelPair[1],
            0u);
  // With the top bit set the value is negative when read as signed, and that counts as having
  // none.
  s.SetLastValue(0x80000000u);
  EXPECT_FALSE(s.HasTailValue());
  s.SetLastValue(1);
  EXPECT_TRUE(s.HasTailValue());
  s.Pockets().idList[9] = 77;
  EXPECT_TRUE(s.IsInIdList(77));
  EXPECT_FALSE(s.IsInIdList(78));
}

// Layouts of the messages the state builds.

TEST_F(MyInfoStateTest, Message161CarriesTheSerialAndMinusOneInItsFirstBodyWord) {
  SendSerial = 0x12345678;
  FieldMsg161 msg;
  msg.Init();
  // Low byte first: A1 00 is type 161, 20 00 the length 32, and 78 56 34 12 the serial. The four
  // FF bytes after it are the -1 at byte 12.
  const std::vector<uint8_t> head = {0x05, 0x01, 0xA1, 0x00, 0x20, 0x00, 0xC6, 0x01,
                                     0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(std::vector<uint8_t>(msg.data(), msg.data() + 16), head);
  EXPECT_EQ(std::vector<uint8_t>(msg.data() + 16, msg.data() + 32), std::vector<uint8_t>(16, 0));
}

TEST_F(MyInfoStateTest, LayoutsGiveTheirBodiesTheirInitialValues) {
  SendSerial = 7;
  struct Case {
    const FieldLayout* layout;
    std::vector<std::pair<uint32_t, uint8_t>> bytes;  // offset, expected value
    // Some layouts put the current SendSerial at byte 8 and others leave 0 there, so each case
    // names the one it expects.
    uint32_t serial;
  };
  // The offsets sit at the edges of the 0xFF runs. For type 465, byte 16 is 255 and byte 17 is 0,
  // so the marker is one byte wide; for type 130, bytes 12 to 15 form a whole word of -1.
  const std::vector<Case> cases = {
      {&FieldMsg23::kLayout, {{12, 0}, {239, 0}}, 7},
      {&FieldMsg130::kLayout, {{12, 255}, {15, 255}}, 7},
      {&FieldMsg301::kLayout, {{12, 255}, {13, 255}, {14, 0}}, 0},
      {&FieldMsg465::kLayout, {{16, 255}, {17, 0}, {18, 0}}, 7},
      {&FieldMsg504::kLayout, {{12, 0}, {14, 255}, {17, 255}, {18, 0}}, 0},
      {&FieldMsg570::kLayout, {{17, 255}, {18, 0}}, 7},
      {&FieldMsg625::kLayout, {{16, 255}, {17, 0}, {20, 255}, {23, 255}}, 0},
      {&FieldMsg680::kLayout, {{15, 255}, {16, 255}, {19, 255}}, 0},
      {&FieldMsg732::kLayout, {{12, 255}, {19, 255}, {20, 0}, {23, 0}, {24, 255}, {27, 255}}, 0},
      {&FieldMsg809::kLayout, {{15, 0}, {16, 255}, {18, 255}, {19, 0}}, 0},
      {&FieldMsg963::kLayout,
       {{12, 0},
        {16, 255},
        {17, 255},
        {18, 0},
        {24, 255},
        {25, 255},
        {32, 255},
        {33, 255},
        {36, 0},
        {40, 255},
        {41, 255},
        {42, 0}},
       0},
      {&FieldMsg707::kLayout, {{15, 255}, {16, 0}, {9651, 0}}, 0},
  };
  for (const Case& c : cases) {
    // 0xAA is neither 0 nor 255, so a byte that the layout forgets to write fails the check.
    std::vector<uint8_t> bytes(c.layout->bytes, 0xAA);
    InitFieldLayout(*c.layout, bytes.data());
    EXPECT_EQ(GetLe16(bytes.data() + 2), c.layout->type);
    EXPECT_EQ(GetLe32(bytes.data() + 8), c.serial) << c.layout->name;
    for (auto [offset, value] : c.bytes)
      EXPECT_EQ(bytes[offset], value) << c.layout->name << " byte " << offset;
  }
}

TEST_F(MyInfoStateTest, Message304BodyClearKeepsTheHeader) {
  FieldMsg304 msg;
  msg.Init();
  // Dirties the body from byte 12 on, right behind the header that ClearBody has to leave alone.
  std::memset(msg.data() + 12, 0x41, FieldMsg304::kBytes - 12);
  msg.ClearBody();
  EXPECT_EQ(msg.U16(2), 304);
  EXPECT_EQ(msg.U16(4), 2424);
  for (size_t i = 12; i < FieldMsg304::kBytes; ++i) ASSERT_EQ(msg.U8(i), 0) << i;
}

TEST_F(MyInfoStateTest, MessengerCopiesStartWithTheirIdsAndMarkers) {
  std::array<uint8_t, 12> m3502{};
  InitMessengerMsg3502(m3502);
  // After the two id bytes the markers follow: byte 2 and the last four bytes are 0xFF here, bytes
  // 10 to 17 in message 3503.
  EXPECT_EQ(m3502,
            (std::array<uint8_t, 12>{0xAE, 0x0D, 0xFF, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  std::array<uint8_t, 20> m3503{};
  InitMessengerMsg3503(m3503);
  EXPECT_EQ(m3503, (std::array<uint8_t, 20>{0xAF, 0x0D, 0,    0,    0,    0,    0,    0,    0, 0,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

// Both texts keep their NUL inside their fields: a name or text that filled its whole field was
// read on into the next field by the receiver.
TEST_F(MyInfoStateTest, WhisperStartsZeroedAndCutsNameAndTextOnWholeCharacters) {
  // 222 bytes are 2 for the id, 20 for the name and 200 for the text; each text field gives its
  // last byte to the NUL.
  std::array<uint8_t, 222> m{};
  // Filled with 0x55 so that the loop below proves the zeroing.
  m.fill(0x55);
  InitMessengerMsg3632(m);
  EXPECT_EQ(GetLe16(m.data()), 3632);
  for (size_t i = 2; i < m.size(); ++i) ASSERT_EQ(m[i], 0) << i;
  // Eleven two-byte characters are 22 bytes: nine fit in 19 bytes, bytes 20 and 21 stay 0.
  const std::u16string name(11, u'\uAC00');
  // Seventy three-byte UTF-8 characters: 66 fit in 199 bytes.
  const std::u16string text(70, u'\uD55C');
  BuildWhisperMsg3632(m, name, text);
  EXPECT_EQ(GetLe16(m.data()), 3632);
  EXPECT_NE(m[2], 0);
  // Nine characters are 18 bytes, at 2 to 19. A tenth would need bytes 20 and 21 and take the
  // place of the NUL.
  EXPECT_NE(m[19], 0);
  EXPECT_EQ(m[20], 0);
  EXPECT_EQ(m[21], 0);
  EXPECT_EQ(m[22], 0xED);  // the text starts right after the name area
  // 66 characters of three bytes are 198, so index 197 is the last text byte; a 67th would end at
  // 201.
  EXPECT_NE(m[22 + 197], 0);
  EXPECT_EQ(m[22 + 198], 0);
  EXPECT_EQ(m[22 + 199], 0);
  // 199 one-byte characters fit whole; the 200th is cut so the NUL stays.
  BuildWhisperMsg3632(m, std::u16string(25, u'n'), std::u16string(250, u'a'));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 2)).size(), 19u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 22)).size(), 199u);
  EXPECT_EQ(m[22 + 199], 0);
  // A short whisper over a long one: byte 4 must be 0 again, or the old name would still follow
  // "Bo".
  BuildWhisperMsg3632(m, u"Bo", u"hi");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 2)), "Bo");
  EXPECT_EQ(m[4], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.data() + 22)), "hi");
}

// The game-data rules see the pockets of the installed state only once it is loaded.
TEST_F(MyInfoStateTest, InventoryViewAnswersFromTheLoadedStateWithCheckedIndexes) {
  StateInventory view;
  EXPECT_EQ(view.InventoryItem(1, 0), nullptr);
  g_pMyInfoState = state_.get();
  // An installed state is not enough; the view answers null until the stage entry has loaded it.
  EXPECT_EQ(view.InventoryItem(1, 0), nullptr);
  state_->OnStageEnter();
  state_->Pockets().pockets[4][71] = Item(7810000);
  state_->Pockets().equipment[24] = Item(1234);
  ASSERT_NE(view.InventoryItem(5, 71), nullptr);
  // The plus hands EXPECT_EQ a plain integer instead of a reference to the field inside the
  // record.
  EXPECT_EQ(+view.InventoryItem(5, 71)->itemId, 7810000);
  EXPECT_EQ(+view.InventoryItem(0, 24)->itemId, 1234);
  // Index 25 is one past the equipment and 72 one past a pocket; there is no pocket 6 or -1.
  for (auto [pocket, index] : {std::pair{0, 25}, {1, 72}, {6, 0}, {-1, 0}, {3, -1}})
    EXPECT_EQ(view.InventoryItem(pocket, index), nullptr) << pocket << "," << index;
  test::PocketExtensionPortFake extensions;
  extensions.counts[2] = 4;
  // 24 basic slots and 4 extensions of 6 make 48. The count is set for pocket 2 alone, so pocket 1
  // stays at 24.
  EXPECT_EQ(view.PocketSlotCount(2), 48);
  EXPECT_EQ(view.PocketSlotCount(1), 24);
  EXPECT_EQ(view.PocketSlotCount(10), 18);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST(StateGateOwnStateTest, ItemGatesReadTheLevelAndTheSlotsLockAndCount) {
  StateGateOwnState gates;
  // Without an installed state there is no answer at all, unlike the empty record given for a bad
  // slot further down.
  EXPECT_FALSE(gates.DiscardSlot(1, 0).has_value());
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Character().level = 200;
  EXPECT_EQ(gates.OwnState().statusByte, 0);  // not loaded yet
  state->OnStageEnter();
  // Set again because the stage entry has put the level back to 0.
  state->Character().level = 200;
  ItemData item{};
  item.itemId = 8800001;
  item.Locked = 1;
  SetItemStackCount(item, 37);
  state->Pockets().pockets[2][9] = item;
  EXPECT_EQ(gates.OwnState().statusByte, 200);
  const auto slot = gates.DiscardSlot(3, 9);
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(slot->lock, 1);
  EXPECT_EQ(slot->count, 37);
  // Slot 72 is past the end of the pocket: the answer exists but describes an empty slot.
  const auto outside = gates.DiscardSlot(3, 72);
  ASSERT_TRUE(outside.has_value());
  EXPECT_EQ(outside->count, 0);
  // This test has no fixture, so it clears the global itself before the local state is destroyed.
  g_pMyInfoState = nullptr;
}

}  // namespace
}  // namespace vaelmoor
