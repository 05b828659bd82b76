// The client's own stage on the sample map against the field role: walking, jumping and chat,
// the role's monster on the floor, the quick slot's skill, the monster's attack and the basic
// attack that kills it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "app/stage_key_route.h"
#include "core/chapter_machine.h"
#include "core/client_log.h"
#include "features/features_state.h"
#include "field_role_fixture.h"
#include "gui/chat_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/system_message.h"
#include "objects/effect_object.h"
#include "objects/item_object.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "resources/resource_id_maps.h"
#include "skills/effect_world.h"
#include "skills/hit_messages.h"
#include "skills/skill_case.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_notices.h"
#include "state/own_stats.h"
#include "state/party_state.h"
#include "support/client_log_lines.h"
#include "support/return_to_select_port_fake.h"

namespace vaelmoor::world {
namespace {

constexpr double kFloorY = kFieldFloorRow * 32;
// A player this far right of the monster stands clear of its box (the figures are 64 and 48
// wide) and inside the box of its attack effect (24 wide, 50 ahead of it).
constexpr int16_t kClearOfTheMonster = 64;

class FieldRoleStageKeysTest : public FieldRoleStageTest {
 protected:
  // Frames until the player, fallen from the start point, stands idle on the floor.
  bool Land() {
    return Frames(
        [&] {
          return std::abs(player_->y - kFloorY) < 2.0 && player_->m_bAirborne == 0 &&
                 player_->GetActState() == 0 && player_->GetMotion() == 0;
        },
        300);
  }
  // Kills the role's monster with one hit report and waits for its loot to land.
  void KillForLoot(jObject_Item*& landed) {
    settings_.field_monster_attack_ms = 60000;
    Enter();
    jObject_Monster* monster = FindMonster();
    ASSERT_NE(monster, nullptr);
    jObject_Effect strike;
    strike.SetPos(monster->GetX() + 10.0, monster->GetY() - 20.0);
    HitReportSource source;
    source.startX = strike.GetX();
    source.monsterKey = monster->monsterKey;
    source.castSerial = 0;  // every hit of the client carries its cast's serial
    FieldMsg69 report = HitMessages::HitReport(strike, *monster, source);
    GetFieldServer().SendFixed52(report.data());
    auto loot = [&]() -> jObject_Item* {
      for (jObject_Item& item : g_pProject->items)
        if (item.inUse != 0 && item.serverId == settings_.field_drop_serial) return &item;
      return nullptr;
    };
    ASSERT_TRUE(Frames([&] { return loot() != nullptr; }, 300)) << "no loot fell";
    landed = loot();
    jObject_Item& item = *landed;
    EXPECT_EQ(item.typeId, settings_.field_drop_item);
    EXPECT_EQ(item.isMine, 1);
    EXPECT_NEAR(item.GetX(), settings_.field_monster_x, 40.0);  // a few frames out of it
    // It flies out of the monster and lands on the floor.
    ASSERT_TRUE(Frames([&] { return item.GetMotion() == 1; }, 300)) << "the loot never lands";
  }
  // The own character's pick-up request for the loot, as the pick-up key sends it.
  void RequestLoot() {
    std::array<uint8_t, 24> request{};
    WriteFieldMsgHeader(request.data(), 76, 24, 0);
    PutLe32(request.data() + 12, static_cast<uint32_t>(settings_.field_drop_serial));
    PutLe32(request.data() + 16, static_cast<uint32_t>(settings_.field_drop_item));
    GetFieldServer().SendMsg76(request.data());
  }
};

// Up makes the player jump, and a line typed into the chat box reaches the role as one 23.
TEST_F(FieldRoleStageKeysTest, ThePlayerJumpsOnUpAndATypedLineReachesTheRoleAsChat) {
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_TRUE(Land()) << "the player never lands";

  // The chat window as the HUD builds it: dialog 20000 with its edit box 20001.
  CGUIDialog chat;
  chat.id = kChatWindowDialogId;
  chat.visible = 1;
  CGUIIMEEditBox* box = nullptr;
  ASSERT_TRUE(chat.AddIMEEditBox(kChatInputLine, nullptr, 100, 360, 0, 0, 360, 20, 1, &box));
  GUIManager.dialogList.Add(&chat);
  // No popup of an earlier step keeps Enter for itself.
  SystemMessageDialog.visible = 0;
  Press({DIK_UP});
  EXPECT_EQ(player_->GetActState(), 1) << "the player jumps";
  EXPECT_LT(player_->speed, 0.0f);

  // Enter arms the chat box, the next Enter opens it; the typed line goes out on Enter in it.
  player_->m_airState = 0;
  player_->SetSpeed(0.0f);
  Press({DIK_RETURN});
  Press({DIK_RETURN});
  ASSERT_EQ(stage_object_->Chat().ChatInputActive, 1);
  ASSERT_EQ(ActiveEditBuffer, &box->buffer);
  // Typed as the window hands it on: characters, then Enter's key-down and its character.
  ChapterIndex = kChapterStage;
  ChapterPhase = 4;
  for (char16_t c : std::u16string(u"hello field")) MainWndProc(WM_CHAR, c, 1);
  EXPECT_EQ(box->buffer.text, u"hello field");
  MainWndProc(WM_KEYDOWN, VK_RETURN, 1);
  MainWndProc(WM_CHAR, VK_RETURN, 1);
  EXPECT_EQ(stage_object_->Chat().ChatInputActive, 0) << "the chat box closes";
  EXPECT_TRUE(box->buffer.text.empty());
  // The same Enter, seen by the stage's key pass, does not open the box again.
  Press({DIK_RETURN});
  EXPECT_EQ(stage_object_->Chat().ChatInputActive, 0);
  ChapterIndex = 0;
  ChapterPhase = 0;
  GUIManager.dialogList.RemoveAll();

  Settle();
  const auto chats = Recorded(23);
  ASSERT_EQ(chats.size(), 1u);
  const std::vector<uint8_t>& m = chats[0];
  ASSERT_EQ(m.size(), 240u);
  EXPECT_EQ(GetLe32(m.data() + 12), static_cast<uint32_t>(MyCharacterId));
  EXPECT_EQ(GetLe32(m.data() + 16), 0u) << "ordinary chat";
  EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 40), "hello field");
}

