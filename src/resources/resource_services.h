#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vaelmoor {

class FileLoadedPort;
class SpriteImagePort;

// What the sprite, font and text code still needs of the shell through hooks. The shell fills
// them at start-up; each default is safe for tests and for a client that has not set it. Hooks
// are called on the thread that loads or draws (the main thread, or the loading screen's
// thread) and must not throw.
struct ResourceServices {
  // The resource folder the resource path table gives for a UI file name.
  std::function<std::u16string(const std::u16string& fileName)> resourceDir =
      [](const std::u16string&) { return std::u16string(u"Main"); };
};

// The value globals of the resources folder.
struct ResourcesState {
  ResourceServices services;
  // The installed ports; null means the null implementation.
  SpriteImagePort* sprite_images = nullptr;
  FileLoadedPort* file_loaded = nullptr;
};
ResourcesState& GetResourcesState();
// Puts the hooks and ports back to their defaults (tests).
void ResetResourcesState();

// The process-wide hooks; replace fields at start-up (tests replace and restore them).
ResourceServices& GetResourceServices();

// The account level (0 players, 1..3 game masters: decides which load failures are shown in
// message boxes), the screen size (text and tooltips keep inside it) and one message pumped
// during long start-up loads: the shell's own values and pump.
int32_t ResourceAccountLevel();
int32_t ResourceScreenWidth();
int32_t ResourceScreenHeight();
void ResourcePumpOneMessage();

// "./<service folder>/<name>".
std::u16string ResourceLocalePath(const std::u16string& name);
// "./<service folder>/Ui/<resource dir of name>/<name>".
std::u16string ResourceUiPath(const std::u16string& fileName);
std::u16string ResourceDir(const std::u16string& fileName);

// A message box for resource failures (text and caption as the system shows them). Callers
// decide by account level whether to show it.
void ShowResourceMessageBox(const std::u16string& text, const std::u16string& caption);

}  // namespace vaelmoor
