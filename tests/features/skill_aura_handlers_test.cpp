// The skill aura and stance messages: the state bytes of the named character, the aura effects
// they attach and fade, the own book's icons, and the three ways the messages arrive.
#include "features/field_handlers/skill_aura_handlers.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/features_test_fixture.h"
#include "features/features_wiring.h"
#include "features/field_handlers/skill_aura_router.h"
#include "features/field_handlers/skill_stance_handlers.h"
#include "field/stage_messages_port.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_state.h"
#include "gui/hud_bar_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/my_player_object.h"
#include "resources/pack_file_writer.h"
#include "stage/aura_state_port.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_skills.h"
#include "support/pack_file_builder.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

// Builds raw message bytes, hands them to a handler directly, through RouteSkillAuraMessage or
// through the installed dispatcher and ports, and then reads back what changed. Results show up in
// four places: the fields of a character, its list of attached auras, the project's effect pool
// and the two buff bars. Two characters take part: the own one, which is reached through
// stage_->LocalPlayer and often needs a skill in its book, and another one with id 77, which needs
// none. The tests lean on globals (own info, GUI manager, skill table, effect pool), so the
// fixture has to fill them before a message is sent and detach its own objects from them
// afterwards.
constexpr int32_t kOther = 77;

// A message of `type` with the body bytes written at their offsets.
class Msg {
 public:
  // The buffer stays 24 bytes whatever size is given; size only goes to the header writer and
  // comes back from size(). Bodies in these tests start at offset 12, after the header.
  explicit Msg(uint16_t type, uint16_t size = 24) : size_(size) {
    WriteFieldMsgHeader(bytes_.data(), type, size, 0);
  }
  // Offsets count from the start of the whole message, header included, and offset plus width must
  // stay within 24. The setters return the message itself so that the writes can be chained.
  Msg& U8(size_t at, uint8_t v) {
    bytes_[at] = v;
    return *this;
  }
  Msg& U16(size_t at, uint16_t v) {
    PutLe16(bytes_.data() + at, v);
    return *this;
  }
  Msg& I32(size_t at, int32_t v) {
    PutLe32(bytes_.data() + at, static_cast<uint32_t>(v));
    return *this;
  }
  // The pointer lives as long as the message. State(...).data() can go straight into a call
  // because the temporary lasts until the full expression ends, but such a pointer must not be
  // kept in a variable.
  const uint8_t* data() const { return bytes_.data(); }
  size_t size() const { return size_; }

 private:
  // Zero-filled, so body bytes that no setter touches read as 0, such as 17 to 19 between the
  // state byte and the value of a 701.
  std::array<uint8_t, 24> bytes_{};
  uint16_t size_;
};

// The usual shapes: an i32 id with a state byte (959, 400, ...), an i32 id with skill and value
// (702, 835, 478), and the 16-bit forms of 380 and 367.
Msg State(uint16_t type, int32_t id, uint8_t state) {
  return Msg(type, 20).I32(12, id).U8(16, state);
}
// The id takes bytes 12 to 15, the skill 16 to 19 and the value byte 20, so a receiver needs at
// least 21 bytes to see the value.
Msg SkillValueMsg(uint16_t type, int32_t id, int32_t skill, uint8_t value) {
  return Msg(type).I32(12, id).I32(16, skill).U8(20, value);
}
// The id is cut to 16 bits here, so test ids must fit in them. Bytes 14 and 15 stay zero, and a
// skill of 0 is the message that ends the stance.
Msg Msg380(int32_t id, int32_t skill) {
  return Msg(380, 20).U16(12, static_cast<uint16_t>(id)).I32(16, skill);
}
// The value is signed and sits right behind the 16-bit id; the cast keeps its bit pattern.
Msg Msg367(int32_t id, int8_t value) {
  return Msg(367, 20).U16(12, static_cast<uint16_t>(id)).U8(14, static_cast<uint8_t>(value));
}

