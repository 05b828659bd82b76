// The own character's death on the sample map as the real client takes it: the beetle's blows
// reported as damage (70) until the role counts the HP out and sends the death (72), the fallen
// character's window, and its rise button's question answered by the role's revive.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/config_files.h"
#include "app/main_window.h"
#include "core/chapter_machine.h"
#include "field/death_report.h"
#include "field/field_server.h"
#include "field_role_fixture.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "gui/war_result_panic_ids.h"
#include "objects/effect_object.h"
#include "platform/virtual_keys.h"
#include "scripting/npc_script_registry.h"
#include "scripting/scripting_state.h"
#include "skills/hit_messages.h"
#include "stage/my_stage_map.h"
#include "state/own_stats.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/game_dialogs.h"
#include "world/world_generator.h"

namespace vaelmoor::world {
namespace {

constexpr uint32_t kFallenWindow = kPanicDialogId;
constexpr uint32_t kRiseButton = kPanicFirstButton;
constexpr uint32_t kMessageBox = kSystemMessageDialogId;
constexpr uint32_t kMessageBoxYes = kSystemMessageMoveBackButton;

class FieldRoleDeathTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    ChooseSettings();
    ASSERT_NO_FATAL_FAILURE(EnterWorldStage());
  }
  virtual void ChooseSettings() {
    // Two blows' worth of HP, blows in quick turn, the character a step in front of the beetle.
    settings_.field_hp = settings_.field_monster_power;
    settings_.field_monster_attack_ms = 200;
    settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 64);
  }
  void TearDown() override {
    LeaveWorldStage();
    FieldRoleStageTest::TearDown();
  }
  static bool Shown(uint32_t id) {
    const CGUIDialog* d = FindDialog(id);
    return d != nullptr && d->visible != 0;
  }
  static void Click(uint32_t dialog_id, uint32_t button_id) {
    CGUIDialog* dialog = FindDialog(dialog_id);
    ASSERT_NE(dialog, nullptr);
    auto* button = dynamic_cast<CGUIButton*>(dialog->GetControl(button_id, kGuiButton));
    ASSERT_NE(button, nullptr) << button_id;
    ASSERT_NE(button->visible, 0) << button_id;
    dialog->SendEvent(kGuiEventClicked, 1, button);
  }
  // After the question's yes: the map change runs through the chapter's phases, as the main
  // loop steps them, until the character stands again with its HP restored.
  void Rise() {
    bool rose = false;
    for (int i = 0; i < 3000 && !rose; ++i) {
      if (ChapterPhase != 4) {
        ChapterPhaseStep();
        if (SocketPendingBytes(GetFieldServer().GetSocket()) > 0) GetFieldServer().OnReceive();
      } else {
        Frame({});
      }
      SleepMs(2);
      rose = ChapterPhase == 4 && info_.Stats().hp == settings_.field_max_hp &&
             g_pMyStage->LocalPlayer != nullptr;
    }
    ASSERT_TRUE(rose) << "the character did not rise with its HP: HP " << info_.Stats().hp
                      << ", arrivals " << Count(29) << ", map changing "
                      << int{g_pMyStage->Map().MapChangePending} << ", phase " << ChapterPhase;
    player_ = g_pMyStage->LocalPlayer;
  }
  // The sum of the HP the client reported lost so far.
  int64_t ReportedDamage() const {
    int64_t sum = 0;
    for (const auto& m : Recorded(70)) sum += static_cast<int32_t>(GetLe32(m.data() + 12));
    return sum;
  }
};

