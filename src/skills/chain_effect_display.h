#pragma once

#include <cstdint>

namespace vaelmoor {

// The chain counter: each chain step the field server reports restarts a window of 400
// updates; a window that runs out ends the chain, which switches the selected tab-0 skill off
// when it is on. Its pictures are never drawn by the stage, so none are loaded. One object for
// the run (GetChainEffectDisplay); main thread.
class ChainEffectDisplay {
 public:
  static constexpr int32_t kWindow = 400;
  static constexpr int32_t kMaxCount = 10;

  // A chain step: the window restarts (the count and the sound are the dispatcher's).
  void Show();
  void UpdateTimer();
  void Reset();

  uint32_t Loaded = 0;
  int32_t Frame = 0;
  int32_t Duration = 0;
};

ChainEffectDisplay& GetChainEffectDisplay();

// MyInfoState's ChainCount; 0 without the own state.
int32_t ChainCount();
void SetChainCount(int32_t count);

}  // namespace vaelmoor
