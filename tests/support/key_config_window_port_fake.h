#pragma once

// Installed while it lives; answers `open`, the key frames of `keyFrames`, `keyPicture` and the
// quick-slot caption frames of `captionFrames`.

#include <map>

#include "gui/key_config_window_port.h"

namespace vaelmoor::test {

class KeyConfigWindowPortFake final : public KeyConfigWindowPort {
 public:
  KeyConfigWindowPortFake() { SetKeyConfigWindowPort(this); }
  ~KeyConfigWindowPortFake() override { SetKeyConfigWindowPort(nullptr); }
  KeyConfigWindowPortFake(const KeyConfigWindowPortFake&) = delete;
  KeyConfigWindowPortFake& operator=(const KeyConfigWindowPortFake&) = delete;

  bool KeyConfigWindowOpen() const override { return open; }
  int32_t FindKeyFrame(int32_t actionCode) override {
    auto it = keyFrames.find(actionCode);
    return it == keyFrames.end() ? -1 : it->second;
  }
  jSprite* KeyPictureSprite() override { return keyPicture; }
  int32_t QuickSlotCaptionFrame(int32_t index) override {
    auto it = captionFrames.find(index);
    return it == captionFrames.end() ? -1 : it->second;
  }

  bool open = false;
  std::map<int32_t, int32_t> keyFrames;
  jSprite* keyPicture = nullptr;
  std::map<int32_t, int32_t> captionFrames;
};

}  // namespace vaelmoor::test
