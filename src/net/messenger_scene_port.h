#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The character preview object of the messenger's character view (a player object the view
// dialog owns). Implemented by the scene's owner; main thread.
// Implemented by: ui/
class MessengerScenePort {
 public:
  virtual ~MessengerScenePort() = default;
  // Dresses the preview object from the character view record (2244 bytes): reset, avatar part,
  // name, state byte, action, look bytes, equipment look, position and the record's u32 at 12.
  // False when there is no preview object (nothing is touched then).
  virtual bool ShowOnPreview(const uint8_t* record, int32_t length, const std::u16string& name,
                             uint8_t state) = 0;
  // The preview object's name; empty without the object.
  virtual std::u16string PreviewName() = 0;
};

// Installed until the owner installs its own: no preview object.
class NullMessengerScenePort final : public MessengerScenePort {
 public:
  bool ShowOnPreview(const uint8_t*, int32_t, const std::u16string&, uint8_t) override {
    return false;
  }
  std::u16string PreviewName() override { return {}; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMessengerScenePort(MessengerScenePort* port);
MessengerScenePort& GetMessengerScenePort();

}  // namespace vaelmoor
