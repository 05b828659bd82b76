// The auto-hunt window: the start checks and the running request, the server's answers in the
// window's texts, the skill slots' drag messages, the refusals while running and the fade.
#include "features/minigame/autohunt/auto_hunt.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "../../../gamedata/gamedata_test_files.h"
#include "../../../ui/ui_case_fixture.h"
#include "core/app_globals.h"
#include "device/auto_hunt_port.h"
#include "features/events/screen_effect_holder.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/minigame/autohunt/auto_hunt_adapter.h"
#include "features/minigame/autohunt/auto_hunt_case.h"
#include "features/minigame/seance/seance_card_album.h"
#include "features/minigame/stage_frame_event_adapter.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "field/field_state.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_button.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/menu_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/window_messages.h"
#include "resources/effect_resources.h"
#include "resources/pack_file_writer.h"
#include "resources/resource_services.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "support/map_location_port_fake.h"
#include "support/pack_file_builder.h"
#include "support/string_table_fixture.h"
#include "support/test_files.h"
#include "tables/table_catalogue.h"
#include "tables/tbl_file_writer.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/parcel_search_dialogs.h"

namespace vaelmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// The tests act on the window as a player and a server would: clicks go through the registered
// case and answers are built as raw message bytes. The assistant, stage, party, pet mode and held
// items are process-wide, so whatever a test changes there has to be put back in TearDown.
class AutoHuntTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    SetAutoHuntPort(&port_);
    // Each control id of the window is routed to case_; without this a click on a built control
    // would not reach the code under test.
    for (uint32_t id : AutoHuntCase::kIds) GetGuiEventTable().cases.Register(id, case_);
    hunt_ = &CreateAutoHunt();
    hunt_->BuildDialogs();
    // Enough MP for a start to be accepted; the test with 99 shows the refusal.
    state_->Stats().mp = 500;
    stage_ = std::make_unique<MyStage>();
    g_pMyStage = stage_.get();
    stage_->LocalPlayer = &own_;
    ASSERT_NO_FATAL_FAILURE(LoadSkills());
  }
  void TearDown() override {
    g_pSkillAttrTbl.reset();
    GetSkillTable().Clear();
    // The global pointer is cleared before the stage it points to is destroyed.
    g_pMyStage = nullptr;
    stage_.reset();
    ResetStageState();
    GetPartyState() = PartyState{};
    PetMode = 0;
    ReleaseAutoHunt();
    SetAutoHuntPort(nullptr);
    HeldSlotContent.Clear();
    HeldItemRef.Clear();
    // Some tests list dialogs that live in their own stack frame. Emptying the list here keeps it
    // from holding pointers to them even when a test leaves early.
    GUIManager.dialogList.RemoveAll();
    test::UiCaseTest::TearDown();
  }
  void GiveTicket(int32_t expiry = 1800000000, uint8_t locked = 0) {
    // The defaults describe a ticket that counts: an expiry that is not negative and an item that
    // is not locked. Tests that want a refusal change one of the two.
    ItemData& r = state_->Pockets().pockets[3][6];
    r.itemId = AutoHunt::kTicketItem;
    r.ExpireTime = expiry;
    r.Locked = locked;
  }
  void Equip() {
    // Both equipment cells are needed for a start, and each has its own refusal text: T1022035 for
    // an empty cell 0 and T1010080 for an empty cell 1.
    state_->Pockets().equipment[0].itemId = 1110001;
    state_->Pockets().equipment[1].itemId = 1210001;
  }
  // The skills the cells take: two attacks, a buff (attribute 19, shown) and 63203, which
  // carries the attribute yet counts as an attack.
  void LoadSkills() {
    // Values in a record follow the order in which the columns are declared, so a new column needs
    // a value at the same place in both records.
    TblFileWriter attributes;
    attributes.Column(4, "nID").Column(7, "szName").Column(4, "mask").Column(2, "show");
    attributes.Record().U16(5).Text("Power").U16(1).U8(1);
    attributes.Record().U16(19).Text("Buff").U16(1).U8(1);
    attributes.WriteChart("tb_SkillAttribute.tbl");
    g_pSkillAttrTbl = std::make_unique<SkillAttrTbl>();
    g_pSkillAttrTbl->Load();
    // kNoticeEntryDialogId merely serves as a skill number here. The numbers in braces are the
    // attribute codes of each skill, and code 19 is what sets the buff apart.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> skills = {
        {kNoticeEntryDialogId, {5}}, {20001, {5}}, {kBuffSkill, {5, 19}}, {63203, {19}}};
    // Widening char by char is enough because std::to_string yields ASCII digits and perhaps a
    // minus sign.
    auto text = [](int32_t v) {
      const std::string t = std::to_string(v);
      return std::u16string(t.begin(), t.end());
    };
    // The file has no field names, so order is everything: the skill count, then for each skill
    // its leading fields, number, name, row count, rows and closing fields. A row is a code and 40
    // level values, which makes 82 fields for the two rows of kBuffSkill.
    std::vector<uint8_t> file;
    test::AddSkillField(file, text(static_cast<int32_t>(skills.size())));
    for (const auto& [id, rows] : skills) {
      for (const char16_t* v : {u"0", u"0", u"0", u"0"}) test::AddSkillField(file, v);
      test::AddSkillField(file, text(id));
      test::AddSkillField(file, u"Skill");
      for (const char16_t* v : {u"0", u"0", u"1.0", u"0", u"0"}) test::AddSkillField(file, v);
      test::AddSkillField(file, text(static_cast<int32_t>(rows.size())));
      for (int32_t code : rows) {
        test::AddSkillField(file, text(code));
        for (int32_t level = 1; level <= 40; ++level) test::AddSkillField(file, u"1");
      }
      // These 256 zero bytes are raw, not a text field, so they are appended directly instead of
      // through AddSkillField.
      file.insert(file.end(), 256, 0);
      for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"})
        test::AddSkillField(file, v);
    }
    test::WriteBytes("M000011.spr", file);
    GetSkillTable().Clear();
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
    // 63203 is the last record written, so finding it shows that the reader kept its place through
    // the records before it.
    ASSERT_NE(GetSkillTable().Find(63203), nullptr);
  }
  // A button on skill cell `slot` (0-7), through the cell's own mouse message.
  void Cell(int32_t slot, uint32_t message = WM_LBUTTONDOWN) {
    // Going through HandleMouse tests the cell's own handling of the button, which calling
    // OnSlotClick would bypass.
    CGUISlot* cell =
        hunt_->mainDialog.GetSlot(kAutoHuntFirstSkillSlot + static_cast<uint32_t>(slot));
    ASSERT_NE(cell, nullptr);
    cell->HandleMouse(message, 0, 0, 0, 0);
  }
  CGUIControl* Main(uint32_t id) { return hunt_->mainDialog.GetControlById(id); }
  std::u16string Text(uint32_t id) {
    const CGUIStatic* s = hunt_->mainDialog.GetStatic(id);
    if (s == nullptr) s = hunt_->miniDialog.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }
  // A reply of `size` bytes with the given little-endian words from byte 12 on.
  static Bytes Reply(uint16_t type, size_t size,
                     const std::vector<std::pair<size_t, int32_t>>& words,
                     const std::vector<std::pair<size_t, uint8_t>>& bytes = {}) {
    // Bytes that are not named stay zero. Offsets count from the start of the message, header
    // included, and a word needs all four of its bytes within `size`. Single bytes are written
    // last and would overwrite a word at the same place.
    Bytes m(size, 0);
    WriteFieldMsgHeader(m.data(), type, static_cast<uint16_t>(size), 0);
    for (const auto& [at, v] : words) PutLe32(m.data() + at, static_cast<uint32_t>(v));
    for (const auto& [at, v] : bytes) m[at] = v;
    return m;
  }
  void Running(uint8_t answer) {
    // This plays the server's answer, so it starts or stops the bot without the ticket, map and
    // equipment checks that the start button makes.
    const Bytes m = Reply(1861, 16, {}, {{12, answer}});
    hunt_->OnRunningResult(m.data(), m.size());
  }

  // It carries attribute 19 next to 5 and therefore belongs in the last two cells, 6 and 7.
  static constexpr int32_t kBuffSkill = 40002;

  AutoHuntAdapter port_;
  AutoHuntCase case_;
  AutoHunt* hunt_ = nullptr;
  std::unique_ptr<MyStage> stage_;
  jObject_MyPlayer own_;
  // Tests steer the map check through its theme: 1 stands for a map where the start is refused, 2
  // for one where it is allowed.
  test::MapLocationPortFake map_;
  // Ids in the first list read back as "T" and the number, so a box can be matched by its id. The
  // second list holds real formats, because the window fills them in and the result is compared,
  // as in "Lv1 100%".
  test::StringTableFixture strings_{
      {111095, 111097, 111100, 111106, 111107, 111110, 111111, 111112, 111116, 1010080, 1010141,
       1010145, 1016101, 1020054, 1022035, 1065205, 1074564},
      {{111101, "Lv%d %s:%s"}, {111102, "Lv%d %d%%"}, {1046008, "%d/%d %dh"}}};
};