// The role's return chat line brings 790 back: the stage hands the success reply to its return
// handler and logs the return.
TEST_F(FieldRoleStageKeysTest, TheReturnChatLineSendsTheStageBackToCharacterSelection) {
  Enter();
  ASSERT_NE(player_, nullptr);
  test::ReturnToSelectPortFake returns;
  ASSERT_TRUE(g_ClientLog.Reset());
  std::vector<uint8_t> line(240, 0);
  WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
  PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
  std::memcpy(line.data() + 40, settings_.field_return_chat.data(),
              settings_.field_return_chat.size());
  ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  const bool returned = Pump([&] { return !returns.replies.empty(); });
  const std::vector<std::u16string> log = test::ClientLogMessages();
  g_ClientLog.Disable();
  ASSERT_TRUE(returned) << "no 790 came back";
  EXPECT_EQ(GetLe32(returns.replies[0].data() + 12), 1u);
  EXPECT_NE(std::find(log.begin(), log.end(), u"Go to Character Select"), log.end());
}

// The role's aura chat lines answer with 959 for the own character: the aura's flag and its
// effect 2677 in the own list, fading in; the off line fades it out again.
TEST_F(FieldRoleStageKeysTest, TheAuraChatLinesSwitchTheOwnAuraOnAndOff) {
  Enter();
  ASSERT_NE(player_, nullptr);
  // The hit-kind effects, as the loading chapter loads them with the others.
  ASSERT_TRUE(LoadSpriteIntoEx(40, u"./data/obj/effect/normal.csp", u"./data/obj/effect/normal.cmo",
                               false));
  auto say = [&](const std::string& text) {
    std::vector<uint8_t> line(240, 0);
    WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
    PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
    std::memcpy(line.data() + 40, text.data(), text.size());
    ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  };
  auto aura = [&]() -> jObject_Effect* {
    for (int32_t i = 0; i < player_->GetAuraEffectCount(); ++i)
      if (jObject_Effect* e = player_->GetAuraEffect(i); e != nullptr && e->typeId == 2677)
        return e;
    return nullptr;
  };
  say(settings_.field_aura_on_chat);
  ASSERT_TRUE(Frames([&] { return aura() != nullptr; }, 300)) << "no aura 2677 came";
  EXPECT_EQ(player_->m_auraFlags.aura959, 1);
  EXPECT_EQ(player_->m_marks.effectsBehind, 1);
  say(settings_.field_aura_off_chat);
  ASSERT_TRUE(Frames([&] { return player_->m_auraFlags.aura959 == 0; }, 300));
  jObject_Effect* fading = aura();
  ASSERT_NE(fading, nullptr);
  EXPECT_LT(fading->alphaStep, 0.0f) << "the aura fades out";
}

