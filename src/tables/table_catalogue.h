#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_classes.h"

// The process-wide table instances and the start-up steps that create them. Every step runs on
// the main thread; a table whose load fails has already reported itself (and mostly asked the
// main loop to stop), so no step looks at the result and the table tries again at its next use.

namespace vaelmoor {

// One process-wide pointer per table that a start-up step or a feature creates and shutdown
// releases: g_pGameTipTbl, g_pIndunUiInfo, ... (plus g_pResourcePathTbl and g_pSkillTbl).
#define VM_TABLE_GLOBAL_Global(Class) extern std::unique_ptr<Class> g_p##Class;
#define VM_TABLE_GLOBAL_Owned(Class)
#define VM_TABLE_GLOBAL_Never(Class)
#define VM_DECLARE_TABLE_GLOBAL(Class, File, Record, Base, Keeper, ...) \
  VM_TABLE_GLOBAL_##Keeper(Class)
#define VM_SKIP_CUSTOM_TABLE(Class, File, Record, ...)
VM_TABLE_CATALOGUE(VM_DECLARE_TABLE_GLOBAL, VM_SKIP_CUSTOM_TABLE)
#undef VM_DECLARE_TABLE_GLOBAL
#undef VM_SKIP_CUSTOM_TABLE
#undef VM_TABLE_GLOBAL_Global
#undef VM_TABLE_GLOBAL_Owned
#undef VM_TABLE_GLOBAL_Never

// Creates the table in `slot` and loads it when the slot is empty; returns the slot's table.
// The creators of features (quest set-up, dialogs, the cash shop) use it for their tables.
template <typename Table>
Table& CreateAndLoad(std::unique_ptr<Table>& slot) {
  if (!slot) {
    slot = std::make_unique<Table>();
    slot->Load();
  }
  return *slot;
}

// Configuration step: the word of every record of a filter table in key order. The table lives
// only for this call. A table that fails to load gives no words.
std::vector<std::u16string> ReadFilterTableWords(std::u16string_view file_name);
// Configuration step: ChatBuffTbl and YangYakTextTbl; ReleaseConfigTables deletes them.
void CreateConfigTables();
void ReleaseConfigTables();

// The resource-path and fortune tables, each only while its instance is empty. Start-up calls it
// right after the client configuration is read.
void CreateTableSingletons();

// The 3D start-up's tables, in their order (the data start-up's LoadNewTables runs them).
void CreateNewTables();

// The start-up data loading's tables, in their order. BeautyshopTbl is created without reading
// its file: it loads at its first lookup. RarodachainBuffTbl belongs to the link-buff window.
// The pocket-info, theme and learn-skill tables come later, each in its own step of the data
// start-up.
void CreateGameDataTables();

// Map change: MapTbl, then NPCNameTbl, each only while its instance is empty, so later map
// changes reuse them without reading their files again.
void CreateMapChangeTables();

// Shutdown: deletes every process-wide table and clears its pointer; a second call does
// nothing. The string table belongs to the configuration step.
void ReleaseCatalogueTables();

}  // namespace vaelmoor