// Holds the own character, its info and both buff bars as members, while the other character is
// placed through the base fixture. Each test gets a fresh instance, but the globals pointing at
// these members outlive it and are reset in TearDown.
class SkillAuraTest : public FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    info_->loaded = 1;
    g_pMyInfoState = info_.get();
    own_.SetPos(300, 300);
    own_.serverId = kOwnId;
    stage_->LocalPlayer = &own_;
    other_ = &PlacePlayer(3, kOther, 500, 300, 1);
    // An ASSERT inside a helper leaves only that helper, so the macro is what stops SetUp when the
    // effects fail to load.
    ASSERT_NO_FATAL_FAILURE(LoadAuraEffects());
    buffs_.id = kBuffBarDialogId;
    skills_.id = kSkillBuffBarDialogId;
    for (CGUIDialog* d : {&buffs_, &skills_}) GUIManager.dialogList.Add(d);
  }
  void TearDown() override {
    // The manager's list holds the addresses of buffs_ and skills_, which die with the fixture, so
    // it must be emptied here. The same goes for LocalPlayer and g_pMyInfoState below.
    GUIManager.dialogList.RemoveAll();
    ResetGuiState();
    stage_->LocalPlayer = nullptr;
    g_pMyInfoState = nullptr;
    // The skill table is global: records left in it would reach the next test, and some tests
    // count on a skill having no record.
    GetSkillTable().Clear();
    FeaturesTest::TearDown();
  }

  // The hit-kind effects every aura here uses, in effect group 40.
  static void LoadAuraEffects() {
    std::vector<PackRecord> sprites, motions;
    // Sprites and motions get records under the same numbers. A test that expects an aura of a
    // further kind needs that number added here.
    for (uint32_t kind : {2501u, 2503u, 2508u, 2510u, 2514u, 2516u, 2517u, 2624u, 2626u, 2647u,
                          2651u, 2664u, 2677u, 2751u}) {
      sprites.push_back({0, 0, {kind}, PlainSpriteRecord("fx", 1)});
      motions.push_back({0, 0, {kind}, OneFrameMotionsRecord("fx", 5)});
    }
    WriteFileBytes("data/obj/effect/normal.csp", SpritePackBytes(sprites));
    WriteFileBytes("data/obj/effect/normal.cmo", MotionPackBytes(motions));
    ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp",
                                 u"./data/obj/effect/normal.cmo", false));
  }
  // Skill records whose row r holds r * 100 + level at each level 1..40.
  static void WriteSkillTable(std::initializer_list<int32_t> ids) {
    // Numbers in the table file are text. Digits and the minus sign are plain ASCII, so widening
    // them one character at a time is enough.
    auto text = [](int32_t v) {
      const std::string t = std::to_string(v);
      return std::u16string(t.begin(), t.end());
    };
    std::vector<uint8_t> file;
    AddSkillField(file, text(static_cast<int32_t>(ids.size())));
    for (int32_t id : ids) {
      for (const char16_t* v : {u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
      AddSkillField(file, text(id));
      AddSkillField(file, u"Skill");
      for (const char16_t* v : {u"3", u"0", u"1.0", u"0", u"0"}) AddSkillField(file, v);
      AddSkillField(file, u"4");
      // A leading "0" before the 40 levels makes a row 41 entries wide. Row 3 therefore starts at
      // entry 3 * 41 = 123, and level 7 of it is entry 130 with the value 307.
      for (int32_t r = 0; r < 4; ++r) {
        AddSkillField(file, u"0");
        for (int32_t level = 1; level <= 40; ++level) AddSkillField(file, text(r * 100 + level));
      }
      // These 256 bytes go in raw, not through AddSkillField like the fields around them.
      file.insert(file.end(), 256, 0);
      for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
    }
    WriteFileBytes("M000011.spr", file);
    // Emptied first, so that a second call within a test leaves just the new records.
    GetSkillTable().Clear();
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
  }
  // The own skill book holds these skills at the level.
  void OwnBook(std::initializer_list<int32_t> ids, int8_t level = 1) {
    // Fills from slot 0 and overwrites what was there, but later slots keep their old skills. A
    // shorter list therefore does not empty the book, and an empty list changes nothing.
    size_t slot = 0;
    for (int32_t id : ids) {
      info_->Skills().skillTab0[slot].id = id;
      info_->Skills().skillTab0[slot++].level = level;
    }
  }
  // An icon of `id` on both buff bars.
  void ShowIcons(int32_t id) {
    AddBuffIcon(*stage_, id, 100);
    AddSkillBuffIcon(*stage_, id, 100);
  }
  static std::vector<uint32_t> IconsOf(const CGUIDialog& bar) {
    std::vector<uint32_t> ids;
    // The type is checked before the cast because a bar can hold controls that are not slots. The
    // ids come out in the order of the bar's controls.
    for (int32_t p = 0; p < bar.controls.GetSize(); ++p)
      if (const CGUIControl* c = bar.controls.GetAt(p); c->type == kGuiSlot)
        ids.push_back(static_cast<uint32_t>(static_cast<const CGUISlot*>(c)->ContentId));
    return ids;
  }
  // A template, so that it takes the own jObject_MyPlayer as well as another jObject_Player.
  // Fading auras are included as long as they are still in the list.
  template <class Player>
  static std::vector<int32_t> Listed(const Player& p) {
    std::vector<int32_t> kinds;
    for (int32_t i = 0; i < p.GetAuraEffectCount(); ++i)
      kinds.push_back(p.GetAuraEffect(i)->typeId);
    return kinds;
  }
  // Gives null when the kind is not listed, so a caller must know that the aura is attached before
  // it dereferences the result.
  template <class Player>
  static jObject_Effect* ListedOf(const Player& p, int32_t kind) {
    for (int32_t i = 0; i < p.GetAuraEffectCount(); ++i)
      if (p.GetAuraEffect(i)->typeId == kind) return p.GetAuraEffect(i);
    return nullptr;
  }
  // Pool effects in use of the kind.
  static std::vector<jObject_Effect*> PoolEffects(int32_t kind) {
    std::vector<jObject_Effect*> found;
    // This is the project's shared pool, not a character's own list; the one-shot flashes of 402
    // and 401 are looked for here.
    for (jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kind) found.push_back(&e);
    return found;
  }
  // A world effect of the kind owned by the character.
  static void WorldEffect(int32_t owner, int32_t kind) {
    // Slot 7 is used on every call, so a second call replaces the first effect. Clearing inUse on
    // that slot takes the effect out of the world again.
    jObject_Effect& e = g_pProject->effects[7];
    e.inUse = 1;
    e.serverId = owner;
    e.typeId = kind;
  }
  // A step of 12.75 covers the full alpha of 255 in 20 steps, starting from almost invisible.
  static void ExpectFadeIn(const jObject_Effect& e) {
    EXPECT_EQ(e.fading, 1);
    EXPECT_FLOAT_EQ(e.alphaStep, 12.75f);
    EXPECT_FLOAT_EQ(e.alpha, 0.1f);
  }
  // The fading byte is 1 in both directions, so the negative step is what tells fading out from
  // fading in.
  static void ExpectFadingOut(const jObject_Effect& e) {
    EXPECT_EQ(e.fading, 1);
    EXPECT_FLOAT_EQ(e.alphaStep, -10.0f);
  }

  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  jObject_MyPlayer own_;
  // Points to the character that PlacePlayer returned; the fixture does not own it.
  jObject_Player* other_ = nullptr;
  CGUIDialog buffs_, skills_;
};

// ---- 380: the four stances of one aura ----

TEST_F(SkillAuraTest, AStanceOnSetsItsFlagAloneAndAttachesItsAuraWithItsSetUp) {
  OnSkillAuraState380(*stage_, Msg380(kOther, 32105).data());
  // The four flags stand in the order 31105, 32105, 31606, 32606, so 32105 sets the second.
  EXPECT_EQ(other_->m_auraFlags.stance380, (std::array<uint8_t, 4>{0, 1, 0, 0}));
  ASSERT_EQ(Listed(*other_), std::vector<int32_t>{2510});
  const jObject_Effect& e = *ListedOf(*other_, 2510);
  ExpectFadeIn(e);
  EXPECT_FLOAT_EQ(e.GetScale(), 2.0f);
  EXPECT_EQ(e.motion, 2);
  EXPECT_EQ(other_->m_marks.effectsBehind, 1) << "list flag 1";

  // The next stance comes without an off in between, and the flag of the first must drop by
  // itself. The new aura is looked up by its kind, because the test does not say whether 2510 is
  // still listed.
  OnSkillAuraState380(*stage_, Msg380(kOther, 31606).data());
  EXPECT_EQ(other_->m_auraFlags.stance380, (std::array<uint8_t, 4>{0, 0, 1, 0}));
  const jObject_Effect& steady = *ListedOf(*other_, 2647);
  // Unlike 2510, this aura does not fade in: it starts at full alpha with its normal scale.
  EXPECT_EQ(steady.fading, 0);
  EXPECT_FLOAT_EQ(steady.alpha, 255.0f);
  EXPECT_FLOAT_EQ(steady.GetScale(), 1.0f);
}

TEST_F(SkillAuraTest, AStanceOnWhileTheWorldOrTheCurrentSkillShowsItSetsTheFlagsOnly) {
  // Kind 2510 is what 32105 would attach. An effect of that kind already owned by the same
  // character must keep a second one from being added.
  WorldEffect(kOther, 2510);
  OnSkillAuraState380(*stage_, Msg380(kOther, 32105).data());
  EXPECT_EQ(other_->m_auraFlags.stance380[1], 1);
  EXPECT_TRUE(Listed(*other_).empty());

  // The world effect is switched off first, so that the current effect kind alone has to hold back
  // the aura in the second half.
  g_pProject->effects[7].inUse = 0;
  other_->m_effectKind = 2508;  // another character's own kinds are 2508, 2510, 2646
  OnSkillAuraState380(*stage_, Msg380(kOther, 31105).data());
  EXPECT_EQ(other_->m_auraFlags.stance380[0], 1);
  EXPECT_TRUE(Listed(*other_).empty());
}

TEST_F(SkillAuraTest, AStanceOffFadesTheFourAurasOnlyWhileAFlagIsSet) {
  OnSkillAuraState380(*stage_, Msg380(kOther, 31105).data());
  jObject_Effect& aura = *ListedOf(*other_, 2508);
  // Attaching has just set a fade-in. Clearing both values makes any later change the work of the
  // off message.
  aura.fading = 0;
  aura.alphaStep = 0.0f;
  // The flags are cleared by hand while the aura stays listed, which splits the two conditions an
  // off depends on.
  other_->m_auraFlags.stance380 = {};
  OnSkillAuraState380(*stage_, Msg380(kOther, 0).data());
  EXPECT_EQ(aura.fading, 0) << "no flag set: the effects are left alone";

  // With one flag back, the same message on the same aura now starts the fade.
  other_->m_auraFlags.stance380[0] = 1;
  OnSkillAuraState380(*stage_, Msg380(kOther, 0).data());
  ExpectFadingOut(aura);
  EXPECT_EQ(other_->m_auraFlags.stance380, (std::array<uint8_t, 4>{}));

  // With an empty list the flags still clear.
  own_.m_auraFlags.stance380[3] = 1;
  OwnBook({32606});
  OnSkillAuraState380(*stage_, Msg380(kOwnId, 0).data());
  EXPECT_EQ(own_.m_auraFlags.stance380, (std::array<uint8_t, 4>{}));
}

TEST_F(SkillAuraTest, TheOwnStanceNeedsABookSkillAndItsOffTakesTheIconsOffBothBars) {
  WriteSkillTable({31105, 32105});
  OnSkillAuraState380(*stage_, Msg380(kOwnId, 31105).data());
  EXPECT_EQ(own_.m_auraFlags.stance380[0], 0) << "without a book skill nothing happens";

  // The book holds 32105 while the message names 31105: the skill of another stance in the group
  // is enough for the own character.
  OwnBook({32105});
  ShowIcons(32105);
  OnSkillAuraState380(*stage_, Msg380(kOwnId, 31105).data());
  EXPECT_EQ(own_.m_auraFlags.stance380[0], 1);
  EXPECT_EQ(Listed(own_), std::vector<int32_t>{2508});
  OnSkillAuraState380(*stage_, Msg380(kOwnId, 0).data());
  EXPECT_TRUE(IconsOf(buffs_).empty());
  EXPECT_TRUE(IconsOf(skills_).empty());
  // The off starts a fade and does not remove the aura, so it can still be found in the list.
  ExpectFadingOut(*ListedOf(own_, 2508));
}

// The own drawing's aura bytes follow the stance through the dispatcher: the stance on is 1,
// the others 0, and an off puts all four back to none.
TEST_F(SkillAuraTest, TheOwnStanceSetsTheAuraBytesTheDrawingChoosesBy) {
  // FeatureMessage reaches the handlers only once the features are installed; the tests that call
  // handlers directly do without this.
  InstallFeatures();
  OwnBook({31105, 32105, 31606, 32606});
  auto bytes = [&] {
    return std::array<int8_t, 4>{own_.m_nAuraA, own_.m_nAuraB, own_.m_nAuraC, own_.m_nAuraD};
  };
  // -1 means that no stance was set, which differs from the 0 that the other three bytes take
  // while one stance is on.
  EXPECT_EQ(bytes(), (std::array<int8_t, 4>{-1, -1, -1, -1}));
  // The stances follow each other without an off, so each round also checks that the byte of the
  // round before falls back to 0.
  for (auto [skill, expected] : {std::pair{31105, std::array<int8_t, 4>{1, 0, 0, 0}},
                                 std::pair{32105, std::array<int8_t, 4>{0, 1, 0, 0}},
                                 std::pair{31606, std::array<int8_t, 4>{0, 0, 1, 0}},
                                 std::pair{32606, std::array<int8_t, 4>{0, 0, 0, 1}}}) {
    const Msg on = Msg380(kOwnId, skill);
    FeatureMessage(380, on.data(), 20);
    EXPECT_EQ(bytes(), expected) << skill;
  }
  const Msg off = Msg380(kOwnId, 0);
  FeatureMessage(380, off.data(), 20);
  EXPECT_EQ(bytes(), (std::array<int8_t, 4>{-1, -1, -1, -1}));

  const Msg otherOn = Msg380(kOther, 32105);  // another character's stance leaves them alone
  FeatureMessage(380, otherOn.data(), 20);
  EXPECT_EQ(bytes(), (std::array<int8_t, 4>{-1, -1, -1, -1}));
}

// ---- 367: the gauge ----

TEST_F(SkillAuraTest, TheGaugeAttachesOneAuraByItsValueAndFadesItAtZero) {
  struct Case {
    int8_t value;
    int32_t kind;
  };
  // 40 and 41 are the two sides of the change from 2501 to 2503, and 80 is the last value with an
  // aura. The value 1 comes last on purpose: the checks after the loop go on with the 2501 it
  // leaves attached.
  for (const Case& c : {Case{40, 2501}, Case{41, 2503}, Case{80, 2503}, Case{1, 2501}}) {
    // Reset gives a character without auras or the shown byte. In use and id are then set again,
    // so that the message can find it.
    other_->Reset();
    other_->inUse = 1;
    other_->serverId = kOther;
    OnSkillAuraState367(*stage_, Msg367(kOther, c.value).data());
    EXPECT_EQ(Listed(*other_), std::vector<int32_t>{c.kind}) << int(c.value);
    EXPECT_EQ(other_->m_combat.drainLevel, c.value);
    EXPECT_EQ(other_->m_auraFlags.gaugeAuraShown, 1);
  }
  const jObject_Effect& e = *ListedOf(*other_, 2501);
  // The gauge aura has a fade-in of its own: it starts at 10 and rises by 30 a step, so
  // ExpectFadeIn does not fit it.
  EXPECT_FLOAT_EQ(e.alpha, 10.0f);
  EXPECT_FLOAT_EQ(e.alphaStep, 30.0f);
  EXPECT_EQ(e.fading, 1);

  // 50 would choose 2503 on a fresh character. As the shown byte is already set, 2501 stays and
  // only the stored level moves on.
  OnSkillAuraState367(*stage_, Msg367(kOther, 50).data());
  EXPECT_EQ(Listed(*other_), std::vector<int32_t>{2501}) << "a second value attaches nothing";
  EXPECT_EQ(other_->m_combat.drainLevel, 50);
  OnSkillAuraState367(*stage_, Msg367(kOther, 0).data());
  ExpectFadingOut(e);
}

TEST_F(SkillAuraTest, AGaugeAboveEightyAttachesNoAuraAndLeavesTheShownByteClear) {
  // 90 lies past the last range, so the level is stored but neither kind is attached.
  OnSkillAuraState367(*stage_, Msg367(kOther, 90).data());
  EXPECT_TRUE(Listed(*other_).empty());
  EXPECT_EQ(other_->m_auraFlags.gaugeAuraShown, 0);
  EXPECT_EQ(other_->m_combat.drainLevel, 90);
}

// ---- 959, 779, 842: on/off auras ----

TEST_F(SkillAuraTest, OnOffAurasAttachAtOneFadeAtZeroAndIgnoreOtherStates) {
  struct Case {
    uint16_t type;
    int32_t kind;
  };
  for (const Case& c : {Case{959, 2677}, Case{779, 2664}, Case{842, 2664}}) {
    // 779 and 842 use the same kind. Without this, the fading 2664 of the 779 round would still be
    // listed when the 842 round expects an empty list.
    other_->m_auraEffects.clear();
    // State 2 goes first, while the list is empty, so an aura attached by mistake would show.
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOther, 2).data(), 20);
    EXPECT_TRUE(Listed(*other_).empty()) << c.type;
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOther, 1).data(), 20);
    ASSERT_EQ(Listed(*other_), std::vector<int32_t>{c.kind}) << c.type;
    ExpectFadeIn(*ListedOf(*other_, c.kind));
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOther, 0).data(), 20);
    ExpectFadingOut(*ListedOf(*other_, c.kind));
  }
  EXPECT_EQ(other_->m_auraFlags.aura959, 0);
  EXPECT_EQ(other_->m_byAuraOn779, 0);
  EXPECT_EQ(other_->m_byAuraOn842, 0);
}

