/*
 * Collects notice texts in two lists, one for centre and one for main notices, each in order of
 * arrival. The order between the two lists isn't kept.
 */
#pragma once

// A recording SceneNoticePort for tests: installed while it lives.

#include <string>
#include <string_view>
#include <vector>

#include "world/scene_notice_port.h"

namespace vaelmoor::test {

class SceneNoticePortFake : public SceneNoticePort {
 public:
  SceneNoticePortFake() { SetSceneNoticePort(this); }
  ~SceneNoticePortFake() override { SetSceneNoticePort(nullptr); }
  SceneNoticePortFake(const SceneNoticePortFake&) = delete;
  SceneNoticePortFake& operator=(const SceneNoticePortFake&) = delete;

  // The unnamed arguments are dropped. The text is copied into a string because a view may outlive
  // the caller's buffer.
  void AddCentreNotice(std::u16string_view text, uint8_t, uint8_t, uint8_t, int32_t) override {
    centreLines.emplace_back(text);
  }
  void AddMainNotice(std::u16string_view text, uint8_t, uint8_t, uint8_t, int32_t) override {
    mainLines.emplace_back(text);
  }

  std::vector<std::u16string> centreLines;
  std::vector<std::u16string> mainLines;
};

}  // namespace vaelmoor::test
