#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "platform/gl_recording_graphics.h"
#include "platform/log_sink.h"
#include "platform/rect.h"
#include "platform/window_system.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {

// The device on the recording graphics: what is asked of it, without pixels; the platform's log
// lines are kept in `log_`.
class RecordedDeviceFixture : public ScratchDirTest {
 protected:
  void SetUp() override {
    auto g = std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight());
    rec_ = g.get();
    ASSERT_TRUE(device_.CreateOn(std::move(g), nullptr, GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    TextureCount = 0;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
    SetPlatformLogSink([this](std::string_view line) { log_.emplace_back(line); });
  }
  void TearDown() override {
    SetPlatformLogSink(nullptr);
    g_pRenderDevice = nullptr;
  }

  CRenderDevice device_;
  RecordingGraphics* rec_ = nullptr;
  std::vector<std::string> log_;
};

// The device on a window's own GL: the pixels it draws.
class GlDeviceFixture : public ScratchDirTest {
 protected:
  void SetUp() override {
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("device", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    SetRect(DrawClipRect, 0, 0, GetScreenWidth(), GetScreenHeight());
  }
  void TearDown() override { g_pRenderDevice = nullptr; }

  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
};

}  // namespace vaelmoor::test
