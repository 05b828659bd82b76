#pragma once

// The one list of the client's table classes, in the catalogue's order. Each row is
//   TABLE(Class, file, Record, Base, Keeper, text cells...)   a class generated from the row
//   CUSTOM(Class, file, Record, text cells...)                a class written by hand
// Base is the chart or lookup layer the class derives from (typed_lookups.h). Keeper says who
// holds a created instance: Global (a process-wide pointer released at shutdown), Owned (the
// window or object that creates it) or Never (nothing creates it). The text cells are the
// record positions of text references that the destructor releases. FilterTbl's file comes
// from its creator; its row names the chat filter's file.
#define VM_TABLE_CATALOGUE(TABLE, CUSTOM)                                                          \
  TABLE(GameTipTbl, u"tb_GameTip.tbl", TB_GAMETIP, GameTipLookups, Global, 4)                      \
  TABLE(FortuneBaseTbl, u"tb_FortuneBase.tbl", TB_FORTUNEBASE, UniqueKeyChart<TB_FORTUNEBASE>,     \
        Global, 13)                                                                                \
  TABLE(FortuneTextTbl, u"tb_FortuneText.tbl", TB_FORTUNETEXT, UniqueKeyChart<TB_FORTUNETEXT>,     \
        Global, 2)                                                                                 \
  CUSTOM(StringTbl, u"tb_string.tbl", TB_STRING, 5, 9)                                             \
  TABLE(SkillAttrTbl, u"tb_SkillAttribute.tbl", TB_SKILLATTRIBUTE, SkillAttrLookups, Global, 2)    \
  TABLE(RecycleTbl, u"tb_RecipeList.tbl", TB_RECYCLE, UniqueKeyChart<TB_RECYCLE>, Global, 8, 20)   \
  TABLE(AuctionBuyCtrlTbl, u"tb_AucTionSearch.tbl", AUCTION_BUY_CTRL,                              \
        UniqueKeyChart<AUCTION_BUY_CTRL>, Global, 5)                                               \
  TABLE(AuctionSellCtrlTbl, u"tb_AucTionSellList.tbl", AUCTION_SELL_CTRL,                          \
        UniqueKeyChart<AUCTION_SELL_CTRL>, Global, 11)                                             \
  TABLE(JobBaseTbl, u"tb_JobBase.tbl", TB_JOBBASE, JobBaseLookups, Global, 4)                      \
  TABLE(JobGrowthTbl, u"tb_JobGrowth.tbl", TB_JOBGROWTH, JobGrowthLookups, Global, 4, 8)           \
  TABLE(ConditionTbl, u"tb_Condition.tbl", TB_CONDITION, ConditionLookups, Global, 2, 8)           \
  TABLE(SocketTbl, u"tb_socket.tbl", TB_SOCKETTABLE, UniqueKeyChart<TB_SOCKETTABLE>, Never, 6)     \
  TABLE(PocketInfoTbl, u"tb_PocketInfo.tbl", TB_POCKETINFOTABLE, PocketInfoLookups, Global)        \
  TABLE(JobBalanceChartTbl, u"tb_JobStLv.tbl", TB_JOBSTLV, UniqueKeyChart<TB_JOBSTLV>, Never, 4)   \
  TABLE(CharacterLevelUpChartTbl, u"tb_CharacterLevelup.tbl", TB_CHARACTERLEVELUP,                 \
        UniqueKeyChart<TB_CHARACTERLEVELUP>, Never, 0)                                             \
  TABLE(CharacterStatusChartTbl, u"tb_CharacterStatus.tbl", TB_CHARACTERSTATUS,                    \
        UniqueKeyChart<TB_CHARACTERSTATUS>, Never, 0)                                              \
  TABLE(EmotionChartTbl, u"tb_emoticon.tbl", TB_EMOTICON, UniqueKeyChart<TB_EMOTICON>, Never, 4)   \
  TABLE(WeaponAccTbl, u"tb_WeaponAcc.tbl", TB_WEAPONACC, UniqueKeyChart<TB_WEAPONACC>, Global, 4)  \
  TABLE(ThemeTbl, u"tb_theme.tbl", TB_THEME, UniqueKeyChart<TB_THEME>, Global)                     \
  TABLE(ExpChartTbl, u"tb_exp.tbl", TB_EXP, UniqueKeyChart<TB_EXP>, Never)                         \
  TABLE(HelpSayTbl, u"tb_helpsay.tbl", TB_HELPSAY, HelpSayLookups, Never, 26)                      \
  TABLE(LearnSkillTbl, u"tb_LearnSkill.tbl", TB_LEARNSKILL, UniqueKeyChart<TB_LEARNSKILL>, Global, \
        13, 17, 21, 25, 29)                                                                        \
  TABLE(SelectboxTbl, u"tb_selectbox.tbl", TB_SELECTBOX, SelectboxLookups, Never)                  \
  TABLE(SetequipitemTbl, u"tb_SetEquipItem.tbl", TB_SETEQUIPITEM, SetequipitemLookups, Global)     \
  TABLE(SetequipitemTblValue, u"tb_SetEquipItemValue.tbl", TB_SETEQUIPITEMVALUE,                   \
        SetequipitemValueLookups, Global, 9, 13, 17)                                               \
  TABLE(EquipEleTbl, u"tb_EquipElemental.tbl", TB_EQUIPELE, UniqueKeyChart<TB_EQUIPELE>, Never)    \
  CUSTOM(FilterTbl, u"tb_FilterChat.tbl", TB_CHATFILTER, 4)                                        \
  TABLE(ThemeStageTbl, u"tb_themestage.tbl", TB_THEMESTAGE, ThemeStageLookups, Never, 8, 12)       \
  TABLE(MapTbl, u"tb_Map.tbl", TB_MAP, MapLookups, Global, 8, 12, 16, 20)                          \
  CUSTOM(NPCNameTbl, u"tb_npc.tbl", TB_NPC, 4)                                                     \
  CUSTOM(SkillTbl, u"tb_Skill.tbl", TB_SKILL)                                                      \
  CUSTOM(SkillLevelTbl, u"tb_SkillLevel.tbl", TB_SKILL_LEVEL_ORG)                                  \
  CUSTOM(ResourcePathTbl, u"tb_ResourceDir.tbl", TB_RESOURCE_PATH, 6, 10)                          \
  TABLE(CashshopMenuTbl, u"tb_CashshopMenu.tbl", TB_CASHSHOPMENU, UniqueKeyChart<TB_CASHSHOPMENU>, \
        Owned, 5)                                                                                  \
  TABLE(CashShopRollingMsgTbl, u"tb_CashShopRollingMsg.tbl", TB_CASHSHOP_ROLLINGMSG,               \
        CashShopRollingMsgLookups, Global, 4)                                                      \
  TABLE(MantleTbl, u"tb_Mantle.tbl", TB_MANTLE, MantleLookups, Global)                             \
  TABLE(MantleFrmTbl, u"tb_MantleFrm.tbl", TB_MANTLEFRM, MantleFrmLookups, Global)                 \
  TABLE(ChatBuffTbl, u"tb_ChatBuff.tbl", TB_CHATBUFF, ChatBuffLookups, Global, 5)                  \
  TABLE(TitleTbl, u"tb_Title.tbl", TB_TITLE, TitleLookups, Never, 2, 6)                            \
  TABLE(YangYakTextTbl, u"tb_YangyakText.tbl", TB_YANGYAKTEXT, YangYakTextLookups, Global, 5, 14)  \
  TABLE(DailyMissionTbl, u"tb_Daymission.tbl", TB_DAYMISSION, UniqueKeyChart<TB_DAYMISSION>,       \
        Global)                                                                                    \
  TABLE(IndunUiInfo, u"tb_IndunUiInfo.tbl", TB_INDUNUIINFO, IndunUiInfoLookups, Global, 9, 15, 19, \
        23, 27, 31, 65, 69)                                                                        \
  TABLE(EnchantEffectTbl, u"tb_Enchanteffect.tbl", TB_ENCHANTEFFECT,                               \
        UniqueKeyChart<TB_ENCHANTEFFECT>, Global)                                                  \
  TABLE(ListQuestTbl, u"tb_ListQuest.tbl", TB_LISTQUEST, UniqueKeyChart<TB_LISTQUEST>, Global, 18, \
        23, 27, 31, 35, 39, 44, 48, 52, 56, 60)                                                    \
  TABLE(RouletteTbl, u"tb_Roulette.tbl", TB_ROULETTE, UniqueKeyChart<TB_ROULETTE>, Never)          \
  TABLE(PersonalShopTbl, u"tb_PersonalShopPoint.tbl", TB_PERSONALSHOPPOINT,                        \
        UniqueKeyChart<TB_PERSONALSHOPPOINT>, Never)                                               \
  TABLE(SkillEffectTbl, u"tb_skilleffect.tbl", TB_SKILLEFFECT, UniqueKeyChart<TB_SKILLEFFECT>,     \
        Global)                                                                                    \
  TABLE(WorldMapDataTbl, u"tb_Worldmap.tbl", TB_WORLDMAP, UniqueKeyChart<TB_WORLDMAP>, Never, 22,  \
        54, 58, 62, 66, 70, 74, 78, 82, 86, 90, 94, 98, 102, 106, 110, 114, 118, 122, 126, 130,    \
        134, 138, 142, 146)                                                                        \
  TABLE(GiftPocketTbl, u"tb_GiftPocket.tbl", TB_GIFTPOCKET, UniqueKeyChart<TB_GIFTPOCKET>, Global, \
        33)                                                                                        \
  TABLE(DisuseTbl, u"tb_DisUse.tbl", TB_DISUSE, DisuseLookups, Global)                             \
  TABLE(EquipelEmentrelationTbl, u"tb_EquipElementRelation.tbl", TB_EQUIPELEMENTRELATION,          \
        UniqueKeyChart<TB_EQUIPELEMENTRELATION>, Global)                                           \
  TABLE(TitleNicknameTbl, u"tb_TitleNickName.tbl", TB_TITLENICKNAME,                               \
        UniqueKeyChart<TB_TITLENICKNAME>, Global, 4, 39, 43)                                       \
  TABLE(ComebackItemTbl, u"tb_ComeBackItem.tbl", TB_COMEBACKITEM, UniqueKeyChart<TB_COMEBACKITEM>, \
        Owned)                                                                                     \
  TABLE(GuildbenefitsTbl, u"tb_GuildBenefits.tbl", TB_GUILDBENEFITS, GuildbenefitsLookups, Global, \
        7, 34, 38)                                                                                 \
  TABLE(RankingEventTbl, u"tb_RankingEvent.tbl", TB_RANKINGEVENT, RankingEventScan, Global, 14)    \
  TABLE(UpgradeEquipTbl, u"tb_UpgradeEquip.tbl", TB_UPGRADEEQUIP, UpgradeEquipScan, Global)        \
  TABLE(EquipRefineTbl, u"tb_EquipRefine.tbl", TB_EQUIPREFINE, EquipRefineScan, Global)            \
  TABLE(ConvenientFunctionTbl, u"tb_ConvenientFunction.tbl", TB_CONVENIENTFUNCTION,                \
        ConvenientFunctionScan, Global, 16, 20)                                                    \
  TABLE(NpcStorelTbl, u"tb_NpcStoreL.tbl", TB_NPCSTOREL, NpcStorelScan, Global, 21)                \
  TABLE(NpcStoreItemTbl, u"tb_NpcStoreItem.tbl", TB_NPCSTOREITEM, NpcStoreItemScan, Global)        \
  TABLE(NestOfAncientDragonReward, u"tb_NestOfAncientDragonReward.tbl",                            \
        TB_NESTOFANCIENTDRAGONREWARD, NestOfAncientDragonScan, Global, 15)                         \
  TABLE(TgaAvatarlist, u"tb_TgaAvatarList.tbl", TB_TGAAVATARLIST, TgaAvatarScan, Global)           \
  TABLE(RarodachainBuffTbl, u"tb_RarodaLinkBuff.tbl", TB_RARODALINKBUFF, RarodachainBuffScan,      \
        Owned)                                                                                     \
  TABLE(LetterQuestTbl, u"tb_LetterQuest.tbl", TB_LETTERQUEST, LetterQuestScan, Global, 12, 20,    \
        32, 36)                                                                                    \
  TABLE(InterGrationEventUIInfoTbl, u"tb_IntergrationEventUiInfo.tbl", TB_INTERGRATIONEVENTUIINFO, \
        InterGrationEventScan, Global)                                                             \
  TABLE(DonateStoneEventInfoTbl, u"tb_donatestoneeventinfo.tbl", TB_DONATESTONEEVENTINFO,          \
        DonateStoneInfoScan, Global)                                                               \
  TABLE(DonateStoneEventTimeTbl, u"tb_donatestoneeventtime.tbl", TB_DONATESTONEEVENTTIME,          \
        DonateStoneTimeScan, Never)                                                                \
  TABLE(AttendanceRewardTbl, u"tb_AttendanceReward.tbl", TB_ATTENDANCEREWARD,                      \
        UniqueKeyChart<TB_ATTENDANCEREWARD>, Owned)                                                \
  TABLE(LevelUpEventTbl, u"tb_LevelUpEvent.tbl", TB_LEVELUPEVENT, LevelUpEventScan, Global)        \
  TABLE(RarodaSlotTbl, u"tb_RarodaSlot.tbl", TB_RARODASLOT, RarodaSlotScan, Global)                \
  TABLE(EnchantAccTbl, u"tb_EnchantAcc.tbl", TB_ENCHANTACC, EnchantAccScan, Global)                \
  TABLE(EquipGrowupTbl, u"tb_UpgradeItem.tbl", TB_UPGRADEITEM, EquipGrowupScan, Global)            \
  TABLE(BeautyshopTbl, u"tb_BeautyShop.tbl", TB_BEAUTYSHOP, BeautyshopScan, Global)                \
  TABLE(PremiumbeautyshopTbl, u"tb_PremiumBeautyShop.tbl", TB_PREMIUMBEAUTYSHOP,                   \
        PremiumbeautyshopScan, Owned)