TEST_F(AutoHuntTest, TheStartChecksRefuseInTheirOrderElseTheRunningRequestGoesOut) {
  struct Case {
    bool ticket, listedMap, weapon, second;
    const char16_t* box;  // null: the request goes out
  };
  // The fifth row lacks the ticket, the weapon and the second item on a listed map, yet gets the
  // ticket's text, which fixes the ticket as the first check.
  const Case cases[] = {
      {false, false, true, true, u"T111116"},  {true, true, true, true, u"T1010141"},
      {true, false, false, true, u"T1022035"}, {true, false, true, false, u"T1010080"},
      {false, true, false, false, u"T111116"}, {true, false, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box != nullptr ? std::string(c.box, c.box + 8) : "sent");
    // The pockets start empty in each row; otherwise a ticket given earlier would satisfy the rows
    // that are meant to lack one.
    state_->Pockets() = OwnPockets{};
    if (c.ticket) GiveTicket();
    Equip();
    if (!c.weapon) state_->Pockets().equipment[0].itemId = 0;
    if (!c.second) state_->Pockets().equipment[1].itemId = 0;
    map_.theme = c.listedMap ? 1 : 2;
    ClearRecentSystemMessages();
    Click(hunt_->mainDialog.GetButton(kAutoHuntPlay));
    const auto sent = Sent();
    if (c.box != nullptr) {
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
      EXPECT_TRUE(sent.empty());
      continue;
    }
    EXPECT_TRUE(BoxTexts().empty());
    ASSERT_EQ(sent.size(), 1u);
    // Read as little-endian, bytes 2 and 3 give type 0x0744, bytes 4 and 5 the size 16, and the
    // word at 12 is 1 for start; a stop carries 0 there.
    EXPECT_EQ(sent[0],
              (Bytes{0x05, 0x01, 0x44, 0x07, 0x10, 0x00, 0x59, 0x08, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(hunt_->IsRunning()) << "only the server's answer starts the bot";
  }
}

// After the map: the party, the stage's key lock, the character down or held by a condition and
// the field's pet mode, each before the equipment; the key lock drops the start without a word.
TEST_F(AutoHuntTest, ThePartyTheCharactersStateAndThePetModeRefuseTheStartBeforeTheEquipment) {
  struct Case {
    const char* name;
    // A plain function pointer accepts only lambdas without captures, so a row reaches what it
    // changes through the parameter or through globals.
    void (*set)(jObject_MyPlayer&);
    const char16_t* box;  // null: dropped silently
  };
  // The rows with two conditions fix the order, as the box names the check that came first: party
  // before down, down before held, held before pet mode, and pet mode before the missing weapon.
  const Case cases[] = {
      {"party", [](jObject_MyPlayer&) { GetPartyState().PartyActive() = 1; }, u"T1065205"},
      {"party and down",
       [](jObject_MyPlayer& p) {
         GetPartyState().PartyActive() = 1;
         p.m_dead = 1;
       },
       u"T1065205"},
      {"key lock", [](jObject_MyPlayer&) { GetStageState().StageKeyLock = 1; }, nullptr},
      {"down", [](jObject_MyPlayer& p) { p.m_dead = 2; }, u"T1074564"},
      {"down and held",
       [](jObject_MyPlayer& p) {
         p.m_dead = 1;
         p.m_nCondition = 5;
       },
       u"T1074564"},
      {"held", [](jObject_MyPlayer& p) { p.m_nCondition = 5; }, u"T111097"},
      {"held, pet mode",
       [](jObject_MyPlayer& p) {
         p.m_nCondition = 1;
         PetMode = 1;
       },
       u"T111097"},
      {"pet mode", [](jObject_MyPlayer&) { PetMode = 1; }, u"T1020054"},
      {"pet mode, no weapon",
       [](jObject_MyPlayer&) {
         PetMode = 1;
         // The global is used in place of state_, which would need a capture.
         g_pMyInfoState->Pockets().equipment[0].itemId = 0;
       },
       u"T1020054"},
  };
  map_.theme = 2;
  // A ticket and a weapon, and none of the refusals' conditions.
  const auto fresh = [&] {
    // Conditions survive from row to row unless they are undone here. The party set by the first
    // row, for instance, would answer T1065205 in the rows after it.
    ResetStageState();
    GetPartyState() = PartyState{};
    PetMode = 0;
    own_.m_dead = 0;
    own_.m_nCondition = 0;
    state_->Pockets() = OwnPockets{};
    GiveTicket();
    Equip();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    c.set(own_);
    ClearRecentSystemMessages();
    Click(hunt_->mainDialog.GetButton(kAutoHuntPlay));
    EXPECT_TRUE(Sent().empty());
    if (c.box != nullptr)
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    else
      EXPECT_TRUE(BoxTexts().empty());
  }
  // A pet mode other than 1, a key lock other than 1 and no character let the start through.
  fresh();
  PetMode = 2;
  GetStageState().StageKeyLock = 2;
  // Being down or held is a property of the character, so with none present those two checks have
  // nothing to refuse.
  stage_->LocalPlayer = nullptr;
  ClearRecentSystemMessages();
  Click(hunt_->mainDialog.GetButton(kAutoHuntPlay));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 0x0744);
  EXPECT_TRUE(BoxTexts().empty());
}

// While the field's screen effect plays, START is dropped without a word; once it stops the
// request goes out.
TEST_F(AutoHuntTest, APlayingScreenEffectDropsTheStartSilently) {
  ResetResourcesState();
  ReleaseEffectResources();
  CreateEffectResources();
  std::filesystem::create_directories("data/OBJ/effect");
  // The sprite and the motion pack are written as a pair, both under 189 and the name "fx", and
  // are then loaded together into 47 for the effect to use.
  ASSERT_TRUE(WriteFileAtomic("data/OBJ/effect/other.csp",
                              SpritePackBytes({{0, 0, {189}, PlainSpriteRecord("fx", 1)}})));
  ASSERT_TRUE(
      WriteFileAtomic("data/OBJ/effect/other.cmo",
                      MotionPackBytes({{0, 0, {189}, test::OneFrameMotionsRecord("fx", 3)}})));
  ClearPathCache();
  ASSERT_TRUE(
      LoadSpriteIntoEx(47, u"./data/OBJ/effect/other.csp", u"./data/OBJ/effect/other.cmo", false));
  ScreenEffectHolder& effect = CreateScreenEffectHolder();
  effect.Create();
  // The effect must really have its object; otherwise the silent drop checked below could not be
  // put down to a playing effect.
  ASSERT_NE(effect.Object(), nullptr);
  // Map, ticket and equipment are all in order, which leaves the effect as the one thing that can
  // hold the start back.
  map_.theme = 2;
  GiveTicket();
  Equip();
  effect.OnPlayMessage(0);
  ASSERT_TRUE(effect.IsPlaying());
  Click(hunt_->mainDialog.GetButton(kAutoHuntPlay));
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(BoxTexts().empty());
  effect.OnPlayMessage(ScreenEffectHolder::kStopValue);
  ASSERT_FALSE(effect.IsPlaying());
  Click(hunt_->mainDialog.GetButton(kAutoHuntPlay));
  // The messages are taken before the releases and asserted after them, so that a failed assertion
  // here does not skip the cleanup.
  const auto sent = Sent();
  ReleaseScreenEffectHolder();
  ReleaseEffectResources();
  ResetResourcesState();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 0x0744);
}

TEST_F(AutoHuntTest, TheTicketCountsOnlyUnusedWithAnExpiryAndShowsItsDate) {
  map_.theme = 2;
  // The two refused rows run first, while no found ticket has written the text yet. An expiry of 0
  // counts as found; a negative one does not.
  for (const auto& [expiry, locked, found] :
       {std::tuple{-5, 0, false}, {1800000000, 1, false}, {1800000000, 0, true}, {0, 0, true}}) {
    state_->Pockets() = OwnPockets{};
    GiveTicket(expiry, static_cast<uint8_t>(locked));
    EXPECT_EQ(hunt_->UpdateTicketTime(), found) << expiry << " " << locked;
    if (!found) {
      EXPECT_EQ(Text(kAutoHuntTicketText), u"");
      continue;
    }
    // The expected text is worked out with the same local-time conversion, so the test does not
    // depend on the time zone of the machine.
    const LocalTime t = LocalTimeFromUnix(expiry);
    const std::string want =
        std::to_string(t.month) + "/" + std::to_string(t.day) + " " + std::to_string(t.hour) + "h";
    EXPECT_EQ(Text(kAutoHuntTicketText), std::u16string(want.begin(), want.end()));
  }
}

TEST_F(AutoHuntTest, TheInfoMessageFillsGaugeLevelTimeOptionAndSlots) {
  struct Case {
    int32_t level;
    uint32_t seconds;
    const char16_t* time;
    const char16_t* levelText;
  };
  // At level 1, 7300 seconds show as 01:40, the 100 seconds beyond two full hours, while exactly
  // 3600 shows as 60:00 and not 00:00. Level 5 shows 00:00 even with 7300. The percentage falls by
  // ten a level up to level 4, then from 70 to 50.
  const Case cases[] = {{1, 7300, u"Lv1 01:40", u"Lv1 100%"},
                        {2, 3600, u"Lv2 60:00", u"Lv2 90%"},
                        {4, 0, u"Lv4 00:00", u"Lv4 70%"},
                        {5, 7300, u"Lv5 00:00", u"Lv5 50%"},
                        {3, 59, u"Lv3 00:59", u"Lv3 80%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Gauge at 12, percentage at 16, option at 20 and the auto-charge byte at 24. Eight skill
    // entries of 8 bytes follow from 28 and end at 92, where the level stands, with the seconds at
    // 96.
    Bytes m = Reply(1855, 100, {{12, 250000}, {16, 40}, {20, 50}, {92, c.level}}, {{24, 1}});
    PutLe32(m.data() + 96, c.seconds);
    // An entry is a four-byte skill number, then tab and index of two bytes each. For slot 3 that
    // is 28 + 24 = 52, with the tab at 56 and the index at 58.
    PutLe32(m.data() + 28 + 8 * 3, kNoticeEntryDialogId);
    PutLe16(m.data() + 28 + 8 * 3 + 4, 3);
    PutLe16(m.data() + 28 + 8 * 3 + 6, 7);
    hunt_->OnInfo(m.data(), m.size());
    EXPECT_EQ(Text(kAutoHuntGaugeText), u"250000/1000000(25%)");
    EXPECT_EQ(Text(kAutoHuntMiniGauge), u"250000/1000000(25%)");
    EXPECT_EQ(Text(kAutoHuntTimeText), c.time);
    EXPECT_EQ(Text(kAutoHuntLevelText), c.levelText);
    EXPECT_EQ(hunt_->percentSetting, 40);
    // Frames count from 0 and levels from 1, so level 5 draws frame 4 in the window and on the bar
    // alike.
    EXPECT_EQ(Main(kAutoHuntPlayGauge)->frameIndex, static_cast<uint32_t>(c.level - 1));
    EXPECT_EQ(hunt_->miniDialog.GetControlById(kAutoHuntMiniLevel)->frameIndex,
              static_cast<uint32_t>(c.level - 1));
    EXPECT_EQ(Main(kAutoHuntAutoCharge)->frameIndex, 3u);
    EXPECT_EQ(hunt_->mainDialog.GetRadioButton(kAutoHuntOption50)->checked, 1);
    EXPECT_EQ(hunt_->mainDialog.GetRadioButton(kAutoHuntOption75)->checked, 0);
    EXPECT_EQ(hunt_->GetSkillSlotId(3), kNoticeEntryDialogId);
    AutoHuntSkillRef slot;
    hunt_->GetSkillSlot(slot, 3);
    EXPECT_EQ(slot.tab, 3);
    EXPECT_EQ(slot.index, 7);
    EXPECT_EQ(hunt_->GetSkillSlotId(0), 0);
  }
  // An option the radios do not know leaves all three unchecked.
  const Bytes other = Reply(1866, 16, {{12, 60}});
  hunt_->OnOptionResult(other.data(), other.size());
  for (uint32_t id : {kAutoHuntOption75, kAutoHuntOption50, kAutoHuntOption25})
    EXPECT_EQ(hunt_->mainDialog.GetRadioButton(id)->checked, 0) << id;
}

TEST_F(AutoHuntTest, SelfChargeAddsATenthWithoutACapAndAFailureOnlyTellsSo) {
  // The gauge starts full, so a success has to take it past the 1000000 shown as its maximum.
  const Bytes info = Reply(1855, 100, {{12, 1000000}, {92, 1}});
  hunt_->OnInfo(info.data(), info.size());
  // Results 2 and 0 both count as failures: each shows T111107 and leaves the gauge alone. Result
  // 1 adds 100000 and shows T111110.
  for (uint8_t result : {2, 0}) {
    const Bytes m = Reply(1857, 16, {}, {{12, result}});
    hunt_->OnSelfChargeResult(m.data(), m.size());
  }
  EXPECT_EQ(hunt_->chargeGauge, 1000000);
  const Bytes ok = Reply(1857, 16, {}, {{12, 1}});
  hunt_->OnSelfChargeResult(ok.data(), ok.size());
  EXPECT_EQ(Text(kAutoHuntGaugeText), u"1100000 / 1000000");
  EXPECT_EQ(Text(kAutoHuntMiniGauge), u"1100000 / 1000000");
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T111107", u"T111107", u"T111110"}));
}

TEST_F(AutoHuntTest, TheGaugeUpdateSetsLevelFramesAndTimeButLeavesTheTextsForLater) {
  // Level 3 would mean 80 percent in the info message, so a value of 90 that survives shows that
  // this message leaves the efficiency alone.
  hunt_->efficiencyPercent = 90;
  const Bytes m = Reply(1864, 24, {{12, 500}, {16, 3}, {20, 7200}});
  hunt_->OnGaugeUpdate(m.data(), m.size());
  EXPECT_EQ(Text(kAutoHuntGaugeText), u"500 / 1000000");
  // As in the info message, a whole hour stays an hour: of 7200 seconds 3600 remain, kept here in
  // milliseconds.
  EXPECT_EQ(hunt_->levelRemainingMs, 3600000);
  EXPECT_EQ(Main(kAutoHuntPlayGauge)->frameIndex, 2u);
  EXPECT_EQ(Text(kAutoHuntLevelText), u"");
  EXPECT_EQ(hunt_->efficiencyPercent, 90);
}

// The level and the gauge are the server's numbers: at the edges of int32 they draw no frame
// and the charge stops at the largest gauge, with no arithmetic overflowing (the sanitized
// build stops on one). The messages come as the field link hands them on.
TEST_F(AutoHuntTest, LevelsAndGaugesAtTheEdgesOfInt32OverflowNothing) {
  // The adapter is a local object, so the port has to be set back to null before the test ends.
  EventWindowsAdapter windows;
  SetEventWindowsPort(&windows);
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (const int32_t level : {kMin, kMin + 1, -1, 0, 6, kMax}) {
    SCOPED_TRACE(level);
    const Bytes info = Reply(1855, 100, {{12, kMax - 5}, {92, level}});
    OnEventWindowHandOff(1855, info.data(), info.size());
    // The subtraction is done in unsigned arithmetic, where wrapping is defined: level 0 gives
    // 0xFFFFFFFF and the smallest int32 gives 0x7FFFFFFF. In signed arithmetic the latter would
    // overflow.
    EXPECT_EQ(Main(kAutoHuntPlayGauge)->frameIndex, static_cast<uint32_t>(level) - 1u);
    const Bytes gauge = Reply(1864, 24, {{12, kMin}, {16, level}, {20, 0}});
    OnEventWindowHandOff(1864, gauge.data(), gauge.size());
    EXPECT_EQ(hunt_->miniDialog.GetControlById(kAutoHuntMiniLevel)->frameIndex,
              static_cast<uint32_t>(level) - 1u);
  }
  // The loop left the gauge at the smallest int32, so it is set again. From five below the
  // maximum, adding 100000 has to stop at kMax.
  const Bytes full = Reply(1855, 100, {{12, kMax - 5}, {92, 1}});
  OnEventWindowHandOff(1855, full.data(), full.size());
  const Bytes ok = Reply(1857, 16, {}, {{12, 1}});
  OnEventWindowHandOff(1857, ok.data(), ok.size());
  EXPECT_EQ(hunt_->chargeGauge, kMax);
  SetEventWindowsPort(nullptr);
}

TEST_F(AutoHuntTest, TheRunningAnswerStartsOnOneStopsOnZeroOrTwoAndIgnoresTheRest) {
  struct Step {
    uint8_t answer;
    bool running;
  };
  // Each step starts from the state the one before left. The unknown answer 3 comes while running
  // and 7 while stopped, so ignoring is shown to keep either state.
  const Step steps[] = {{1, true}, {3, true}, {2, false}, {1, true}, {0, false}, {7, false}};
  for (const Step& s : steps) {
    Running(s.answer);
    EXPECT_EQ(hunt_->IsRunning(), s.running) << int(s.answer);
    // The window, the port and the global flag each report the running state and must agree after
    // each answer.
    EXPECT_EQ(GetAutoHuntPort().AutoHuntRunning(), s.running) << int(s.answer);
    EXPECT_EQ(g_AutoHuntRunningFlag, s.running ? 1 : 0) << int(s.answer);
    EXPECT_EQ(hunt_->AutoHuntBotGetTarget(), -1);
  }
}

TEST_F(AutoHuntTest, StartingClosesTheListedWindowsAndDropsWhatTheMouseHeld) {
  // Only the inventory's id is among those closed on a start; 11001 stands for a window that has
  // to stay open.
  CGUIDialog inventory;
  inventory.id = kInventoryDialogId;
  inventory.visible = 1;
  CGUIDialog other;
  other.id = 11001;
  other.visible = 1;
  GUIManager.dialogList.Add(&inventory);
  GUIManager.dialogList.Add(&other);
  HeldSlotContent = SlotDragRef{kNoticeEntryDialogId, 3, 7};
  HeldItemRef.Set(1110001, 1, 4);
  // A rotation left over from an earlier run must go back to 0 when the bot starts.
  hunt_->skillRotation = 4;
  GetSeanceCardAlbum().albumWindow.SetVisible(1);
  Running(1);
  EXPECT_EQ(inventory.visible, 0);
  EXPECT_EQ(other.visible, 1);
  EXPECT_EQ(GetSeanceCardAlbum().albumWindow.visible, 0) << "the card album closes too";
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(HeldItemRef.itemId, -1);
  EXPECT_EQ(hunt_->skillRotation, 0);
  // Both dialogs are locals, so their pointers must leave the list before the function returns.
  GUIManager.dialogList.RemoveAll();
}

TEST_F(AutoHuntTest, AStartWithoutMpOrGaugeIsRefusedBothWhenAskedAndWhenAnswered) {
  state_->Stats().mp = 99;
  // The low MP is reported twice, once by the request, which is sent regardless, and once by the
  // answer 1, which then does not start the bot.
  hunt_->RequestRunning(true);
  ASSERT_EQ(Sent().size(), 1u) << "the request goes out all the same";
  Running(1);
  EXPECT_FALSE(hunt_->IsRunning());
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{u"T1016101", u"T1016101"}));
}

