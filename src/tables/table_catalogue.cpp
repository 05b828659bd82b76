/*
 * Defines the process-wide table pointers and runs the steps that fill and release them. The
 * catalogue macro is expanded twice, once to define the pointers and once to reset them, so both
 * lists stay in step. The creation steps go through CreateAndLoad, which skips a slot already
 * filled, so repeating a step does not read those files again. The NPC name table is the
 * exception, with a plain pointer beside a hidden owner.
 */
#include "tables/table_catalogue.h"

namespace vaelmoor {

#define VM_DEFINE_GLOBAL_Global(Class) std::unique_ptr<Class> g_p##Class;
#define VM_DEFINE_GLOBAL_Owned(Class)
#define VM_DEFINE_GLOBAL_Never(Class)
// The Keeper word is pasted onto the macro name to choose the expansion: Global with GameTipTbl
// gives std::unique_ptr<GameTipTbl> g_pGameTipTbl, while Owned and Never give nothing.
#define VM_DEFINE_TABLE_GLOBAL(Class, File, Record, Base, Keeper, ...) \
  VM_DEFINE_GLOBAL_##Keeper(Class)
#define VM_SKIP_CUSTOM_TABLE(Class, File, Record, ...)
VM_TABLE_CATALOGUE(VM_DEFINE_TABLE_GLOBAL, VM_SKIP_CUSTOM_TABLE)
#undef VM_DEFINE_TABLE_GLOBAL

namespace {

// g_pNPCNameTbl is a plain pointer that its readers share; the catalogue owns the instance.
std::unique_ptr<NPCNameTbl>& NpcNameOwner() {
  static std::unique_ptr<NPCNameTbl> owner;
  return owner;
}

}  // namespace

std::vector<std::u16string> ReadFilterTableWords(std::u16string_view file_name) {
  const std::u16string name(file_name);  // the table keeps a pointer to its file name
  auto table = std::make_unique<FilterTbl>(name.c_str());
  table->Load();
  std::vector<std::u16string> words;
  for (const auto& [key, record] : table->Records()) {
    const char16_t* word = table->TextOf(record->szWord);
    // A null text becomes an empty word, so there is one entry per record. The words are copies
    // and outlive the table, which is deleted on return.
    words.emplace_back(word != nullptr ? word : u"");
  }
  return words;
}

void CreateConfigTables() {
  CreateAndLoad(g_pChatBuffTbl);
  CreateAndLoad(g_pYangYakTextTbl);
}

void ReleaseConfigTables() {
  g_pChatBuffTbl.reset();
  g_pYangYakTextTbl.reset();
}

void CreateTableSingletons() {
  CreateAndLoad(g_pResourcePathTbl);
  CreateAndLoad(g_pFortuneBaseTbl);
  CreateAndLoad(g_pFortuneTextTbl);
}

void CreateNewTables() {
  CreateAndLoad(g_pGameTipTbl);
  CreateAndLoad(g_pSkillAttrTbl);
  CreateAndLoad(g_pConditionTbl);
  CreateAndLoad(g_pJobBaseTbl);
  CreateAndLoad(g_pJobGrowthTbl);
  CreateAndLoad(g_pAuctionBuyCtrlTbl);
  CreateAndLoad(g_pAuctionSellCtrlTbl);
  CreateAndLoad(g_pRecycleTbl);
  CreateAndLoad(g_pMantleTbl);
  CreateAndLoad(g_pMantleFrmTbl);
  CreateAndLoad(g_pWeaponAccTbl);
}

void CreateGameDataTables() {
  CreateAndLoad(g_pIndunUiInfo);
  CreateAndLoad(g_pSkillEffectTbl);
  CreateAndLoad(g_pEnchantEffectTbl);
  CreateAndLoad(g_pSetequipitemTbl);
  CreateAndLoad(g_pSetequipitemTblValue);
  CreateAndLoad(g_pDailyMissionTbl);
  CreateAndLoad(g_pDisuseTbl);
  CreateAndLoad(g_pGiftPocketTbl);
  CreateAndLoad(g_pEquipelEmentrelationTbl);
  CreateAndLoad(g_pTitleNicknameTbl);
  CreateAndLoad(g_pUpgradeEquipTbl);
  CreateAndLoad(g_pNpcStorelTbl);
  CreateAndLoad(g_pNpcStoreItemTbl);
  CreateAndLoad(g_pEquipRefineTbl);
  CreateAndLoad(g_pTgaAvatarlist);
  CreateAndLoad(g_pLetterQuestTbl);
  CreateAndLoad(g_pInterGrationEventUIInfoTbl);
  CreateAndLoad(g_pDonateStoneEventInfoTbl);
  CreateAndLoad(g_pLevelUpEventTbl);
  CreateAndLoad(g_pRarodaSlotTbl);
  CreateAndLoad(g_pEnchantAccTbl);
  CreateAndLoad(g_pEquipGrowupTbl);
  if (!g_pBeautyshopTbl) g_pBeautyshopTbl = std::make_unique<BeautyshopTbl>();
  CreateAndLoad(g_pConvenientFunctionTbl);
  CreateAndLoad(g_pGuildbenefitsTbl);
  CreateAndLoad(g_pRankingEventTbl);
}

void CreateMapChangeTables() {
  CreateAndLoad(g_pMapTbl);
  if (g_pNPCNameTbl == nullptr) {
    NpcNameOwner() = std::make_unique<NPCNameTbl>();
    // Published before the load, so a failed load still leaves the instance in place and the next
    // map change does not create another.
    g_pNPCNameTbl = NpcNameOwner().get();
    g_pNPCNameTbl->Load();
  }
}

void ReleaseCatalogueTables() {
#define VM_RELEASE_Global(Class) g_p##Class.reset();
#define VM_RELEASE_Owned(Class)
#define VM_RELEASE_Never(Class)
#define VM_RELEASE_TABLE(Class, File, Record, Base, Keeper, ...) VM_RELEASE_##Keeper(Class)
  // Custom entries expand to nothing here, so pointers outside the Global entries are reset by
  // hand below.
  VM_TABLE_CATALOGUE(VM_RELEASE_TABLE, VM_SKIP_CUSTOM_TABLE)
#undef VM_RELEASE_TABLE
  g_pResourcePathTbl.reset();
  g_pSkillTbl.reset();
  // Cleared before the owner deletes the table, so the shared pointer never refers to a deleted
  // one.
  g_pNPCNameTbl = nullptr;
  NpcNameOwner().reset();
}

}  // namespace vaelmoor
