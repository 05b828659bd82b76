#pragma once

namespace vaelmoor {

// The minimap's tabs and the name menus under its lists. Main thread, inside a GUI event.

// 28099: the NPC search window opens or closes, but on theme 102, the monster-whisper maps and
// the theme-106 event map (notice 1010141).
void OnMinimapNpcSearchTab();
// 28098: hides the quest call window (or its closed tab) and on the next press shows it again.
void OnMinimapQuestHelperTab();
// 28011: the guild messenger, but on the monster-whisper maps (notice 1010141).
void OnMinimapGuildButton();
// 28021, 28025: whisper to the chosen name of the shown name list.
void OnNotifyWhisperButton();
// 28022: the messenger's letter page addressed to the chosen name.
void OnNotifyLetterButton();

}  // namespace vaelmoor