TEST_F(AutoHuntTest, WhileRunningTheSettingsRefuseAndSendNothing) {
  Running(1);
  ClearRecentSystemMessages();
  // Six clicks here and the two direct calls below make the eight refusals expected.
  for (uint32_t id : {kAutoHuntPercentOpen, kAutoHuntSelfCharge, kAutoHuntAutoCharge,
                      kAutoHuntOption75, kAutoHuntOption50, kAutoHuntOption25})
    Click(Main(id));
  hunt_->OnPercentListClick();
  hunt_->OnSlotClick(2, true);
  EXPECT_EQ(BoxTexts(), std::vector<std::u16string>(8, u"T111106"));
  EXPECT_TRUE(Sent().empty());
  // The minimise hides the window behind the bar only while running.
  hunt_->mainDialog.visible = 1;
  hunt_->miniDialog.visible = 0;
  Click(Main(kAutoHuntMinimize));
  EXPECT_EQ(hunt_->mainDialog.visible, 0);
  EXPECT_EQ(hunt_->miniDialog.visible, 1);
  // Stop and close: the stop request goes out and the window goes.
  hunt_->mainDialog.visible = 1;
  // Closing does not wait for an answer: the window is hidden at once, along with the request
  // whose byte 12 is 0.
  Click(Main(kAutoHuntClose));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 0x0744);
  EXPECT_EQ(sent[0][12], 0);
  EXPECT_EQ(hunt_->mainDialog.visible, 0);
}

