/*
 * Lays out, draws and runs one message box as an SDL window, and hands back the id of the chosen
 * button. MessageBoxProcessWords packs the box into command words, and RunMessageBoxProcess reads
 * them back in the same order in the started process. Drawing and mouse hits both take their
 * rectangles from MessageBoxButtonPlaces, so a click lands on the button that is seen. An answer
 * of 0 means no button was chosen, and it also keeps the event loop going.
 */
#include "platform/message_box_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/font_face.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {
namespace {

constexpr int32_t kButtonWidth = 88;
constexpr int32_t kButtonHeight = 26;
constexpr int32_t kButtonGap = 10;
constexpr int32_t kBottomMargin = 14;
constexpr int32_t kMargin = 24;
constexpr int32_t kFontHeight = 16;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kMinWidth = 280;
constexpr int32_t kMaxWidth = 900;
// Bounds the window's height: text past the thirtieth line is dropped, not scrolled.
constexpr size_t kMaxLines = 30;

constexpr uint32_t kBackground = 0xF0F0F0;
constexpr uint32_t kTextColour = 0x000000;
constexpr uint32_t kButtonFace = 0xE1E1E1;
constexpr uint32_t kButtonBorder = 0xADADAD;
constexpr uint32_t kDefaultBorder = 0x0078D7;

// The text as lines of UTF-32 characters (tabs as spaces, CR dropped), at most kMaxLines.
std::vector<std::u32string> LinesOf(std::string_view text) {
  const std::u16string wide = Utf8ToUtf16(text);
  // Starting with one line means an empty text still gives one empty line, so the height never
  // loses its text row.
  std::vector<std::u32string> lines(1);
  for (size_t i = 0; i < wide.size(); ++i) {
    char32_t c = wide[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
        wide[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair into one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
      // = 0x1F600. A surrogate without its partner goes on unchanged.
      c = 0x10000 + ((c - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    if (c == U'\r') continue;
    if (c == U'\n') {
      if (lines.size() == kMaxLines) break;
      lines.emplace_back();
      continue;
    }
    lines.back().push_back(c == U'\t' ? U' ' : c);
  }
  return lines;
}

// Draws 32-bit XRGB pixels into a surface of that format, clipped to it.
class BoxCanvas {
 public:
  explicit BoxCanvas(SDL_Surface* surface) : surface_(surface) {}

  // The loop bounds do the clipping, because Put itself checks nothing; a rectangle partly or
  // wholly off the surface is fine.
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb) {
    for (int32_t py = std::max(y, 0); py < std::min(y + h, surface_->h); ++py)
      for (int32_t px = std::max(x, 0); px < std::min(x + w, surface_->w); ++px) Put(px, py, rgb);
  }

  // The four edges lie inside the rectangle, so a thicker frame doesn't grow the button or leave
  // the area that takes clicks.
  void Frame(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t rgb, int32_t thickness) {
    Fill(x, y, w, thickness, rgb);
    Fill(x, y + h - thickness, w, thickness, rgb);
    Fill(x, y, thickness, h, rgb);
    Fill(x + w - thickness, y, thickness, h, rgb);
  }

  // Blends a glyph's 8-bit coverage in `rgb` over what is there.
  void Glyph(const uint8_t* coverage, int32_t left, int32_t top, int32_t w, int32_t h,
             uint32_t rgb) {
    for (int32_t gy = 0; gy < h; ++gy) {
      for (int32_t gx = 0; gx < w; ++gx) {
        // Rows of the coverage are kBitmapSize apart whatever the glyph's own width, so w must not
        // be used as the stride.
        const uint32_t a = coverage[gy * FontFace::kBitmapSize + gx];
        const int32_t px = left + gx, py = top + gy;
        if (a == 0 || px < 0 || py < 0 || px >= surface_->w || py >= surface_->h) continue;
        const uint32_t under = Get(px, py);
        uint32_t out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
          const uint32_t d = (under >> shift) & 0xFF, s = (rgb >> shift) & 0xFF;
          // Mixes each colour channel by coverage, rounding to nearest. Black at coverage 128 over
          // 0xF0: (0 * 128 + 240 * 127 + 127) / 255 = 120.
          out |= ((s * a + d * (255 - a) + 127) / 255) << shift;
        }
        Put(px, py, out);
      }
    }
  }

 private:
  uint32_t* Row(int32_t y) {
    // The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast to pixels.
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface_->pixels) +
                                       static_cast<ptrdiff_t>(y) * surface_->pitch);
  }
  void Put(int32_t x, int32_t y, uint32_t rgb) { Row(y)[x] = 0xFF000000u | rgb; }
  uint32_t Get(int32_t x, int32_t y) { return Row(y)[x] & 0xFFFFFF; }

  SDL_Surface* surface_;
};

// Text set in the one face of the box; without a face nothing is measured or drawn.
class BoxText {
 public:
  BoxText() : face_(FontFace::Open("Sans", 0, kFontHeight, 400)) {}

