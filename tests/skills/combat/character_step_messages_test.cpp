/*
 * Sends emoticon, position correction and pet state messages and checks what they change on the
 * characters they name. Emoticons and pet states go through Relay, corrections straight to the
 * combat message handler. An emoticon needs its sprite and motion pack loaded first, and a
 * correction needs a map view. Helpers write the messages byte by byte, so the tests can also
 * shorten them or overwrite single fields.
 */
#include "skills/combat/character_step_messages.h"

#include <gtest/gtest.h>

#include <limits>

#include "objects/effect_object.h"
#include "objects/pet_object.h"
#include "resources/resource_services.h"
#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kStepPeer = 21;
// Used both as the key of the pack's records and as the id in the message; the two must agree for
// the emoticon to be found.
constexpr int32_t kEmoticon = 6140006;

class CharacterStepMessagesTest : public PlayerCombatTest {
 protected:
  // The emoticon pack with one record for kEmoticon.
  // The emoticon pack with one record for kEmoticon, where the interface files are looked for.
  static void LoadEmoticonPack() {
    // The motion file sits beside the sprite file and differs only in its last three letters, csp
    // against cmo.
    const std::u16string sprite_path = ResourceUiPath(u"Emoticon_etc.csp");
    std::u16string motion_path = sprite_path;
    motion_path.replace(motion_path.size() - 3, 3, u"cmo");
    // Copies each 16-bit unit into one char, which holds only for paths of plain ASCII letters.
    const std::string narrow(sprite_path.begin(), sprite_path.end());
    std::filesystem::create_directories(std::filesystem::path(narrow).parent_path());
    // Sprite and motion records carry the same id, so one lookup finds the picture and its
    // movement.
    std::vector<PackRecord> sprites{{0, 0, {kEmoticon}, PlainSpriteRecord("emo", 1)}};
    std::vector<PackRecord> motions{{0, 0, {kEmoticon}, PlainMotionRecord("emo", 1)}};
    WriteBytes(narrow, SpritePackBytes(sprites));
    WriteBytes(std::string(motion_path.begin(), motion_path.end()), MotionPackBytes(motions));
    // A failure here leaves only this helper; the calling test runs on and fails at its own
    // checks.
    ASSERT_TRUE(LoadSpriteIntoEx(31, sprite_path, motion_path, false));
  }
  static std::vector<uint8_t> Emoticon(int32_t who, int32_t id) {
    std::vector<uint8_t> m = Message(204, 20);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    PutLe32(m.data() + 16, static_cast<uint32_t>(id));
    return m;
  }
  // Field message 1044 for `who`: (x, y), speed 3.5, facing left.
  static std::vector<uint8_t> Correction(int32_t who, int16_t x, int16_t y) {
    std::vector<uint8_t> m = Message(1044, 28);
    PutLe32(m.data() + 12, static_cast<uint32_t>(who));
    PutLe16(m.data() + 16, static_cast<uint16_t>(x));
    PutLe16(m.data() + 18, static_cast<uint16_t>(y));
    PutF32(m, 20, 3.5f);
    // Read as a signed byte this is -1, facing left.
    m[24] = 255;
    return m;
  }
  static void Correct(const std::vector<uint8_t>& m) {
    CombatMessages().OnPositionCorrect(m.data(), m.size());
  }
};

TEST_F(CharacterStepMessagesTest, AnEmoticonShowsAheadOfAndAboveItsCharacter) {
  LoadEmoticonPack();
  jObject_Player& peer = Character(3, kStepPeer, 600.0, 300.0);
  // Facing left turns the 30 ahead into 600 - 30 = 570. The own character faces right below and
  // gets 400 + 30 = 430. Both emoticons are 70 above.
  peer.SetDirection(-1);
  Relay(Emoticon(kStepPeer, kEmoticon));
  ASSERT_NE(peer.m_attachedEffectA, nullptr);
  const jObject& shown = *peer.m_attachedEffectA;
  EXPECT_EQ(shown.GetTypeId(), kEmoticon);
  EXPECT_EQ(shown.GetTimer(), 200);
  EXPECT_FLOAT_EQ(shown.GetScale(), 0.0f);
  EXPECT_DOUBLE_EQ(shown.GetX(), 570.0);
  EXPECT_DOUBLE_EQ(shown.GetY(), 230.0);

  // The own broadcast comes back through the loopback and shows over the own character.
  Relay(Emoticon(kOwnId, kEmoticon));
  ASSERT_NE(own_->m_attachedEffectA, nullptr);
  EXPECT_DOUBLE_EQ(own_->m_attachedEffectA->GetX(), 430.0);
  EXPECT_DOUBLE_EQ(own_->m_attachedEffectA->GetY(), 230.0);
}

TEST_F(CharacterStepMessagesTest, AnEmoticonWithoutItsPackOrCharacterShowsNothing) {
  jObject_Player& peer = Character(3, kStepPeer);
  // Must run before the pack is loaded, since the pack stays loaded for the rest of the test.
  Relay(Emoticon(kStepPeer, kEmoticon));
  EXPECT_EQ(peer.m_attachedEffectA, nullptr) << "no emoticon pack";
  LoadEmoticonPack();
  Relay(Emoticon(kStepPeer, 6150001));
  EXPECT_EQ(peer.m_attachedEffectA, nullptr) << "not an emoticon id";
  Relay(Emoticon(kStepPeer + 1, kEmoticon));
  EXPECT_EQ(peer.m_attachedEffectA, nullptr) << "nobody has the index";
  // A copy shorter than the message is refused.
  const std::vector<uint8_t> m = Emoticon(kStepPeer, kEmoticon);
  // One byte short of the 20 the message has. The character and the id are valid here, so only the
  // length can cause the refusal.
  OnRelayEmoticonChat(m.data(), 19);
  EXPECT_EQ(peer.m_attachedEffectA, nullptr);
}

