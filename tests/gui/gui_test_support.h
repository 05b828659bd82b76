#pragma once

// Shared set-up of the toolkit tests: a clean toolkit state, sprites of known frame sizes whose
// draws are recorded, a text renderer on the generated test font, and an event recorder.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/code_page_fonts.h"
#include "device/device_state.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "platform/window_messages.h"
#include "resources/recording_sprite_image.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "resources/text_test_support.h"
#include "resources/ui_sprite_loaders.h"
#include "support/global_sprite_slots.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {

struct GuiEvent {
  uint32_t code;
  uint32_t id;
  CGUIControl* control;
};

inline std::vector<GuiEvent>& Events() {
  static std::vector<GuiEvent> events;
  return events;
}

inline uint32_t RecordEvent(uint32_t code, uint32_t id, CGUIControl* control) {
  Events().push_back({code, id, control});
  return 0;
}

// Gives the sprite one frame per size, each image recording its draws into `calls`.
inline void MakeSprite(jSprite& sprite, std::initializer_list<std::pair<int, int>> sizes,
                       std::vector<ImageDrawCall>* calls, int* releases) {
  sprite.Clear();
  sprite.frameCount = static_cast<int32_t>(sizes.size());
  sprite.frames = std::make_unique<jSpriteFrame[]>(sizes.size());
  int i = 0;
  for (auto [w, h] : sizes) {
    auto image = std::make_unique<RecordingSpriteImage>(calls, releases);
    image->width = image->displayWidth = static_cast<uint16_t>(w);
    image->height = image->displayHeight = static_cast<uint16_t>(h);
    sprite.frames[i++].image = std::move(image);
  }
  sprite.imagesLoaded = 1;
}

// The frame of `sprite` whose image a recorded draw used; -1 when it is none of its frames.
inline int FrameIn(const jSprite& sprite, const ImageDrawCall& call) {
  for (int32_t i = 0; i < sprite.frameCount; ++i)
    if (sprite.frames[i].image.get() == call.image) return i;
  return -1;
}

inline int64_t Pt(int32_t x, int32_t y) {
  return MakeLParam(x, y);
}

// A fresh toolkit per test, in a scratch directory, with the sound player on the recording
// output.
class GuiTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ResetDeviceState();
    ResetGuiState();
    Events().clear();
    GUIManager.dialogList.RemoveAll();
    GUIManager.hudList.RemoveAll();
    SystemMessageDialog.RemoveAllControls();
    SystemMessageDialog.visible = 0;
    SystemMessageDialog.id = 0;
    test::ClearGlobalSprites();
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    GUIManager.hudList.RemoveAll();
    SystemMessageDialog.RemoveAllControls();
    test::ClearGlobalSprites();
    GetGuiServices().textRenderer = nullptr;
    ResetGuiState();
    ResetDeviceState();
  }

  // A visible dialog at (x, y) of w x h with the event recorder, added to the manager's list.
  CGUIDialog& Dialog(uint32_t id, int32_t x, int32_t y, int32_t w, int32_t h, bool managed = true) {
    dialogs_.push_back(std::make_unique<CGUIDialog>());
    CGUIDialog& d = *dialogs_.back();
    d.id = id;
    d.width = w;
    d.height = h;
    d.callback = &RecordEvent;
    d.SetLocation(x, y);
    d.visible = 1;
    if (managed) GUIManager.dialogList.Add(&d);
    return d;
  }

  // The text renderer on the generated font (8 pixels per glyph but '|', 'i', '}').
  CTextRenderer& Renderer() {
    if (!renderer_) {
      WriteTestFont("font.fnt");
      renderer_ = std::make_unique<CTextRenderer>(&textDevice_);
      EXPECT_TRUE(renderer_->SelectFont("font.fnt"));
      for (auto& slot : FontFiles) {
        slot.fill(0);
        std::copy_n("font.fnt", 8, slot.begin());
      }
      GetGuiServices().textRenderer = renderer_.get();
    }
    return *renderer_;
  }

  RecordingSoundPlayer sound_;
  std::vector<std::unique_ptr<CGUIDialog>> dialogs_;
  std::vector<ImageDrawCall> calls_;
  int releases_ = 0;
  RecordingTextDevice textDevice_;
  std::unique_ptr<CTextRenderer> renderer_;
};

}  // namespace vaelmoor::test
