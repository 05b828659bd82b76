#pragma once

#include <cstdint>

namespace vaelmoor {

class DeviceSpriteImage;

// The sprite frames whose textures can be made again from their files (DeviceSpriteImage), with
// the frame each was last drawn in. Once their textures hold more than the budget, those not drawn
// for a while (a closed window's, a screen left behind) are set aside, the longest unseen first,
// until they fit: a frame shown again makes its texture on its draw. Frames drawn lately are kept
// whatever the budget says. A frame also remembers the owner it was last drawn for (a window): when
// that owner closes, its frames that nothing draws in the frame after go as soon as the closed
// owners' textures hold more than their own, smaller budget. Main thread.
class SpriteTextureBudget {
 public:
  // The owner that the frames drawn while it lives are drawn for; the one before is put back.
  class OwnerScope {
   public:
    explicit OwnerScope(const void* owner) : previous_(owner_) { owner_ = owner; }
    ~OwnerScope() { owner_ = previous_; }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

   private:
    const void* previous_;
  };
  static const void* Owner() { return owner_; }
  // The frames last drawn for `owner` are closed: at the end of the next presented frame, those
  // not drawn since go, the longest closed first, while the closed ones hold more than
  // sprite_texture_closed_budget_bytes.
  static void OwnerClosed(const void* owner);
  // The texture bytes of the closed frames not drawn since they closed.
  static int64_t ClosedBytes();

  // Advances the frame count, and every so often looks at the budget. The render device calls it
  // once a presented frame.
  static void EndFrame();
  // The frames ended so far.
  static uint64_t Frame() { return frame_; }
  // The texture bytes of the frames listed.
  static int64_t Bytes() { return bytes_; }
  // Sets aside what the budget asks for now (EndFrame does so every kCheckFrames frames).
  static void Enforce();
  // The screen changed (the stage left for the select screen, or entered from it): once
  // kScreenSettleFrames more frames are presented, every frame not drawn since the change is set
  // aside, whatever the budgets. What the new screen draws keeps its texture; a frame of the
  // screen left makes its texture again when it is drawn again.
  static void ScreenChanged();
  // Forgets a screen change still settling (tests).
  static void ClearScreenChange() { screen_changed_at_ = 0; }

  // Called by DeviceSpriteImage as its texture is made and as it goes.
  static void Add(DeviceSpriteImage& image);
  static void Remove(DeviceSpriteImage& image);

  static constexpr uint64_t kCheckFrames = 60;
  static constexpr uint64_t kScreenSettleFrames = 4;

 private:
  // Sets aside what the closed owners' budget asks for.
  static void EnforceClosed();
  // Sets aside every frame last drawn before frame `since`.
  static void SetAsideUnseenSince(uint64_t since);
  // Hands the heap's free pages back once `released` texture bytes went.
  static void GiveBack(int64_t released);
  static constexpr int64_t kGiveBackBytes = int64_t{1} << 20;

  // The frames listed, linked through the frames themselves: nothing here is destroyed at exit,
  // so frames that outlive it (sprites of the whole run) leave the list as they go.
  static inline DeviceSpriteImage* first_ = nullptr;
  static inline int64_t bytes_ = 0;
  static inline uint64_t frame_ = 0;
  static inline const void* owner_ = nullptr;
  // An owner closed since the closed frames were last looked at.
  static inline bool closed_pending_ = false;
  // The frame of the last screen change plus one, until its frames not drawn since go; 0: none.
  static inline uint64_t screen_changed_at_ = 0;
};

}  // namespace vaelmoor