TEST_F(SkillAuraTest, Aura779And842ShareTheirKindSoEitherOffFadesBoth) {
  OnSkillAuraState779(*stage_, State(779, kOther, 1).data());
  OnSkillAuraState842(*stage_, State(842, kOther, 1).data());
  EXPECT_EQ(other_->m_byAuraOn779, 1);
  EXPECT_EQ(other_->m_byAuraOn842, 1);
  ASSERT_EQ(Listed(*other_), std::vector<int32_t>{2664}) << "the list holds one of a kind";
  // One effect serves both messages, so the off of 842 fades it although the 779 byte is still 1.
  OnSkillAuraState842(*stage_, State(842, kOther, 0).data());
  ExpectFadingOut(*ListedOf(*other_, 2664));
  EXPECT_EQ(other_->m_byAuraOn779, 1);
}

TEST_F(SkillAuraTest, TheOwnAurasOffTakeTheirNamedIconsAway) {
  WriteSkillTable({61201, 61301});
  ShowIcons(33107);
  // Taking the icons away depends neither on an earlier on message nor on a skill in the book, as
  // both are absent here.
  OnSkillAuraState959(*stage_, State(959, kOwnId, 0).data());
  EXPECT_TRUE(IconsOf(buffs_).empty());
  EXPECT_TRUE(IconsOf(skills_).empty());

  // 779: only the buff-bar icon of the second job-growth step's skill.
  info_->Character().profileByte3 = 11;
  // The icon is put on both bars, so that the one left on the skill bar shows that 779 touches the
  // buff bar alone.
  ShowIcons(53104);
  OnSkillAuraState779(*stage_, State(779, kOwnId, 0).data());
  EXPECT_TRUE(IconsOf(buffs_).empty());
  EXPECT_EQ(IconsOf(skills_), std::vector<uint32_t>{53104});
  // Clears the leftover, so that the lists compared below hold nothing but the icons of 842.
  RemoveSkillBuffIcon(*stage_, 53104);

  // 842: the first shown of its list, in the list's order.
  ShowIcons(61301);
  ShowIcons(61201);
  OnSkillAuraState842(*stage_, State(842, kOwnId, 0).data());
  // 61301 was put on the bars first and still 61201 goes, so the handler's own order decides and
  // not the order of the icons.
  EXPECT_EQ(IconsOf(buffs_), std::vector<uint32_t>{61301});
  EXPECT_EQ(IconsOf(skills_), std::vector<uint32_t>{61301});
  // None of the 17 shown: id 0, which no icon has.
  RemoveBuffIcon(*stage_, 61301);
  // 61301 is still on the skill bar but no longer on the buff bar. That it stays shows that the
  // search for a shown icon goes by the buff bar.
  OnSkillAuraState842(*stage_, State(842, kOwnId, 0).data());
  EXPECT_EQ(IconsOf(skills_), std::vector<uint32_t>{61301});
}

