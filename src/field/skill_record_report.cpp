/*
 * Writes a caster's name into message 759 through a zeroed 20-byte buffer; all 20 bytes are
 * overwritten, so nothing of an earlier name remains.
 */
#include "field/skill_record_report.h"

#include <cstring>

#include "core/code_page_fonts.h"
#include "core/text_helpers.h"

namespace vaelmoor {

namespace {

constexpr size_t kNameAt = 20;
constexpr size_t kNameBytes = 20;

}  // namespace

void SetFieldMsg759Name(FieldMsg759& message, const char16_t* name) {
  char narrow[kNameBytes] = {};
  WideToAnsi(narrow, name, ClientCodePage, sizeof narrow);
  std::memcpy(message.data() + kNameAt, narrow, sizeof narrow);
}

}  // namespace vaelmoor