TEST_F(AutoHuntTest, TheSettingsRequestsCarryTheirValues) {
  struct Case {
    uint32_t control;
    uint16_t type;
    size_t size;
    uint32_t value;
  };
  const Case cases[] = {{kAutoHuntOption75, 0x0749, 16, 75},
                        {kAutoHuntOption50, 0x0749, 16, 50},
                        {kAutoHuntOption25, 0x0749, 16, 25},
                        {kAutoHuntAutoCharge, 0x0742, 16, 1},
                        {kAutoHuntSelfCharge, 0x0740, 12, 0}};
  for (const Case& c : cases) {
    Click(Main(c.control));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << c.control;
    EXPECT_EQ(Type(sent[0]), c.type);
    ASSERT_EQ(sent[0].size(), c.size);
    EXPECT_EQ(GetLe16(sent[0].data() + 4), 16) << "the size field says 16 whatever goes out";
    if (c.size > 12) {
      EXPECT_EQ(GetLe32(sent[0].data() + 12), c.value);
    }
  }
  // The percentage list: no row hovered yet sends 100; rows count down from 90.
  hunt_->OnPercentListClick();
  // A row stands for 90 less ten times its number, so row 0 sends 90 and row 8, the last one
  // tried, sends 10.
  hunt_->hoveredPercentRow = 0;
  hunt_->OnPercentListClick();
  hunt_->hoveredPercentRow = 8;
  hunt_->OnPercentListClick();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Type(sent[i]), 0x074B);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 100u);
  EXPECT_EQ(GetLe32(sent[1].data() + 12), 90u);
  EXPECT_EQ(GetLe32(sent[2].data() + 12), 10u);
  // The answer moves the chosen frame.
  const Bytes m = Reply(1868, 16, {{12, 30}});
  hunt_->OnPercentResult(m.data(), m.size());
  // The frame is not the row number: 30 is sent by row 6 but drawn with frame 2.
  EXPECT_EQ(Main(kAutoHuntPercentChoice)->frameIndex, 2u);
  EXPECT_EQ(hunt_->percentSetting, 30);
}

