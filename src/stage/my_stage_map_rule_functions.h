#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class MyStage;

// The map rules: who may be attacked, where the player may walk and what the map shows.
// Whether another player (by name; empty: any) may be attacked on the current map.
bool CanAttackPlayer(const MyStage& stage, std::u16string_view name = {});
// The map lists of the war rules: rule 1 the maps shut to guild-war fights, rule 2 every map
// but the war field.
bool IsWarExemptStage(int32_t rule, int32_t theme, int32_t stage);
// Whether the player may walk into (theme, stage) now; a refusal has told the player why.
bool CanEnterStage(const MyStage& my_stage, int32_t theme, int32_t stage);
// Monster name tags are drawn on this map.
bool ShowsMonsterNameTags();

}  // namespace vaelmoor
