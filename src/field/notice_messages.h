#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

// The texts the field server puts in front of the player. Each takes the whole message and
// the number of its readable bytes and works on its own local copy. Main thread, inside a
// receive step.
// 17, announcement: a text by kind on TopNoticeLines, or (kind 6) a map move order.
void OnAnnouncement(const uint8_t* message, size_t available);
// 18: a text by kind in a message box or the centre notice box; the messenger reconnect; the
// end of the connection.
void OnServerNotice(const uint8_t* message, size_t available);
// 23: one chat line, filtered, shown by its kind and written to the chat logs.
void OnChatSave(const uint8_t* message, size_t available);
// 132, system message: a notice line or a message box by kind.
void OnSystemMessage(const uint8_t* message, size_t available);

// A kind-3 server notice after its key table: the formatted string-table text of the first
// key that matches, or the text itself.
std::u16string ServerNoticeKeyText(const std::u16string& text);

// "UserData/<name> - <suffix>" for the own character's name (code page bytes): the name is kept
// as one file name element (path separators, control characters and ':' become '_'); none for
// an empty name or one that is only dots.
std::optional<std::filesystem::path> ChatLogPath(std::string_view name, std::string_view suffix);

}  // namespace vaelmoor