// Walking right and jumping with Up under the platform lands the player on it.
TEST_F(FieldRoleStageKeysTest, RightAndUpUnderThePlatformLandOnIt) {
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_FLOAT_EQ(info_.GetMoveSpeed(), 22.0f) << "the jump power the role's inputs give";
  constexpr double kPlatformY = kPlatformRow * 32;
  constexpr double kPlatformLeft = kPlatformFirstColumn * 32;
  constexpr double kPlatformRight = (kPlatformLastColumn + 1) * 32;
  for (int i = 0; i < 120; ++i) Frame({});
  ASSERT_NEAR(player_->y, kFloorY, 2.0) << "the player stands on the floor";
  ASSERT_LT(player_->x, kPlatformLeft);

  // Walk right until under the platform's first third, then jump still holding Right.
  for (int i = 0; i < 600 && player_->x < kPlatformLeft + 64; ++i) Frame({DIK_RIGHT});
  ASSERT_GE(player_->x, kPlatformLeft + 64) << "the player walks right";
  Frame({DIK_RIGHT, DIK_UP});
  double top = player_->y;
  bool left_floor = false;
  for (int i = 0; i < 200; ++i) {
    Frame({DIK_RIGHT});
    top = std::min(top, player_->y);
    left_floor = left_floor || player_->y < kFloorY - 2.0;
    if (left_floor && player_->m_bAirborne == 0) break;
  }
  const double height = kFloorY - top;
  RecordProperty("jump_height", std::to_string(height));
  EXPECT_GT(height, kFloorY - kPlatformY) << "the jump rises above the platform";
  EXPECT_EQ(player_->m_bAirborne, 0) << "the player lands";
  EXPECT_NEAR(player_->y, kPlatformY, 2.0) << "on the platform, not the floor; top " << top;
  EXPECT_GT(player_->x, kPlatformLeft);
  EXPECT_LT(player_->x, kPlatformRight);
  // Standing there it stays.
  for (int i = 0; i < 30; ++i) Frame({});
  EXPECT_NEAR(player_->y, kPlatformY, 2.0);
}

// The role's monster list places its monster, of the map's monster type, on the floor where
// the role put it, with its HP.
TEST_F(FieldRoleStageKeysTest, TheRolesMonsterStandsOnTheFloor) {
  Enter();
  jObject_Monster* monster = FindMonster();
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->typeId, kFieldMonsterKind);
  EXPECT_EQ(monster->hp, settings_.field_monster_hp);
  EXPECT_EQ(monster->techPower, settings_.field_monster_power) << "its attack effects' power";
  EXPECT_EQ(monster->attack, settings_.field_monster_power) << "its touch's power";
  // The attack motion's effect has its sprite and motions in the loading chapter's packs.
  EXPECT_NE(LoadEffectSprite(kFieldMonsterAttackEffect), nullptr);
  EXPECT_NE(GetEffectSprite(kFieldMonsterAttackEffect), nullptr);
  for (int i = 0; i < 60; ++i) Frame({});
  monster = FindMonster();
  ASSERT_NE(monster, nullptr) << "the monster is gone";
  EXPECT_NEAR(monster->GetX(), settings_.field_monster_x, 2.0);
  EXPECT_NEAR(monster->GetY(), kFloorY, 2.0) << "the monster stands on the floor";
}

// Z uses the skill of quick slot (0, 0): the character's strike goes out as 118 with the skill
// switched on; a second Z within its cool-down sends nothing more, and once the stage's frames
// have run the cool-down down a third Z is performed again.
TEST_F(FieldRoleStageKeysTest, ZUsesTheQuickSlotsSkillAgainOnceItsCoolDownRanDown) {
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_TRUE(Land()) << "the player never lands";
  const QuickSlotEntry cell = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 0);
  ASSERT_EQ(cell.itemId, settings_.field_quick_skill);
  SystemMessageDialog.visible = 0;
  Press({DIK_Z});
  Settle();
  auto used = Recorded(118);
  ASSERT_EQ(used.size(), 1u) << "Z sent no skill use";
  const std::vector<uint8_t>& m = used[0];
  ASSERT_GE(m.size(), 29u);
  EXPECT_EQ(m[12], settings_.field_quick_skill_tab);
  EXPECT_EQ(m[13], settings_.field_quick_skill_index);
  EXPECT_EQ(m[14], settings_.field_quick_skill_level);
  EXPECT_EQ(m[15], WorldSkills(settings_)[1].max_targets) << "the world's skill record";
  EXPECT_EQ(m[16], 1u) << "the skill is on";
  EXPECT_EQ(m[17], 0u);
  // Where the scene's own character stands and faces.
  EXPECT_EQ(GetLe16(m.data() + 20), static_cast<uint16_t>(static_cast<int32_t>(player_->GetX())));
  EXPECT_EQ(GetLe16(m.data() + 22), static_cast<uint16_t>(static_cast<int32_t>(player_->GetY())));
  EXPECT_EQ(m[28], static_cast<uint8_t>(player_->GetDirection()));

  // Within the cool-down, after the strike's action has played out.
  for (int i = 0; i < 10; ++i) Frame({});
  Press({DIK_Z});
  Settle();
  EXPECT_EQ(Count(118), 1u) << "a second Z within the cool-down was performed";

  // The cool-down (seconds x 40 frames) runs down frame by frame; then Z goes again.
  const auto frames = static_cast<int32_t>(settings_.field_quick_skill_cool_down * 40.0f);
  for (int32_t i = 0; i < frames + 5; ++i) Frame({});
  Press({DIK_Z});
  Settle();
  EXPECT_EQ(Count(118), 2u) << "Z after the cool-down was not performed again";
}

