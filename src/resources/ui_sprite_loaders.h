#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/lazy_record_slots.h"
#include "platform/format.h"
#include "resources/motion_set.h"
#include "resources/resource_services.h"
#include "resources/sprite.h"

namespace vaelmoor {

// The shared sprite slots that hold dialog backgrounds and control sprites by number. A slot's
// empty sprite is made when the slot is first named (the login screen names a few of the 1125)
// and keeps its address to the process's end. Main thread.
inline constexpr int32_t kGlobalSpriteCount = 1125;
using GlobalSpriteSlots = LazyRecordSlots<jSprite, kGlobalSpriteCount, 5>;
GlobalSpriteSlots& GlobalSpriteTable();
// The sprite of one shared slot (made empty when the slot is first named).
inline jSprite* GlobalSpriteAt(int32_t slot) {
  return &GlobalSpriteTable()[static_cast<size_t>(slot)];
}
// "chatBalloon_Renewal.spr": the speech balloons' pieces, three skins of ten frames from 5 on.
inline constexpr int32_t kChatBalloonSlot = 280;
// "btn_CloseDialog.spr": the common close button of the dialogs.
inline constexpr int32_t kCloseDialogSlot = 239;

// "FileLoadFail [%s]" titled "Error", for account levels 1 and 2 only.
void ShowLoadFailMessage(const std::u16string& path);

// Replacing loaders: the slot's old object is deleted first, so a failure leaves it empty.
bool LoadSprite(std::unique_ptr<jSprite>& slot, const std::u16string& path);
bool LoadMotionSet(std::unique_ptr<jMotionSet>& slot, const std::u16string& path);
// Read into an existing object; true as soon as the file opens.
bool LoadSpriteInto(jSprite& sprite, const std::u16string& path);
bool LoadMotionSetInto(jMotionSet& set, const std::u16string& path);
// The path itself, then the same name in a UI folder; null when neither loads.
std::unique_ptr<jSprite> NewSpriteFromFile(const std::u16string& path, bool secondFolder);
// False also for an index outside the table.
bool LoadGlobalSprite(int32_t index, const std::u16string& path);

// UI names ("f_state.spr") resolved through the resource path table first.
bool LoadUISprite(std::unique_ptr<jSprite>& slot, const std::u16string& name);
bool LoadUISpriteInto(jSprite& sprite, const std::u16string& name);
std::unique_ptr<jSprite> LoadUISpriteNew(const std::u16string& name, bool secondFolder);
// Pumps one window message after a successful load.
bool LoadGlobalUISprite(int32_t index, const std::u16string& name);
// Both names in the resource folder of the sprite name; true when both load.
bool LoadUISpriteFolder(std::unique_ptr<jSprite>& spriteSlot, const std::u16string& spriteName,
                        std::unique_ptr<jMotionSet>& motionSlot, const std::u16string& motionName);

// The resource-loading chapter's forms: the loader, then one pumped window message.
bool LoadSpritePumped(std::unique_ptr<jSprite>& slot, const std::u16string& path);
bool LoadUISpritePumped(std::unique_ptr<jSprite>& slot, const std::u16string& name);
bool LoadUISpriteFolderPumped(std::unique_ptr<jSprite>& spriteSlot,
                              const std::u16string& spriteName,
                              std::unique_ptr<jMotionSet>& motionSlot,
                              const std::u16string& motionName);
bool LoadSpriteIntoPumped(jSprite& sprite, const std::u16string& path);
bool LoadUISpriteIntoPumped(jSprite& sprite, const std::u16string& name);

// Appends already formatted text to a game master's log file (levels 1 and 2 only); nothing is
// written when the file cannot be opened.
void AppendGmLogText(const std::u16string& path, std::string_view text);
template <typename... Args>
void AppendGmLog(const std::u16string& path, std::string_view format, const Args&... args) {
  const int32_t level = AccountLevel.load();
  if (level != 1 && level != 2) return;
  AppendGmLogText(path, FormatA(format, args...));
}

}  // namespace vaelmoor
