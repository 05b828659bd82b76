#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

// The one animated effect (effect 189) the field server starts and stops on the own character,
// drawn at its screen position. Main thread.
class ScreenEffectHolder {
 public:
  static constexpr int32_t kEffectId = 189;
  static constexpr int32_t kStopValue = 3;

  // A fresh hidden object; none when effect 189 does not load.
  void Create();
  void OnPlayMessage(int32_t value);
  void Update();
  void Draw();
  bool IsPlaying() const;
  void Release();
  jObject* Object() const { return object_.get(); }

 private:
  std::unique_ptr<jObject> object_;
};

// The process-wide holder (TheScreenEffectHolder); null until the graphics start-up makes it.
ScreenEffectHolder* GetScreenEffectHolder();
// Makes a new holder, destroying a previous one; ReleaseScreenEffectHolder destroys it.
ScreenEffectHolder& CreateScreenEffectHolder();
void ReleaseScreenEffectHolder();

}  // namespace vaelmoor