TEST_F(AutoHuntTest, DraggingASkillToAnotherSlotEmptiesTheFirstThenSetsTheSecond) {
  // The window's cells reach the slots through the port.
  AutoHuntPort& cells = GetAutoHuntPort();
  // The slot is filled directly, without a message, so that the messages counted below come from
  // the drag alone.
  hunt_->SetSkillSlot(2, kNoticeEntryDialogId, 3, 7);
  EXPECT_EQ(cells.SkillSlotId(2), kNoticeEntryDialogId);
  // Slots run from 0 to 7; an index outside them answers -1 instead of reading past the end.
  EXPECT_EQ(cells.SkillSlotId(8), -1);
  cells.OnSkillSlotClick(2, false);
  EXPECT_EQ(HeldSlotContent.id, kNoticeEntryDialogId);
  EXPECT_EQ(hunt_->GetDragSlot(), 2);
  EXPECT_LE(cells.SkillSlotId(2), 0) << "the slot is cleared locally";
  // Picking up is local. The server hears of the emptied slot when the skill is dropped.
  EXPECT_TRUE(Sent().empty());
  cells.OnSkillSlotClick(5, false);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  const Bytes header = {0x05, 0x01, 0x46, 0x07, 0x10, 0x00, 0x5B, 0x08, 0, 0, 0, 0};
  // Eight 0xFF bytes are the number -1 with tab and index both 0xFFFF, followed by the source slot
  // 2. It has to go out before the set message, which carries 30012 as 0x3C, 0x75, then tab 3,
  // index 7 and slot 5.
  Bytes emptied = header;
  for (int i = 0; i < 8; ++i) emptied.push_back(0xFF);
  for (uint8_t b : {2, 0, 0, 0}) emptied.push_back(b);
  Bytes set = header;
  for (uint8_t b : {0x3C, 0x75, 0, 0, 3, 0, 7, 0, 5, 0, 0, 0}) set.push_back(b);
  EXPECT_EQ(sent[0], emptied);
  EXPECT_EQ(sent[1], set);
}