TEST_F(FieldRoleDeathTest, TheBeetlesBlowsKillAndTheRiseButtonRevivesAtTheStartPoint) {
  ASSERT_TRUE(Frames([&] { return Shown(kFallenWindow); }, 3000))
      << "no fallen window; damage reported " << ReportedDamage() << " of " << settings_.field_hp;
  // The role sent the death only once the reports had taken all of the HP.
  EXPECT_GE(ReportedDamage(), settings_.field_hp);
  EXPECT_EQ(info_.Stats().hp, 0);
  ASSERT_NE(g_pStringTbl, nullptr);
  EXPECT_EQ(std::u16string(g_pStringTbl->GetString(1062002)), u"Rise again at the start point?");

  // No more blows land on the fallen character.
  Settle();
  const size_t reports = Count(70);
  for (int i = 0; i < 200; ++i) {
    Frame({});
    SleepMs(2);
  }
  Settle();
  EXPECT_EQ(Count(70), reports) << "the beetle kept hitting the fallen character";

  // The rise button asks first; the question's yes sends the map move the role takes as revive.
  ClearRecentSystemMessages();
  Click(kFallenWindow, kRiseButton);
  const auto boxes = RecentSystemMessages();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().kind, 31105);
  EXPECT_EQ(boxes.back().text, u"Rise again at the start point?");
  EXPECT_FALSE(Shown(kFallenWindow));
  Click(kMessageBox, kMessageBoxYes);
  ASSERT_TRUE(Frames([&] { return Count(133) > 0; }, 200)) << "the yes sent no map move";
  ASSERT_NO_FATAL_FAILURE(Rise());
  EXPECT_NEAR(player_->GetX(), settings_.start_x, 40.0) << "not back at the start point";
  EXPECT_FALSE(Shown(kFallenWindow));
}

// The client takes some blows without a damage report (a hit drawn as effect 66 or 67, the
// felling blow itself): the HP the role counts may stay above 0 when the client's own reaches
// it. The client then reports its death (71), and the role takes that as the death: the rise's
// map move is its revive, not a move to nowhere.
class FieldRoleDeathReportTest : public FieldRoleDeathTest {
 protected:
  void ChooseSettings() override {
    FieldRoleDeathTest::ChooseSettings();
    settings_.field_hp = settings_.field_max_hp;
    settings_.field_monster_attack_ms = 60000;
  }
};

TEST_F(FieldRoleDeathReportTest, TheClientsOwnDeathReportIsTheDeath) {
  GetFieldServer().SendMsg71(BuildDeathReport().data());
  ASSERT_TRUE(Frames([&] { return Shown(kFallenWindow); }, 3000)) << "the role sent no death";
  EXPECT_EQ(info_.Stats().hp, 0);
  Click(kFallenWindow, kRiseButton);
  Click(kMessageBox, kMessageBoxYes);
  ASSERT_TRUE(Frames([&] { return Count(133) > 0; }, 200));
  ASSERT_NO_FATAL_FAILURE(Rise());
  EXPECT_NEAR(player_->GetX(), settings_.start_x, 40.0) << "not back at the start point";
}

// The fall line: with the sample world's own HP and the beetle's blows far apart, the line makes
// the beetle strike at once and the role take that one blow as all of the HP.
class FieldRoleFallLineTest : public FieldRoleDeathTest {
 protected:
  void ChooseSettings() override {
    settings_.field_monster_attack_ms = 60000;
    settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 64);
  }
  void SayLine(const std::string& text) {
    std::vector<uint8_t> line(240, 0);
    WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
    PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
    std::memcpy(line.data() + 40, text.data(), text.size());
    ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  }
};

TEST_F(FieldRoleFallLineTest, TheFallLinesBlowFellsTheCharacterAtOnce) {
  // Without the line no blow comes and nobody falls.
  EXPECT_FALSE(Frames([&] { return Shown(kFallenWindow); }, 300));
  EXPECT_EQ(Count(70), 0u);
  ASSERT_NO_FATAL_FAILURE(SayLine(settings_.field_fall_chat));
  ASSERT_TRUE(Frames([&] { return Shown(kFallenWindow); }, 3000))
      << "no fallen window; damage reported " << ReportedDamage();
  EXPECT_EQ(Count(70), 1u) << "one blow fells";
  EXPECT_LT(ReportedDamage(), settings_.field_hp) << "the blow alone would not have felled";
  EXPECT_EQ(info_.Stats().hp, 0);
  // A second line while fallen brings no blow and no second death, which would show the
  // fallen window again.
  FindDialog(kFallenWindow)->SetVisible(0);
  ASSERT_NO_FATAL_FAILURE(SayLine(settings_.field_fall_chat));
  Settle();
  EXPECT_FALSE(Frames([&] { return Shown(kFallenWindow); }, 200));
  Settle();
  EXPECT_EQ(Count(70), 1u);
}

