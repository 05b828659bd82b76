#pragma once

#include "tables/tbl_file_writer.h"

namespace vaelmoor::world {

// The guild benefits table's records (tb_GuildBenefits.tbl), cell by cell as the world's tables
// lay them out (a 4-byte key, the texts at 7, 34 and 38, one byte a cell elsewhere): ten guild
// level steps (kind 2), four member steps (kind 3), four greater benefits (kind 4) and six buffs
// (kind 5), each with its cost and the guild level it needs.
void AddGuildBenefitRecords(TblFileWriter& table);

}  // namespace vaelmoor::world