TEST_F(AutoHuntTest, ADropOnAnOccupiedSlotLeavesThePushedOutSkillOnTheMouse) {
  hunt_->SetSkillSlot(4, 20001, 1, 2);
  // The held skill is set directly, as if taken from elsewhere than a cell, and 20001 is what it
  // pushes out of slot 4.
  HeldSlotContent = SlotDragRef{kNoticeEntryDialogId, 3, 7};
  hunt_->OnSlotClick(4, false);
  AutoHuntSlotSkill displaced;
  hunt_->GetDisplacedSkill(displaced);
  EXPECT_EQ(displaced.id, 20001);
  EXPECT_EQ(displaced.slot, 4);
  // Tab and index share the word at 16, with the tab in the low half: 3 | (7 << 16) is 0x00070003.
  // The displaced skill reaches the mouse with this answer.
  const Bytes m = Reply(1863, 24, {{12, kNoticeEntryDialogId}, {16, 3 | (7 << 16)}, {20, 4}});
  hunt_->OnSkillSlotResult(m.data(), m.size());
  EXPECT_EQ(hunt_->GetSkillSlotId(4), kNoticeEntryDialogId);
  EXPECT_EQ(HeldSlotContent.id, 20001);
  EXPECT_EQ(HeldSlotContent.first, 1);
  EXPECT_EQ(HeldSlotContent.second, 2);
  // Answers for slots outside 0..7 are dropped.
  for (int32_t slot : {-1, 8}) {
    // Skill 5 is used in no slot, so finding it in one afterwards would show that an answer
    // outside the range had been stored.
    const Bytes out = Reply(1863, 24, {{12, 5}, {20, slot}});
    hunt_->OnSkillSlotResult(out.data(), out.size());
  }
  for (int32_t k = 0; k < AutoHunt::kSkillSlots; ++k) EXPECT_NE(hunt_->GetSkillSlotId(k), 5) << k;
}

