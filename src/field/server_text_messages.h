#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The server texts, result codes and the game masters' diagnostics (923 to 2100). Main
// thread, inside a receive step.
void OnEventTexts(const uint8_t* message, size_t available);     // 923
void OnFieldMsg939(const uint8_t* message, size_t available);    // the event period
void OnGmDiagnostics(const uint8_t* message, size_t available);  // 974
void OnFieldMsg984(const uint8_t* message, size_t available);
void OnServerText(const uint8_t* message, size_t available);  // 2000
void OnFieldMsg2020(const uint8_t* message, size_t available);
void OnFieldMsg2030(const uint8_t* message, size_t available);
void OnFieldMsg2040(const uint8_t* message, size_t available);
void OnServerCode(const uint8_t* message, size_t available);  // 2100

// The result text of a server text: the string-table format of `text_id` built by `kind` with
// the parameter (and the message's own 8-bit text for kind 5); empty when there is none. The
// format comes from the server's choice of id, so every argument goes through the checked
// formatter: a conversion of the wrong type shows as written.
std::u16string ServerTextResult(int32_t text_id, int32_t kind, int32_t parameter,
                                const std::u16string& own_text);

// A text shown the way a field text message (481, kind 2, 65535) shows it: the text in the
// client's code page, cut to the message's 256 bytes, handed to the handler of 481.
void ShowBossGaugeText(const std::u16string& result);

}  // namespace vaelmoor
