/*
 * Turns one integer into a white notice for game masters by formatting it into a string-table
 * text, one text id per line.
 */
#include "skills/skill_gm_lines.h"

#include "gui/notice_lines.h"
#include "platform/format.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

void ShowLine(int32_t textId, int32_t value) {
  AddGMNotice(FormatW(StringText(textId), value), 255, 255, 255, 1000);
}

}  // namespace

void ShowSkillRollLine(int32_t rollA) {
  ShowLine(1015435, rollA);
}

void ShowSkillDamageLine(int32_t damage) {
  ShowLine(1015441, damage);
}

}  // namespace vaelmoor
