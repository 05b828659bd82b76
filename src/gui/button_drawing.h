#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

class CGUIButton;
class CGUIDialog;

// The drawing rules that buttons of the game's windows take by control id instead of the
// general path of CGUIButton::Render (the character, inventory and skill windows, quests, pets,
// the HUD, the chat and login windows, auto-hunt, the hell dungeon, feature and event windows).
// True when the id was drawn (or deliberately not drawn) by its rule; false sends it down the
// general path. Main thread.
bool RenderSpecialButton(CGUIButton& button);

// The chat resize handle's alpha (0..180), the chat scroll bar's alpha (0..255, 255 at start)
// and the hell-dungeon badge's blink counter.
extern int32_t& ChatHandleAlpha;
extern int32_t& ChatScrollAlpha;
extern int32_t& HellBadgeBlinkCounter;

// The signed number with a comma every three digits from the right.
std::u16string FormatNumberWithCommas(int64_t value);

// The checked tab of the skill window dialog 12000 (1..7 for its radio buttons 12001, 12002,
// 12003, 12004, 12014, 12017, 12018), 0 when none is checked.
int32_t CheckedSkillTab(const CGUIDialog& d);

}  // namespace vaelmoor
