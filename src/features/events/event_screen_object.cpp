/*
 * Builds a jObject that borrows its sprite and motion set through raw pointers, so whoever owns
 * those two must keep them alive while the object is drawn or processed.
 */
#include "features/events/event_screen_object.h"

namespace vaelmoor {

std::unique_ptr<jObject> MakeEventObject(jSprite* sprite, jMotionSet* motions, int32_t x, int32_t y,
                                         uint8_t armed) {
  auto object = std::make_unique<jObject>();
  object->sprite = sprite;
  object->motionSet = motions;
  object->SetMotion(0);
  object->SetFrame(0);
  object->typeId = 0;
  object->inUse = 1;
  object->active = armed;
  object->SetVisible(1);
  object->SetPos(x, y);
  return object;
}

}  // namespace vaelmoor