// A left button on a cell lets go of a held bag item first; while running it refuses; a held
// skill goes in only off the monster-whisper maps, with a character free to act and a skill
// record, buffs to the last two cells and the rest (63203 too) to the first six.
TEST_F(AutoHuntTest, TheCellsTakeAHeldSkillOnlyWhereItsKindBelongs) {
  struct Case {
    const char* name;
    int32_t skill;
    int32_t slot;
    void (*set)(MyStage&);
    const char16_t* box;  // null: no box
    bool assigned;
  };
  auto none = [](MyStage&) {};
  // Cells 5 and 6 are the two sides of the border between attack and buff cells. A skill of the
  // wrong kind gets a box, while a missing record, the whisper map, a change under way and a
  // missing character are refused silently.
  const Case cases[] = {
      {"attack on an attack cell", 20001, 0, none, nullptr, true},
      {"attack on the last attack cell", 20001, 5, none, nullptr, true},
      {"attack on a buff cell", 20001, 6, none, u"T111100", false},
      {"buff on a buff cell", kBuffSkill, 7, none, nullptr, true},
      {"buff on an attack cell", kBuffSkill, 0, none, u"T111100", false},
      {"63203 on an attack cell", 63203, 2, none, nullptr, true},
      {"63203 on a buff cell", 63203, 6, none, u"T111100", false},
      {"no skill record", 12345, 0, none, nullptr, false},
      {"whisper battle map", 20001, 0,
       [](MyStage&) {
         GetStageState().CurrentTheme = 103;
         GetStageState().CurrentStage = 12;
       },
       nullptr, false},
      {"changing", 20001, 0, [](MyStage& s) { s.Actions().PlayerStateCode = 3; }, nullptr, false},
      {"no character", 20001, 0, [](MyStage& s) { s.LocalPlayer = nullptr; }, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStageState();
    // The row that sets this to 3 would otherwise block those after it, and the stage's character
    // is put back for the same reason.
    stage_->Actions().PlayerStateCode = -1;
    stage_->LocalPlayer = &own_;
    c.set(*stage_);
    HeldSlotContent = SlotDragRef{c.skill, 3, 7};
    HeldItemRef.Set(8800001, 3, 4);
    ClearRecentSystemMessages();
    Cell(c.slot);
    EXPECT_EQ(HeldItemRef.itemId, -1) << "the bag item is let go whatever follows";
    const auto sent = Sent();
    if (c.box != nullptr)
      EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{c.box});
    else
      EXPECT_TRUE(BoxTexts().empty());
    if (!c.assigned) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(HeldSlotContent.id, c.skill) << "the skill stays on the mouse";
      continue;
    }
    // A single message goes out, unlike a drag between two cells, since no source slot has to be
    // emptied first.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Type(sent[0]), 0x0746);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), c.skill);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 20)), c.slot);
    EXPECT_EQ(HeldSlotContent.id, -1) << "the dropped skill leaves the mouse";
  }
}

