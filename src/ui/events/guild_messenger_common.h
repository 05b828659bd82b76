#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class CGUIControl;
class CGUIDialog;
class CGUIListControl;
struct ListControlRow;

// What the guild messenger's handlers share: the own guild's values as the messenger's guild
// state answer left them, the window and its lists, the kept notices and the text rules of
// the editors. Main thread.

// GuildId, GuildRank, GuildAllianceId and GuildAllianceLeader.
int32_t OwnGuildId();
int32_t OwnGuildRank();
int32_t OwnAllianceId();
int32_t OwnAllianceLeader();
// 2 and above while a guild war of the player's guild runs.
int32_t OwnGuildWarState();
// The guild master of a guild that leads its alliance (rank 10, in an alliance, leading it).
bool LeadsOwnAlliance();

CGUIDialog& GuildMessengerDialog();
// The window's page value (0-7).
int32_t& GuildMessengerPage();
// Hides the window's five lists (14099, 14100, 14102, 14101, 14951).
void HideGuildMessengerLists(CGUIDialog& window);
// The dialog shown in front: the top dialog loses the focus, this one gets it, then a refresh.
void ShowGuildDialogInFront(CGUIDialog& dialog);
// Checks one radio button of the dialog (its group cleared, no event).
void CheckGuildRadio(CGUIDialog& dialog, uint32_t id, bool checked);

// Notice `index` (0-4) of a kept board (3117 guild, 3311 alliance) as UTF-16; empty past the
// board or for an empty notice.
std::u16string GuildBoardNotice(bool alliance, int32_t index);
// The notice to show: the text, or string-table text 1010046 for an empty one.
std::u16string GuildNoticeOrPlaceholder(bool alliance, int32_t index);

// An edit box's text when it fits `max_units` with its terminator; empty otherwise or without
// the box.
std::u16string GuildEditText(const CGUIDialog& dialog, uint32_t id, int32_t max_units);
void ClearGuildEdit(CGUIDialog& dialog, uint32_t id);
// An editor's text with apostrophes, quotation marks and backslashes made hyphens.
std::u16string GuildTextWithoutQuotes(std::u16string_view text);

// The next selected row of a list of the dialog; null when none.
const ListControlRow* GuildSelectedRow(const CGUIDialog& dialog, uint32_t list_id);
std::u16string GuildRowCell(const ListControlRow& row, size_t cell);

// Whether the local player object exists.
bool GuildOwnPlayerPresent();
// The own character's name; empty without the own state.
std::u16string GuildOwnCharacterName();

}  // namespace vaelmoor

namespace vaelmoor {

class CGUIStatic;

// The dialog's static of that id, added at the point when it is missing.
CGUIStatic* GuildPageStatic(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py);
// A button or radio of the window's page, added when missing (not fixed).
void AddGuildPageButton(CGUIDialog& dialog, uint32_t id, int32_t px, int32_t py,
                        std::u16string_view sprite);

}  // namespace vaelmoor