TEST_F(CharacterStepMessagesTest, ACorrectionSnapsOnlyWhenTheCharacterDriftedMoreThan200) {
  // The corrected x is 600, so the rows lie on both sides of the limit: 800 is exactly 200 off and
  // stays, 800.5 and 399.5 are 200.5 off and snap.
  struct Case {
    const char* name;
    double x;
    bool moved;
  };
  const Case cases[] = {
      {"exactly 200 off", 800.0, false},
      {"200.5 off", 800.5, true},
      {"200.5 off the other way", 399.5, true},
      {"close", 620.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts at y 280 and facing right, so a snap shows in y as well, and the turn to the left
    // shows in every row.
    jObject_Player& peer = Character(3, kStepPeer, c.x, 280.0);
    peer.SetDirection(1);
    Correct(Correction(kStepPeer, 600, 300));
    // Direction and speed are taken over even when the position is left alone.
    EXPECT_EQ(peer.GetDirection(), -1);
    EXPECT_FLOAT_EQ(peer.moveSpeed, 3.5f);
    EXPECT_DOUBLE_EQ(peer.GetX(), c.moved ? 600.0 : c.x);
    EXPECT_DOUBLE_EQ(peer.GetY(), c.moved ? 300.0 : 280.0);
  }
}

TEST_F(CharacterStepMessagesTest, ACorrectionReachesEverySlotWithTheIndexAndTheOwnCharacter) {
  jObject_Player& first = Character(3, kStepPeer, 100.0, 300.0);
  // A second slot with the same index, 400 off on the other side. The update must not stop at the
  // first match.
  jObject_Player& second = Character(9, kStepPeer, 1000.0, 300.0);
  jObject_Player& other = Character(4, kStepPeer + 1, 100.0, 300.0);
  Correct(Correction(kStepPeer, 600, 310));
  EXPECT_DOUBLE_EQ(first.GetX(), 600.0);
  EXPECT_DOUBLE_EQ(second.GetX(), 600.0);
  EXPECT_DOUBLE_EQ(other.GetX(), 100.0);

  own_->SetPos(100.0, 300.0);
  // The own character is 600 off and is corrected by the same message as the others.
  Correct(Correction(kOwnId, 700, 250));
  EXPECT_DOUBLE_EQ(own_->GetX(), 700.0);
  EXPECT_DOUBLE_EQ(own_->GetY(), 250.0);
  EXPECT_EQ(own_->GetDirection(), -1);

  // Nothing for a short record or without a map view.
  const std::vector<uint8_t> m = Correction(kOwnId, 100, 300);
  // The record has 28 bytes. Its x of 100 is 600 away from the own 700, so accepting it would show
  // as a jump.
  CombatMessages().OnPositionCorrect(m.data(), 27);
  EXPECT_DOUBLE_EQ(own_->GetX(), 700.0);
  // Comes last because no correction takes effect once the map view is gone.
  g_pProject->mapView.reset();
  Correct(m);
  EXPECT_DOUBLE_EQ(own_->GetX(), 700.0);
}

// A correction whose speed is not finite or beyond the limit (1.2e14 reached the own character
// in the combat fuzz run) is refused: neither the speed nor the position changes.
TEST_F(CharacterStepMessagesTest, ACorrectionWithAnUnusableSpeedIsRefused) {
  // Stands 800 away from the corrected x of 900, so an accepted message would move it. One player
  // serves the whole loop because a refused message changes neither checked value.
  jObject_Player& p = Player(2, kStepPeer, 100.0, 300.0);
  p.moveSpeed = 1.0f;
  // One value that is not a number, one far too large and one far too large below zero: the limit
  // holds in both directions.
  for (float speed : {std::numeric_limits<float>::quiet_NaN(), 1.18107e14f, -1e9f}) {
    std::vector<uint8_t> m = Correction(kStepPeer, 900, 300);
    PutF32(m, 20, speed);
    Correct(m);
    EXPECT_DOUBLE_EQ(p.GetX(), 100.0) << speed;
    EXPECT_EQ(p.moveSpeed, 1.0f);
  }
}

TEST_F(CharacterStepMessagesTest, APetStateReachesThePetOfItsOwner) {
  jObject_Player& owner = Character(3, kStepPeer);
  jObject_PET& pet = *g_pProject->GetPet(5);
  pet.inUse = 1;
  // The pet is found through this link: the message carries the owner's index and nothing about
  // the pet's slot.
  pet.owner = &owner;
  std::vector<uint8_t> m = Message(1830, 20);
  PutLe32(m.data() + 12, kStepPeer);
  // The state is the single byte after the index and ends up in the pet's modeFlag.
  m[16] = 3;
  Relay(m);
  EXPECT_EQ(pet.modeFlag, 3);
  PutLe32(m.data() + 12, 2000);  // beyond the relay's indices
  // A new value, so a message that got through despite the index 2000 would turn the 3 into a 4.
  m[16] = 4;
  Relay(m);
  EXPECT_EQ(pet.modeFlag, 3);
}

}  // namespace
}  // namespace vaelmoor::test