// Z a few steps right of the monster, facing it: the spell motion shows its marked picture, its
// launch event throws the skill's shot, which flies left across the floor and ends at the
// monster with a hit report of the skill; the world takes the shot's smaller damage, so the
// monster lives on.
TEST_F(FieldRoleStageKeysTest, ZThrowsTheSkillsShotAcrossTheFloorToTheMonster) {
  settings_.field_monster_attack_ms = 60000;
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 420);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  Frame({DIK_LEFT});
  ASSERT_TRUE(Land());
  SystemMessageDialog.visible = 0;
  Press({DIK_Z});
  auto shot = []() -> const jObject_Effect* {
    for (const jObject_Effect& e : g_pProject->effects)
      if (e.inUse != 0 && e.typeId == kLaunchEffect) return &e;
    return nullptr;
  };
  int32_t spell_frames = 0;
  std::vector<double> flight;
  for (int32_t i = 0; i < 120 && Count(0x0045) == 0; ++i) {
    Frame({});
    SleepMs(2);
    const MotionFrame* f = player_->GetCurrentFrameRec();
    if (player_->GetMotion() == kLaunchMotion && f != nullptr &&
        f->frame0 == kMarkedMotions[3].frame)
      ++spell_frames;
    if (const jObject_Effect* e = shot()) flight.push_back(e->GetX());
    Settle();
  }
  EXPECT_GE(spell_frames, 2 * kSpellFrames) << "the spell's marked picture";
  ASSERT_GE(flight.size(), 5u) << "the shot did not fly";
  EXPECT_LT(flight.front(), player_->GetX()) << "thrown ahead, to the left";
  for (size_t i = 1; i < flight.size(); ++i) EXPECT_LT(flight[i], flight[i - 1]) << i;
  jObject_Monster* monster = FindMonster();
  ASSERT_NE(monster, nullptr);
  EXPECT_LT(flight.back() - monster->GetX(), 80.0) << "the shot ended short of the monster";
  ASSERT_EQ(Count(0x0045), 1u) << "the shot sent no hit report";
  const std::vector<uint8_t> report = Recorded(0x0045)[0];
  EXPECT_EQ(static_cast<int16_t>(GetLe16(report.data() + 14)), settings_.field_monster_id);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(report.data() + 28)), settings_.field_quick_skill);
  EXPECT_TRUE(Frames([&] { return shot() == nullptr; }, 10)) << "the shot flies on past it";
  EXPECT_TRUE(Frames(
      [&] {
        return monster->hp == settings_.field_monster_hp - settings_.field_quick_skill_damage;
      },
      100))
      << "hp " << monster->hp;
  EXPECT_NE(monster->GetMotion(), 4) << "the shot killed the monster";
}

// The monster's attack knocks the character standing in front of it back: motion 15, in its
// marked picture.
TEST_F(FieldRoleStageKeysTest, TheMonstersAttackKnocksThePlayerBackInItsMarkedPicture) {
  settings_.field_monster_attack_ms = 200;
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + kClearOfTheMonster);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  const bool knocked = Frames(
      [&] {
        const MotionFrame* f = player_->GetCurrentFrameRec();
        return player_->GetMotion() == 15 && f != nullptr && f->frame0 == kMarkedMotions[2].frame;
      },
      1500);
  EXPECT_TRUE(knocked) << "no knock-back in its picture";
}

// The knock chat line brings a hit that names the other character as its attacker: the knock-back
// brakes, so motion 15 stands in its marked picture for the whole slide (6.0 less 0.3 a frame),
// pushes the character back and ends in the stop stance. Its damage is never reported (70):
// the slide's movement reports go first until the slide itself clears the damage.
TEST_F(FieldRoleStageKeysTest, TheKnockLinesHitSlidesThePlayerBackInMotion15UntilItBrakes) {
  settings_.field_monster_attack_ms = 60000;  // no monster hit gets in the way
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  for (int i = 0; i < 5; ++i) Frame({});
  std::vector<uint8_t> line(240, 0);
  WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
  PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
  std::memcpy(line.data() + 40, settings_.field_knock_chat.data(),
              settings_.field_knock_chat.size());
  ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  const double before = player_->GetX();
  ASSERT_TRUE(Pump([&] { return player_->GetMotion() == 15; })) << "no knock-back came";
  EXPECT_EQ(player_->m_bBraking, 1) << "a hit naming its attacker brakes";
  EXPECT_NE(player_->GetLockState(), 0) << "the lock value holds the slide";
  int32_t knocked = 0;
  for (int32_t i = 0; i < 60 && player_->GetMotion() == 15; ++i) {
    const MotionFrame* f = player_->GetCurrentFrameRec();
    if (f != nullptr && f->frame0 == kMarkedMotions[2].frame) ++knocked;
    Frame({});
  }
  EXPECT_GE(knocked, 18) << "the knock-back did not last its slide";
  EXPECT_LE(knocked, 21);
  EXPECT_NE(player_->GetMotion(), 15) << "the slide never ended";
  EXPECT_EQ(player_->GetLockState(), 0);
  EXPECT_EQ(player_->m_bBraking, 0);
  EXPECT_GT(std::abs(player_->GetX() - before), 30.0) << "the hit pushed nothing back";
  Settle();
  EXPECT_EQ(Count(70), 0u) << "the slide's damage was reported";
  // Once its stun has run down the character uses its skill again.
  for (int i = 0; i < 60; ++i) Frame({});
  SystemMessageDialog.visible = 0;
  Press({DIK_Z});
  Settle();
  EXPECT_EQ(Count(118), 1u) << "Z after the knock-back sent no skill use";
}

