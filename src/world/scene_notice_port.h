#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

// The notice lines the scene writes to (its loaders' warnings to game masters). Implemented by
// the owner of the notice lines; main thread.
// Implemented by: ui/
class SceneNoticePort {
 public:
  virtual ~SceneNoticePort() = default;
  // A line (text, colour, lifetime in ms) on the centre notice line.
  virtual void AddCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                               int32_t ms) = 0;
  // The same on the main notice line.
  virtual void AddMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                             int32_t ms) = 0;
};

// No notice lines yet: nothing is shown.
class NullSceneNoticePort final : public SceneNoticePort {
 public:
  void AddCentreNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                       int32_t ms) override {}
  void AddMainNotice(std::u16string_view text, uint8_t r, uint8_t g, uint8_t b,
                     int32_t ms) override {}
};

// The installed SceneNoticePort (not owned); null restores the null one. Main thread.
void SetSceneNoticePort(SceneNoticePort* port);
SceneNoticePort& GetSceneNoticePort();

}  // namespace vaelmoor
