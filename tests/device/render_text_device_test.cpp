// The text cache's adapter on the render device: a text quad sent in one step is the fan the
// slot choice and the screen quads would send.
#include "device/render_text_device.h"

#include <gtest/gtest.h>

#include <vector>

#include "device_test_fixtures.h"

namespace vaelmoor::test {
namespace {

using Call = RecordingGraphics::Call;

class RenderTextDeviceTest : public RecordedDeviceFixture {
 protected:
  // What the device recorded for `draw`, from a state where another texture is bound.
  template <class Draw>
  std::vector<Call> Recorded(Draw&& draw) {
    device_.SetSlotTexture(other_);
    rec_->ClearCalls();
    draw();
    return rec_->calls();
  }

  RenderTextDevice text_;
  int32_t slot_ = 0, other_ = 0;
};

TEST_F(RenderTextDeviceTest, ATextQuadIsTheFanOfTheSlotAndItsCorners) {
  slot_ = static_cast<int32_t>(text_.CreateTextureSlot(512, 512));
  other_ = static_cast<int32_t>(text_.CreateTextureSlot(64, 64));
  ASSERT_GT(slot_, 0);
  ASSERT_GT(other_, 0);
  struct Case {
    uint32_t slot;
    TextQuad quad;
    uint32_t colour;
  };
  const Case cases[] = {
      {static_cast<uint32_t>(slot_),
       {10.0f, 20.0f, 48.0f, 12.0f, 0.0f, 0.0f, 48.0f / 512, 12.0f / 512, 0.0f},
       0xFFFFFFFFu},
      // Scaled, off the pixel grid, in front of the far plane.
      {static_cast<uint32_t>(slot_),
       {100.25f, 7.75f, 72.0f * 1.3f, 12.0f * 1.3f, 24.0f / 512, 45.0f / 512, 72.0f / 512,
        12.0f / 512, 1.0f},
       0x80FF0000u},
      // No slot: the texture bound stays, as the slot choice leaves it.
      {0u, {-3.0f, -4.0f, 8.0f, 8.0f, 0.5f, 0.5f, 0.25f, 0.25f, 0.0f}, 0xFF00FF00u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    const std::vector<Call> one = Recorded([&] { text_.DrawTextQuad(c.slot, c.quad, c.colour); });
    const std::vector<Call> steps = Recorded([&] {
      TextVertex corners[4];
      ScreenQuadCorners(c.quad, corners);
      text_.SetTextureSlot(c.slot);
      text_.DrawScreenQuads(corners, 4, 16, c.colour);
    });
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(one[0].kind, RecordingGraphics::CallKind::kScreenFan);
    EXPECT_EQ(one[0].texture, steps[0].texture);
    EXPECT_NE(one[0].texture, 0u);
    EXPECT_EQ(one[0].state.texture_factor, c.colour);
    EXPECT_EQ(one[0].state.texture_factor, steps[0].state.texture_factor);
    EXPECT_EQ(one[0].vertices, steps[0].vertices);
    ASSERT_EQ(one[0].vertices.size(), 24u);
    // The first corner is the quad's top left, a half pixel up and left.
    EXPECT_EQ(one[0].vertices[0], c.quad.x - 0.5f);
    EXPECT_EQ(one[0].vertices[1], c.quad.y - 0.5f);
    EXPECT_EQ(one[0].vertices[2], c.quad.z);
    // The third is the bottom right, at the far corner of the page's rectangle.
    EXPECT_EQ(one[0].vertices[12], c.quad.x + c.quad.w - 0.5f);
    EXPECT_EQ(one[0].vertices[17], c.quad.v + c.quad.dv);
  }
}

// Quads sent together are the fans DrawTextQuad sends for each in turn, each with its own colour
// as its factor, past the adapter's chunk of vertices too; without a slot the bound texture stays.
TEST_F(RenderTextDeviceTest, QuadsSentTogetherAreTheFansOfEachQuadInTurn) {
  slot_ = static_cast<int32_t>(text_.CreateTextureSlot(512, 512));
  other_ = static_cast<int32_t>(text_.CreateTextureSlot(64, 64));
  ASSERT_GT(slot_, 0);
  std::vector<TextQuad> quads;
  std::vector<uint32_t> colours;
  for (int i = 0; i < 37; ++i) {
    const float f = static_cast<float>(i);
    quads.push_back({3.0f * f, 20.0f + f, 40.0f, 12.0f, f / 512, 2.0f * f / 512, 40.0f / 512,
                     12.0f / 512, i % 2 == 0 ? 0.0f : 1.0f});
    colours.push_back(0xFF000000u | static_cast<uint32_t>(i * 0x050301));
  }
  for (const uint32_t slot : {static_cast<uint32_t>(slot_), 0u}) {
    for (const int count : {1, 7, 16, 37}) {
      SCOPED_TRACE(testing::Message() << "slot " << slot << ", " << count << " quads");
      const std::vector<Call> each = Recorded([&] {
        for (int i = 0; i < count; ++i) text_.DrawTextQuad(slot, quads[i], colours[i]);
      });
      const std::vector<Call> together =
          Recorded([&] { text_.DrawTextQuads(slot, quads.data(), colours.data(), count); });
      ASSERT_EQ(each.size(), static_cast<size_t>(count));
      ASSERT_EQ(together.size(), each.size());
      for (size_t i = 0; i < each.size(); ++i) {
        EXPECT_EQ(together[i].kind, RecordingGraphics::CallKind::kScreenFan);
        EXPECT_EQ(together[i].texture, each[i].texture);
        EXPECT_EQ(together[i].state, each[i].state);
        EXPECT_EQ(together[i].state.texture_factor, colours[i]);
        EXPECT_EQ(together[i].vertices, each[i].vertices);
      }
    }
  }
}

TEST_F(RenderTextDeviceTest, WithoutADeviceNothingIsDrawn) {
  rec_->ClearCalls();
  g_pRenderDevice = nullptr;
  text_.DrawTextQuad(1, {0.0f, 0.0f, 8.0f, 8.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f}, 0xFFFFFFFFu);
  const TextQuad quads[2] = {{0.0f, 0.0f, 8.0f, 8.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f}};
  const uint32_t colours[2] = {0xFFFFFFFFu, 0xFF0000FFu};
  text_.DrawTextQuads(1, quads, colours, 2);
  EXPECT_TRUE(rec_->calls().empty());
}

}  // namespace
}  // namespace vaelmoor::test