// After the knock line's slide the basic attack still strikes the monster a step ahead.
TEST_F(FieldRoleStageKeysTest, AfterTheKnockBackTheBasicAttackStillHitsTheMonster) {
  settings_.field_monster_attack_ms = 60000;
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + kClearOfTheMonster);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  Frame({DIK_LEFT});
  ASSERT_TRUE(Land());
  std::vector<uint8_t> line(240, 0);
  WriteFieldMsgHeader(line.data(), 23, 240, SendSerial.load());
  PutLe32(line.data() + 12, static_cast<uint32_t>(MyCharacterId));
  std::memcpy(line.data() + 40, settings_.field_knock_chat.data(),
              settings_.field_knock_chat.size());
  ASSERT_GT(GetFieldServer().SendPacket(line.data(), 240), 0);
  ASSERT_TRUE(Pump([&] { return player_->GetMotion() == 15; })) << "no knock-back came";
  ASSERT_TRUE(Frames([&] { return player_->GetMotion() != 15; }, 60));
  for (int i = 0; i < 60; ++i) Frame({});
  // Back a step right of the monster, facing it.
  player_->SetPos(settings_.field_monster_x + kClearOfTheMonster, player_->GetY());
  Frame({DIK_LEFT});
  ASSERT_TRUE(Land());
  ASSERT_LT(player_->GetDirection(), 0);
  SystemMessageDialog.visible = 0;
  Frame({DIK_SPACE});
  ASSERT_NE(player_->GetSkillStep(), 0) << "Space started no basic attack";
  EXPECT_TRUE(Frames([&] { return Count(0x0045) > 0; }, 200))
      << "the basic attack after the knock-back sent no hit report";
}

// X uses the aura skill of quick-slot cell 1 (118 with its tab and index); the role answers
// with the own character's aura state (959) on, and switches it off its time later.
TEST_F(FieldRoleStageKeysTest, XSwitchesTheAuraOnAndTheRoleSwitchesItOffItsTimeLater) {
  settings_.field_monster_attack_ms = 60000;
  settings_.field_aura_ms = 400;
  record_path_ = "aura-record.txt";
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  const QuickSlotEntry cell = GetQuickSlotBanks().Entry(QuickSlotsPort::kLive, 1);
  ASSERT_EQ(cell.itemId, settings_.field_aura_skill);
  SystemMessageDialog.visible = 0;
  // The role's answers, as its record keeps them: the states and when they were read.
  auto states = [&] {
    std::vector<uint8_t> out;
    std::ifstream in(record_path_);
    for (std::string line; std::getline(in, line);) {
      ReceivedMessage m;
      if (!LoginTestServer::ParseRecordLine(line, m)) continue;
      if (m.sent && m.payload.size() >= 20 && GetLe16(m.payload.data() + 2) == 959) {
        EXPECT_EQ(GetLe32(m.payload.data() + 12), settings_.field_character_index);
        out.push_back(m.payload[16]);
      }
    }
    return out;
  };
  Press({DIK_X});
  Settle();
  const auto used = Recorded(118);
  ASSERT_EQ(used.size(), 1u) << "X sent no skill use";
  EXPECT_EQ(used[0][12], settings_.field_aura_skill_tab);
  EXPECT_EQ(used[0][13], settings_.field_aura_skill_index);
  ASSERT_TRUE(Pump([&] { return !states().empty(); })) << "no aura state";
  const uint32_t on_at = TickCount();
  EXPECT_EQ(states(), std::vector<uint8_t>{1}) << "the use switches the aura on";
  ASSERT_TRUE(Pump([&] { return states().size() == 2; }, 3000)) << "the aura never ended";
  EXPECT_GE(TickCount() - on_at + 50, settings_.field_aura_ms) << "ended before its time";
  EXPECT_EQ(states(), (std::vector<uint8_t>{1, 0}));
}

