// The pet's lines: saying one of a topic with its cooldown, and the own pet's chatter.

#include <array>
#include <cstdint>

#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/pet_object.h"
#include "objects/pet_own_state_port.h"
#include "platform/crt_random.h"

namespace vaelmoor {

namespace {

// Lets a pet speak and decides when the player's own pet chatters. Each chatter tries its topics
// in a fixed priority and stops once a line is shown; Say picks the line, starts its display time
// of 200 and sets the topic's cooldown. The cooldowns live in the own pet state port, not in the
// pet, and the chatters count them down, so a chatter has to run once per frame.
constexpr int32_t kTopics = 11;
constexpr std::array<int32_t, kTopics> kTopicCooldowns = {3600, 0,   0,   280,  600, 1200,
                                                          600,  880, 720, 1800, 1800};

}  // namespace

bool jObject_PET::TopicReady(int32_t topic) const {
  return GetPetOwnStatePort().SpeechCooldown(topic) <= 0;
}

void jObject_PET::Say(int32_t topic, int32_t line, uint8_t noCooldown) {
  if (topic < 0 || topic >= kTopics) return;
  const std::vector<PetSayEntry>& table = GetItemDatabase().PetSayTable;
  if (kindIndex < 0 || kindIndex >= static_cast<int32_t>(table.size())) return;
  // Each topic owns two neighbouring lists, the second for high grade: topic 3 reads list 6, or 7
  // when IsHighGrade holds.
  const auto list = static_cast<size_t>(2 * topic + (IsHighGrade() ? 1 : 0));
  const auto n = static_cast<int32_t>(table[static_cast<size_t>(kindIndex)].lists[list].size());
  if (n == 0) return;
  // A line outside the list is replaced by a random one, so callers may draw 0 to 4 without
  // knowing the list's length.
  if (line < 0 || line >= n) line = CrtRand() % n;
  sayTopic = topic;
  sayLine = line;
  sayTime = 200;
  if (noCooldown == 0) {
    const int32_t cooldown = kTopicCooldowns[static_cast<size_t>(topic)];
    // Class 2 waits half as long: topic 0 gets 1800 instead of 3600.
    GetPetOwnStatePort().SetSpeechCooldown(topic, petClass == 2 ? cooldown / 2 : cooldown);
  }
}

namespace {

// The shared start of both chatters: silent while a line shows; counts the cooldowns down.
bool ChatterMayRun(const jObject_PET& pet) {
  // Cooldowns stand still while a line shows, so a topic's wait starts after its display has
  // ended.
  if (pet.sayTime > 0) return false;
  PetOwnStatePort& state = GetPetOwnStatePort();
  for (int32_t t = 0; t < kTopics; ++t) {
    const int32_t left = state.SpeechCooldown(t);
    if (left > 0) state.SetSpeechCooldown(t, left - 1);
    if (left < 0) state.SetSpeechCooldown(t, 0);
  }
  return true;
}

}  // namespace

void jObject_PET::ChatterClass1() {
  if (!ChatterMayRun(*this)) return;
  // Whether the line was said: a topic without lines says nothing and the chatter goes on.
  const auto said = [this](int32_t topic, int32_t line) {
    Say(topic, line, 0);
    // sayTime was 0 or less on entry, so a positive value means Say has just accepted a line.
    return sayTime > 0;
  };
  if (hpChanged != 0) {
    // Cleared even when topic 0 stays silent, so a change gets one chance and is not announced
    // later.
    hpChanged = 0;
    if (hp != static_cast<int32_t>(maxHp * 0.2) && TopicReady(0) && said(0, CrtRand() % 5)) return;
  }
  // The sayTopic test keeps topic 2 from repeating until another topic has been said.
  if (dead == 1 && sayTopic != 2 && TopicReady(2) && said(2, CrtRand() % 5)) return;
  const bool fighting = mode == 3 || mode == 2;
  if (damageTaken != 0) {
    if (mode == 3 && TopicReady(6) && said(6, CrtRand() % 5)) return;
    if (mode == 2 && TopicReady(7) && said(7, CrtRand() % 5)) return;
  }
  // At most 0.3 of the hit points, compared without a division.
  if (static_cast<int64_t>(hp) * 10 <= static_cast<int64_t>(maxHp) * 3 && fighting &&
      TopicReady(3) && said(3, CrtRand() % 5)) {
    return;
  }
  if (mode == 3 && TopicReady(8)) {
    if (GetMotion() == 6 && said(8, 0)) return;
    if (GetMotion() == 7 && said(8, 1)) return;
  }
  if (!fighting && moveSpeed != 0.0f && TopicReady(9) && said(9, CrtRand() % 5)) return;
  if (!fighting && moveSpeed == 0.0f && TopicReady(10)) {
    const int32_t m = GetMotion();
    if (m == 0) Say(10, CrtRand() % 3, 0);
    if (m == 1) Say(10, 3, 0);
    if (m == 2) Say(10, 4, 0);
  }
}

void jObject_PET::ChatterClass2() {
  if (!ChatterMayRun(*this)) return;
  const auto said = [this](int32_t topic, int32_t line) {
    Say(topic, line, 0);
    return sayTime > 0;
  };
  if (hpChanged != 0) {
    hpChanged = 0;
    if (hp != static_cast<int32_t>(maxHp * 0.2) && TopicReady(0) && said(0, CrtRand() % 5)) return;
  }
  // Class 2 goes by motions 12 and 11, which UpdateAI sets for a dead or locked owner.
  const int32_t m = GetMotion();
  if (m == 12 && sayTopic != 2 && TopicReady(2) && said(2, CrtRand() % 5)) return;
  if (m == 11 && sayTopic != 6 && TopicReady(6) && said(6, CrtRand() % 5)) return;
  const bool fighting = mode == 3 || mode == 2;
  if (!fighting && moveSpeed != 0.0f && TopicReady(9) && said(9, CrtRand() % 5)) return;
  if (!fighting && moveSpeed == 0.0f && TopicReady(10)) {
    if (m == 0) Say(10, CrtRand() % 3, 0);
    if (m == 1) Say(10, 3, 0);
    if (m == 2) Say(10, 4, 0);
  }
}

}  // namespace vaelmoor
