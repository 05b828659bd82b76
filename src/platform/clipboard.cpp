/*
 * Converts between the callers' UTF-16 and SDL's UTF-8, or without a display keeps the text in one
 * static optional, empty until the first set.
 */
#include "platform/clipboard.h"

#include <SDL.h>

#include "platform/backend.h"
#include "platform/wide_text.h"

namespace vaelmoor {

namespace {

std::optional<std::u16string>& HeadlessClipboard() {
  static std::optional<std::u16string> text;
  return text;
}

}  // namespace

bool SetClipboardText(std::u16string_view text) {
  if (IsHeadless()) {
    HeadlessClipboard() = std::u16string(text);
    return true;
  }
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  return SDL_SetClipboardText(Utf16ToUtf8(text).c_str()) == 0;
}

std::optional<std::u16string> GetClipboardText() {
  if (IsHeadless()) return HeadlessClipboard();
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || !SDL_HasClipboardText()) return std::nullopt;
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return std::nullopt;
  std::u16string text = Utf8ToUtf16(utf8);
  // SDL allocated this string, so SDL_free must release it, after the conversion has read it.
  SDL_free(utf8);
  return text;
}

}  // namespace vaelmoor