  bool ok() const { return face_ != nullptr; }

  // Measures by rendering each character and summing the advances, which overwrites bitmap_.
  // Characters the face can't draw are skipped here and in Draw alike, so the measured and drawn
  // widths agree.
  int32_t Width(const std::u32string& line) {
    int32_t width = 0;
    for (char32_t c : line) {
      int32_t cx = 0, cy = 0;
      if (face_ && face_->DrawCharacter(c, bitmap_, cx, cy)) width += cx;
    }
    return width;
  }

  void Draw(BoxCanvas& canvas, const std::u32string& line, int32_t x, int32_t y, uint32_t rgb) {
    for (char32_t c : line) {
      int32_t cx = 0, cy = 0;
      if (!face_ || !face_->DrawCharacter(c, bitmap_, cx, cy)) continue;
      // The drawn part is cut to the bitmap so that Glyph never reads past it, while the pen below
      // still moves by the full advance.
      canvas.Glyph(bitmap_, x, y, std::min(cx, FontFace::kBitmapSize),
                   std::min(cy, FontFace::kBitmapSize), rgb);
      x += cx;
    }
  }

 private:
  std::unique_ptr<FontFace> face_;
  uint8_t bitmap_[FontFace::kBitmapSize * FontFace::kBitmapSize] = {};
};

// Repaints the whole box each time, so nothing of an earlier state is left. A `pressed` of 0
// matches no button, since the ids start at 1.
void DrawBox(SDL_Surface* surface, BoxText& text, const std::vector<std::u32string>& lines,
             uint32_t flags, int pressed) {
  BoxCanvas canvas(surface);
  canvas.Fill(0, 0, surface->w, surface->h, kBackground);
  int32_t y = kMargin;
  for (const std::u32string& line : lines) {
    text.Draw(canvas, line, kMargin, y, kTextColour);
    y += kLineHeight;
  }
  const int def = DefaultMessageBoxAnswer(flags);
  const std::vector<MessageBoxButton> buttons = MessageBoxButtons(flags);
  const std::vector<MessageBoxButtonPlace> places =
      MessageBoxButtonPlaces(flags, surface->w, surface->h);
  for (size_t i = 0; i < places.size(); ++i) {
    const MessageBoxButtonPlace& p = places[i];
    canvas.Fill(p.x, p.y, p.width, p.height, p.id == pressed ? kButtonBorder : kButtonFace);
    canvas.Frame(p.x, p.y, p.width, p.height, p.id == def ? kDefaultBorder : kButtonBorder,
                 p.id == def ? 2 : 1);
    // Widens the label byte by byte, which is right only while the labels are plain ASCII. Places
    // and buttons come in the same order, so one index serves both.
    const std::u32string label(buttons[i].label, buttons[i].label + std::strlen(buttons[i].label));
    const int32_t w = text.Width(label);
    text.Draw(canvas, label, p.x + (p.width - w) / 2, p.y + (p.height - kLineHeight) / 2 + 2,
              kTextColour);
  }
}

}  // namespace

// Centres the row of buttons and sets it above the bottom margin. For OK and Cancel in a 280 by
// 108 window the row is 2 * 88 + 10 = 186 wide, so the buttons start at x 47 and 145, at y 108 -
// 14 - 26 = 68.
std::vector<MessageBoxButtonPlace> MessageBoxButtonPlaces(uint32_t flags, int32_t width,
                                                          int32_t height) {
  const std::vector<MessageBoxButton> buttons = MessageBoxButtons(flags);
  const int32_t count = static_cast<int32_t>(buttons.size());
  const int32_t row = count * kButtonWidth + (count - 1) * kButtonGap;
  int32_t x = (width - row) / 2;
  const int32_t y = height - kBottomMargin - kButtonHeight;
  std::vector<MessageBoxButtonPlace> places;
  for (const MessageBoxButton& b : buttons) {
    places.push_back(MessageBoxButtonPlace{b.id, x, y, kButtonWidth, kButtonHeight});
    x += kButtonWidth + kButtonGap;
  }
  return places;
}