TEST_F(AutoHuntTest, WhileRunningACellsLeftButtonRefusesAndLetsGoOfTheBagItemOnly) {
  Running(1);
  hunt_->SetSkillSlot(1, 20001, 1, 2);
  // With 20001 held the click would normally drop it, and with nothing held it would pick up the
  // skill in slot 1. Both have to be refused.
  for (int32_t held : {20001, -1}) {
    SCOPED_TRACE(held);
    HeldSlotContent = SlotDragRef{held, 1, 2};
    HeldItemRef.Set(8800001, 3, 4);
    ClearRecentSystemMessages();
    Cell(1);
    EXPECT_EQ(BoxTexts(), std::vector<std::u16string>{u"T111106"});
    EXPECT_EQ(HeldItemRef.itemId, -1);
    EXPECT_EQ(HeldSlotContent.id, held) << "nothing picked up or dropped";
    EXPECT_EQ(hunt_->GetSkillSlotId(1), 20001);
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AutoHuntTest, ARightClickOnTheStageOffTheSlotsEmptiesTheDraggedSlotOnTheServer) {
  hunt_->SetSkillSlot(1, kNoticeEntryDialogId, 3, 7);
  hunt_->OnSlotClick(1, false);
  // The drag started at slot 1 but the mouse is over slot 6, so any cell under the mouse keeps the
  // drag, not just its source.
  Main(kAutoHuntFirstSkillSlot + 6)->mouseOver = 1;
  hunt_->OnStageRightButton();
  EXPECT_TRUE(Sent().empty()) << "over a slot the drag stays";
  Main(kAutoHuntFirstSkillSlot + 6)->mouseOver = 0;
  hunt_->OnStageRightButton();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Skill number -1 together with slot 1 is the same emptying that a drag to another cell sends
  // first.
  EXPECT_EQ(static_cast<int32_t>(GetLe32(sent[0].data() + 12)), -1);
  EXPECT_EQ(GetLe32(sent[0].data() + 20), 1u);
  EXPECT_EQ(HeldSlotContent.id, -1);
  EXPECT_EQ(hunt_->GetDragSlot(), -1);
}

TEST_F(AutoHuntTest, TheGuidePagesStepWithinFourAndThePageTabsSwapTheControls) {
  Click(Main(kAutoHuntGuideTab));
  EXPECT_EQ(Main(kAutoHuntGuidePicture)->visible, 1);
  EXPECT_EQ(Main(kAutoHuntGauge)->visible, 0);
  EXPECT_EQ(Main(kAutoHuntPlay)->visible, 1) << "the start button is on both pages";
  // Going back from page 1 stays there. Five steps forward from it would reach 6 but stop at 4,
  // whose picture is frame 3.
  Click(Main(kAutoHuntGuidePrev));
  EXPECT_EQ(Text(kAutoHuntGuidePicture), u"1 / 4");
  for (int i = 0; i < 5; ++i) Click(Main(kAutoHuntGuideNext));
  EXPECT_EQ(Text(kAutoHuntGuidePicture), u"4 / 4");
  EXPECT_EQ(Main(kAutoHuntGuidePicture)->frameIndex, 3u);
  Click(Main(kAutoHuntGuidePrev));
  EXPECT_EQ(Text(kAutoHuntGuidePicture), u"3 / 4");
  Click(Main(kAutoHuntSettingsTab));
  EXPECT_EQ(Main(kAutoHuntGuidePicture)->visible, 0);
  EXPECT_EQ(Main(kAutoHuntGauge)->visible, 1);
  // The percentage list belongs to the settings but stays closed when their tab is chosen again.
  EXPECT_EQ(Main(kAutoHuntPercentList)->visible, 0);
  EXPECT_EQ(hunt_->mainDialog.GetRadioButton(kAutoHuntSettingsTab)->checked, 1);
  EXPECT_EQ(hunt_->mainDialog.GetRadioButton(kAutoHuntGuideTab)->checked, 0);
}

TEST_F(AutoHuntTest, TheMenuOpensTheWindowOnlyWhileBothDialogsAreHidden) {
  ASSERT_EQ(hunt_->miniDialog.visible, 1) << "the bar shows after the build";
  ASSERT_EQ(hunt_->mainDialog.visible, 0);
  // The bar is still visible, so the menu does nothing. The event's id is what selects the entry;
  // the control passed along is just one at hand.
  OnGUIEvent(kGuiEventClicked, kSubmenuAutoHuntButton, Main(kAutoHuntPlay));
  EXPECT_EQ(hunt_->mainDialog.visible, 0);
  hunt_->miniDialog.visible = 0;
  OnGUIEvent(kGuiEventClicked, kSubmenuAutoHuntButton, Main(kAutoHuntPlay));
  EXPECT_EQ(hunt_->mainDialog.visible, 1);
  Click(hunt_->miniDialog.GetButton(kAutoHuntMiniRestore));
  EXPECT_EQ(hunt_->miniDialog.visible, 0);
}

TEST_F(AutoHuntTest, TheMenuEntryHidesTheMenusPopUpsAsItOpensTheWindow) {
  CGUIDialog& panel = GetMenuDialogs().CharacterSubmenuDialog;
  panel.visible = 1;
  // The bar must be hidden first, or the menu entry would not open the window.
  hunt_->miniDialog.visible = 0;
  OnGUIEvent(kGuiEventClicked, kSubmenuAutoHuntButton, Main(kAutoHuntPlay));
  EXPECT_EQ(panel.visible, 0);
  EXPECT_EQ(hunt_->mainDialog.visible, 1);
}

TEST_F(AutoHuntTest, WhileRunningTheWindowFadesToAHundredAndClimbsToTwoFiftyUnderTheMouse) {
  Running(1);
  hunt_->mainDialog.visible = 1;
  hunt_->mainDialog.opacity = 255;
  MouseX = -1000;
  MouseY = -1000;
  hunt_->Update();
  // One update takes off 5. From 250 it takes 30 more to reach 100, so the 60 below also show that
  // the fade stops there.
  EXPECT_EQ(hunt_->mainDialog.opacity, 250);
  for (int i = 0; i < 60; ++i) hunt_->Update();
  EXPECT_EQ(hunt_->mainDialog.opacity, 100);
  MouseX = hunt_->mainDialog.rect.left + 1;
  MouseY = hunt_->mainDialog.rect.top + 1;
  // The rectangle is given a size of 50 by 50 so that the mouse position set above lies inside it.
  hunt_->mainDialog.rect.right = hunt_->mainDialog.rect.left + 50;
  hunt_->mainDialog.rect.bottom = hunt_->mainDialog.rect.top + 50;
  // Climbing from 100 to 250 in 30 updates takes at least 5 in each, and the extra update shows
  // that 250 is the ceiling, not 255.
  for (int i = 0; i < 30; ++i) hunt_->Update();
  EXPECT_EQ(hunt_->mainDialog.opacity, 250);
  hunt_->Update();
  EXPECT_EQ(hunt_->mainDialog.opacity, 250);
  MouseX = 0;
  MouseY = 0;
}

// The stage's two steps of a frame: the first only while the bot runs, the second every frame
// (the window's fade is one of the steps that happen only while running).
TEST_F(AutoHuntTest, TheStagesTwoFrameStepsBothStepTheRunningAssistant) {
  StageFrameEventAdapter stage;
  hunt_->mainDialog.visible = 1;
  MouseX = -1000;
  MouseY = -1000;
  for (uint8_t running : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(running));
    Running(running);
    // Set again in each round, so that 195 and then 190 show one fade of 5 for each of the two
    // steps.
    hunt_->mainDialog.opacity = 200;
    stage.AutoHuntFirstStep();
    EXPECT_EQ(hunt_->mainDialog.opacity, running != 0 ? 195 : 200);
    stage.AutoHuntSecondStep();
    EXPECT_EQ(hunt_->mainDialog.opacity, running != 0 ? 190 : 200);
  }
  Running(0);
  MouseX = 0;
  MouseY = 0;
}

TEST_F(AutoHuntTest, WhileRunningOnlyBotItemNumbersAreHeldBack) {
  EXPECT_TRUE(hunt_->AllowsItemMessage(1100001));
  Running(1);
  // Both ends of the range are open: 1100000 and 1199999 are let through, and what lies between
  // them is held back.
  for (const auto& [item, allowed] : {std::pair{1100000, true},
                                      {1100001, false},
                                      {1150000, false},
                                      {1199998, false},
                                      {1199999, true}})
    EXPECT_EQ(hunt_->AllowsItemMessage(item), allowed) << item;
}

TEST_F(AutoHuntTest, ThePickUpMessageAsksTheRunningBotForItsItemNumbers) {
  auto send76 = [](uint32_t item) {
    std::array<uint8_t, 24> m{};
    // The item number sits at byte 16, which is also where the helper below reads it back.
    WriteFieldMsgHeader(m.data(), 76, 24, 0);
    PutLe32(m.data() + 16, item);
    GetFieldServer().SendMsg76(m.data());
  };
  auto sent76 = [this] {
    std::vector<uint32_t> items;
    for (const Bytes& m : Sent())
      if (GetLe16(m.data() + 2) == 76) items.push_back(GetLe32(m.data() + 16));
    return items;
  };
  Running(1);
  send76(1150000);
  send76(1199999);
  // The sender itself drops 1150000 while the bot runs. 1199999 is sent right after it, so the
  // list shows that the link was working all along.
  EXPECT_EQ(sent76(), (std::vector<uint32_t>{1199999}));
  Running(0);
  send76(1150000);
  EXPECT_EQ(sent76(), (std::vector<uint32_t>{1150000}));
}

}  // namespace
}  // namespace vaelmoor