// A beetle killed before the line stands again to strike the felling blow: a new monster, under
// the next server id, as a server spawns one (the auto-hunt never picks the monster that died
// last, so one that came back under the dead one's id would never be hunted).
TEST_F(FieldRoleFallLineTest, TheFallLineBringsAKilledBeetleBackToStrike) {
  jObject_Monster* monster = FindMonster();
  ASSERT_NE(monster, nullptr);
  jObject_Effect strike;
  strike.SetPos(monster->GetX() + 10.0, monster->GetY() - 20.0);
  HitReportSource source;
  source.startX = strike.GetX();
  source.monsterKey = monster->monsterKey;
  source.castSerial = 0;
  FieldMsg69 report = HitMessages::HitReport(strike, *monster, source);
  GetFieldServer().SendFixed52(report.data());
  ASSERT_TRUE(Frames(
      [&] {
        const jObject_Monster* m = FindMonster();
        return m == nullptr || m->inUse == 0;
      },
      1500))
      << "the killed beetle stays on the map";
  ASSERT_NO_FATAL_FAILURE(SayLine(settings_.field_fall_chat));
  ASSERT_TRUE(Frames([&] { return Shown(kFallenWindow); }, 3000))
      << "no fallen window; the beetle " << (FindMonster() != nullptr ? "stands" : "is gone");
  EXPECT_EQ(Count(70), 1u) << "one blow fells";
  EXPECT_EQ(info_.Stats().hp, 0);
  const jObject_Monster* again =
      g_pProject->FindMonsterById(static_cast<int16_t>(settings_.field_monster_id + 1));
  ASSERT_NE(again, nullptr) << "the beetle that stands again kept the dead one's id";
  EXPECT_NE(again->inUse, 0);
}

// The fall line's blow finds the character wherever it stands on the floor: a walk that ran on
// past the beetle, which the road's walk can on a slow machine, leaves the character behind the
// beetle's back, where none of its blows reaches.
class FieldRoleFallLineAwayTest : public FieldRoleFallLineTest {
 protected:
  void ChooseSettings() override {
    FieldRoleFallLineTest::ChooseSettings();
    settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 240);
  }
  // The own character's last move (39) the relay has, its x; none: -1.
  double RelayedX() const {
    double x = -1.0;
    for (const ReceivedMessage& m : role_->Messages())
      if (m.connection == 0 && m.payload.size() == 48 && GetLe16(m.payload.data() + 2) == 39 &&
          GetLe32(m.payload.data() + 12) == settings_.field_character_index)
        x = std::bit_cast<float>(GetLe32(m.payload.data() + 16));
    return x;
  }
};

TEST_F(FieldRoleFallLineAwayTest, TheFallLinesBlowReachesTheCharacterWhereverItStands) {
  // Where it arrived, far right of the beetle, and then behind it after a walk left past it.
  const double behind = settings_.field_monster_x - 120.0;
  for (const bool walk_past : {false, true}) {
    SCOPED_TRACE(walk_past ? "walked past the beetle" : "where it arrived");
    if (walk_past) {
      // The walk left past the beetle, and the stop.
      for (int i = 0; i < 3000 && player_->GetX() > behind; ++i) {
        Frame({DIK_LEFT});
        SleepMs(2);
      }
      ASSERT_LE(player_->GetX(), behind) << "the walk left did not get past the beetle";
      ASSERT_TRUE(Frames([&] { return std::abs(RelayedX() - player_->GetX()) < 2.0; }, 500))
          << "the relay never heard where the walk stopped: " << RelayedX();
    }
    const size_t reports = Count(70);
    ASSERT_NO_FATAL_FAILURE(SayLine(settings_.field_fall_chat));
    ASSERT_TRUE(Frames([&] { return Shown(kFallenWindow); }, 3000))
        << "no fallen window at x " << player_->GetX() << "; the beetle at "
        << (FindMonster() != nullptr ? FindMonster()->GetX() : -1.0);
    EXPECT_EQ(Count(70), reports + 1) << "one blow fells";
    EXPECT_EQ(info_.Stats().hp, 0);
    if (walk_past) break;
    // The rise: the question's yes and the map move back to the start point.
    ASSERT_NO_FATAL_FAILURE(Click(kFallenWindow, kRiseButton));
    ASSERT_NO_FATAL_FAILURE(Click(kMessageBox, kMessageBoxYes));
    ASSERT_NO_FATAL_FAILURE(Rise());
  }
}

}  // namespace
}  // namespace vaelmoor::world