// ---- 400: the three stances with their values ----

TEST_F(SkillAuraTest, AValueSubKindStoresTheRecordsRowThreeAtTheCharactersLevel) {
  WriteSkillTable({14408, 13408});
  // For another character the level comes from this field: row 3 at level 7 is 3 * 100 + 7 = 307.
  other_->m_skillLevel = 7;
  OnSkillAuraState400A(*stage_, State(400, kOther, 15).data());
  EXPECT_EQ(other_->m_combat.auraOn[2], 1);
  EXPECT_EQ(other_->m_combat.auraMultiplier[2], 307) << "entry 123 + 7 of the value array";
  // 14 is the off to the on of 15. The multiplier goes back to 1, not to 0.
  OnSkillAuraState400A(*stage_, State(400, kOther, 14).data());
  EXPECT_EQ(other_->m_combat.auraOn[2], 0);
  EXPECT_EQ(other_->m_combat.auraMultiplier[2], 1);

  // For the own character the level comes from the book entry instead: level 12 gives 312.
  OwnBook({13408}, 12);
  OnSkillAuraState400C(*stage_, State(400, kOwnId, 11).data());
  EXPECT_EQ(own_.m_combat.auraOn[0], 1);
  EXPECT_EQ(own_.m_combat.auraMultiplier[0], 312);
  EXPECT_EQ(own_.m_procEnabled[0], 1) << "the own counter roll follows the flag";
}