// The right and bottom edges are exclusive, and the gaps between buttons give 0.
int MessageBoxButtonAt(uint32_t flags, int32_t width, int32_t height, int32_t x, int32_t y) {
  for (const MessageBoxButtonPlace& p : MessageBoxButtonPlaces(flags, width, height)) {
    if (x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + p.height) return p.id;
  }
  return 0;
}

int MessageBoxEnterAnswer(uint32_t flags) {
  return DefaultMessageBoxAnswer(flags);
}

// Cancel wins where the box has it, and a Yes/No box gives No. The others fall back to the default
// button, so a plain OK box answers OK.
int MessageBoxEscapeAnswer(uint32_t flags) {
  for (const MessageBoxButton& b : MessageBoxButtons(flags)) {
    if (b.id == IDCANCEL) return IDCANCEL;
  }
  if ((flags & MB_TYPEMASK) == MB_YESNO) return IDNO;
  return DefaultMessageBoxAnswer(flags);
}

// The caller puts the program path in front, so these words arrive as argv[1] to argv[4].
// RunMessageBoxProcess relies on this order.
std::vector<std::string> MessageBoxProcessWords(std::string_view text, std::string_view caption,
                                                uint32_t flags) {
  return {std::string(kMessageBoxProcessArgument), std::to_string(flags), std::string(caption),
          std::string(text)};
}

int RunMessageBoxProcess(int argc, char** argv) {
  // Every failure before the loop returns 0. That is no button's id, so when it becomes the exit
  // code, WaitForBox takes the default answer.
  if (argc < 5) return 0;
  const uint32_t flags = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  const std::string caption = argv[3];
  const std::vector<std::u32string> lines = LinesOf(argv[4]);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 0;
  BoxText text;
  int32_t width = kMinWidth;
  // The widest line sets the width, kept within 280 to 900. Lines aren't wrapped, so a longer one
  // is clipped at the window's edge.
  for (const std::u32string& line : lines) width = std::max(width, text.Width(line) + 2 * kMargin);
  width = std::min(width, kMaxWidth);
  // One line of text gives 24 + 20 + 24 + 26 + 14 = 108.
  const int32_t height = kMargin + static_cast<int32_t>(lines.size()) * kLineHeight + kMargin +
                         kButtonHeight + kBottomMargin;
  SDL_Window* window =
      SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALWAYS_ON_TOP);
  // BoxCanvas needs 32-bit XRGB pixels, which the window's own surface may not have; the blit
  // below converts them.
  SDL_Surface* canvas =
      window ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)
             : nullptr;
  if (!window || !canvas) {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
  }
  SDL_RaiseWindow(window);
  int answer = 0;
  int pressed = 0;
  bool dirty = true;
  while (answer == 0) {
    if (dirty) {
      DrawBox(canvas, text, lines, flags, pressed);
      // Fetched anew for each repaint, because SDL invalidates the window surface when the window
      // changes size.
      SDL_Surface* shown = SDL_GetWindowSurface(window);
      if (shown) {
        SDL_BlitSurface(canvas, nullptr, shown, nullptr);
        SDL_UpdateWindowSurface(window);
      }
      dirty = false;
    }
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, 200)) {
      dirty = true;  // a window uncovered without an event still gets its picture back
      continue;
    }
    switch (event.type) {
      case SDL_QUIT:
        // SDL also raises this event for SIGTERM, by which EndBoxProcess asks the box to go; the
        // parent doesn't use the exit code then.
        answer = MessageBoxEscapeAnswer(flags);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) answer = MessageBoxEscapeAnswer(flags);
        dirty = true;
        break;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
            event.key.keysym.sym == SDLK_SPACE)
          answer = MessageBoxEnterAnswer(flags);
        else if (event.key.keysym.sym == SDLK_ESCAPE)
          answer = MessageBoxEscapeAnswer(flags);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // A press outside the buttons stores 0, so a later release over a button doesn't count
          // as a click.
          pressed = MessageBoxButtonAt(flags, width, height, event.button.x, event.button.y);
          dirty = true;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          // A press and release on one button is its click, as with any push button.
          const int at = MessageBoxButtonAt(flags, width, height, event.button.x, event.button.y);
          if (at != 0 && at == pressed) answer = at;
          // Cleared on every left release, so dragging off a button cancels its press and the next
          // repaint shows it raised.
          pressed = 0;
          dirty = true;
        }
        break;
      default:
        break;
    }
  }
  SDL_FreeSurface(canvas);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return answer;
}

}  // namespace vaelmoor
