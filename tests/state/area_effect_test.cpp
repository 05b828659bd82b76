/*
 * Feeds area effect messages to a MyInfoState and checks what comes out: the stored times, the
 * requested skill effects, the notice lines and the icons on the buff bar. The fixture enters the
 * stage and loads item records for the icons before a test sends anything, and the port fakes
 * record the calls the state makes. Since the notice lines and the state behind
 * TheAreaEffectState() are shared by the whole process, they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_page_fonts.h"
#include "gamedata/gamedata_state.h"
#include "gui/gui_state.h"
#include "gui/notice_lines.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/state_message_builder.h"
#include "state/state_state.h"
#include "state/state_test_items.h"
#include "support/buff_bar_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/skill_effect_spawn_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor {
namespace {

using test::ItemRecordWriter;
using test::StateMessage;

// The message has 44 bytes, so the name starting at byte 24 has 20 bytes to itself. The
// coordinates are signed and pass through uint16_t with their bits unchanged.
StateMessage Area(uint16_t kind, int16_t x, int16_t y, int32_t duration,
                  const std::string& name = "") {
  StateMessage m(636, 44);
  m.U16(12, kind).U16(14, static_cast<uint16_t>(x)).U16(16, static_cast<uint16_t>(y));
  m.I32(20, duration).Text(24, name);
  return m;
}

class AreaEffectTest : public ::testing::Test {
 protected:
  AreaEffectTest() {
    state_->OnStageEnter();
    ResetStateState();
    MainNoticeLines = CNoticeLines{};
    ClientCodePage = 949;
    test::StateItemFile file;
    // Section-6 records for the icon ids that these tests may see on the bar.
    for (int32_t id : {8871411, 8871413, 8871465, 8871466}) file.Add(6, ItemRecordWriter(6, id));
    file.Load();
  }
  void TearDown() override {
    ClientCodePage = 0;
    ResetStateState();
    ResetGameDataState();
    ResetGuiState();
  }
  void Send(const StateMessage& m) { state_->OnAreaEffect(m.data(), m.size()); }
  static std::vector<std::u16string> Notices() {
    std::vector<std::u16string> out;
    for (const auto& line : test::NoticeRecords()) out.push_back(line.text);
    return out;
  }

  // The ids in the first list read back as T and their number, for example T1100133; the pairs in
  // the second carry format texts that take the area's name.
  test::StringTableFixture strings_{{1100133, 1052019, 1052021},
                                    {{1015220, "%s opens"}, {1015221, "%s closes"}}};
  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  test::BuffBarPortFake bar_;
  test::SkillEffectSpawnPortFake effects_;
  test::MapLocationPortFake map_;
};

TEST_F(AreaEffectTest, KindOneStartsItsEffectNoticeAndOneIcon) {
  Send(Area(1, 100, 200, 400));
  EXPECT_EQ(state_->Buffs().areaTimes[0], 400);
  ASSERT_EQ(effects_.requests.size(), 1u);
  EXPECT_EQ(effects_.requests[0].kind, 2605);
  EXPECT_EQ(effects_.requests[0].x, 100);
  EXPECT_EQ(effects_.requests[0].y, 200);
  EXPECT_EQ(Notices(), (std::vector<std::u16string>{u"T1100133"}));
  // The same message again must not put a second icon on the bar.
  Send(Area(1, 100, 200, 400));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8871411}));
  EXPECT_EQ(TheAreaEffectState().positions[0].x, 100);
}

TEST_F(AreaEffectTest, KindOneEndingHidesItsEffectAndRemovesTheIconOncePerBarIcon) {
  // Two copies of the icon with another one between them. Three removals are recorded for the two
  // copies, and 8890001 must stay.
  bar_.icons = {8871411, 8890001, 8871411};
  Send(Area(1, 5, 6, 0));
  EXPECT_EQ(state_->Buffs().areaTimes[0], 0);
  EXPECT_EQ(bar_.removes, (std::vector<uint32_t>{8871411, 8871411, 8871411}));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8890001}));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(AreaEffectTest, OtherKindsAreIgnored) {
  // 0 and 102 lie just outside the handled kinds 1 and 101, so they catch a range that is one too
  // wide.
  for (uint16_t kind : {uint16_t{6}, uint16_t{12}, uint16_t{0}, uint16_t{102}}) {
    Send(Area(kind, 1, 2, 300));
  }
  EXPECT_TRUE(effects_.requests.empty());
  for (int32_t t : state_->Buffs().areaTimes) EXPECT_EQ(t, 0);
  EXPECT_TRUE(bar_.adds.empty());
}

TEST_F(AreaEffectTest, ANamedEffectKeepsItsNameUntilItsEndMessage) {
  Send(Area(8, 30, 40, 90, "Grove of the Twenty1"));  // 20 bytes: cut to 19
  EXPECT_EQ(TheAreaEffectState().namedKind, 8);
  EXPECT_STREQ(TheAreaEffectState().name, "Grove of the Twenty");
  EXPECT_EQ(state_->Buffs().areaTimes[5], 90);
  // The closing notice takes its name from the end message, not from the stored one: Grove closes,
  // although Grove of the Twenty was opened. The end message also requests an effect of its own,
  // of kind 2750.
  Send(Area(8, 30, 40, 0, "Grove"));
  EXPECT_EQ(TheAreaEffectState().namedKind, 0);
  EXPECT_EQ(Notices(),
            (std::vector<std::u16string>{u"Grove of the Twenty opens", u"Grove closes"}));
  EXPECT_TRUE(bar_.adds.empty());
  ASSERT_EQ(effects_.requests.size(), 2u);
  EXPECT_EQ(effects_.requests[1].kind, 2750);
}

TEST_F(AreaEffectTest, FactionEffectsTellOnlyTheirSideOnTheirTheme) {
  // On theme 15 the time is stored and the effect requested, but there is neither notice nor icon.
  map_.theme = 15;
  Send(Area(100, 7, 8, 50));
  EXPECT_EQ(state_->factionAreaTime(0), 50);
  EXPECT_EQ(effects_.requests.size(), 1u);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(bar_.icons.empty());

  // With theme 10 and faction 1, kind 101 brings its notice and its icon. The notice list is still
  // empty at this point, so the one line found must come from this message.
  map_.theme = 10;
  state_->Character().faction = 1;
  Send(Area(101, 7, 8, 50));
  EXPECT_EQ(Notices(), (std::vector<std::u16string>{u"T1052021"}));
  EXPECT_EQ(bar_.icons, (std::vector<uint32_t>{8871466}));
}

}  // namespace
}  // namespace vaelmoor