TEST_F(SkillAuraTest, AValueWithoutARecordOrWithALevelOutsideTheRowKeepsTheFlagAndNoValue) {
  // No skill table is loaded yet, so there is no record to read: the flag turns on and the
  // multiplier stays at 1.
  OnSkillAuraState400B(*stage_, State(400, kOther, 13).data());
  EXPECT_EQ(other_->m_combat.auraOn[1], 1);
  EXPECT_EQ(other_->m_combat.auraMultiplier[1], 1);

  WriteSkillTable({14208});
  // The levels lie on both sides of 1 to 40. Unchecked, -3 would read entry 120, which is level 38
  // of row 2, and give 238; 41 would read entry 164, one past the four rows of 41.
  for (int8_t level : {int8_t{-3}, int8_t{41}, int8_t{127}}) {
    other_->m_skillLevel = level;
    OnSkillAuraState400B(*stage_, State(400, kOther, 13).data());
    EXPECT_EQ(other_->m_combat.auraOn[1], 1) << int(level);
    EXPECT_EQ(other_->m_combat.auraMultiplier[1], 1) << int(level);
  }
}

TEST_F(SkillAuraTest, AStanceSubKindStopsTheCharacterAndAttachesItsAuraBehindIt) {
  // A speed other than 0 is needed to see that the stance stops the character.
  other_->moveSpeed = 4.0f;
  OnSkillAuraState400A(*stage_, State(400, kOther, 5).data());
  EXPECT_EQ(other_->m_specialStates[2], 1);
  EXPECT_FLOAT_EQ(other_->moveSpeed, 0.0f);
  ASSERT_EQ(Listed(*other_), std::vector<int32_t>{2751});
  EXPECT_EQ(ListedOf(*other_, 2751)->motion, 1);
  EXPECT_EQ(other_->m_marks.effectsBehind, 0) << "list flag 0";
  // Sub-kinds come in pairs: 5 turns the third state on and 4 turns it off. Likewise 1 and 3 turn
  // on the first and second state.
  OnSkillAuraState400A(*stage_, State(400, kOther, 4).data());
  EXPECT_EQ(other_->m_specialStates[2], 0);
  ExpectFadingOut(*ListedOf(*other_, 2751));

  OnSkillAuraState400C(*stage_, State(400, kOther, 1).data());
  EXPECT_EQ(other_->m_specialStates[0], 1);
  EXPECT_NE(ListedOf(*other_, 2514), nullptr);
  // The world showing the stance keeps the list as it is.
  WorldEffect(kOther, 2751);
  // 2751 must come from the world effect alone, so the character's own list is emptied before the
  // message.
  other_->m_auraEffects.clear();
  OnSkillAuraState400B(*stage_, State(400, kOther, 3).data());
  EXPECT_EQ(other_->m_specialStates[1], 1);
  EXPECT_TRUE(Listed(*other_).empty());
}

