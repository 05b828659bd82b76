/*
 * Stands in as the scene port between construction and destruction, with one switch deciding
 * whether a view is accepted. An accepted view is appended to a list and also sets the name that
 * later queries return.
 */
#pragma once

// Records the character views shown on the preview object; `exists` says whether there is one.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messenger_scene_port.h"

namespace vaelmoor::test {

class MessengerScenePortFake final : public MessengerScenePort {
 public:
  MessengerScenePortFake() { SetMessengerScenePort(this); }
  ~MessengerScenePortFake() override { SetMessengerScenePort(nullptr); }
  MessengerScenePortFake(const MessengerScenePortFake&) = delete;
  MessengerScenePortFake& operator=(const MessengerScenePortFake&) = delete;

  bool ShowOnPreview(const uint8_t* record, int32_t length, const std::u16string& name,
                     uint8_t state) override {
    // A refused view leaves both the list and the name as they were.
    if (!exists) return false;
    // Copies length bytes, so the caller may reuse its buffer; length must not be negative.
    shown.push_back({std::vector<uint8_t>(record, record + length), name, state});
    previewName = name;
    return true;
  }
  std::u16string PreviewName() override { return exists ? previewName : std::u16string(); }

  struct View {
    std::vector<uint8_t> record;
    std::u16string name;
    uint8_t state;
  };
  bool exists = true;
  std::u16string previewName;
  std::vector<View> shown;
};

}  // namespace vaelmoor::test