// The role's monster attacks on its timer (56, the attack kind) a character that stands within
// its reach: the client's monster takes its attack action. At the world's start point, beyond
// the reach, a new player stands safe: no blow comes, and no HP is lost.
TEST_F(FieldRoleStageKeysTest, TheMonsterAttacksOnTheRolesTimerOnlyWithinItsReach) {
  const WorldSettings world = GetWorldSettings();
  ASSERT_GT(std::abs(world.start_x - world.field_monster_x), world.field_monster_reach)
      << "the start point lies within the beetle's reach";
  EXPECT_EQ(world.field_hp, world.field_max_hp) << "a new character enters with its HP full";
  struct Case {
    int16_t start_x;
    bool attacked;
  };
  for (const Case c : {Case{static_cast<int16_t>(world.field_monster_x + kClearOfTheMonster), true},
                       Case{world.start_x, false}}) {
    SCOPED_TRACE(c.start_x);
    settings_.field_monster_attack_ms = 200;
    settings_.start_x = c.start_x;
    Enter();
    ASSERT_TRUE(Land()) << "the player never lands";
    const bool attacked = Frames(
        [&] {
          const jObject_Monster* m = FindMonster();
          return m != nullptr && m->GetMotion() == 2;
        },
        1500);
    EXPECT_EQ(attacked, c.attacked);
    if (!c.attacked) {
      EXPECT_EQ(Count(70), 0u) << "HP lost out of the beetle's reach";
    }
    TearDown();
    SetUp();
  }
}

// The monster's and the player's boxes: where they overlap, the monster's touch hurts the
// player by its attack power, and the client reports the damage to the field server (70); a
// step away nothing touches.
TEST_F(FieldRoleStageKeysTest, TheMonstersTouchIsReportedAsDamage) {
  struct Case {
    int16_t dx;  // of the player from the monster
    bool touched;
  };
  for (const Case c : {Case{20, true}, Case{kClearOfTheMonster, false}}) {
    SCOPED_TRACE(c.dx);
    settings_.field_monster_attack_ms = 60000;     // the touch alone
    settings_.field_monster_touch_judged = false;  // the client judges it
    settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + c.dx);
    Enter();
    ASSERT_TRUE(Land()) << "the player never lands";
    const bool reported = Frames([&] { return Count(70) > 0; }, 120);
    ASSERT_EQ(reported, c.touched);
    if (c.touched) {
      const std::vector<uint8_t> report = Recorded(70)[0];
      ASSERT_EQ(report.size(), 32u);
      const auto damage = static_cast<int32_t>(GetLe32(report.data() + 12));
      EXPECT_GT(damage, 0) << "damage taken";
      EXPECT_LE(damage, settings_.field_monster_power * 11 / 10 + 1) << "at most the power";
    }
    TearDown();
    SetUp();
  }
}

// The monster's attack hits the character standing a step in front of it, clear of its touch,
// and the client reports the damage (70).
TEST_F(FieldRoleStageKeysTest, TheMonstersAttackIsReportedAsDamage) {
  settings_.field_monster_attack_ms = 200;
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + kClearOfTheMonster);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  ASSERT_TRUE(Frames([&] { return Count(70) > 0; }, 1500))
      << "no damage report (70) after the monster's attacks";
  const std::vector<uint8_t> report = Recorded(70)[0];
  ASSERT_EQ(report.size(), 32u);
  EXPECT_GT(static_cast<int32_t>(GetLe32(report.data() + 12)), 0) << "damage taken";
}

// Each attack's swipe follows the monster and is gone once its motion ends: none stays behind
// to strike again or hang on the map.
TEST_F(FieldRoleStageKeysTest, TheMonstersSwipeEndsWithItsMotion) {
  settings_.field_monster_attack_ms = 1000;
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + kClearOfTheMonster);
  Enter();
  auto swipes = [] {
    int32_t n = 0;
    for (int32_t i = 0; i < 400; ++i) {
      const jObject_Effect* e = GetWorldEffect(i);
      if (e != nullptr && e->inUse != 0 && e->typeId == kFieldMonsterAttackEffect) ++n;
    }
    return n;
  };
  ASSERT_TRUE(Frames([&] { return swipes() > 0; }, 1500)) << "no swipe of the monster's attack";
  EXPECT_TRUE(Frames([&] { return swipes() == 0; }, 40)) << "the swipe outlives its motion";
}

// The floating numbers' particle groups the scene holds: one group per digit or mark, each of
// the number behaviour's kind, which nothing else emits.
int32_t NumberGroups() {
  constexpr int32_t kNumberKind = 1002;
  int32_t n = 0;
  for (int32_t layer = 0; layer < kParticleLayers; ++layer) {
    CList<tagPARTICLELIST*>& groups = SceneParticles->Layer(layer);
    groups.ResetCursor();
    while (const tagPARTICLELIST* group = groups.GetNext())
      if (group->count > 0 && group->particles[0].kind == kNumberKind) ++n;
  }
  return n;
}

