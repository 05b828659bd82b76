#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input_devices.h"
#include "platform/input_keys.h"

namespace vaelmoor {
namespace {

class SdlKeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  static void Push(uint32_t type, SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = code;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  static uint8_t Read(KeyboardDevice& keyboard, uint8_t dik) {
    KeyboardState state{};
    EXPECT_TRUE(keyboard.GetState(state));
    return state[dik];
  }
};

// A tap that went down and up before the poll (both in one event pump under a slow frame)
// still reads down once, then up; the keys not pressed stay up.
TEST_F(SdlKeyboardTest, ATapShorterThanAFrameReadsDownOnce) {
  auto keyboard = CreateSdlKeyboard();
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Push(SDL_KEYUP, SDL_SCANCODE_SPACE);
  SDL_PumpEvents();
  EXPECT_EQ(Read(*keyboard, DIK_SPACE), 0x80);
  EXPECT_EQ(Read(*keyboard, DIK_UP), 0);
  EXPECT_EQ(Read(*keyboard, DIK_SPACE), 0);
}

// Key repeats are not new presses, and a keyboard that is gone no longer latches: a new one
// starts with nothing pressed.
TEST_F(SdlKeyboardTest, RepeatsAndPressesBeforeTheKeyboardExistedAreNotLatched) {
  {
    auto old_keyboard = CreateSdlKeyboard();
    Push(SDL_KEYDOWN, SDL_SCANCODE_UP, true);
    EXPECT_EQ(Read(*old_keyboard, DIK_UP), 0);
  }
  Push(SDL_KEYDOWN, SDL_SCANCODE_UP);
  auto keyboard = CreateSdlKeyboard();
  EXPECT_EQ(Read(*keyboard, DIK_UP), 0);
  Push(SDL_KEYDOWN, SDL_SCANCODE_UP);
  EXPECT_EQ(Read(*keyboard, DIK_UP), 0x80);
}

}  // namespace
}  // namespace vaelmoor