TEST_F(SkillAuraTest, TheOwnStancesNeedTheirBookSkillAndTheLowSubKindsTakeItsIcons) {
  WriteSkillTable({11408, 14408});
  OnSkillAuraState400A(*stage_, State(400, kOwnId, 5).data());
  EXPECT_EQ(own_.m_specialStates[2], 0) << "the book lacks 11408";
  // Both skills go into the book at once, so that the two offs below differ only in their
  // sub-kind.
  OwnBook({11408, 14408});
  ShowIcons(11408);
  ShowIcons(14408);
  OnSkillAuraState400A(*stage_, State(400, kOwnId, 5).data());
  EXPECT_EQ(own_.m_specialStates[2], 1);
  // 4 takes away the icon of 11408 only; 14408 belongs to the value sub-kind and goes with 14.
  OnSkillAuraState400A(*stage_, State(400, kOwnId, 4).data());
  EXPECT_EQ(IconsOf(buffs_), std::vector<uint32_t>{14408});
  OnSkillAuraState400A(*stage_, State(400, kOwnId, 14).data());
  EXPECT_TRUE(IconsOf(buffs_).empty());
  EXPECT_TRUE(IconsOf(skills_).empty());
}

// ---- 402: the job-growth stances ----

TEST_F(SkillAuraTest, StanceTwoOf402FlashesTheOneShotAboveTheCharacter) {
  OnSkillAuraState402(*stage_, State(402, kOther, 2).data());
  EXPECT_EQ(other_->m_auraFlags.stance402, (std::array<uint8_t, 4>{1, 0, 0, 0}));
  const auto flashes = PoolEffects(2517);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_DOUBLE_EQ(flashes[0]->GetX(), 500.0);
  // The character stands at y 300, so the flash appears 45 above it.
  EXPECT_DOUBLE_EQ(flashes[0]->GetY(), 255.0);
  EXPECT_EQ(flashes[0]->motion, 2);

  OnSkillAuraState402(*stage_, State(402, kOther, 12).data());
  EXPECT_EQ(other_->m_auraFlags.stance402[2], 1) << "13411";
  EXPECT_EQ(PoolEffects(2517).size(), 1u) << "13411 has no one-shot";
  OnSkillAuraState402(*stage_, State(402, kOther, 11).data());
  EXPECT_EQ(other_->m_auraFlags.stance402[2], 0);
  OnSkillAuraState402(*stage_, State(402, kOther, 1).data());
  EXPECT_EQ(other_->m_auraFlags.stance402[0], 0);
}

TEST_F(SkillAuraTest, GrowthStepFourteenHands402ToItsSecondHandler) {
  // Another character's growth step is read from its own flags, while the own one's is set through
  // job2 in the character info below.
  other_->m_auraFlags.jobGrowth[0] = 14;
  OnSkillAuraState402(*stage_, State(402, kOther, 5).data());
  EXPECT_EQ(other_->m_auraFlags.stance402, (std::array<uint8_t, 4>{0, 1, 0, 0})) << "11410";
  // This single flash comes from 11410; it shows that the second handler has the one-shot too.
  EXPECT_EQ(PoolEffects(2517).size(), 1u);
  OnSkillAuraState402(*stage_, State(402, kOther, 15).data());
  EXPECT_EQ(other_->m_auraFlags.stance402[3], 1) << "14411";
  // Another character's 10..12 stay with the first handler whatever its growth.
  OnSkillAuraState402(*stage_, State(402, kOther, 12).data());
  EXPECT_EQ(other_->m_auraFlags.stance402[2], 1);

  // The own character goes to the second handler for every sub-kind.
  info_->Character().job2 = 14;
  OwnBook({14411});
  OnSkillAuraState402(*stage_, State(402, kOwnId, 12).data());
  EXPECT_EQ(own_.m_auraFlags.stance402[2], 0) << "12 is not 13411's there";
  OnSkillAuraState402(*stage_, State(402, kOwnId, 15).data());
  EXPECT_EQ(own_.m_auraFlags.stance402[3], 1);
}

// ---- 403, 404, 958, 399: book values ----

TEST_F(SkillAuraTest, BookValuesAreStoredForTheOwnBookSkillAndZeroTakesItsIcons) {
  struct Case {
    uint16_t type;
    int32_t book;
  };
  WriteSkillTable({31402, 32402, 11110, 10110});
  for (const Case& c : {Case{403, 31402}, Case{404, 32402}, Case{958, 11110}, Case{399, 10110}}) {
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOwnId, 1).data(), 20);
    // Overwrites slot 0, so the book holds just the skill of this round and not that of the round
    // before.
    OwnBook({c.book});
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOwnId, 1).data(), 20);
    ShowIcons(c.book);
    RouteSkillAuraMessage(c.type, 0, State(c.type, kOwnId, 0).data(), 20);
    EXPECT_TRUE(IconsOf(buffs_).empty()) << c.type;
    EXPECT_TRUE(IconsOf(skills_).empty()) << c.type;
  }
  OwnBook({31402, 32402, 11110, 10110});
  RouteSkillAuraMessage(403, 0, State(403, kOwnId, 1).data(), 20);
  RouteSkillAuraMessage(404, 0, State(404, kOwnId, 2).data(), 20);
  // 958 and 399 keep the byte itself as a level, whereas 403 and 404 reduce it to on or off.
  RouteSkillAuraMessage(958, 0, State(958, kOwnId, 9).data(), 20);
  RouteSkillAuraMessage(399, 0, State(399, kOwnId, 4).data(), 20);
  EXPECT_EQ(own_.m_auraFlags.flag403, 1);
  EXPECT_EQ(own_.m_auraFlags.flag404, 0) << "only 1 is on";
  EXPECT_EQ(own_.m_combat.aura11110Level, 9);
  EXPECT_EQ(own_.m_combat.aura10110Level, 4);

  // The whole tab is emptied directly, since OwnBook would leave the later slots filled.
  info_->Skills().skillTab0 = {};
  RouteSkillAuraMessage(958, 0, State(958, kOwnId, 3).data(), 20);
  EXPECT_EQ(own_.m_combat.aura11110Level, 9) << "without the book skill nothing changes";
  // The same message for another character is stored without looking at any book.
  RouteSkillAuraMessage(958, 0, State(958, kOther, 3).data(), 20);
  EXPECT_EQ(other_->m_combat.aura11110Level, 3);
}