// Space a step from the monster (clear of its touch) makes the basic attack: the worn weapon's
// strike frame spawns its effect, which meets the monster, and the hit report (0x0045) names it.
TEST_F(FieldRoleStageKeysTest, TheBasicAttackSendsAHitReportNamingTheMonster) {
  settings_.field_monster_attack_ms = 60000;  // no attack gets in the way
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + kClearOfTheMonster);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  // Face the monster on its left.
  Frame({DIK_LEFT});
  ASSERT_TRUE(Land());
  ASSERT_LT(player_->GetDirection(), 0) << "the player faces left";
  SystemMessageDialog.visible = 0;
  // The world answers the hit with the monster's damage, shown as a number, and its death. The
  // answer can come in the very frame that sees the report recorded, so the numbers are watched
  // from before the press on.
  const int32_t numbers_before = NumberGroups();
  int32_t most_numbers = numbers_before;
  auto watch = [&] { most_numbers = std::max(most_numbers, NumberGroups()); };
  Frame({DIK_SPACE});
  watch();
  ASSERT_NE(player_->GetSkillStep(), 0) << "Space started no basic attack";
  ASSERT_TRUE(Frames(
      [&] {
        watch();
        return Count(0x0045) > 0;
      },
      200))
      << "the basic attack sent no hit report";
  const std::vector<uint8_t> report = Recorded(0x0045)[0];
  ASSERT_EQ(report.size(), 52u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(report.data() + 14)), settings_.field_monster_id);
  EXPECT_TRUE(Frames(
      [&] {
        watch();
        const jObject_Monster* m = FindMonster();
        return m == nullptr || (m->hp == 0 && m->GetMotion() == 4);
      },
      300))
      << "the answer to the basic attack's hit did not kill the monster";
  EXPECT_GT(most_numbers, numbers_before) << "no damage number was shown";
}

// A hit report naming the monster, as the client's hit pass builds it for an effect of the
// local player on the monster, is answered with the monster's hit and death: the client shows
// the damage number over it and the monster dies.
TEST_F(FieldRoleStageKeysTest, TheRolesHitAndDeathShowOnTheMonster) {
  settings_.field_monster_attack_ms = 60000;
  Enter();
  jObject_Monster* monster = FindMonster();
  ASSERT_NE(monster, nullptr);
  const int32_t numbers_before = NumberGroups();

  jObject_Effect strike;
  strike.SetPos(monster->GetX() + 10.0, monster->GetY() - 20.0);
  HitReportSource source;
  source.startX = strike.GetX();
  source.monsterKey = monster->monsterKey;
  source.castSerial = 0;  // every hit of the client carries its cast's serial
  FieldMsg69 report = HitMessages::HitReport(strike, *monster, source);
  GetFieldServer().SendFixed52(report.data());
  Settle();
  ASSERT_EQ(Count(0x0045), 1u);
  EXPECT_EQ(static_cast<int16_t>(GetLe16(Recorded(0x0045)[0].data() + 14)),
            settings_.field_monster_id);

  int32_t most_numbers = numbers_before;
  const bool died = Frames(
      [&] {
        most_numbers = std::max(most_numbers, NumberGroups());
        const jObject_Monster* m = FindMonster();
        return m == nullptr || (m->hp == 0 && m->GetMotion() == 4);
      },
      300);
  EXPECT_GT(most_numbers, numbers_before) << "no damage number was shown";
  EXPECT_TRUE(died) << "the monster did not die";
  // The dead monster fades out and leaves the map.
  const bool gone = Frames(
      [&] {
        const jObject_Monster* m = FindMonster();
        return m == nullptr || m->inUse == 0;
      },
      300);
  EXPECT_TRUE(gone) << "the dead monster stays on the map";
}

// The killed monster's loot falls on the map as the own character's item; the pick-up request
// for it is answered, and the item flies off and fades from the map.
TEST_F(FieldRoleStageKeysTest, TheKilledMonstersLootFallsAndIsPickedUp) {
  jObject_Item* loot = nullptr;
  ASSERT_NO_FATAL_FAILURE(KillForLoot(loot));
  jObject_Item& item = *loot;
  RequestLoot();
  ASSERT_TRUE(Frames([&] { return item.GetMotion() == 2; }, 300)) << "no pick-up arrived";
  EXPECT_EQ(item.linkA, MyCharacterId);
  EXPECT_TRUE(Frames([&] { return item.inUse == 0; }, 300)) << "the picked item stays";
  EXPECT_EQ(Count(76), 1u);
}

