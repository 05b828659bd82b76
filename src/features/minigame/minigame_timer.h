#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include "ui/dialogs/mini_game_dialogs.h"

class jSprite;

namespace vaelmoor {

class ParticleManager;

// The party pet-holding game's own state. Its own namespace: ui/minigame_hud.h keeps the party
// window's record under the same name.
namespace minigame {

// One participant: character id (-1 empty), name, frames held, rank (1 best), and whether the
// member holds the pet this frame.
struct MinigameSlot {
  int32_t Id = -1;
  std::array<char16_t, 20> Name{};
  int32_t Score = 0;
  int32_t Rank = 1;
  uint8_t Holding = 0;

  void Init();
  bool Occupied() const { return Id != -1; }
};

// The game on the maps of theme 100, stages 10 to 29: the countdown, each member's holding time
// counted frame by frame, the clock, the leader's result report, the ranking and the closing
// particles. Times are frames at 40 a second. One object for the run (TheMinigameHud); main
// thread.
class MinigameHud {
 public:
  static constexpr int32_t kSlots = 6;
  static constexpr int32_t kDefaultTimeLimit = 7200;
  static constexpr int32_t kKeeperPet = 9210031;
  static constexpr uint32_t kResultDialog = kPetMiniGameResultDialogId;
  static constexpr uint32_t kResultList = kPetMiniGameResultList;

  MinigameHud();
  ~MinigameHud();
  MinigameHud(const MinigameHud&) = delete;
  MinigameHud& operator=(const MinigameHud&) = delete;

  void Reset();
  // Message 320's state word.
  void SetPhase(int32_t phase);
  void Start(int32_t active, int32_t phase, int32_t timeLimit);
  void FillParticipants();
  bool LoadSprites();
  void ReleaseSprites();
  int32_t FindOwnSlot() const;
  void RemoveParticipant(int32_t slot);
  void ResetIfAlone();
  void ComputeRanks();
  void SendResults();
  // 328's 36 bytes.
  void ShowResults(const uint8_t* message);
  void SpawnKeeper(const std::u16string& name, int32_t petId);
  void CountHolder();
  void CheckEnd();
  void Update();
  void Draw();
  void DrawNumber(int32_t x, int32_t y, int32_t value, int32_t alpha, float scale);
  void DrawScores();
  // The clock's five digits of t frames: minutes' tens and units, seconds' tens and units, the
  // tens of the hundredths.
  static std::array<int32_t, 5> ClockDigits(int32_t t);

  // A game runs: active with a phase set.
  bool Running() const { return Active == 1 && Phase != -1; }
  // The party leader (first member of the party list) is the own character.
  static bool OwnIsLeader();

  std::array<MinigameSlot, kSlots> Slots{};
  int32_t Active = -1;
  int32_t Phase = -1;
  std::unique_ptr<jSprite> numbers1;
  std::unique_ptr<jSprite> numbers2;
  std::unique_ptr<jSprite> startSprite;
  std::unique_ptr<jSprite> endSprite;
  std::unique_ptr<jSprite> colonSprite;
  std::unique_ptr<jSprite> commaSprite;
  std::unique_ptr<jSprite> starSprite;
  int32_t TimeLimit = -1;
  int32_t Elapsed = -1;
  int32_t Counter = -1;
  int32_t PetId = -1;
  std::unique_ptr<ParticleManager> Particles;

 private:
  // Active and Phase as the party window and the stage's draw read them.
  void Publish() const;
  void UpdateCountdown();
  void UpdatePlaying();
  void UpdateResult();
  void DrawClock(int32_t x, int32_t y, int32_t t);
  int32_t StarFrame() const;
};

MinigameHud& TheMinigameHud();

}  // namespace minigame
}  // namespace vaelmoor
