#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vaelmoor {

class jSprite;

// A file of the shared sprite slots: the slot it is loaded into and its name.
struct GuiSpriteFile {
  int32_t slot;
  const char16_t* file;
};

// The charge window's first close button ("cash_charge_close1.spr", another picture under
// service code 1012).
inline constexpr int32_t kChargeCloseSlot = 240;

// The files the system dialogs' build loads, and the files the game dialogs' build loads
// before its first block (the chat area's, the HUD bars', the menus' and the windows' built so
// far). A file named by a dialog block is in one of the two lists.
std::span<const GuiSpriteFile> SystemDialogSpriteFiles();
std::span<const GuiSpriteFile> GameDialogSpriteFiles();
// The minimap's and messenger list popups' tabs and buttons, which the game dialogs' build loads
// after its own files (two slots each hold "char_info.spr" and "Dialog_MFriend.spr").
std::span<const GuiSpriteFile> HelperTabSpriteFiles();
// The soul-warrior windows' files, slots 595 to 611 and 614.
std::span<const GuiSpriteFile> MusaWindowSpriteFiles();

// Loads the helper tabs' files into their slots; the result of the last load.
bool LoadHelperTabSprites();

// LoadMusaWindowSprites: the soul-warrior windows' files into their slots, as the game dialogs'
// build loads them after its own files.
void LoadMusaWindowSprites();

// The slot of a file of the lists above, -1 for a file in none.
int32_t GuiSpriteSlot(std::u16string_view file);
// The shared slot that holds the file (empty until loaded); null for a file in none of the lists.
jSprite* GuiSprite(std::u16string_view file);

// Loads every file of a list into its slot. A file that does not load leaves its slot empty;
// the loader tells game masters and the build goes on.
void LoadGuiSpriteFiles(std::span<const GuiSpriteFile> files);

// The image size of a frame; 0 for a sprite that is null, not loaded, or without that frame.
int32_t GuiFrameWidth(jSprite* sprite, int32_t frame);
int32_t GuiFrameHeight(jSprite* sprite, int32_t frame);
// The same for frame `frame` of the slot that holds `file`.
int32_t GuiFileWidth(std::u16string_view file, int32_t frame = 0);
int32_t GuiFileHeight(std::u16string_view file, int32_t frame = 0);

}  // namespace vaelmoor