// The pick-up brings the level-up and the other character's party invitation; the acceptance
// that the question's yes sends is answered with the member list, which fills the party table.
TEST_F(FieldRoleStageKeysTest, ThePickUpLevelsUpAndTheAcceptedInvitationListsTheParty) {
  jObject_Item* loot = nullptr;
  ASSERT_NO_FATAL_FAILURE(KillForLoot(loot));
  RequestLoot();
  ASSERT_TRUE(Frames([&] { return player_->m_marks.level == settings_.field_level_up_level; }, 300))
      << "no level-up arrived";
  // The experience that brought it names the new level, which the HUD and the character window
  // read from the own state; the level-up fills HP.
  ASSERT_TRUE(
      Frames([&] { return info_.Character().level == settings_.field_level_up_level; }, 300))
      << "the own state kept the old level";
  EXPECT_EQ(info_.Stats().hp, info_.Stats().maxHp);
  EXPECT_EQ(stage_object_->Notices().LevelUpGuidePending, 1);
  const int32_t rival = static_cast<int32_t>(FieldRoleServer::OtherCharacterIndex(settings_));
  ASSERT_TRUE(Frames([&] { return GetPartyState().PendingPartyPeer == rival; }, 300))
      << "no invitation arrived";
  const auto asked = RecentSystemMessages();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().kind, 37502);

  std::array<uint8_t, 16> accept{};
  WriteFieldMsgHeader(accept.data(), 156, 16, SendSerial.load());
  PutLe32(accept.data() + 12, 1);
  ASSERT_GT(GetFieldServer().SendPacket(accept.data(), 16), 0);
  const auto& members = GetPartyState().PartyMemberTable;
  ASSERT_TRUE(Frames([&] { return members[1].id == rival; }, 300)) << "no member list arrived";
  EXPECT_EQ(members[0].id, MyCharacterId);
  EXPECT_EQ(members[1].name, u"Rival");
  EXPECT_EQ(members[1].level, settings_.rival_level);
  EXPECT_EQ(members[1].firstAddress, "127.0.0.1");
  EXPECT_EQ(GetPartyState().PartyActive(), 1);
}

// Standing in the monster's touch hurts once per hit stun, not on every frame: the stun the hit
// sets on the own character's countdown keeps the next touches off until it has run down.
TEST_F(FieldRoleStageKeysTest, TheMonstersTouchWaitsForTheHitStun) {
  settings_.field_monster_attack_ms = 60000;     // the touch alone
  settings_.field_monster_touch_judged = false;  // the client judges it
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 20);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  ASSERT_TRUE(Frames([&] { return Count(70) > 0; }, 120)) << "the touch hurt nothing";
  EXPECT_GT(player_->GetTimer(), 0) << "the hit set no stun";
  for (int32_t i = 0; i < 60; ++i) {
    Frame({});
    SleepMs(2);
  }
  Settle();
  EXPECT_LE(Count(70), 2u) << "the touch hurt on every frame of the stun";
  EXPECT_GT(info_.Stats().hp, 0) << "the touch drained the character";
}

// A touch the world judges is reported, at most once a second, and hurts nothing on the client:
// standing in the monster, Space still strikes it, and the touch reports leave it alive.
TEST_F(FieldRoleStageKeysTest, InAJudgedTouchTheTouchIsReportedAndSpaceStillHits) {
  settings_.field_monster_attack_ms = 60000;  // the touch alone
  settings_.start_x = static_cast<int16_t>(settings_.field_monster_x + 20);
  Enter();
  ASSERT_TRUE(Land()) << "the player never lands";
  auto touch_reports = [&] {
    size_t n = 0;
    for (const std::vector<uint8_t>& r : Recorded(0x0045))
      n += r.size() >= 40 && GetLe32(r.data() + 36) == 0xFFFFFFFFu ? 1 : 0;
    return n;
  };
  for (int32_t i = 0; i < 200; ++i) {
    Frame({});
    SleepMs(2);
  }
  Settle();
  EXPECT_GE(touch_reports(), 2u) << "the touch was not reported";
  EXPECT_LE(touch_reports(), 6u) << "the touch was reported on more than one frame in 40";
  EXPECT_EQ(Count(70), 0u) << "the client hurt the character for a touch the world judges";
  ASSERT_NE(FindMonster(), nullptr);
  EXPECT_GT(FindMonster()->hp, 0) << "the touch reports hurt the monster";
  // Facing the monster, Space strikes it from where the character stands.
  Frame({DIK_LEFT});
  ASSERT_TRUE(Land());
  SystemMessageDialog.visible = 0;
  const size_t before = Recorded(0x0045).size() - touch_reports();
  bool hit = false;
  for (int32_t i = 0; i < 200 && !hit; ++i) {
    Frame({DIK_SPACE});
    SleepMs(2);
    hit = Recorded(0x0045).size() - touch_reports() > before;
  }
  EXPECT_TRUE(hit) << "Space in the touch sent no hit report";
}

}  // namespace
}  // namespace vaelmoor::world