// ---- 701 and 702 ----

TEST_F(SkillAuraTest, Message701SetsItsTwoStatesAndOnlyState102AttachesItsAura) {
  // The state is one byte at 16 and the value a full integer at 20. The value arrives as an
  // integer and is kept as a float, so 25 is compared with 25.0f.
  auto send = [&](int32_t id, uint8_t state, int32_t value) {
    OnSkillAuraState701(*stage_, Msg(701).I32(12, id).U8(16, state).I32(20, value).data());
  };
  send(kOther, 1, 25);
  EXPECT_EQ(other_->m_auraFlags.flagA701, 1);
  EXPECT_FLOAT_EQ(other_->m_auraFlags.valueA701, 25.0f);
  send(kOther, 102, 40);
  EXPECT_EQ(other_->bKeepAuraB, 1);
  ASSERT_EQ(Listed(*other_), std::vector<int32_t>{2626});
  ExpectFadeIn(*ListedOf(*other_, 2626));
  jObject_Effect& aura = *ListedOf(*other_, 2626);
  // Cleared because state 102 has just started a fade-in; otherwise the check after 103 could not
  // tell whether that message touched the aura.
  aura.fading = 0;
  send(kOther, 103, 41);
  EXPECT_EQ(other_->bKeepAuraB, 0);
  EXPECT_FLOAT_EQ(other_->m_auraFlags.valueB701, 41.0f);
  EXPECT_EQ(aura.fading, 0) << "103 leaves the aura to the effect update";
  send(kOther, 50, 9);
  EXPECT_FLOAT_EQ(other_->m_auraFlags.valueB701, 41.0f) << "other states change nothing";

  WriteSkillTable({33206});
  ShowIcons(33206);
  // With 33206 missing from the book even the off is ignored, so the icon stays. Once the skill is
  // there, 2 and 3 switch the state on and off.
  send(kOwnId, 3, 0);
  EXPECT_EQ(IconsOf(skills_), std::vector<uint32_t>{33206}) << "the book lacks 33206";
  OwnBook({33206});
  send(kOwnId, 2, 5);
  EXPECT_EQ(own_.m_auraActiveA, 1);
  send(kOwnId, 3, 0);
  EXPECT_EQ(own_.m_auraActiveA, 0);
  EXPECT_TRUE(IconsOf(skills_).empty());
}

TEST_F(SkillAuraTest, Message702ShowsTheGaugeAuraFrom81AsASignedByte) {
  struct Case {
    uint8_t value;
    bool aura;
  };
  // 80 and 81 are the two sides of the limit and 127 is the largest signed byte. 200 reads as -56,
  // which is below 81, so no aura comes although the raw byte is larger.
  for (const Case& c : {Case{80, false}, Case{81, true}, Case{127, true}, Case{200, false}}) {
    other_->m_auraEffects.clear();
    OnSkillAuraState702(*stage_, SkillValueMsg(702, kOther, 33203, c.value).data());
    EXPECT_EQ(other_->bKeepAuraA, static_cast<int8_t>(c.value));
    EXPECT_EQ(other_->m_combat.drainLevel, static_cast<int8_t>(c.value));
    EXPECT_EQ(ListedOf(*other_, 2624) != nullptr, c.aura) << int(c.value);
  }
  OnSkillAuraState702(*stage_, SkillValueMsg(702, kOther, 0, 0).data());
  EXPECT_EQ(other_->bKeepAuraA, 0);

  // The skill in the message chooses the target: 33203 feeds the drain level, while 14310 and
  // 13310 feed the recoil level.
  OnSkillAuraState702(*stage_, SkillValueMsg(702, kOther, 14310, 6).data());
  EXPECT_EQ(other_->m_combat.recoilLevel, 6);
  EXPECT_EQ(other_->m_combat.recoilSkillId, 14310);
  OnSkillAuraState702(*stage_, SkillValueMsg(702, kOwnId, 13310, 4).data());
  EXPECT_EQ(own_.m_combat.recoilLevel, 4);
  EXPECT_EQ(own_.m_combat.recoilSkillId, 0) << "the own character keeps no skill id";

  WriteSkillTable({13201});
  ShowIcons(13201);
  // A value of 0 for 13201 takes the icon away, with no such skill in the book.
  OnSkillAuraState702(*stage_, SkillValueMsg(702, kOwnId, 13201, 0).data());
  EXPECT_TRUE(IconsOf(skills_).empty());
}

// ---- 835 and 478: the action skills ----

TEST_F(SkillAuraTest, TheOwnActionSkillAtZeroCutsItsPendingAction) {
  WriteSkillTable({31507});
  OwnBook({31507});
  ShowIcons(31507);
  // The cut depends on this id being equal to the skill in the message. The fields that follow get
  // values other than the expected ones, so every reset can be seen.
  own_.m_nUseSkillId = 31507;
  own_.m_combat.counterState = 3;
  own_.m_combat.counterValue = 2.5f;
  own_.m_combat.pendingAction = 1430;
  // Starts at 0 because the cut sets it to 1, unlike the other fields, which go to 0.
  own_.m_combat.actionStart = 0;
  own_.SetLockState(9);
  own_.m_effectKind = 1430;
  own_.m_effectKind2 = 1431;
  OnSkillAuraState478(*stage_, SkillValueMsg(478, kOwnId, 31507, 0).data());
  EXPECT_EQ(own_.m_combat.counterState, 0);
  EXPECT_FLOAT_EQ(own_.m_combat.counterValue, 0.0f);
  EXPECT_EQ(own_.GetLockState(), 0);
  EXPECT_EQ(own_.m_nUseSkillId, 0);
  EXPECT_EQ(own_.m_combat.pendingAction, 0);
  EXPECT_EQ(own_.m_combat.actionStart, 1);
  EXPECT_EQ(own_.m_effectKind, 0);
  EXPECT_EQ(own_.m_effectKind2, 0);
  EXPECT_TRUE(IconsOf(buffs_).empty());
  EXPECT_EQ(own_.m_combat.counterLevelA, 0);

  // Another pending skill is not cut; the value is still stored.
  own_.m_nUseSkillId = 12000;
  OnSkillAuraState478(*stage_, SkillValueMsg(478, kOwnId, 31507, 6).data());
  EXPECT_EQ(own_.m_nUseSkillId, 12000);
  EXPECT_EQ(own_.m_combat.counterLevelA, 6);
}

