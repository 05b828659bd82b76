#pragma once

#include "objects/game_object.h"

namespace vaelmoor {

// Restores an object's position on every way out of a draw that moves it for one frame.
class PositionGuard {
 public:
  explicit PositionGuard(jObject& body) : body_(body), x_(body.x), y_(body.y) {}
  ~PositionGuard() {
    body_.x = x_;
    body_.y = y_;
  }
  PositionGuard(const PositionGuard&) = delete;
  PositionGuard& operator=(const PositionGuard&) = delete;

 private:
  jObject& body_;
  double x_;
  double y_;
};

}  // namespace vaelmoor
