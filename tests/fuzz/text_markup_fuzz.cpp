// The text markup of chat lines, tooltips and server notices: colour tags ("{0xFFFF00}" ..
// "{END}"), brace groups, line breaks and multibyte characters, drawn, measured and wrapped by
// the text renderer over a bitmap font.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "resources/text_codec.h"
#include "resources/text_renderer.h"
#include "resources/text_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  // The device and the renderer are function statics, so the font is written and loaded once per
  // process and the same pair serves every input. The device must come first: its initialiser
  // enters the working directory and writes font.fnt, which the renderer below needs for
  // SelectFont.
  static test::RecordingTextDevice* device = [] {
    fuzz::EnterWorkDir();
    test::WriteTestFont("font.fnt");
    return new test::RecordingTextDevice();
  }();
  static CTextRenderer* renderer = [] {
    auto* made = new CTextRenderer(device);
    // A font that does not load stops the process at once, so a broken setup cannot pass for a run
    // of quiet inputs.
    if (!made->SelectFont("font.fnt")) __builtin_trap();
    return made;
  }();
  // The recordings outlive an input with their device; emptied here, they hold one input's uploads
  // and quads instead of growing through the whole run.
  device->uploads.clear();
  device->quads.clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::u16string wide = DecodeText(text);
  renderer->DrawTextA(10, 10, text, 0x1, 1.0f, 0xFFFFFFFFu, 255, 0xFF000000u);
  renderer->DrawMarkupText(0, 0, text, 1, 1.0f, 0xFFFFFFFFu, 0, static_cast<int32_t>(size), true);
  renderer->DrawTextExA(0, 0, 120.0f, 14.0f, text, 0x1, 1.0f, 0xFFFFFFFFu, true, true, false);
  renderer->DrawTextEx(0, 0, 80.0f, 14.0f, wide, 0x1, 1.5f, 0xFFFFFFFFu, true, false, true);
  renderer->Flush();
  std::vector<int32_t> widths;
  renderer->CountWrappedLinesA(text, 100, 14, 1.0f, &widths, true);
  renderer->CountWrappedLines(wide, 60, 14, 1.0f, &widths, false);
  renderer->NextWrappedLineMarkupA(text, 90, 1.0f, false);
  std::u16string formatted;
  renderer->FormatMarkupText(renderer->CurrentFont(), wide, formatted, 100, 1.0f);
  LongestLineRecord record;
  renderer->MeasureLongestLine(text, record);
  std::string stripped;
  StripBraceGroupsA(text, stripped);
  return 0;
}