TEST_F(SkillAuraTest, ActionSkillValuesGoToTheirCountersByMessageAndSkill) {
  // Message and skill choose the counter together: 32507 by 478 goes to B and 33506 by 835 to C,
  // while 31507 counts for A only when it comes by 478.
  OnSkillAuraState478(*stage_, SkillValueMsg(478, kOther, 32507, 8).data());
  OnSkillAuraState835(*stage_, SkillValueMsg(835, kOther, 33506, 5).data());
  OnSkillAuraState835(*stage_, SkillValueMsg(835, kOther, 31507, 3).data());  // not 835's
  EXPECT_EQ(other_->m_combat.counterLevelB, 8);
  EXPECT_EQ(other_->m_combat.counterLevelC, 5);
  EXPECT_EQ(other_->m_combat.counterLevelA, 0);
  OnSkillAuraState835(*stage_, SkillValueMsg(835, kOwnId, 33506, 5).data());
  EXPECT_EQ(own_.m_combat.counterLevelC, 0) << "the own book lacks 33506";
}

// ---- 401 and the frame ----

TEST_F(SkillAuraTest, The401EffectFlashesAtTheOwnCharacterAndEveryCharacterOfTheId) {
  OnSkillEffect401(*stage_, Msg(401, 16).I32(12, kOwnId).data());
  // A second character with the own id, placed after the first message, so that only the next one
  // can reach it.
  jObject_Player& twin = PlacePlayer(9, kOwnId, 800, 300, 1);
  (void)twin;
  const auto flashes = PoolEffects(2516);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_DOUBLE_EQ(flashes[0]->GetX(), 300.0);
  EXPECT_EQ(flashes[0]->motion, 4);
  OnSkillEffect401(*stage_, Msg(401, 16).I32(12, kOwnId).data());
  // One flash from the first message plus two from the second, one at the own character and one at
  // the twin, makes three.
  EXPECT_EQ(PoolEffects(2516).size(), 3u);
}

TEST_F(SkillAuraTest, NothingChangesWithoutAMapOrForAnIdNobodyHas) {
  OnSkillAuraState959(*stage_, State(959, 4242, 1).data());
  EXPECT_TRUE(Listed(*other_).empty());
  // The view is moved aside and kept alive here, so the handler finds no map. It must go back
  // before the next step, which needs the map so that the absent own character is the only thing
  // tested.
  std::unique_ptr<jMapView> view = std::move(g_pProject->mapView);
  OnSkillAuraState959(*stage_, State(959, kOther, 1).data());
  EXPECT_EQ(other_->m_auraFlags.aura959, 0);
  g_pProject->mapView = std::move(view);
  // own_ still exists with its id; it is merely no longer the stage's character, so a message for
  // that id must leave it alone.
  stage_->LocalPlayer = nullptr;
  OnSkillAuraState959(*stage_, State(959, kOwnId, 1).data());
  EXPECT_EQ(own_.m_auraFlags.aura959, 0);
}

// ---- the three ways in ----

TEST_F(SkillAuraTest, TheDispatcherTheAppearPathsAndTheStageMessagesReachTheHandlers) {
  InstallFeatures();
  const Msg on380 = Msg380(kOther, 31105);
  FeatureMessage(380, on380.data(), 20);
  EXPECT_EQ(other_->m_auraFlags.stance380[0], 1);
  const Msg stance = State(400, kOther, 1);
  FeatureMessage(400, stance.data(), 20);
  EXPECT_EQ(other_->m_specialStates[0], 1);
  const Msg b = State(400, kOther, 3);
  // The second argument picks the handler of 400: 1 is the middle stance, which is why the second
  // state turns on.
  GetAuraStatePort().OnAuraState(400, 1, b.data(), 20);
  EXPECT_EQ(other_->m_specialStates[1], 1);
  const Msg aura = State(959, kOther, 1);
  // The third way in takes just type, bytes and size, and must end in the same handler as a direct
  // call.
  GetStageMessagesPort().OnStageMessage(959, aura.data(), 20);
  EXPECT_EQ(other_->m_auraFlags.aura959, 1);
  const Msg flash = Msg(401, 16).I32(12, kOther);
  FeatureMessage(401, flash.data(), 16);
  EXPECT_EQ(PoolEffects(2516).size(), 1u);
}

TEST_F(SkillAuraTest, AShortRecordReadsAsZeroBeyondWhatArrived) {
  // 16 bytes of a 24-byte 702: the skill reads 33203's low half only, the value 0.
  const Msg full = SkillValueMsg(702, kOther, 33203, 90);
  // The buffer holds 90 at offset 20 the whole time. The zero comes from the size passed in, which
  // shows that nothing past that size is read.
  RouteSkillAuraMessage(702, 0, full.data(), 17);
  EXPECT_EQ(other_->bKeepAuraA, 0);
  EXPECT_TRUE(Listed(*other_).empty());
  // The same bytes with their full size deliver the value, so the zero above was due to the length
  // alone.
  RouteSkillAuraMessage(702, 0, full.data(), 24);
  EXPECT_EQ(other_->bKeepAuraA, 90);
  RouteSkillAuraMessage(999, 0, full.data(), 24);  // no handler: nothing
  RouteSkillAuraMessage(400, 3, full.data(), 24);  // no fourth stance
}

}  // namespace
}  // namespace vaelmoor::test
