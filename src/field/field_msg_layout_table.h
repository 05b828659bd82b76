#pragma once

// The one table of field message layouts: X(name, type, size word, structure bytes, serial
// rule, defaults...). Each default is VM_FILL(width, value, offset, stride, count) or
// VM_RECORD(record constructor, offset, stride, count). A row with named fields is
// N(name, type, size word, structure bytes, serial rule, (VM_FIELD(name, type, offset) ...),
// defaults...): each field gets typed accessors `Name()` and `SetName(v)`, and a run of fields
// written VM_ARRAY(name, type, offset, count) gets `Name(i)` and `SetName(i, v)`. A new message is
// named from the start; an old one is named when its code is touched. field_msg_layouts.h
// turns every row into a FieldMsg<name> structure with its Init and into the runtime layout list.
// A request that is only the head of a longer answer has its own name after the answer's row;
// the lookup by id finds the answer.
// clang-format off
#define VAELMOOR_FIELD_MSG_LAYOUTS(X, N) \
  X(14, 14, 20, 20, kSerialCopied, VM_FILL(4, -1, 12, 0, 1)) \
  N(16, 16, 72, 72, kSerialCopied, (VM_ARRAY(CommandText, uint8_t, 12, 60))) \
  X(17, 17, 76, 76, kSerialCopied) \
  X(18, 18, 140, 140, kSerialCopied) \
  N(19, 19, 36, 36, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(20, 20, 40, 40, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(BuildNumber, uint32_t, 16) VM_FIELD(RelayPort, uint16_t, 20) VM_FIELD(StartingSerial, uint32_t, 24) VM_ARRAY(OwnAddress, uint8_t, 28, 4) VM_FIELD(KeyHalfAFirst, uint32_t, 32) VM_FIELD(KeyHalfASecond, uint32_t, 36)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, 1, 24, 0, 1)) \
  X(21, 21, 256, 256, kSerialZero, VM_FILL(2, -1, 254, 0, 1)) \
  N(23, 23, 240, 240, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(Kind, uint32_t, 16) VM_ARRAY(Name, uint8_t, 20, 20) VM_ARRAY(Line, uint8_t, 40, 200))) \
  N(24, 24, 432, 432, kSerialCopied, (VM_FIELD(EntryByte, uint8_t, 288) VM_FIELD(RecentSystem, uint8_t, 293) VM_FIELD(StealthMode, uint8_t, 431)), VM_FILL(4, 255, 288, 0, 1)) \
  X(28, 28, 20, 20, kSerialCopied) \
  N(29, 29, 24, 24, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(Theme, uint16_t, 16) VM_FIELD(Stage, uint16_t, 18) VM_FIELD(PositionX, uint16_t, 20) VM_FIELD(PositionY, uint16_t, 22)), VM_FILL(4, -1, 12, 0, 1)) \
  N(30, 30, 416, 416, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_ARRAY(Name, uint8_t, 16, 20) VM_ARRAY(SecondName, uint8_t, 36, 20) VM_FIELD(Theme, int16_t, 56) VM_FIELD(Stage, int16_t, 58) VM_FIELD(PosX, int16_t, 60) VM_FIELD(PosY, int16_t, 62) VM_FIELD(BodyKind, uint8_t, 64) VM_ARRAY(LookBytes, uint8_t, 65, 8) VM_FIELD(LookExtra, uint8_t, 73) VM_FIELD(VisibilityMode, uint8_t, 74) VM_FIELD(StatusA, int8_t, 75) VM_FIELD(FormMode, uint8_t, 76) VM_FIELD(FormKind, uint8_t, 77) VM_FIELD(E4, uint32_t, 80) VM_FIELD(E7, uint32_t, 84) VM_FIELD(E8, uint32_t, 88) VM_FIELD(E5, uint32_t, 92) VM_FIELD(E6, uint32_t, 96) VM_FIELD(E1, uint32_t, 100) VM_FIELD(E2, uint32_t, 104) VM_FIELD(E0, uint32_t, 108) VM_FIELD(E3, uint32_t, 112) VM_FIELD(PetId, uint32_t, 116) VM_FIELD(E9, uint32_t, 120) VM_FIELD(PetBId, uint32_t, 124) VM_FIELD(E10, uint32_t, 128) VM_FIELD(BaseLookId, uint32_t, 132) VM_ARRAY(PetName, uint8_t, 136, 20) VM_FIELD(PetLevel, uint8_t, 156) VM_FIELD(PetValue1, int32_t, 160) VM_FIELD(PetValue2, int32_t, 164) VM_FIELD(PetExp, uint32_t, 168) VM_FIELD(PetDecoId, uint32_t, 172) VM_FIELD(PetOption, uint32_t, 176) VM_ARRAY(PetBName, uint8_t, 180, 20) VM_FIELD(PetBLevel, uint8_t, 200) VM_FIELD(PetBValue1, int32_t, 204) VM_FIELD(PetBValue2, int32_t, 208) VM_FIELD(PetBExp, uint32_t, 212) VM_FIELD(PetFlag, uint8_t, 216) VM_FIELD(ShowE9, uint8_t, 217) VM_FIELD(ShowE2, uint8_t, 218) VM_FIELD(ShowE5, uint8_t, 219) VM_FIELD(ShowE3, uint8_t, 220) VM_FIELD(PartValueFlagA, uint8_t, 221) VM_FIELD(PartValueFlagB, uint8_t, 222) VM_FIELD(PcBangGrade, uint8_t, 223) VM_FIELD(ShowE10, uint8_t, 224) VM_FIELD(PartValueA, int16_t, 226) VM_FIELD(PartValueB, int16_t, 228) VM_FIELD(PcBangType, uint8_t, 240) VM_FIELD(PcBangValue, uint32_t, 244) VM_FIELD(StatusB, int32_t, 248) VM_FIELD(StatusC, int8_t, 252) VM_FIELD(StatusD, int8_t, 253) VM_FIELD(StatusE, int8_t, 254) VM_FIELD(StatusF, uint8_t, 255) VM_FIELD(StatusG, uint8_t, 256) VM_FIELD(StatusH, int8_t, 257) VM_FIELD(StatusI, int8_t, 258) VM_FIELD(StatusJ, int8_t, 259) VM_FIELD(ValueK, int16_t, 260) VM_FIELD(ValueL, uint8_t, 262) VM_FIELD(FlagM, uint8_t, 263) VM_ARRAY(PropertyBytes, uint8_t, 264, 5) VM_ARRAY(ProfileText, uint8_t, 269, 31) VM_FIELD(ProfileValue, uint32_t, 300) VM_FIELD(PartByte, uint8_t, 304) VM_FIELD(FlagN, uint8_t, 305) VM_FIELD(SeanceId, uint32_t, 308) VM_FIELD(SeanceLevel, uint8_t, 312) VM_FIELD(SoulForm, uint8_t, 320) VM_FIELD(SoulValue, uint32_t, 324) VM_FIELD(SoulDressId, uint32_t, 328) VM_FIELD(AuraItemId, uint32_t, 332) VM_FIELD(SoulPartValue, int16_t, 336) VM_FIELD(RidingPet, uint8_t, 338) VM_FIELD(WeddingRole, int8_t, 339) VM_FIELD(SeriesItemId, uint32_t, 340) VM_FIELD(PreviewItemId, uint32_t, 344) VM_FIELD(StanceKind, uint8_t, 348) VM_FIELD(AuraKind, uint8_t, 349) VM_FIELD(AuraValue, uint32_t, 352) VM_FIELD(LevelAura, uint8_t, 356) VM_FIELD(StatusO, uint8_t, 358) VM_FIELD(StatusP, uint8_t, 359) VM_FIELD(ShowE7, uint8_t, 360) VM_FIELD(ShowE8, uint8_t, 361) VM_FIELD(VehicleItemId, uint32_t, 364) VM_FIELD(MountKind, int16_t, 368) VM_FIELD(MountValue, uint16_t, 372) VM_FIELD(FateWarSide, uint8_t, 376) VM_FIELD(ChaosWarSide, uint8_t, 377) VM_FIELD(ValueQ, uint32_t, 384) VM_FIELD(ValueR, uint32_t, 388) VM_FIELD(ValueS, uint32_t, 392) VM_FIELD(ValueT, uint32_t, 396) VM_FIELD(ValueU, uint8_t, 404) VM_FIELD(RecordCode, uint32_t, 408) VM_FIELD(AutoHuntIcon, uint8_t, 412)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 71, 1, 2), VM_FILL(1, 1, 217, 1, 8), VM_FILL(4, -1, 244, 0, 1), VM_FILL(2, -1, 260, 0, 1), VM_FILL(1, -1, 262, 0, 1), VM_FILL(4, -1, 300, 0, 1), VM_FILL(4, -1, 328, 4, 2), VM_FILL(1, 1, 360, 1, 2), VM_FILL(4, -1, 384, 0, 1), VM_FILL(4, -1, 408, 0, 1)) \
  N(31, 31, 16, 16, kSerialCopied, (VM_FIELD(ObjectId, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(34, 34, 24, 24, kSerialCopied) \
  N(35, 35, 20, 20, kSerialCopied, (VM_FIELD(ItemId, int32_t, 12) VM_FIELD(Pocket, uint8_t, 16) VM_FIELD(Slot, uint8_t, 17) VM_FIELD(Count, int16_t, 18))) \
  N(36, 36, 16, 16, kSerialZero, (VM_FIELD(CharacterId, uint32_t, 12))) \
  N(37, 37, 20, 20, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(UdpPortNetworkOrder, uint16_t, 16))) \
  N(38, 38, 124, 124, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(HorizontalSpeed, float, 24) VM_FIELD(Facing, uint8_t, 28) VM_FIELD(GuildIdPlusOne, uint32_t, 32) VM_FIELD(PetAReported, uint8_t, 36) VM_FIELD(PetAOwnerId, uint32_t, 40) VM_FIELD(PetATargetKind, uint8_t, 44) VM_FIELD(PetATargetId, uint32_t, 48) VM_FIELD(PetAX, float, 52) VM_FIELD(PetAY, float, 56) VM_FIELD(PetASpeed, float, 60) VM_FIELD(PetAPose, uint8_t, 64) VM_FIELD(PetAFacing, uint8_t, 65) VM_FIELD(PetAFlightValue1, float, 68) VM_FIELD(PetAFlightValue2, float, 72) VM_FIELD(PetBReported, uint8_t, 76) VM_FIELD(PetBOwnerId, uint32_t, 80) VM_FIELD(PetBTargetKind, uint8_t, 84) VM_FIELD(PetBTargetId, uint32_t, 88) VM_FIELD(PetBX, float, 92) VM_FIELD(PetBY, float, 96) VM_FIELD(PetBSpeed, float, 100) VM_FIELD(PetBPose, uint8_t, 104) VM_FIELD(PetBFacing, uint8_t, 105) VM_FIELD(PetBFlightValue1, float, 108) VM_FIELD(PetBFlightValue2, float, 112) VM_FIELD(PetARidden, uint8_t, 116) VM_FIELD(BonusKindAndSide, int16_t, 118) VM_FIELD(BigHitMark, uint8_t, 120) VM_FIELD(SpiritPresent, uint8_t, 121) VM_FIELD(DisplayByte, uint8_t, 122)), VM_FILL(4, -1, 32, 0, 1), VM_FILL(1, 1, 65, 0, 1), VM_FILL(1, 1, 105, 0, 1), VM_FILL(2, -1, 118, 0, 1)) \
  N(39, 39, 48, 48, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(HorizontalSpeed, float, 24) VM_FIELD(Facing, uint8_t, 28) VM_FIELD(PreviewKind, uint8_t, 29) VM_FIELD(GuildIdPlusOne, uint32_t, 32) VM_FIELD(BonusKindAndWar, int16_t, 36) VM_FIELD(SeriesStep, uint32_t, 40) VM_FIELD(SpiritFlag, uint8_t, 44)), VM_FILL(4, -1, 32, 0, 1), VM_FILL(2, -1, 36, 0, 1)) \
  N(40, 40, 36, 36, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PeerId, uint32_t, 16) VM_FIELD(PositionX, float, 20) VM_FIELD(PositionY, float, 24) VM_FIELD(HorizontalSpeed, float, 28) VM_FIELD(Facing, uint8_t, 32)), VM_FILL(1, 1, 32, 0, 1)) \
  N(41, 41, 44, 44, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(Facing, uint8_t, 16) VM_FIELD(HorizontalSpeed, float, 20) VM_FIELD(PositionX, float, 24) VM_FIELD(PositionY, float, 28) VM_FIELD(PreviewKind, uint8_t, 32) VM_FIELD(GuildIdPlusOne, uint32_t, 36) VM_FIELD(BonusKindAndWar, int16_t, 40)), VM_FILL(1, 1, 16, 0, 1), VM_FILL(4, -1, 36, 0, 1), VM_FILL(2, -1, 40, 0, 1)) \
  N(42, 42, 40, 40, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(JumpState, int8_t, 16) VM_FIELD(PositionX, float, 20) VM_FIELD(PositionY, float, 24) VM_FIELD(HorizontalSpeed, float, 28) VM_FIELD(VerticalSpeed, float, 32) VM_FIELD(PreviewKind, uint8_t, 36) VM_FIELD(SpiritFlag, uint8_t, 37))) \
  N(43, 43, 60, 60, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(HandShot, uint8_t, 16) VM_FIELD(SkillStep, uint8_t, 17) VM_FIELD(PlayerTarget, uint16_t, 18) VM_FIELD(MonsterTarget, uint16_t, 20) VM_FIELD(PendingSkillA, uint16_t, 22) VM_FIELD(PendingSkillB, uint16_t, 24) VM_FIELD(SkillId, int32_t, 28) VM_FIELD(ActionStep, uint8_t, 32) VM_FIELD(SkillState, uint8_t, 33) VM_ARRAY(AttackValue, int32_t, 36, 4) VM_FIELD(SkillOption1, uint8_t, 52) VM_FIELD(SkillOption2, uint8_t, 53) VM_FIELD(EffectParam, int32_t, 56)), VM_FILL(2, -1, 18, 2, 2), VM_FILL(4, -1, 56, 0, 1)) \
  N(44, 44, 60, 60, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(HitState, uint8_t, 16) VM_FIELD(HitDamage, int32_t, 20) VM_FIELD(HitEffect, uint8_t, 24) VM_FIELD(HitSource, int32_t, 28) VM_FIELD(HitParam, int32_t, 32) VM_FIELD(HitFlag, uint8_t, 36) VM_FIELD(HitFlags, uint16_t, 38) VM_FIELD(BonusSkillId, int32_t, 40) VM_FIELD(BonusDamage, int32_t, 44) VM_FIELD(WhisperBattleMap, uint8_t, 48) VM_FIELD(SideA, uint8_t, 49) VM_FIELD(SideB, uint8_t, 50) VM_FIELD(HitExtraA, int32_t, 52) VM_FIELD(HitExtraB, int32_t, 56)), VM_FILL(4, -1, 28, 0, 1), VM_FILL(1, 1, 36, 0, 1), VM_FILL(4, -1, 40, 0, 1)) \
  N(45, 45, 76, 76, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(Damage, int32_t, 16) VM_FIELD(HitWord, uint16_t, 20) VM_FIELD(HitEffect, uint8_t, 22) VM_FIELD(HitParam, int32_t, 24) VM_FIELD(DamageRolled, int32_t, 28) VM_FIELD(DamageFlags, uint8_t, 32) VM_FIELD(HitSource, int32_t, 36) VM_FIELD(HitFlag, uint8_t, 40) VM_FIELD(ProcRoll, int32_t, 44) VM_FIELD(AttackRoll, int32_t, 48) VM_FIELD(HitFlags, uint16_t, 52) VM_FIELD(BonusSkillId, int32_t, 56) VM_FIELD(BonusDamage, int32_t, 60) VM_ARRAY(Option, uint8_t, 64, 3) VM_FIELD(WhisperBattleMap, uint8_t, 67) VM_FIELD(HitExtraA, int32_t, 68) VM_FIELD(HitExtraB, int32_t, 72)), VM_FILL(4, -1, 36, 0, 1), VM_FILL(4, -1, 56, 0, 1), VM_FILL(1, 1, 40, 0, 1), VM_FILL(4, 100, 44, 0, 1)) \
  N(46, 46, 72, 72, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PositionX, uint16_t, 16) VM_FIELD(PositionY, uint16_t, 18) VM_FIELD(PlayerTarget, uint16_t, 20) VM_FIELD(MonsterTarget, uint16_t, 22) VM_FIELD(PendingSkillA, uint16_t, 24) VM_FIELD(PendingSkillB, uint16_t, 26) VM_FIELD(SkillId, int32_t, 28) VM_FIELD(SpellSerial, uint16_t, 32) VM_FIELD(ActionStep, uint16_t, 34) VM_FIELD(UseSkillId, int32_t, 36) VM_FIELD(SkillValue, float, 40) VM_FIELD(UseSkillLevel, uint8_t, 44) VM_FIELD(SkillOption1, uint8_t, 45) VM_FIELD(SkillOption2, uint8_t, 46) VM_FIELD(LinkedKind, uint8_t, 47) VM_ARRAY(LinkedIds, uint16_t, 48, 6) VM_FIELD(SpellValueB, int32_t, 60) VM_FIELD(SpellValueA, int32_t, 64) VM_FIELD(EffectParam, int32_t, 68)), VM_FILL(2, -1, 20, 2, 2), VM_FILL(4, 1, 44, 0, 1), VM_FILL(2, -1, 48, 2, 6), VM_FILL(4, -1, 60, 0, 1), VM_FILL(4, -1, 68, 0, 1)) \
  N(47, 47, 20, 20, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(Dead, uint8_t, 16))) \
  N(49, 49, 92, 92, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PositionX, uint16_t, 16) VM_FIELD(PositionY, uint16_t, 18) VM_FIELD(UseSkillId, int32_t, 20) VM_FIELD(FrameEffectMode, uint8_t, 24) VM_FIELD(SkillStep, uint8_t, 25) VM_FIELD(LinkedKind, uint8_t, 26) VM_ARRAY(LinkedIds, uint16_t, 28, 6) VM_FIELD(PendingSkillA, uint16_t, 40) VM_FIELD(PendingSkillB, uint16_t, 42) VM_FIELD(SkillId, int32_t, 44) VM_FIELD(ActionStep, uint8_t, 48) VM_FIELD(SkillState, uint8_t, 49) VM_FIELD(SkillValue, float, 52) VM_FIELD(UseSkillLevel, uint8_t, 56) VM_FIELD(SkillOption1, uint8_t, 57) VM_FIELD(SkillOption2, uint8_t, 58) VM_FIELD(SpiritFlag, uint8_t, 59) VM_FIELD(CardValue, int32_t, 60) VM_FIELD(EffectMode, int32_t, 64) VM_FIELD(LinkedSkillId, int32_t, 68) VM_ARRAY(RelayTargets, uint8_t, 72, 10) VM_FIELD(TempWeaponId, int32_t, 84) VM_FIELD(EffectParam, int32_t, 88))) \
  X(56, 56, 96, 96, kSerialCopied, VM_FILL(1, 255, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(1, 1, 24, 0, 1), VM_FILL(4, -1, 64, 0, 1)) \
  N(63, 63, 52, 52, kSerialCopied, (VM_FIELD(Kind, int32_t, 12) VM_FIELD(Level, uint8_t, 16) VM_FIELD(HitCond, uint8_t, 17) VM_FIELD(Dir, uint8_t, 18) VM_FIELD(MoveKind, uint8_t, 19) VM_FIELD(PositionX, int16_t, 20) VM_FIELD(PositionY, int16_t, 22) VM_FIELD(VelX, uint16_t, 24) VM_FIELD(VelY, uint16_t, 26) VM_FIELD(Hp, int32_t, 28) VM_FIELD(Id, int16_t, 32) VM_FIELD(EffectParam, uint16_t, 34) VM_FIELD(Attack2, uint16_t, 36) VM_FIELD(Attack, uint16_t, 38) VM_FIELD(CombatValue, int32_t, 40) VM_FIELD(State, uint8_t, 44) VM_FIELD(ReportValue, uint16_t, 46) VM_FIELD(AuxFlag, uint8_t, 48) VM_FIELD(Mode, int8_t, 49)), VM_FILL(1, -1, 49, 0, 1)) \
  N(66, 66, 2568, 2568, kSerialCopied, (VM_FIELD(Count, int32_t, 12) VM_ARRAY(Msg, int8_t, 16, 50) VM_ARRAY(Level, uint8_t, 66, 50) VM_ARRAY(HitCond, uint8_t, 116, 50) VM_ARRAY(Dir, uint8_t, 166, 50) VM_ARRAY(MoveKind, uint8_t, 216, 50) VM_ARRAY(State, uint8_t, 266, 50) VM_ARRAY(Id, int16_t, 316, 50) VM_ARRAY(PositionX, int16_t, 416, 50) VM_ARRAY(PositionY, int16_t, 516, 50) VM_ARRAY(MoveX, int16_t, 616, 50) VM_ARRAY(MoveY, int16_t, 716, 50) VM_ARRAY(VelX, uint16_t, 816, 50) VM_ARRAY(VelY, uint16_t, 916, 50) VM_ARRAY(EffectParam, uint16_t, 1016, 50) VM_ARRAY(Attack2, uint16_t, 1116, 50) VM_ARRAY(Attack, uint16_t, 1216, 50) VM_ARRAY(CombatValue, int32_t, 1316, 50) VM_ARRAY(Kind, int32_t, 1516, 50) VM_ARRAY(Speed, float, 1716, 50) VM_ARRAY(ReportValue, uint16_t, 1916, 50) VM_ARRAY(Hp, int32_t, 2016, 50) VM_ARRAY(MaxHp, int32_t, 2216, 50) VM_ARRAY(AuxFlag, uint8_t, 2416, 50) VM_ARRAY(Side, uint8_t, 2466, 50) VM_ARRAY(Mode, int8_t, 2516, 50)), VM_FILL(2, -1, 316, 2, 50), VM_FILL(4, -1, 2016, 4, 100), VM_FILL(1, -1, 2516, 1, 50)) \
  X(67, 67, 20, 20, kSerialCopied) \
  X(68, 68, 53616, 53616, kSerialCopied, VM_FILL(4, -1, 16, 268, 200), VM_FILL(4, -1, 232, 268, 200), VM_FILL(4, 1, 52, 268, 200), VM_FILL(1, 1, 63, 268, 200), VM_FILL(1, 1, 64, 268, 200), VM_FILL(1, 1, 65, 268, 200), VM_FILL(1, 1, 66, 268, 200), VM_FILL(1, 1, 67, 268, 200), VM_FILL(1, 1, 68, 268, 200), VM_FILL(1, 1, 69, 268, 200), VM_FILL(1, 1, 70, 268, 200), VM_FILL(1, 1, 71, 268, 200), VM_FILL(2, -1, 272, 268, 200)) \
  N(69, 69, 52, 52, kSerialCopied, (VM_FIELD(AttackerId, uint16_t, 12) VM_FIELD(MonsterId, uint16_t, 14) VM_FIELD(MonsterKey, uint16_t, 16) VM_FIELD(Damage, int32_t, 20) VM_FIELD(FromX, int16_t, 24) VM_FIELD(SkillId, int32_t, 28) VM_FIELD(ProjectileHit, uint8_t, 32) VM_FIELD(ReportKind, uint8_t, 33) VM_FIELD(CastSerial, int32_t, 36) VM_FIELD(ChargeLevel, uint8_t, 40) VM_FIELD(HitX, int16_t, 42) VM_FIELD(HitY, int16_t, 44) VM_FIELD(PlayerWordA, uint16_t, 46) VM_FIELD(PlayerWordB, uint16_t, 48) VM_FIELD(MonsterMotion, uint8_t, 50)), VM_FILL(2, -1, 12, 0, 1), VM_FILL(4, -1, 36, 0, 1)) \
  N(70, 70, 32, 32, kSerialCopied, (VM_FIELD(Amount, int32_t, 12) VM_FIELD(HitEffect, uint16_t, 16) VM_FIELD(AttackerId, uint16_t, 18) VM_FIELD(HitSource, int32_t, 20) VM_FIELD(HitParam, int32_t, 24) VM_FIELD(ElementFlag, uint8_t, 28) VM_FIELD(HitReport, uint8_t, 29)), VM_FILL(2, -1, 18, 0, 1), VM_FILL(4, -1, 20, 0, 1), VM_FILL(4, -1, 24, 0, 1)) \
  X(71, 71, 12, 12, kSerialCopied) \
  N(72, 72, 24, 24, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(RespawnTheme, int16_t, 16) VM_FIELD(RespawnStage, int16_t, 18) VM_FIELD(RespawnX, int16_t, 20) VM_FIELD(RespawnY, int16_t, 22)), VM_FILL(4, -1, 12, 0, 1)) \
  N(74, 74, 144, 144, kSerialZero, (VM_ARRAY(ServerId, uint32_t, 12, 7) VM_ARRAY(ItemId, int32_t, 40, 7) VM_ARRAY(ItemX, int16_t, 68, 7) VM_ARRAY(ItemY, int16_t, 82, 7) VM_FIELD(OwnerCharacterId, uint32_t, 96) VM_ARRAY(ValueWord, uint32_t, 100, 7)), VM_FILL(4, -1, 96, 0, 1)) \
  N(75, 75, 20, 20, kSerialCopied, (VM_FIELD(ServerId, uint32_t, 12) VM_FIELD(ItemId, int32_t, 16))) \
  N(76, 76, 24, 24, kSerialCopied, (VM_FIELD(ItemServerId, uint32_t, 12) VM_FIELD(ItemId, int32_t, 16) VM_FIELD(PickUpFlag, uint8_t, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  N(77, 77, 40, 40, kSerialCopied, (VM_FIELD(CollectorId, int32_t, 12) VM_FIELD(ItemServerId, uint32_t, 16) VM_FIELD(ItemId, int32_t, 20) VM_FIELD(TakenByPet, uint8_t, 24) VM_FIELD(ListFlag, uint8_t, 25) VM_FIELD(Amount, int16_t, 26) VM_FIELD(InventorySlot, int8_t, 28)), VM_FILL(4, -1, 12, 4, 2), VM_FILL(2, -1, 26, 0, 1), VM_FILL(1, -1, 28, 0, 1)) \
  N(78, 78, 28, 28, kSerialZero, (VM_FIELD(ServerId, uint32_t, 12) VM_FIELD(ItemId, int32_t, 16) VM_FIELD(ItemX, int16_t, 20) VM_FIELD(ItemY, int16_t, 22) VM_FIELD(ValueWord, uint32_t, 24))) \
  N(79, 79, 5016, 5016, kSerialZero, (VM_FIELD(Count, int32_t, 12) VM_ARRAY(ServerId, uint32_t, 16, 200) VM_ARRAY(ItemId, int32_t, 816, 200) VM_ARRAY(ItemX, int16_t, 1616, 200) VM_ARRAY(ItemY, int16_t, 2016, 200) VM_ARRAY(ValueWord, uint32_t, 2416, 200) VM_ARRAY(VerticalSpeed, float, 3216, 200) VM_ARRAY(Facing, uint8_t, 4016, 200) VM_ARRAY(HorizontalSpeed, float, 4216, 200))) \
  X(80, 80, 216, 216, kSerialCopied, VM_FILL(1, -1, 54, 1, 7), VM_FILL(4, 1000, 188, 0, 1), VM_FILL(4, -1, 212, 0, 1)) \
  N(81, 81, 24, 24, kSerialCopied, (VM_FIELD(Hp, uint32_t, 12) VM_FIELD(Sp, uint32_t, 16) VM_FIELD(AuxCurrent, int16_t, 20) VM_FIELD(AuxMax, int16_t, 22))) \
  X(82, 82, 28, 28, kSerialCopied) \
  X(83, 83, 28, 28, kSerialCopied) \
  X(84, 84, 20, 20, kSerialCopied) \
  X(85, 85, 20, 20, kSerialCopied) \
  X(86, 86, 20, 20, kSerialCopied) \
  X(87, 87, 28, 28, kSerialZero) \
  X(88, 88, 28, 28, kSerialZero) \
  X(89, 89, 28, 28, kSerialCopied) \
  X(90, 90, 36, 36, kSerialCopied) \
  N(91, 91, 40, 40, kSerialCopied, (VM_FIELD(Experience, int64_t, 16) VM_FIELD(FirstPetValue, uint32_t, 24) VM_FIELD(SecondPetValue, uint32_t, 28) VM_FIELD(Bonus, int32_t, 36))) \
  N(92, 92, 192, 192, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(E4, uint32_t, 16) VM_FIELD(E7, uint32_t, 20) VM_FIELD(E8, uint32_t, 24) VM_FIELD(E5, uint32_t, 28) VM_FIELD(E6, uint32_t, 32) VM_FIELD(E1, uint32_t, 36) VM_FIELD(E2, uint32_t, 40) VM_FIELD(E0, uint32_t, 44) VM_FIELD(E3, uint32_t, 48) VM_FIELD(PetId, uint32_t, 52) VM_FIELD(E9, uint32_t, 56) VM_FIELD(PetBId, uint32_t, 60) VM_FIELD(E10, uint32_t, 64) VM_FIELD(BaseLookId, uint32_t, 68) VM_FIELD(PetLevel, uint8_t, 92) VM_FIELD(PetValue1, int32_t, 96) VM_FIELD(PetValue2, int32_t, 100) VM_FIELD(PetExp, uint32_t, 104) VM_FIELD(PetDecoId, uint32_t, 108) VM_FIELD(PetOption, uint32_t, 112) VM_FIELD(PetChanged, uint8_t, 116) VM_FIELD(PetBLevel, uint8_t, 137) VM_FIELD(PetBRenew, uint8_t, 138) VM_FIELD(PetBValue1, int32_t, 140) VM_FIELD(PetBValue2, int32_t, 144) VM_FIELD(PetBExp, uint32_t, 148) VM_FIELD(PetFlag, uint8_t, 152) VM_FIELD(ShowE9, uint8_t, 153) VM_FIELD(ShowE2, uint8_t, 154) VM_FIELD(ShowE5, uint8_t, 155) VM_FIELD(ShowE3, uint8_t, 156) VM_FIELD(PartValueFlagA, uint8_t, 157) VM_FIELD(PartValueFlagB, uint8_t, 158) VM_FIELD(PcBangGrade, uint8_t, 159) VM_FIELD(ShowE10, uint8_t, 160) VM_FIELD(PartValueA, int16_t, 162) VM_FIELD(PartValueB, int16_t, 164) VM_FIELD(PartByte, uint8_t, 166) VM_FIELD(SeanceId, uint32_t, 168) VM_FIELD(SeanceLevel, uint8_t, 172) VM_FIELD(SoulPartValue, int16_t, 174) VM_FIELD(RidingPet, uint8_t, 176) VM_FIELD(WeddingRole, int8_t, 177) VM_FIELD(ShowE7, uint8_t, 178) VM_FIELD(ShowE8, uint8_t, 179) VM_FIELD(KeepCompanions, uint8_t, 188)), VM_FILL(1, 1, 153, 1, 8), VM_FILL(1, 1, 178, 1, 2)) \
  N(93, 93, 20, 20, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(Level, uint8_t, 16))) \
  N(94, 94, 16, 16, kSerialCopied, (VM_FIELD(Change, int32_t, 12))) \
  N(95, 95, 16, 16, kSerialCopied, (VM_FIELD(StatIndex, uint8_t, 12))) \
  X(96, 96, 92, 92, kSerialCopied) \
  X(97, 97, 20, 20, kSerialCopied, VM_FILL(2, -1, 12, 0, 1)) \
  N(98, 98, 16, 16, kSerialCopied, (VM_FIELD(FromKeyboard, uint8_t, 12))) \
  X(99, 99, 20, 20, kSerialCopied, VM_FILL(2, -1, 12, 0, 1)) \
  X(100, 100, 23088, 23088, kSerialCopied, VM_FILL(4, -1, 1532, 0, 1), VM_FILL(4, -1, 1588, 0, 1), VM_FILL(4, -1, 15676, 4, 144), VM_FILL(4, -1, 21156, 4, 385)) \
  X(101, 101, 2344, 2344, kSerialCopied, VM_FILL(4, -1, 1524, 0, 1), VM_FILL(4, -1, 1532, 0, 1), VM_FILL(4, -1, 1572, 0, 1), VM_FILL(4, -1, 2136, 4, 25)) \
  X(102, 102, 6636, 6636, kSerialCopied, VM_FILL(4, -1, 6060, 4, 72)) \
  X(103, 103, 6348, 6348, kSerialCopied, VM_FILL(4, -1, 6060, 4, 72)) \
  X(104, 104, 1528, 1528, kSerialCopied, VM_FILL(2, -1, 1092, 0, 1), VM_FILL(4, -1, 1240, 4, 72)) \
  X(105, 105, 1236, 1236, kSerialCopied, VM_FILL(4, -1, 948, 4, 72)) \
  X(106, 106, 5052, 5052, kSerialCopied, VM_FILL(4, -1, 2676, 4, 72), VM_FILL(4, -1, 3468, 4, 72), VM_FILL(4, -1, 4764, 4, 72)) \
  N(107, 107, 28, 28, kSerialCopied, (VM_FIELD(NewMoney, int64_t, 12) VM_FIELD(ExtraAmount, int64_t, 20))) \
  N(108, 108, 20, 20, kSerialCopied, (VM_FIELD(SourcePocket, uint8_t, 12) VM_FIELD(SourceSlot, uint8_t, 13) VM_FIELD(TargetPocket, uint8_t, 14) VM_FIELD(TargetSlot, uint8_t, 15) VM_FIELD(Count, int32_t, 16)), VM_FILL(1, -1, 12, 1, 4)) \
  N(109, 109, 16, 16, kSerialCopied, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Cell, uint8_t, 13)), VM_FILL(1, -1, 12, 1, 2)) \
  X(110, 110, 16, 16, kSerialCopied, VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  N(111, 111, 16, 16, kSerialCopied, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Slot, uint8_t, 13)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  N(112, 112, 20, 20, kSerialCopied, (VM_FIELD(PositionX, uint16_t, 12) VM_FIELD(PositionY, uint16_t, 14) VM_FIELD(Pocket, uint8_t, 16) VM_FIELD(Cell, uint8_t, 17)), VM_FILL(1, -1, 16, 1, 2)) \
  X(113, 113, 28, 28, kSerialZero, VM_FILL(1, -1, 24, 0, 1), VM_FILL(1, -1, 25, 0, 1)) \
  X(114, 114, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(115, 115, 708, 708, kSerialCopied) \
  N(116, 116, 16, 16, kSerialCopied, (VM_FIELD(SkillTab, uint8_t, 12) VM_FIELD(RecordIndex, uint8_t, 13)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(117, 117, 20, 20, kSerialCopied, VM_FILL(1, -1, 14, 0, 1), VM_FILL(1, -1, 15, 0, 1)) \
  N(118, 118, 32, 32, kSerialCopied, (VM_ARRAY(Value, uint8_t, 12, 6) VM_FIELD(PositionX, uint16_t, 20) VM_FIELD(PositionY, uint16_t, 22) VM_FIELD(ActionValue, int32_t, 24) VM_FIELD(Facing, uint8_t, 28)), VM_FILL(4, -1, 20, 4, 2)) \
  N(119, 119, 24, 24, kSerialZero, (VM_FIELD(BuffId, uint32_t, 12) VM_FIELD(Duration, uint32_t, 16))) \
  N(120, 120, 16, 16, kSerialZero, (VM_FIELD(BuffId, uint32_t, 12))) \
  X(121, 121, 2252, 2252, kSerialCopied) \
  N(122, 122, 16, 16, kSerialCopied, (VM_FIELD(QuestId, uint16_t, 12))) \
  N(123, 123, 16, 16, kSerialCopied, (VM_FIELD(QuestId, uint16_t, 12))) \
  N(124, 124, 24, 24, kSerialCopied, (VM_FIELD(QuestId, uint16_t, 12) VM_FIELD(RewardValue, uint32_t, 16) VM_FIELD(PvpRewardPoints, uint16_t, 20))) \
  N(125, 125, 20, 20, kSerialCopied, (VM_FIELD(GoalValue, uint32_t, 12) VM_FIELD(QuestNumber, uint16_t, 16) VM_FIELD(GoalIndex, uint8_t, 18) VM_FIELD(InfoByte, uint8_t, 19))) \
  N(126, 126, 24, 24, kSerialCopied, (VM_FIELD(NpcId, int32_t, 12) VM_FIELD(Value, int32_t, 16) VM_FIELD(QuestId, int32_t, 20))) \
  N(128, 128, 28, 28, kSerialCopied, (VM_FIELD(QuestNumber, int16_t, 24))) \
  N(130, 130, 16, 16, kSerialCopied, (VM_FIELD(FirstPocket, uint8_t, 12) VM_FIELD(FirstIndex, uint8_t, 13) VM_FIELD(SecondPocket, uint8_t, 14) VM_FIELD(SecondIndex, uint8_t, 15)), VM_FILL(1, -1, 12, 1, 4)) \
  X(131, 131, 20, 20, kSerialCopied, VM_FILL(1, -1, 12, 1, 6)) \
  X(132, 132, 144, 144, kSerialCopied) \
  N(133, 133, 28, 28, kSerialCopied, (VM_FIELD(Theme, uint16_t, 12) VM_FIELD(Stage, uint16_t, 14) VM_FIELD(PositionX, uint16_t, 16) VM_FIELD(PositionY, uint16_t, 18) VM_FIELD(Fee, uint32_t, 20) VM_FIELD(WarpArgument, uint32_t, 24)), VM_FILL(4, 1, 24, 0, 1)) \
  X(134, 134, 24, 24, kSerialCopied) \
  X(135, 135, 20, 20, kSerialCopied) \
  X(136, 136, 20, 20, kSerialCopied, VM_FILL(4, -1, 12, 0, 1)) \
  N(146, 146, 16, 16, kSerialCopied, (VM_FIELD(RequesterIndex, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(147, 147, 20, 20, kSerialCopied, VM_FILL(4, -1, 16, 0, 1)) \
  X(148, 148, 12, 12, kSerialCopied) \
  X(149, 149, 12, 12, kSerialCopied) \
  X(150, 150, 12, 12, kSerialCopied) \
  N(153, 153, 20, 20, kSerialCopied, (VM_FIELD(Pocket, int16_t, 12) VM_FIELD(Slot, int16_t, 14) VM_FIELD(Count, int32_t, 16)), VM_FILL(2, -1, 12, 2, 2)) \
  X(154, 154, 2812, 2812, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 56, 116, 24), VM_FILL(4, -1, 60, 116, 24), VM_FILL(2, -1, 88, 116, 24)) \
  N(155, 155, 36, 36, kSerialCopied, (VM_FIELD(TargetId, uint32_t, 12) VM_ARRAY(Name, uint8_t, 16, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  N(156, 156, 16, 16, kSerialCopied, (VM_FIELD(Result, int32_t, 12))) \
  X(157, 157, 500, 500, kSerialCopied, VM_FILL(4, -1, 12, 80, 6), VM_FILL(1, -1, 86, 80, 6), VM_FILL(1, -1, 87, 80, 6), VM_FILL(1, -1, 88, 80, 6), VM_FILL(1, -1, 89, 80, 6)) \
  X(158, 158, 492, 492, kSerialCopied, VM_FILL(4, -1, 12, 80, 6), VM_FILL(1, -1, 86, 80, 6), VM_FILL(1, -1, 87, 80, 6), VM_FILL(1, -1, 88, 80, 6), VM_FILL(1, -1, 89, 80, 6)) \
  X(159, 159, 12, 12, kSerialCopied) \
  N(160, 160, 16, 16, kSerialCopied, (VM_FIELD(PartyMemberId, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(161, 161, 32, 32, kSerialCopied, (VM_FIELD(CharacterIndex, uint32_t, 12) VM_FIELD(MaxHp, int32_t, 16) VM_FIELD(Hp, int32_t, 20) VM_FIELD(MaxMp, int32_t, 24) VM_FIELD(Mp, int32_t, 28)), VM_FILL(4, -1, 12, 0, 1)) \
  N(163, 163, 24, 24, kSerialCopied, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(ItemPocket, int32_t, 16) VM_FIELD(ItemIndex, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  N(164, 164, 16, 16, kSerialZero, (VM_FIELD(RequesterIndex, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(165, 165, 20, 20, kSerialZero, (VM_FIELD(RequesterId, int32_t, 12) VM_FIELD(Answer, int32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(166, 166, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(167, 167, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(168, 168, 28, 28, kSerialCopied, (VM_FIELD(Row, uint16_t, 12) VM_FIELD(Column, uint16_t, 14) VM_FIELD(Content, int32_t, 16) VM_FIELD(Tab, uint16_t, 20) VM_FIELD(Index, uint16_t, 22) VM_FIELD(Form, uint8_t, 24)), VM_FILL(2, -1, 12, 0, 1), VM_FILL(2, -1, 14, 0, 1), VM_FILL(2, -1, 20, 0, 1), VM_FILL(2, -1, 22, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(169, 169, 208, 208, kSerialCopied, VM_FILL(4, -1, 12, 8, 24), VM_FILL(2, -1, 16, 8, 24), VM_FILL(2, -1, 18, 8, 24)) \
  X(170, 170, 7380, 7380, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_RECORD(kItemDataRecord, 16, 184, 40)) \
  X(171, 171, 20, 20, kSerialCopied) \
  N(172, 172, 24, 24, kSerialCopied, (VM_FIELD(Pocket, int16_t, 12) VM_FIELD(Slot, int16_t, 14) VM_FIELD(Tab, int16_t, 16) VM_FIELD(TargetSlot, int16_t, 18) VM_FIELD(Count, int32_t, 20)), VM_FILL(2, -1, 12, 2, 4)) \
  N(173, 173, 24, 24, kSerialCopied, (VM_FIELD(Tab, int16_t, 12) VM_FIELD(StoreSlot, int16_t, 14) VM_FIELD(TargetSlot, int16_t, 16) VM_FIELD(Pocket, int16_t, 18) VM_FIELD(Count, int32_t, 20)), VM_FILL(2, -1, 12, 2, 4)) \
  N(174, 174, 20, 20, kSerialCopied, (VM_FIELD(Amount, int64_t, 12))) \
  N(175, 175, 20, 20, kSerialCopied, (VM_FIELD(Amount, int64_t, 12))) \
  N(176, 176, 20, 20, kSerialCopied, (VM_FIELD(SourceTab, uint8_t, 12) VM_FIELD(SourceCell, uint8_t, 13) VM_FIELD(TargetTab, uint8_t, 14) VM_FIELD(TargetCell, uint8_t, 15) VM_FIELD(Count, int32_t, 16)), VM_FILL(1, -1, 12, 1, 4)) \
  N(201, 201, 16, 16, kSerialZero, (VM_FIELD(Result, uint32_t, 12))) \
  N(204, 204, 20, 20, kSerialZero, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(EmoticonId, int32_t, 16))) \
  X(206, 206, 16, 16, kSerialZero) \
  N(207, 207, 356, 356, kSerialCopied, (VM_FIELD(PositionX, int16_t, 352) VM_FIELD(PositionY, int16_t, 354)), VM_FILL(2, -1, 52, 20, 15), VM_FILL(2, -1, 54, 20, 15), VM_FILL(4, -1, 68, 20, 15)) \
  X(208, 208, 60, 60, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(209, 209, 16, 16, kSerialCopied, (VM_FIELD(OwnerIndex, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(210, 210, 324, 324, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 40, 20, 15), VM_FILL(2, -1, 24, 20, 15), VM_FILL(2, -1, 26, 20, 15)) \
  X(211, 211, 16, 16, kSerialCopied, VM_FILL(4, -1, 12, 0, 1)) \
  X(212, 212, 1856, 1856, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 92, 120, 15), VM_FILL(2, -1, 120, 120, 15)) \
  N(213, 213, 24, 24, kSerialCopied, (VM_FIELD(ShopId, int32_t, 12) VM_FIELD(ItemId, int32_t, 16) VM_FIELD(Row, int16_t, 20) VM_FIELD(Count, int16_t, 22)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(2, -1, 20, 0, 1), VM_FILL(2, -1, 22, 0, 1)) \
  X(214, 214, 16, 16, kSerialCopied) \
  X(215, 215, 12, 12, kSerialCopied) \
  N(216, 216, 44, 44, kSerialZero, (VM_FIELD(Kind, uint16_t, 12) VM_ARRAY(Pocket, uint8_t, 14, 5) VM_ARRAY(Index, uint8_t, 19, 5) VM_ARRAY(Count, uint32_t, 24, 5))) \
  X(217, 217, 24, 24, kSerialZero) \
  X(218, 218, 16, 16, kSerialZero) \
  X(219, 219, 20, 20, kSerialZero) \
  N(220, 220, 880, 880, kSerialCopied, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Cell, uint8_t, 13)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(224, 224, 12, 12, kSerialZero) \
  X(225, 225, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(228, 228, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(229, 229, 12, 12, kSerialZero) \
  X(230, 230, 5056, 5056, kSerialZero) \
  N(231, 231, 60, 60, kSerialZero, (VM_FIELD(ItemId, int32_t, 12) VM_FIELD(EntryValue1, uint16_t, 16) VM_FIELD(EntryValue2, uint16_t, 18) VM_FIELD(EntryValue3, uint16_t, 20) VM_FIELD(PaymentKind, uint16_t, 22) VM_FIELD(Byte56, uint8_t, 56)), VM_FILL(2, -1, 16, 2, 3), VM_FILL(1, 1, 22, 0, 1), VM_FILL(1, 1, 56, 0, 1)) \
  X(232, 232, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(233, 233, 76, 76, kSerialZero, (VM_FIELD(ItemId, int32_t, 12) VM_FIELD(OptionValueA, uint16_t, 36) VM_FIELD(OptionValueB, uint16_t, 38) VM_FIELD(OptionValueC, uint16_t, 40) VM_FIELD(PaymentKind, uint16_t, 42)), VM_FILL(2, -1, 36, 2, 4)) \
  X(234, 234, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(239, 239, 16, 16, kSerialZero, (VM_FIELD(StorageSlot, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(240, 240, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(244, 244, 16, 16, kSerialZero, (VM_FIELD(Container, int16_t, 12) VM_FIELD(Cell, int16_t, 14)), VM_FILL(4, -1, 12, 0, 1)) \
  X(242, 242, 16, 16, kSerialZero) \
  X(243, 243, 20, 20, kSerialZero) \
  X(245, 245, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(248, 248, 16, 16, kSerialZero, (VM_FIELD(Slot, uint16_t, 12) VM_FIELD(StatIndex, uint16_t, 14)), VM_FILL(2, -1, 12, 0, 1), VM_FILL(2, -1, 14, 0, 1)) \
  N(249, 249, 20, 20, kSerialZero, (VM_FIELD(Slot, uint16_t, 12) VM_FIELD(RecordIndex, uint16_t, 14) VM_FIELD(ReplyButton, uint16_t, 16)), VM_FILL(2, -1, 12, 2, 3)) \
  X(250, 250, 216, 216, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(2, -1, 213, 0, 1)) \
  X(251, 251, 440, 440, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, 1, 234, 0, 1), VM_FILL(4, -1, 336, 0, 1)) \
  X(252, 252, 32, 32, kSerialZero) \
  X(253, 253, 16, 16, kSerialZero) \
  X(254, 254, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(255, 255, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(257, 257, 36, 36, kSerialZero, VM_FILL(4, -1, 32, 0, 1)) \
  X(258, 258, 44, 44, kSerialZero) \
  X(259, 259, 20, 20, kSerialZero) \
  N(260, 260, 24, 24, kSerialZero, (VM_FIELD(Damage, int16_t, 12) VM_FIELD(RecordN, int32_t, 16)), VM_FILL(2, -1, 20, 0, 1)) \
  X(261, 261, 16, 16, kSerialZero) \
  X(262, 262, 16, 16, kSerialZero) \
  X(263, 263, 20, 20, kSerialZero) \
  X(264, 264, 16, 16, kSerialZero) \
  N(265, 265, 28, 28, kSerialZero, (VM_FIELD(OptionChecked, uint8_t, 12) VM_FIELD(CharacterId, uint32_t, 16) VM_FIELD(Mode, uint32_t, 20) VM_FIELD(ModeFlag, uint32_t, 24))) \
  N(267, 267, 36, 36, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(Speed, float, 24) VM_FIELD(MoveMode, uint8_t, 28) VM_FIELD(Direction, int8_t, 29) VM_FIELD(Airborne, uint8_t, 30) VM_FIELD(RideFlag, uint8_t, 31) VM_FIELD(PetClass, uint8_t, 32)), VM_FILL(1, 255, 32, 0, 1)) \
  N(268, 268, 36, 36, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(PeerId, uint32_t, 16) VM_FIELD(PositionX, float, 20) VM_FIELD(PositionY, float, 24) VM_FIELD(Speed, float, 28) VM_FIELD(Pose, uint8_t, 32) VM_FIELD(Facing, uint8_t, 33) VM_FIELD(RideByte, uint8_t, 34) VM_FIELD(PetKind, uint8_t, 35)), VM_FILL(4, -16777216, 32, 0, 1)) \
  N(269, 269, 52, 52, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(AttachKind, uint8_t, 16) VM_FIELD(AttachId, int32_t, 20) VM_FIELD(PositionX, float, 24) VM_FIELD(PositionY, float, 28) VM_FIELD(TargetSpeed, float, 32) VM_FIELD(MoveMode, uint8_t, 36) VM_FIELD(Direction, int8_t, 37) VM_FIELD(AttachOffsetX, float, 40) VM_FIELD(AttachOffsetY, float, 44) VM_FIELD(RideFlag, uint8_t, 48) VM_FIELD(PetClass, uint8_t, 49)), VM_FILL(2, 0x0100, 36, 0, 1), VM_FILL(2, 0xFF00, 48, 0, 1)) \
  N(270, 270, 56, 56, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(PeerId, uint32_t, 16) VM_FIELD(TargetKind, uint8_t, 20) VM_FIELD(TargetId, uint32_t, 24) VM_FIELD(PositionX, float, 28) VM_FIELD(PositionY, float, 32) VM_FIELD(Speed, float, 36) VM_FIELD(Pose, uint8_t, 40) VM_FIELD(Facing, uint8_t, 41) VM_FIELD(FlightValue1, float, 44) VM_FIELD(FlightValue2, float, 48) VM_FIELD(RideByte, uint8_t, 52) VM_FIELD(PetKind, uint8_t, 53)), VM_FILL(1, 1, 41, 0, 1), VM_FILL(1, 255, 53, 0, 1)) \
  N(272, 272, 44, 44, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(JumpKind, uint8_t, 16) VM_FIELD(Direction, int8_t, 17) VM_FIELD(PositionX, float, 20) VM_FIELD(PositionY, float, 24) VM_FIELD(HorizontalSpeed, float, 28) VM_FIELD(VerticalSpeed, float, 32) VM_FIELD(GoalX, float, 36) VM_FIELD(RideFlag, uint8_t, 40) VM_FIELD(PetClass, uint8_t, 41)), VM_FILL(1, 1, 17, 0, 1), VM_FILL(1, 255, 41, 0, 1)) \
  N(273, 273, 44, 44, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(SkillId, uint8_t, 17) VM_FIELD(PlayerTarget, int16_t, 18) VM_FIELD(MonsterTarget, int16_t, 20) VM_FIELD(AttackDamage, uint32_t, 28) VM_FIELD(SkillState, uint8_t, 33) VM_ARRAY(AttackWord, uint16_t, 34, 4)), VM_FILL(2, -1, 18, 2, 2)) \
  N(275, 275, 24, 24, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(Damage, int32_t, 16) VM_FIELD(DamageHalf, uint16_t, 20) VM_FIELD(DamageByte, uint8_t, 22) VM_FIELD(StateFlag, uint8_t, 23))) \
  N(277, 277, 20, 20, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(Dead, uint8_t, 16))) \
  N(279, 279, 28, 28, kSerialCopied, (VM_FIELD(OwnerId, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(WarpPhase, uint8_t, 24) VM_FIELD(PetClass, uint8_t, 25)), VM_FILL(1, 255, 25, 0, 1)) \
  N(281, 281, 16, 16, kSerialCopied, (VM_FIELD(Cell, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(283, 283, 64, 64, kSerialZero) \
  X(288, 288, 38412, 38412, kSerialZero, VM_FILL(4, 1, 16, 32, 1200), VM_FILL(4, -1, 24, 32, 1200)) \
  X(289, 289, 38412, 38412, kSerialZero, VM_FILL(4, 1, 16, 32, 1200), VM_FILL(4, -1, 24, 32, 1200)) \
  N(301, 301, 16, 16, kSerialZero, (VM_FIELD(FirstIndex, uint8_t, 12) VM_FIELD(SecondIndex, uint8_t, 13)), VM_FILL(1, -1, 12, 1, 2)) \
  X(302, 302, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(303, 303, 16, 16, kSerialZero, VM_FILL(2, -1, 12, 0, 1)) \
  N(304, 304, 2424, 2424, kSerialZero, (void ClearBody();)) \
  X(305, 305, 12, 12, kSerialZero) \
  X(306, 306, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(307, 307, 24, 24, kSerialZero, (VM_FIELD(Pocket, uint32_t, 12) VM_FIELD(Cell, uint32_t, 16) VM_FIELD(ItemId, uint32_t, 20)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(308, 308, 16, 16, kSerialZero) \
  X(310, 310, 20, 20, kSerialZero) \
  N(311, 311, 20, 20, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Slot, int32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(312, 312, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(313, 313, 16, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(314, 314, 16, 16, kSerialZero, (VM_FIELD(Value, uint32_t, 12))) \
  X(315, 315, 16, 16, kSerialZero) \
  X(316, 316, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(318, 318, 16, 16, kSerialZero) \
  N(319, 319, 16, 16, kSerialZero, (VM_FIELD(RequestKind, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(321, 321, 16, 16, kSerialZero, (VM_FIELD(CarrierId, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(322, 322, 24, 24, kSerialZero, (VM_FIELD(CarrierId, int32_t, 12) VM_FIELD(PositionX, int32_t, 16) VM_FIELD(PositionY, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  N(323, 323, 20, 20, kSerialZero, (VM_FIELD(OldCarrierId, int32_t, 12) VM_FIELD(NewCarrierId, int32_t, 16)), VM_FILL(4, -1, 12, 4, 2)) \
  X(325Bare, 325, 12, 12, kSerialZero) \
  X(325, 325, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(327, 327, 64, 64, kSerialZero, (VM_FIELD(Count, uint32_t, 12) VM_ARRAY(Rank, int32_t, 16, 6) VM_ARRAY(Score, int32_t, 40, 6))) \
  N(328, 328, 36, 36, kSerialZero, (VM_ARRAY(Points, uint32_t, 12, 6)), VM_FILL(4, -1, 12, 4, 6)) \
  X(329, 329, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 4, 3)) \
  X(330, 330, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(331, 331, 12, 12, kSerialZero) \
  N(332, 332, 16, 16, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Cell, uint8_t, 13)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(333, 333, 16, 16, kSerialZero) \
  X(334, 334, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(336, 336, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(337, 337, 20, 20, kSerialCopied, (VM_FIELD(OwnerId, int32_t, 12) VM_FIELD(SkillId, int32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(351, 351, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(352, 352, 36, 36, kSerialZero, VM_FILL(4, -1, 12, 4, 6)) \
  X(355, 355, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(356, 356, 36, 36, kSerialZero, VM_FILL(4, -1, 32, 0, 1)) \
  X(358, 358, 56, 56, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(360, 360, 16, 16, kSerialZero) \
  X(361, 361, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(362, 362, 16, 16, kSerialZero) \
  X(363, 363, 12, 12, kSerialZero) \
  X(364, 364, 16, 16, kSerialZero) \
  X(365, 365, 1212, 1212, kSerialZero) \
  X(366, 366, 20, 20, kSerialZero) \
  N(367, 367, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int16_t, 12) VM_FIELD(GaugeValue, int8_t, 14)), VM_FILL(2, -1, 12, 0, 1)) \
  X(368, 368, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(369, 369, 16, 16, kSerialZero, (VM_FIELD(StanceEnded, uint8_t, 12))) \
  N(370, 370, 24, 24, kSerialZero, (VM_FIELD(ItemId, int32_t, 12) VM_FIELD(Index, int32_t, 16) VM_FIELD(Pocket, int32_t, 20))) \
  X(371, 371, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(372, 372, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(374, 374, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(375, 375, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(376, 376, 24, 24, kSerialZero, (VM_FIELD(NpcId, uint32_t, 12) VM_FIELD(ItemId, uint32_t, 16) VM_FIELD(ThirdValue, uint32_t, 20))) \
  X(377, 377, 16, 16, kSerialZero) \
  X(378, 378, 216, 216, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(2, -1, 213, 0, 1)) \
  N(380, 380, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int16_t, 12) VM_FIELD(SkillId, int32_t, 16))) \
  X(381, 381, 24, 24, kSerialZero) \
  X(382, 382, 16, 16, kSerialZero) \
  X(383, 383, 20, 20, kSerialZero) \
  N(390, 390, 28, 28, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(WarpState, uint8_t, 24))) \
  N(391, 391, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, int32_t, 16))) \
  N(392, 392, 24, 24, kSerialZero, (VM_FIELD(Amount, int32_t, 12) VM_FIELD(Cell, int32_t, 16) VM_FIELD(Pocket, int32_t, 20)), VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  N(393, 393, 460, 460, kSerialZero, (VM_FIELD(Operation, uint32_t, 12) VM_FIELD(Index, uint32_t, 16) VM_ARRAY(Theme, uint32_t, 24, 3) VM_ARRAY(Stage, uint32_t, 36, 3) VM_ARRAY(PositionX, int32_t, 48, 3) VM_ARRAY(PositionY, int32_t, 60, 3) VM_FIELD(ItemSlot, uint8_t, 456)), VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 24, 4, 12), VM_FILL(1, -1, 456, 0, 1)) \
  X(394, 394, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(395, 395, 84, 84, kSerialZero, (VM_FIELD(GameId, int32_t, 12) VM_FIELD(RoomKind, uint8_t, 16) VM_FIELD(CharacterId, uint32_t, 20) VM_FIELD(PositionX, uint32_t, 24) VM_FIELD(PositionY, uint32_t, 28)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 20, 4, 3)) \
  N(396, 396, 256, 256, kSerialZero, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(GameId, int32_t, 16) VM_FIELD(Command, uint32_t, 20) VM_ARRAY(Argument, int32_t, 24, 3)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 24, 4, 3)) \
  N(398, 398, 20, 20, kSerialZero, (VM_FIELD(OpponentId, int32_t, 12) VM_FIELD(Outcome, uint16_t, 16)), VM_FILL(4, -1, 12, 4, 2)) \
  N(399, 399, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(400, 400, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(SubKind, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(401, 401, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(402, 402, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(SubKind, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(403, 403, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(404, 404, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(405, 405, 28, 28, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(406, 406, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(408, 408, 16, 16, kSerialCopied) \
  X(410, 410, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(411, 411, 24, 24, kSerialZero, (VM_ARRAY(GateState, uint8_t, 12, 5) VM_FIELD(MessageSlot, int8_t, 17) VM_FIELD(TargetId, uint16_t, 18) VM_FIELD(Count, int16_t, 20)), VM_FILL(2, -1, 18, 0, 1)) \
  X(412, 412, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(413, 413, 16, 16, kSerialZero) \
  X(414, 414, 32, 32, kSerialZero) \
  X(415, 415, 12, 12, kSerialZero) \
  X(416, 416, 256, 256, kSerialZero) \
  N(417, 417, 16, 16, kSerialZero, (VM_FIELD(Setting, uint16_t, 12) VM_FIELD(Value, uint16_t, 14))) \
  N(418, 418, 16, 16, kSerialZero, (VM_FIELD(ShareExperience, uint32_t, 12))) \
  N(419, 419, 24, 24, kSerialZero, (VM_FIELD(Side, uint8_t, 12) VM_ARRAY(GateState, uint8_t, 13, 5) VM_FIELD(MessageSlot, int8_t, 18) VM_FIELD(TargetId, uint16_t, 20) VM_FIELD(Count, int16_t, 22)), VM_FILL(2, -1, 20, 0, 1)) \
  N(420, 420, 24, 24, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Index, int32_t, 16) VM_FIELD(ServiceOption, uint32_t, 20)), VM_FILL(4, -1, 12, 4, 2)) \
  X(421, 421, 1932, 1932, kSerialZero, VM_FILL(4, -1, 52, 128, 15), VM_FILL(2, -1, 84, 128, 15)) \
  N(422, 422, 20, 20, kSerialZero, (VM_FIELD(ListIndex, int16_t, 12) VM_FIELD(Pocket, int16_t, 14) VM_FIELD(Cell, int16_t, 16)), VM_FILL(2, -1, 12, 2, 3)) \
  N(423, 423, 36, 36, kSerialZero, (VM_FIELD(Pocket, int16_t, 12) VM_FIELD(Slot, int16_t, 14) VM_FIELD(SelectedRow, int16_t, 16) VM_FIELD(Price, int64_t, 20) VM_FIELD(Count, int32_t, 28) VM_FIELD(ItemId, int32_t, 32)), VM_FILL(2, -1, 12, 2, 3), VM_FILL(4, -1, 32, 0, 1)) \
  X(425, 425, 12, 12, kSerialZero) \
  X(426, 426, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  N(427, 427, 60, 60, kSerialZero, (VM_FIELD(StallItemId, int32_t, 12) VM_FIELD(PositionX, int16_t, 16) VM_FIELD(PositionY, int16_t, 18))) \
  X(428, 428, 92, 92, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  N(429, 429, 20, 20, kSerialZero, (VM_FIELD(CharacterIndex, int32_t, 12) VM_FIELD(Result, int32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(430, 430, 1960, 1960, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 80, 128, 15), VM_FILL(2, -1, 112, 128, 15)) \
  X(431, 431, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(432, 432, 1976, 1976, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 96, 128, 15), VM_FILL(2, -1, 128, 128, 15)) \
  N(433, 433, 24, 24, kSerialZero, (VM_FIELD(ShopId, int32_t, 12) VM_FIELD(ItemId, int32_t, 16) VM_FIELD(Row, int16_t, 20) VM_FIELD(Count, int16_t, 22)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(2, -1, 20, 0, 1), VM_FILL(2, -1, 22, 0, 1)) \
  X(434, 434, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(435, 435, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(436, 436, 20, 20, kSerialZero) \
  X(445, 445, 20, 20, kSerialZero) \
  X(446, 446, 16, 16, kSerialZero) \
  X(447, 447, 12, 12, kSerialZero) \
  X(448, 448, 16, 16, kSerialZero) \
  X(449, 449, 12, 12, kSerialZero) \
  X(450, 450, 252, 252, kSerialZero) \
  N(452, 452, 24, 24, kSerialZero, (VM_FIELD(Pocket, int32_t, 16) VM_FIELD(Slot, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  X(453, 453, 36, 36, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(455, 455, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(457, 457, 28, 28, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(458, 458, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(460, 460, 1092, 1092, kSerialZero) \
  N(461, 461, 16, 16, kSerialZero, (VM_FIELD(GiftEntry, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(462, 462, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(464, 464, 96, 96, kSerialZero, (VM_FIELD(Place, uint32_t, 16) VM_ARRAY(Name, uint8_t, 20, 20) VM_FIELD(Word40, uint16_t, 40) VM_ARRAY(Bytes42, int8_t, 42, 4) VM_ARRAY(EquipIds, uint32_t, 52, 11)), VM_FILL(1, -1, 42, 1, 4)) \
  N(465, 465, 20, 20, kSerialCopied, (VM_FIELD(ItemPocket, uint8_t, 12) VM_FIELD(ItemIndex, uint8_t, 13) VM_FIELD(CharmPocket, uint8_t, 14) VM_FIELD(CharmIndex, uint8_t, 15) VM_FIELD(StoneIndex, uint8_t, 16) VM_FIELD(Option, uint16_t, 18)), VM_FILL(1, -1, 12, 1, 5)) \
  X(466, 466, 24, 24, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 20, 0, 1), VM_FILL(1, -1, 21, 0, 1)) \
  N(467, 467, 28, 28, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Cell, int32_t, 16) VM_FIELD(Row, int32_t, 20) VM_FIELD(NpcId, int32_t, 24)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(468, 468, 60, 60, kSerialZero, VM_FILL(4, -1, 12, 4, 12)) \
  X(470, 470, 12, 12, kSerialZero) \
  X(471, 471, 44, 44, kSerialZero) \
  X(472, 472, 20, 20, kSerialZero, VM_FILL(2, -1, 18, 0, 1)) \
  N(473, 473, 16, 16, kSerialZero, (VM_FIELD(Choice, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(478, 478, 24, 24, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(SkillId, int32_t, 16) VM_FIELD(Value, uint8_t, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  N(479, 479, 16, 16, kSerialZero, (VM_FIELD(Pocket, uint16_t, 12) VM_FIELD(Cell, uint16_t, 14)), VM_FILL(2, -1, 12, 0, 1), VM_FILL(2, -1, 14, 0, 1)) \
  X(480, 480, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(481, 481, 272, 272, kSerialZero, (VM_FIELD(Kind, uint16_t, 12) VM_FIELD(Id, int16_t, 14) VM_ARRAY(Text, uint8_t, 16, 256)), VM_FILL(2, -1, 12, 0, 1), VM_FILL(2, -1, 14, 0, 1)) \
  X(482, 482, 16, 16, kSerialZero) \
  X(483, 483, 16, 16, kSerialZero) \
  N(484, 484, 24, 24, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Slot, int32_t, 16) VM_FIELD(Kind, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  X(485, 485, 16, 16, kSerialZero) \
  X(487, 487, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(489, 489, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(491, 491, 24, 24, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Cell, uint32_t, 16) VM_FIELD(TargetC, uint32_t, 20)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  X(492, 492, 16, 16, kSerialZero, VM_FILL(1, 1, 13, 0, 1)) \
  X(493, 493, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(495, 495, 416, 416, kSerialZero) \
  X(496, 496, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(497, 497, 96, 96, kSerialZero) \
  N(498, 498, 16, 16, kSerialZero, (VM_FIELD(Join, uint8_t, 12))) \
  N(499, 499, 20, 20, kSerialZero, (VM_FIELD(Kind, uint32_t, 12) VM_FIELD(Pocket, uint16_t, 16) VM_FIELD(Cell, uint16_t, 18)), VM_FILL(2, -1, 16, 0, 1), VM_FILL(2, -1, 18, 0, 1)) \
  X(500, 500, 16, 16, kSerialZero) \
  X(501, 501, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(502, 502, 2416, 2416, kSerialZero, VM_FILL(4, -1, 16, 12, 200)) \
  X(503, 503, 16, 16, kSerialZero) \
  N(504, 504, 20, 20, kSerialZero, (VM_FIELD(ItemKind, uint8_t, 12) VM_FIELD(Index, uint16_t, 14) VM_FIELD(Pocket, uint16_t, 16)), VM_FILL(2, -1, 14, 2, 2)) \
  X(505, 505, 28, 28, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(2, -1, 14, 0, 1)) \
  X(506, 506, 12, 12, kSerialZero) \
  X(507, 507, 28, 28, kSerialZero) \
  X(508, 508, 28, 28, kSerialZero) \
  X(509, 509, 16, 16, kSerialZero) \
  X(510, 510, 20, 20, kSerialZero, VM_FILL(2, -1, 16, 0, 1)) \
  X(512, 512, 16, 16, kSerialZero) \
  N(513, 513, 32, 36, kSerialZero, (VM_ARRAY(Name, uint8_t, 12, 20))) \
  N(514, 514, 16, 16, kSerialZero, (VM_FIELD(Kind, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(517, 517, 16, 16, kSerialZero) \
  X(518, 518, 44, 44, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(519, 519, 12, 12, kSerialZero) \
  X(520, 520, 12, 12, kSerialZero) \
  X(521, 521, 12, 12, kSerialZero) \
  N(522, 522, 40, 40, kSerialZero, (VM_FIELD(InventoryPocket, int32_t, 12) VM_FIELD(BindItemSlot, int32_t, 16)), VM_FILL(4, -1, 12, 4, 2)) \
  X(523, 523, 36, 36, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(524, 524, 16, 16, kSerialZero, (VM_FIELD(Answer, uint8_t, 12))) \
  X(525, 525, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(526, 526, 16, 16, kSerialZero, (VM_FIELD(DivorceCode, uint16_t, 12))) \
  X(527, 527, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  X(528, 528, 16, 16, kSerialZero) \
  X(529, 529, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(530, 530, 12, 12, kSerialZero) \
  N(531, 531, 152, 152, kSerialZero, (VM_FIELD(RelationKind, uint8_t, 12) VM_FIELD(PartnerChannel, uint8_t, 112) VM_FIELD(DivorceCount, int32_t, 120) VM_FIELD(PartnerLevel, int16_t, 34) VM_FIELD(PartnerJobClass, uint8_t, 36) VM_ARRAY(PartnerJobGrowth, uint8_t, 37, 3) VM_FIELD(PartnerAttribute, uint8_t, 40) VM_FIELD(PartnerRecordByte, uint8_t, 41) VM_ARRAY(PartnerEquip, int32_t, 44, 12) VM_FIELD(ShownNumber, int32_t, 116) VM_FIELD(ShownTime, int32_t, 124) VM_FIELD(OfflineTime, int32_t, 128) VM_ARRAY(PartItemId, int32_t, 136, 3) VM_FIELD(Date, int32_t, 148)), VM_FILL(1, 255, 37, 1, 4)) \
  X(532, 532, 36, 36, kSerialZero) \
  X(533, 533, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(534, 534, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(535, 535, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(536, 536, 1616, 1616, kSerialZero, VM_FILL(4, -1, 16, 8, 200)) \
  X(537, 537, 28, 28, kSerialZero) \
  X(538, 538, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(539, 539, 16, 16, kSerialZero, VM_FILL(2, -1, 12, 0, 1)) \
  N(540, 540, 104, 104, kSerialZero, (VM_FIELD(PartnerLevel, uint16_t, 32) VM_FIELD(PartnerJobClass, uint8_t, 34) VM_ARRAY(PartnerJobGrowth, uint8_t, 35, 3) VM_FIELD(PartnerAttribute, uint8_t, 38) VM_FIELD(PartnerRecordByte, uint8_t, 39) VM_ARRAY(PartnerEquip, int32_t, 40, 12) VM_FIELD(IconItemId, int32_t, 88) VM_ARRAY(PartItemId, int32_t, 92, 3)), VM_FILL(1, 255, 35, 1, 4)) \
  X(541, 541, 16, 16, kSerialZero) \
  N(543, 543, 44, 44, kSerialZero, (VM_ARRAY(Text, uint8_t, 12, 28) VM_FIELD(NoticeId, uint16_t, 42)), VM_FILL(2, -1, 42, 0, 1)) \
  N(544, 544, 52, 52, kSerialZero, (VM_ARRAY(ProfileText, uint8_t, 12, 32) VM_FIELD(CharacterId, int32_t, 44) VM_FIELD(ProfileValue, uint32_t, 48)), VM_FILL(4, -1, 44, 0, 1), VM_FILL(4, -1, 48, 0, 1)) \
  X(545, 545, 32016, 32016, kSerialZero, VM_FILL(4, -1, 16, 160, 200), VM_FILL(4, -1, 52, 160, 200), VM_FILL(4, -1, 80, 160, 200), VM_FILL(4, -1, 84, 160, 200), VM_FILL(4, -1, 124, 160, 200), VM_FILL(4, -1, 140, 160, 200), VM_FILL(4, -1, 168, 160, 200), VM_FILL(1, -1, 130, 160, 200), VM_FILL(1, -1, 131, 160, 200), VM_FILL(1, -1, 133, 160, 200), VM_FILL(1, -1, 134, 160, 200), VM_FILL(1, 1, 132, 160, 200)) \
  N(546, 546, 76, 76, kSerialZero, (VM_FIELD(RoomKind, uint16_t, 12) VM_FIELD(PositionX, uint32_t, 16) VM_FIELD(PositionY, uint32_t, 20) VM_ARRAY(Title, uint8_t, 24, 50))) \
  X(547, 547, 80, 80, kSerialZero, VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  N(548, 548, 16, 16, kSerialZero, (VM_FIELD(Command, uint32_t, 12))) \
  N(549, 549, 16, 16, kSerialZero, (VM_FIELD(Entry, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(550, 550, 16, 16, kSerialZero) \
  N(551, 551, 16, 16, kSerialZero, (VM_FIELD(X1, uint8_t, 12) VM_FIELD(X2, uint8_t, 13) VM_FIELD(Y1, uint8_t, 14) VM_FIELD(Y2, uint8_t, 15))) \
  X(552, 552, 160, 160, kSerialZero) \
  X(553, 553, 24, 24, kSerialZero, VM_FILL(4, -1, 20, 0, 1)) \
  N(554, 554, 20, 20, kSerialZero, (VM_FIELD(Kind, uint32_t, 12) VM_FIELD(X1, uint8_t, 16) VM_FIELD(X2, uint8_t, 17) VM_FIELD(Y1, uint8_t, 18) VM_FIELD(Y2, uint8_t, 19))) \
  N(555, 555, 20, 20, kSerialZero, (VM_FIELD(UserIndex, int32_t, 12) VM_FIELD(TrickValue, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(556, 556, 36, 36, kSerialZero) \
  N(557, 557, 16, 16, kSerialZero, (VM_FIELD(Side, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(558, 558, 652, 652, kSerialZero, VM_RECORD(kBoardRecord, 12, 320, 2)) \
  N(559, 559, 28, 28, kSerialZero, (VM_FIELD(Sender, int32_t, 12) VM_FIELD(Code, uint32_t, 16) VM_FIELD(UnitA, uint8_t, 20) VM_FIELD(UnitB, uint8_t, 21) VM_FIELD(X1, int8_t, 22) VM_FIELD(Y1, int8_t, 23) VM_FIELD(X2, int8_t, 24) VM_FIELD(Y2, int8_t, 25)), VM_FILL(1, -1, 12, 1, 16)) \
  N(560, 560, 20, 20, kSerialZero, (VM_FIELD(Sender, int32_t, 12) VM_FIELD(StateCode, uint8_t, 16)), VM_FILL(1, -1, 12, 1, 8)) \
  N(561, 561, 20, 20, kSerialZero, (VM_FIELD(Sender, int32_t, 12) VM_FIELD(Side, uint8_t, 16) VM_FIELD(CellX, int8_t, 17) VM_FIELD(CellY, int8_t, 18)), VM_FILL(1, -1, 12, 1, 8)) \
  N(562, 562, 24, 24, kSerialZero, (VM_FIELD(Sender, int32_t, 12) VM_FIELD(Code, uint8_t, 16) VM_FIELD(X1, int8_t, 17) VM_FIELD(Y1, int8_t, 18) VM_FIELD(X2, int8_t, 19) VM_FIELD(Y2, int8_t, 20) VM_FIELD(UnitA, uint8_t, 21) VM_FIELD(UnitB, uint8_t, 22)), VM_FILL(1, -1, 12, 1, 12)) \
  N(563, 563, 24, 24, kSerialZero, (VM_FIELD(Sender, int32_t, 12) VM_FIELD(Side, uint8_t, 16) VM_FIELD(X1, int8_t, 17) VM_FIELD(Y1, int8_t, 18) VM_FIELD(X2, int8_t, 19) VM_FIELD(Y2, int8_t, 20)), VM_FILL(1, -1, 12, 1, 12)) \
  N(564, 564, 16, 16, kSerialCopied, (VM_FIELD(Code, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(565, 565, 16, 16, kSerialCopied, (VM_FIELD(Code, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(566, 566, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(567, 567, 2236, 2236, kSerialZero, VM_FILL(1, 1, 12, 0, 1), VM_FILL(4, -1, 980, 4, 2), VM_FILL(4, -1, 2036, 4, 25)) \
  N(568, 568, 16, 16, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Cell, uint8_t, 13)), VM_FILL(1, -1, 12, 1, 2)) \
  X(569, 569, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 20, 0, 1)) \
  N(570, 570, 20, 20, kSerialCopied, (VM_ARRAY(Slot, uint8_t, 12, 6)), VM_FILL(1, -1, 12, 1, 6)) \
  X(571, 571, 24, 24, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 20, 0, 1)) \
  N(572, 572, 20, 20, kSerialCopied, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Slot, uint8_t, 13) VM_FIELD(Count, int32_t, 16)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(574, 574, 20, 20, kSerialZero, (VM_FIELD(Pocket, uint32_t, 12) VM_FIELD(Cell, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(577, 577, 16, 16, kSerialZero) \
  X(578, 578, 28, 28, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(579, 579, 148, 148, kSerialZero, VM_FILL(4, -1, 12, 4, 2), VM_FILL(4, -1, 52, 4, 8)) \
  X(580, 580, 44, 44, kSerialZero, VM_FILL(4, -1, 20, 0, 1), VM_FILL(4, -1, 24, 0, 1)) \
  N(581, 581, 24, 24, kSerialZero, (VM_FIELD(CardId, uint32_t, 12) VM_FIELD(SendKind, uint32_t, 16) VM_FIELD(Slot, uint8_t, 20))) \
  X(582, 582, 36, 36, kSerialZero) \
  X(583, 583, 16, 16, kSerialZero, VM_FILL(4, 2, 12, 0, 1)) \
  N(584, 584, 20, 20, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Cell, int32_t, 16)), VM_FILL(4, -1, 12, 4, 2)) \
  X(586, 586, 20, 20, kSerialCopied) \
  X(588, 588, 8132, 8132, kSerialZero, VM_FILL(4, 1, 5896, 32, 70), VM_FILL(4, -1, 5908, 32, 70)) \
  N(589, 589, 16, 16, kSerialZero, (VM_FIELD(Mode3Byte, uint8_t, 12) VM_FIELD(Index, uint8_t, 13) VM_FIELD(HighlightedSlot, uint8_t, 14))) \
  X(590, 590, 16, 16, kSerialZero) \
  X(591, 591, 16, 16, kSerialZero) \
  X(592, 592, 16, 16, kSerialZero) \
  N(593, 593, 36, 36, kSerialZero, (VM_FIELD(Slot, uint8_t, 12) VM_ARRAY(Name, uint8_t, 13, 22))) \
  X(595, 595, 16, 16, kSerialZero) \
  N(596, 596, 24, 24, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Index, int32_t, 16) VM_FIELD(Mode4Value, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  X(597, 597, 16, 16, kSerialZero) \
  X(598, 598, 20, 20, kSerialZero) \
  X(602, 602, 536, 536, kSerialZero) \
  X(603, 603, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(604, 604, 20, 20, kSerialZero) \
  N(605, 605, 16, 16, kSerialZero, (VM_FIELD(Row, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(606, 606, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(607, 607, 20, 20, kSerialCopied, VM_FILL(4, -1, 12, 0, 1)) \
  N(608, 608, 16, 16, kSerialCopied, (VM_FIELD(FormRequest, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(609, 609, 24, 24, kSerialCopied, VM_FILL(2, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(610, 610, 116, 116, kSerialCopied) \
  X(611, 611, 40, 40, kSerialCopied) \
  X(612, 612, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  N(613, 613, 128, 128, kSerialZero, (VM_FIELD(EquippedSlot, int8_t, 12) VM_FIELD(SoulCounter, int8_t, 13) VM_FIELD(LevelEvent, uint32_t, 124)), VM_FILL(1, -1, 12, 0, 1)) \
  X(614, 614, 20, 20, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(615, 615, 16, 16, kSerialZero, (VM_FIELD(Slot, uint8_t, 12))) \
  N(616, 616, 24, 24, kSerialZero, (VM_FIELD(CharacterIndex, int32_t, 12) VM_FIELD(SoulId, int32_t, 16) VM_FIELD(Slot, int8_t, 20) VM_FIELD(Action, uint8_t, 21)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 20, 0, 1), VM_FILL(1, -1, 21, 0, 1)) \
  X(617, 617, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(618, 618, 20, 20, kSerialZero, (VM_FIELD(TotalSoulExp, uint32_t, 12) VM_FIELD(SoulExp, uint32_t, 16))) \
  X(619, 619, 24, 24, kSerialZero) \
  X(620, 620, 24, 24, kSerialZero) \
  N(621, 621, 20, 20, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Index, int32_t, 16)), VM_FILL(4, -1, 16, 0, 1)) \
  N(622, 622, 32, 32, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Mode6Pocket, int32_t, 16) VM_FIELD(Index, int32_t, 20) VM_FIELD(Mode6Index, int32_t, 24) VM_FIELD(Flag, uint8_t, 28)), VM_FILL(4, -1, 20, 4, 2)) \
  N(623, 623, 24, 24, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Index, int32_t, 16) VM_FIELD(Mode7Value, int32_t, 20)), VM_FILL(4, -1, 16, 4, 2)) \
  X(624, 624, 56, 56, kSerialZero) \
  N(625, 625, 24, 24, kSerialZero, (VM_FIELD(PocketA, uint8_t, 12) VM_FIELD(IndexA, uint8_t, 13) VM_FIELD(ExtraIndex, uint8_t, 14) VM_FIELD(PocketB, uint8_t, 15) VM_FIELD(IndexB, uint8_t, 16) VM_FIELD(Mode, uint32_t, 20)), VM_FILL(1, -1, 12, 1, 5), VM_FILL(4, -1, 20, 0, 1)) \
  N(626, 626, 20, 20, kSerialZero, (VM_FIELD(EquipPocket, uint8_t, 12) VM_FIELD(EquipIndex, uint8_t, 13) VM_FIELD(RainbowPocket, uint8_t, 14) VM_FIELD(RainbowIndex, uint8_t, 15) VM_FIELD(MaterialPocket, uint8_t, 16) VM_FIELD(MaterialIndex, uint8_t, 17)), VM_FILL(1, -1, 12, 1, 6)) \
  N(627, 627, 20, 20, kSerialZero, (VM_FIELD(EquipPocket, uint8_t, 12) VM_FIELD(EquipIndex, uint8_t, 13) VM_FIELD(OpenerIndex, uint8_t, 14) VM_FIELD(MaterialPocket, uint8_t, 15) VM_FIELD(MaterialIndex, uint8_t, 16) VM_FIELD(OpenerUsed, uint8_t, 17)), VM_FILL(1, -1, 12, 1, 5)) \
  N(628, 628, 28, 28, kSerialZero, (VM_FIELD(MaterialPocket, int32_t, 12) VM_FIELD(MaterialIndex, int32_t, 16) VM_FIELD(TargetPocket, int32_t, 20) VM_FIELD(TargetIndex, int32_t, 24)), VM_FILL(4, -1, 12, 4, 4)) \
  N(629, 629, 36, 36, kSerialZero, (VM_FIELD(Pocket, int32_t, 12) VM_FIELD(Index, int32_t, 16) VM_FIELD(HeldIndex, int32_t, 20) VM_FIELD(SecondPocket, int32_t, 24) VM_FIELD(SecondIndex, int32_t, 28) VM_FIELD(HeldFlag, uint32_t, 32)), VM_FILL(4, -1, 12, 4, 5)) \
  N(630, 630, 16, 16, kSerialZero, (VM_FIELD(MaterialPocket, uint8_t, 12) VM_FIELD(MaterialIndex, uint8_t, 13) VM_FIELD(TargetPocket, uint8_t, 14) VM_FIELD(TargetIndex, uint8_t, 15)), VM_FILL(1, -1, 12, 1, 4)) \
  N(631, 631, 32, 32, kSerialZero, (VM_ARRAY(ReceiverName, uint8_t, 12, 20))) \
  X(632, 632, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(633, 633, 16, 16, kSerialZero, (VM_FIELD(Cell, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(634, 634, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(635, 635, 20, 20, kSerialZero, (VM_FIELD(ChoiceA, uint8_t, 12) VM_FIELD(ChoiceB, uint8_t, 13) VM_FIELD(KeptValue, uint32_t, 16)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(636, 636, 44, 44, kSerialZero) \
  X(637, 637, 48, 48, kSerialZero) \
  X(638, 638, 20, 20, kSerialZero) \
  X(639, 639, 20, 20, kSerialZero) \
  N(640, 640, 16, 16, kSerialZero, (VM_FIELD(BagIndex, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(641, 641, 20, 20, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(642, 642, 16, 16, kSerialZero, (VM_FIELD(Index, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(643, 643, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(644, 644, 16, 16, kSerialZero, (VM_FIELD(Cell, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  N(645, 645, 24, 24, kSerialZero, (VM_FIELD(Mode, uint8_t, 12) VM_FIELD(SectionItemId, uint32_t, 16) VM_FIELD(TimeValue, uint32_t, 20)), VM_FILL(4, -1, 20, 0, 1)) \
  X(647, 647, 40, 40, kSerialZero) \
  X(648, 648, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(649, 649, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(650, 650, 160, 160, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(651, 651, 16, 16, kSerialZero) \
  X(653, 653, 56, 56, kSerialZero) \
  X(655, 655, 20, 20, kSerialZero) \
  X(657, 657, 2604, 2604, kSerialZero) \
  N(658, 658, 16, 16, kSerialZero, (VM_FIELD(Choice, uint32_t, 12))) \
  X(659, 659, 16, 16, kSerialZero) \
  N(660, 660, 16, 16, kSerialZero, (VM_FIELD(Code, uint8_t, 12))) \
  X(661, 661, 12, 12, kSerialZero) \
  X(662, 662, 16, 16, kSerialZero) \
  X(663, 663, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(664, 664, 12, 12, kSerialZero) \
  X(665, 665, 32, 32, kSerialZero) \
  X(666, 666, 12, 12, kSerialZero) \
  X(667, 667, 160, 160, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(668, 668, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  X(669, 669, 28, 28, kSerialZero) \
  X(670, 670, 16, 16, kSerialZero, VM_FILL(1, 1, 12, 0, 1)) \
  X(671, 671, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(672, 672, 12, 12, kSerialZero) \
  X(673, 673, 6156, 6156, kSerialZero, VM_FILL(1, 1, 12, 48, 128)) \
  X(674, 674, 68, 68, kSerialZero, VM_FILL(4, -1, 64, 0, 1)) \
  X(676, 676, 64, 64, kSerialZero) \
  X(677, 677, 12, 12, kSerialZero) \
  X(678, 678, 16, 16, kSerialZero) \
  N(679, 679, 16, 16, kSerialZero, (VM_FIELD(DungeonValue, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  N(680, 680, 20, 20, kSerialZero, (VM_FIELD(Mode9Value, int32_t, 12) VM_FIELD(Pocket, uint16_t, 16) VM_FIELD(Index, uint16_t, 18)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(2, -1, 16, 2, 2)) \
  X(681, 681, 16, 16, kSerialZero) \
  N(682, 682, 20, 20, kSerialZero, (VM_FIELD(Index, int32_t, 12) VM_FIELD(Mode10Value, int32_t, 16)), VM_FILL(4, -1, 12, 4, 2)) \
  N(683, 683, 20, 20, kSerialZero, (VM_FIELD(Mode11Value, int32_t, 12) VM_FIELD(Index, int32_t, 16))) \
  N(684, 684, 20, 20, kSerialZero, (VM_FIELD(SlotCode, uint32_t, 12) VM_FIELD(ItemIndex, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(685, 685, 16, 16, kSerialZero) \
  N(686, 686, 16, 16, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Index, uint8_t, 13))) \
  X(687, 687, 16, 16, kSerialZero) \
  X(688, 688, 268, 268, kSerialZero) \
  N(690, 690, 20, 20, kSerialZero, (VM_FIELD(Kind, uint8_t, 12))) \
  X(691, 691, 28, 28, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  N(692, 692, 24, 24, kSerialZero, (VM_FIELD(ResetItemSlot, uint8_t, 12) VM_ARRAY(StatPoints, uint16_t, 14, 5)), VM_FILL(1, -1, 12, 0, 1)) \
  N(693, 693, 16, 16, kSerialZero, (VM_FIELD(SkillTab, uint8_t, 12) VM_FIELD(RecordIndex, uint8_t, 13) VM_FIELD(SwitchOn, uint8_t, 14)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(694, 694, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(695, 695, 16, 16, kSerialZero) \
  X(696, 696, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(697, 697, 16, 16, kSerialZero, (VM_FIELD(SortKind, uint8_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(698, 698, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(699, 699, 48, 48, kSerialZero) \
  X(700, 700, 44, 44, kSerialZero, VM_FILL(4, -1, 32, 4, 3)) \
  N(701, 701, 24, 24, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16) VM_FIELD(Value, int32_t, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  N(702, 702, 24, 24, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(SkillId, int32_t, 16) VM_FIELD(Value, uint8_t, 20)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, 1, 20, 0, 1)) \
  N(703, 703, 24, 24, kSerialCopied, (VM_FIELD(SenderId, int32_t, 12) VM_FIELD(TargetId, int32_t, 16) VM_FIELD(EffectKind, int32_t, 20))) \
  X(704, 704, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(705, 705, 32, 32, kSerialZero) \
  X(706, 706, 9652, 9652, kSerialZero) \
  X(707, 707, 9652, 9652, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(707Request, 707, 16, 16, kSerialZero, (VM_FIELD(FoundIndex, int32_t, 12))) \
  N(708, 708, 16, 16, kSerialZero, (VM_FIELD(Index, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(709, 709, 16, 16, kSerialZero) \
  X(710, 710, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(711, 711, 48, 48, kSerialZero) \
  X(712, 712, 24, 24, kSerialZero) \
  X(713, 713, 24, 24, kSerialZero) \
  N(714, 714, 24, 24, kSerialZero, (VM_FIELD(ItemId, uint32_t, 12) VM_FIELD(Value, uint32_t, 16) VM_FIELD(Pocket, uint8_t, 20) VM_FIELD(Slot, uint8_t, 21) VM_FIELD(OptionByte, uint8_t, 22) VM_FIELD(Flag, uint8_t, 23)), VM_FILL(1, -1, 20, 1, 3)) \
  X(715, 715, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  N(716, 716, 28, 28, kSerialZero, (VM_FIELD(PositionX, double, 12) VM_FIELD(PositionY, double, 20))) \
  X(717, 717, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(718, 718, 16, 16, kSerialZero) \
  N(719, 719, 48, 48, kSerialZero, (VM_FIELD(Form, uint8_t, 12) VM_FIELD(Pocket, uint8_t, 13) VM_FIELD(Index, uint8_t, 14) VM_FIELD(Count, uint16_t, 16) VM_FIELD(Money, int64_t, 20) VM_ARRAY(ReceiverName, uint8_t, 28, 20)), VM_FILL(1, -1, 12, 1, 3)) \
  X(720, 720, 2604, 2604, kSerialZero, VM_RECORD(kItemDataRecord, 12, 216, 12)) \
  N(721, 721, 16, 16, kSerialZero, (VM_FIELD(ParcelIndex, uint8_t, 12) VM_FIELD(Answer, uint8_t, 13)), VM_FILL(2, 255, 12, 0, 1)) \
  X(722, 722, 12, 12, kSerialZero) \
  N(723, 723, 16, 16, kSerialZero, (VM_FIELD(PvpPoint, int32_t, 12))) \
  N(724, 724, 24, 24, kSerialZero, (VM_FIELD(MoneyTypeId, int32_t, 12) VM_FIELD(ServerId, uint8_t, 16) VM_FIELD(PositionX, int16_t, 18) VM_FIELD(PositionY, int16_t, 20)), VM_FILL(1, -1, 16, 0, 1)) \
  N(725, 725, 32, 32, kSerialZero, (VM_FIELD(CharacterIndex, int32_t, 12) VM_FIELD(ItemId, int32_t, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  X(726, 726, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(727, 727, 36, 36, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(ConditionKind, uint16_t, 16) VM_FIELD(Duration, uint32_t, 20)), VM_FILL(1, 1, 32, 0, 1)) \
  X(728, 728, 16, 16, kSerialZero) \
  N(729, 729, 24, 24, kSerialZero, (VM_FIELD(FirstIndex, int32_t, 12) VM_FIELD(SecondIndex, int32_t, 16) VM_FIELD(FoodIndex, int32_t, 20)), VM_FILL(4, -1, 12, 4, 3)) \
  X(730, 730, 16, 16, kSerialZero, VM_FILL(1, -1, 13, 0, 1)) \
  X(731, 731, 20, 20, kSerialZero) \
  N(732, 732, 28, 28, kSerialZero, (VM_FIELD(Slot4Index, uint16_t, 12) VM_FIELD(Pocket, uint16_t, 14) VM_FIELD(Index, uint16_t, 16) VM_FIELD(ItemId, int32_t, 20) VM_FIELD(Slot2Index, uint16_t, 24) VM_FIELD(Slot3Index, uint16_t, 26)), VM_FILL(2, -1, 12, 2, 2), VM_FILL(4, -1, 16, 0, 1), VM_FILL(2, -1, 24, 2, 2)) \
  X(733, 733, 32, 32, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(4, 100, 16, 0, 1), VM_FILL(4, 100, 20, 0, 1)) \
  X(734, 734, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 4, 3)) \
  X(735, 735, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(736, 736, 16, 16, kSerialZero) \
  X(738, 738, 40, 40, kSerialZero) \
  X(739, 739, 20, 20, kSerialZero) \
  N(740, 740, 16, 16, kSerialZero, (VM_FIELD(FirstIndex, uint8_t, 12) VM_FIELD(SecondIndex, uint8_t, 13) VM_FIELD(StoneIndex, uint8_t, 14)), VM_FILL(1, -1, 12, 1, 3)) \
  X(741, 741, 16, 16, kSerialZero, VM_FILL(1, -1, 13, 0, 1)) \
  X(742, 742, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(743, 743, 36, 36, kSerialZero) \
  N(744, 744, 36, 36, kSerialCopied, (VM_FIELD(CharacterId, uint32_t, 12) VM_FIELD(PositionX, float, 16) VM_FIELD(PositionY, float, 20) VM_FIELD(Facing, uint8_t, 24) VM_FIELD(HorizontalSpeed, float, 28) VM_FIELD(Motion, int8_t, 32))) \
  X(745, 745, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 16, 0, 1)) \
  N(746, 746, 24, 24, kSerialZero, (VM_FIELD(SkillId, uint32_t, 12) VM_FIELD(RecordIndex, uint32_t, 16) VM_FIELD(TicketSlot, uint8_t, 20)), VM_FILL(4, -1, 16, 0, 1)) \
  X(747, 747, 16, 16, kSerialZero) \
  N(748, 748, 20, 20, kSerialZero, (VM_FIELD(Theme, uint32_t, 12) VM_FIELD(Stage, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(750, 750, 20, 20, kSerialZero) \
  N(751, 751, 24, 24, kSerialZero, (VM_FIELD(RequestValue, uint32_t, 12) VM_FIELD(SelectedIndex, uint32_t, 16) VM_FIELD(ItemId, uint32_t, 20))) \
  N(755, 755, 20, 20, kSerialZero, (VM_FIELD(BuybackIndex, int32_t, 12) VM_FIELD(ItemId, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(756, 756, 1128, 1128, kSerialZero, VM_FILL(4, 100, 552, 4, 12)) \
  N(757, 757, 24, 24, kSerialZero, (VM_FIELD(Value, int32_t, 12) VM_FIELD(Count, uint32_t, 16) VM_FIELD(Kind, uint8_t, 20)), VM_FILL(1, -1, 20, 0, 1)) \
  N(758, 758, 40, 40, kSerialZero, (VM_ARRAY(MissionIds, uint32_t, 12, 3) VM_ARRAY(MissionDone, uint8_t, 36, 3) VM_FIELD(DayState, uint8_t, 39))) \
  X(759, 759, 40, 40, kSerialZero) \
  N(760, 760, 16, 16, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Index, uint8_t, 13)), VM_FILL(1, -1, 12, 1, 2)) \
  X(761, 761, 16, 16, kSerialZero) \
  N(762, 762, 16, 16, kSerialZero, (VM_FIELD(RequestId, uint32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(763, 763, 16, 16, kSerialZero) \
  X(765, 765, 1012, 1012, kSerialZero) \
  X(766, 766, 12, 12, kSerialZero) \
  N(767, 767, 16, 16, kSerialZero, (VM_FIELD(TicketIndex, uint8_t, 12) VM_FIELD(Index, uint8_t, 13)), VM_FILL(1, -1, 12, 1, 2)) \
  X(768, 768, 16, 16, kSerialZero) \
  N(769, 769, 20, 20, kSerialZero, (VM_FIELD(Flag, uint8_t, 12) VM_FIELD(Index, uint8_t, 13) VM_FIELD(ServiceOption, uint32_t, 16)), VM_FILL(1, -1, 13, 0, 1)) \
  X(770, 770, 20, 20, kSerialZero) \
  X(771, 771, 16, 16, kSerialZero) \
  X(772, 772, 152, 152, kSerialZero) \
  X(773, 773, 44, 44, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(774, 774, 12, 12, kSerialZero) \
  X(775, 775, 16, 16, kSerialZero) \
  X(776, 776, 32, 32, kSerialZero, VM_FILL(1, 1, 28, 0, 1)) \
  X(777, 777, 20, 20, kSerialZero) \
  X(778, 778, 16, 16, kSerialZero) \
  X(779, 779, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(780, 780, 16, 16, kSerialZero, (VM_FIELD(ResetGroup, uint8_t, 12) VM_FIELD(RecordIndex, uint8_t, 13) VM_FIELD(Slot, uint8_t, 14)), VM_FILL(1, -1, 12, 1, 3)) \
  X(781, 781, 16, 16, kSerialZero) \
  N(782, 782, 20, 20, kSerialZero, (VM_FIELD(SkillId, int32_t, 12) VM_FIELD(Seconds, int32_t, 16))) \
  X(783, 783, 16, 16, kSerialZero) \
  X(784, 784, 160, 160, kSerialZero) \
  X(785, 785, 116, 116, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(786, 786, 12, 12, kSerialZero) \
  X(787, 787, 16, 16, kSerialZero) \
  X(788, 788, 56, 56, kSerialZero, VM_FILL(1, 1, 52, 0, 1)) \
  X(789, 789, 16, 16, kSerialZero) \
  X(790, 790, 12, 12, kSerialZero) \
  N(791, 791, 16, 16, kSerialZero, (VM_FIELD(Open, uint32_t, 12))) \
  X(792, 792, 168, 168, kSerialZero) \
  X(793, 793, 120, 120, kSerialZero) \
  X(794, 794, 20, 20, kSerialZero) \
  N(795, 795, 20, 20, kSerialZero, (VM_FIELD(Slot, uint32_t, 12) VM_FIELD(Option, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(796, 796, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(797, 797, 20, 20, kSerialZero) \
  X(798, 798, 12, 12, kSerialZero) \
  N(800, 800, 52, 52, kSerialZero, (VM_FIELD(Action, uint32_t, 12) VM_FIELD(ListingKey1, uint32_t, 16) VM_FIELD(ListingKey2, uint32_t, 20) VM_ARRAY(ItemReference, uint32_t, 24, 3) VM_FIELD(PeriodChoice, uint16_t, 36) VM_FIELD(FirstPlaceChoice, uint16_t, 38) VM_FIELD(ColourChoice, uint16_t, 40) VM_FIELD(HighlightChoice, uint16_t, 42) VM_FIELD(Price, int64_t, 44)), VM_FILL(4, -1, 24, 0, 1), VM_FILL(4, -1, 28, 0, 1)) \
  X(801, 801, 10104, 10104, kSerialZero, VM_FILL(4, 100, 240, 252, 40)) \
  N(802, 802, 76, 76, kSerialZero, (VM_FIELD(Category, uint16_t, 12) VM_FIELD(MinimumLevel, uint16_t, 14) VM_FIELD(MaximumLevel, uint16_t, 16) VM_FIELD(MinimumPrice, int64_t, 20) VM_FIELD(MaximumPrice, int64_t, 28) VM_ARRAY(ItemName, uint8_t, 36, 40))) \
  X(803, 803, 50416, 50416, kSerialZero, VM_FILL(4, 100, 232, 252, 200)) \
  N(804, 804, 52, 52, kSerialZero, (VM_ARRAY(RecordName, uint8_t, 12, 20) VM_FIELD(ListingKey1, uint32_t, 32) VM_FIELD(ListingKey2, uint32_t, 36) VM_FIELD(ItemId, uint32_t, 40) VM_FIELD(Price, int64_t, 44))) \
  X(805, 805, 24, 24, kSerialZero) \
  X(806, 806, 36, 36, kSerialZero) \
  N(807, 807, 48, 48, kSerialZero, (VM_FIELD(ItemId, uint32_t, 12))) \
  X(808, 808, 16, 16, kSerialZero) \
  N(809, 809, 20, 20, kSerialZero, (VM_FIELD(ItemId, int32_t, 12) VM_FIELD(Pocket, uint8_t, 16) VM_FIELD(Index, uint8_t, 17) VM_FIELD(TicketIndex, uint8_t, 18)), VM_FILL(1, -1, 16, 1, 3)) \
  X(810, 810, 16, 16, kSerialZero) \
  X(812, 812, 316, 316, kSerialZero) \
  X(813, 813, 872, 872, kSerialZero) \
  X(814, 814, 116, 116, kSerialZero) \
  N(815, 815, 16, 16, kSerialZero, (VM_FIELD(Index, int32_t, 12))) \
  X(816, 816, 16, 16, kSerialZero, VM_FILL(4, 1, 12, 0, 1)) \
  X(817, 817, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  X(818, 818, 36, 36, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(819, 819, 32, 32, kSerialZero) \
  N(820, 820, 16, 16, kSerialZero, (VM_FIELD(Page, uint32_t, 12))) \
  X(821, 821, 964, 964, kSerialZero) \
  X(822, 822, 968, 968, kSerialZero) \
  X(823, 823, 16, 16, kSerialZero) \
  X(826, 826, 16, 16, kSerialZero) \
  X(828, 828, 272, 272, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(830, 830, 132, 132, kSerialZero) \
  X(831, 831, 232, 232, kSerialZero) \
  X(832, 832, 16, 16, kSerialZero) \
  N(835, 835, 24, 24, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(SkillId, int32_t, 16) VM_FIELD(Value, uint8_t, 20)), VM_FILL(4, -1, 12, 0, 1)) \
  N(836, 836, 20, 20, kSerialZero, (VM_FIELD(RecordValue, int32_t, 12) VM_FIELD(Index, uint8_t, 16)), VM_FILL(4, -1, 16, 0, 1)) \
  X(837, 837, 12, 12, kSerialZero) \
  X(838, 838, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(839, 839, 16, 16, kSerialZero) \
  X(840, 840, 972, 972, kSerialZero, VM_FILL(4, -1, 12, 32, 30)) \
  N(842, 842, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(843, 843, 20, 20, kSerialZero) \
  X(845, 845, 1680, 1680, kSerialZero) \
  X(847, 847, 12, 12, kSerialCopied) \
  X(851, 851, 12, 12, kSerialZero) \
  X(852, 852, 20, 20, kSerialZero) \
  X(853, 853, 12, 12, kSerialZero) \
  X(857, 857, 16, 16, kSerialZero) \
  X(859, 859, 16, 16, kSerialZero) \
  X(861, 861, 812, 812, kSerialZero) \
  X(862, 862, 24, 24, kSerialZero) \
  N(863, 863, 20, 20, kSerialZero, (VM_FIELD(Action, uint32_t, 12) VM_FIELD(EntryId, uint32_t, 16))) \
  N(864, 864, 16, 16, kSerialZero, (VM_FIELD(OptionState, uint32_t, 12))) \
  X(866, 866, 12, 12, kSerialZero) \
  X(867, 867, 20, 20, kSerialZero) \
  X(868, 868, 12, 12, kSerialZero) \
  X(869, 869, 12, 12, kSerialZero) \
  N(870, 870, 16, 16, kSerialZero, (VM_FIELD(BagTab, uint32_t, 12)), VM_FILL(1, -1, 12, 0, 1)) \
  X(900, 900, 46416, 46416, kSerialZero, VM_FILL(4, 100, 212, 232, 200)) \
  N(901, 901, 80, 80, kSerialZero, (VM_FIELD(Category, uint16_t, 12) VM_FIELD(MinimumLevel, uint16_t, 14) VM_FIELD(MaximumLevel, uint16_t, 16) VM_FIELD(MinimumPrice, int64_t, 20) VM_FIELD(MaximumPrice, int64_t, 28) VM_ARRAY(ItemName, uint8_t, 36, 40) VM_FIELD(SlotIndex, uint8_t, 76) VM_FIELD(Pocket, uint8_t, 77))) \
  N(902, 902, 16, 16, kSerialZero, (VM_FIELD(KeyWord, uint32_t, 12))) \
  X(903, 903, 16, 16, kSerialZero) \
  X(904, 904, 16, 16, kSerialZero) \
  N(905, 905, 20, 20, kSerialZero, (VM_FIELD(Pocket, uint8_t, 12) VM_FIELD(Index, uint8_t, 13) VM_FIELD(ItemId, int32_t, 16)), VM_FILL(1, -1, 12, 1, 2)) \
  X(906, 906, 16, 16, kSerialZero, VM_FILL(1, -1, 12, 0, 1)) \
  N(907, 907, 56, 56, kSerialZero, (VM_FIELD(Kind, uint32_t, 12) VM_FIELD(Pocket, uint8_t, 48) VM_FIELD(Slot, uint8_t, 49) VM_FIELD(ItemId, uint32_t, 52)), VM_FILL(1, -1, 48, 0, 1), VM_FILL(1, -1, 49, 0, 1)) \
  N(908, 908, 20, 20, kSerialZero, (VM_FIELD(Code, uint32_t, 12) VM_FIELD(ItemId, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(909, 909, 176, 176, kSerialZero, (VM_FIELD(FirstValue, int32_t, 12) VM_ARRAY(TableValue, int32_t, 16, 20) VM_ARRAY(PairValue, int32_t, 96, 20))) \
  X(910, 910, 24, 24, kSerialZero) \
  N(911, 911, 20, 20, kSerialZero, (VM_FIELD(CharacterIndex, int32_t, 12) VM_FIELD(Value, int32_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  X(913, 913, 84, 84, kSerialZero) \
  X(916, 916, 40, 40, kSerialZero) \
  X(917, 917, 24, 24, kSerialZero, VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(918, 918, 16, 16, kSerialZero) \
  N(919, 919, 20, 20, kSerialZero, (VM_FIELD(DestinationA, uint32_t, 12) VM_FIELD(DestinationB, uint32_t, 16)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(920, 920, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  N(921, 921, 24, 24, kSerialZero, (VM_FIELD(TicketSlot, uint8_t, 12) VM_FIELD(Pocket, uint8_t, 13) VM_FIELD(ItemId, uint32_t, 16) VM_FIELD(LookId, uint32_t, 20))) \
  X(922, 922, 16, 16, kSerialZero) \
  X(923, 923, 32, 32, kSerialZero, VM_FILL(4, 100, 16, 4, 4)) \
  N(924, 924, 16, 16, kSerialZero, (VM_FIELD(LootMode, uint8_t, 12))) \
  X(925, 925, 12, 12, kSerialZero) \
  X(926, 926, 16, 16, kSerialZero) \
  X(927, 927, 16, 16, kSerialZero) \
  X(928, 928, 2016, 2016, kSerialZero) \
  X(929, 929, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(930, 930, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  X(931, 931, 16, 16, kSerialZero) \
  X(933, 933, 16, 16, kSerialZero) \
  X(934, 934, 100, 100, kSerialZero, VM_FILL(4, -1, 96, 0, 1)) \
  X(935, 935, 64, 64, kSerialZero) \
  X(937, 937, 10572, 10572, kSerialZero, VM_FILL(4, -1, 12, 176, 60), VM_FILL(1, 1, 20, 176, 60)) \
  X(938, 938, 32, 32, kHeaderPartial, VM_FILL(4, -1, 28, 0, 1)) \
  X(939, 939, 36, 36, kSerialZero) \
  X(940, 940, 16, 16, kSerialZero) \
  X(941, 941, 28, 28, kSerialZero) \
  X(943, 943, 16, 16, kSerialZero) \
  X(944, 944, 16, 16, kSerialZero) \
  N(945, 945, 20, 20, kSerialZero, (VM_FIELD(DonationAmount, int64_t, 12))) \
  X(946, 946, 16, 16, kSerialZero) \
  X(947, 947, 12, 12, kSerialZero) \
  X(948, 948, 16, 16, kSerialZero) \
  X(949, 949, 12, 12, kSerialZero) \
  X(950, 950, 24, 24, kSerialZero) \
  X(951, 951, 16, 16, kSerialZero) \
  X(953, 953, 20, 20, kSerialZero) \
  X(954, 954, 12, 12, kSerialZero) \
  X(955, 955, 1620, 1620, kSerialZero, VM_FILL(4, -1, 12, 32, 50)) \
  X(956, 956, 12, 12, kSerialZero) \
  X(957, 957, 1472, 1472, kSerialZero) \
  N(958, 958, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(959, 959, 20, 20, kSerialZero, (VM_FIELD(CharacterId, int32_t, 12) VM_FIELD(State, uint8_t, 16)), VM_FILL(4, -1, 12, 0, 1)) \
  N(960, 960, 20, 20, kSerialZero, (VM_FIELD(FirstIndex, int32_t, 12) VM_FIELD(SecondIndex, int32_t, 16))) \
  X(961, 961, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  N(962, 962, 16, 16, kSerialZero, (VM_FIELD(Index, int32_t, 12))) \
  X(963, 963, 44, 44, kSerialZero, VM_FILL(1, -1, 16, 8, 3), VM_FILL(1, -1, 17, 8, 3), VM_FILL(1, -1, 40, 1, 2)) \
  X(964, 964, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(1, -1, 20, 0, 1), VM_FILL(1, -1, 21, 0, 1)) \
  N(965, 965, 24, 24, kSerialZero, (VM_FIELD(StoreListId, int32_t, 12) VM_FIELD(GoodsId, uint32_t, 16) VM_FIELD(Count, int32_t, 20)), VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1)) \
  N(967, 967, 32, 32, kSerialZero, (VM_FIELD(PositionX, float, 12) VM_FIELD(PositionY, float, 16) VM_FIELD(PetX, float, 20) VM_FIELD(PetY, float, 24))) \
  X(968, 968, 40, 40, kSerialZero) \
  X(969, 969, 12, 12, kSerialZero) \
  X(970, 970, 12, 12, kSerialZero) \
  X(971, 971, 24, 24, kSerialZero) \
  X(972, 972, 16, 16, kSerialZero) \
  X(974, 974, 29460, 29460, kSerialZero) \
  X(975, 975, 20, 20, kSerialCopied) \
  X(976, 976, 24, 24, kSerialCopied, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(2, -1, 20, 0, 1)) \
  X(977, 977, 12, 12, kSerialCopied) \
  X(978, 978, 16, 16, kSerialCopied, VM_FILL(1, -1, 12, 0, 1)) \
  X(979, 979, 16, 16, kSerialCopied) \
  X(980, 980, 76, 76, kSerialCopied) \
  X(981, 981, 16, 16, kSerialCopied, VM_FILL(1, -1, 12, 0, 1)) \
  X(982, 982, 152, 152, kSerialZero) \
  N(983, 983, 16, 16, kSerialZero, (VM_FIELD(Index, uint8_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(984, 984, 16, 16, kSerialZero) \
  X(986, 986, 16, 16, kSerialZero) \
  N(987, 987, 20, 20, kSerialZero, (VM_FIELD(FirstIndex, int32_t, 12) VM_FIELD(SecondIndex, int32_t, 16))) \
  X(988, 988, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  X(1005, 1005, 20, 20, kSerialZero, VM_FILL(1, -1, 16, 0, 1)) \
  X(1006, 1006, 172, 172, kSerialZero) \
  X(1007, 1007, 36, 36, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  N(1008, 1008, 20, 20, kSerialZero, (VM_FIELD(Theme, uint32_t, 12) VM_FIELD(Stage, uint32_t, 16))) \
  X(1009, 1009, 24, 24, kSerialZero, VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 20, 0, 1)) \
  N(1010, 1010, 16, 16, kSerialZero, (VM_FIELD(GuideFlag, uint8_t, 12))) \
  X(1011, 1011, 20, 20, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  X(1012, 1012, 16, 16, kSerialZero) \
  X(1013, 1013, 20, 20, kSerialZero) \
  X(1014, 1014, 136, 136, kSerialZero) \
  X(1015, 1015, 20, 20, kSerialZero) \
  X(1016, 1016, 20, 20, kSerialZero) \
  X(1020, 1020, 748, 748, kSerialZero) \
  N(1021, 1021, 16, 16, kSerialZero, (VM_FIELD(CheckState, uint8_t, 12))) \
  X(1023, 1023, 20, 20, kSerialZero) \
  X(1024, 1024, 28, 28, kSerialZero) \
  X(1025, 1025, 24, 24, kSerialZero, VM_FILL(4, -1, 12, 0, 1), VM_FILL(4, -1, 16, 0, 1), VM_FILL(1, -1, 20, 0, 1)) \
  X(1026, 1026, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  N(1027, 1027, 16, 16, kSerialZero, (VM_FIELD(ChannelChange, uint32_t, 12))) \
  N(1028, 1028, 24, 24, kSerialZero, (VM_ARRAY(Value, uint32_t, 12, 3))) \
  X(1043, 1043, 28, 28, kSerialZero) \
  X(1044, 1044, 28, 28, kSerialZero) \
  X(1815, 1815, 16, 16, kSerialZero) \
  N(1816, 1816, 16, 16, kSerialZero, (VM_FIELD(Request, int32_t, 12)), VM_FILL(4, -1, 12, 0, 1)) \
  X(1817, 1817, 16, 16, kSerialZero) \
  X(1818, 1818, 20, 20, kSerialZero) \
  X(1819, 1819, 16, 16, kSerialZero) \
  X(1820, 1820, 212, 212, kSerialZero, VM_FILL(4, -1, 16, 0, 1), VM_FILL(4, -1, 32, 4, 4)) \
  X(1821, 1821, 24, 24, kSerialZero) \
  N(1824, 1824, 16, 16, kSerialCopied, (VM_FIELD(AccountLevel, uint16_t, 12))) \
  X(1827, 1827, 16, 16, kSerialZero) \
  X(1828, 1828, 20, 20, kSerialZero) \
  X(1829, 1829, 20, 20, kSerialZero) \
  X(1837, 1837, 20, 20, kSerialCopied) \
  X(1841, 1841, 20, 20, kSerialZero) \
  X(1842, 1842, 20, 20, kSerialZero) \
  N(1848, 1848, 16, 16, kSerialCopied, (VM_FIELD(StatIndex, uint8_t, 12) VM_FIELD(FewPoints, uint8_t, 13))) \
  N(1850, 1850, 16, 16, kSerialZero, (VM_FIELD(BagTab, uint8_t, 12) VM_FIELD(ExpansionChoice, uint8_t, 13)), VM_FILL(1, -1, 12, 0, 1), VM_FILL(1, -1, 13, 0, 1)) \
  X(1851, 1851, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(1852, 1852, 16, 16, kSerialZero) \
  X(1855, 1855, 16, 100, kSerialZero, VM_FILL(1, 255, 28, 1, 64), VM_FILL(4, -1, 92, 0, 1)) \
  X(1857, 1857, 16, 16, kSerialZero) \
  X(1859, 1859, 16, 16, kSerialZero) \
  X(1861, 1861, 16, 16, kSerialZero) \
  X(1863, 1863, 16, 24, kSerialZero, VM_FILL(4, -1, 12, 4, 3)) \
  X(1864, 1864, 24, 24, kSerialZero, VM_FILL(4, -1, 16, 0, 1)) \
  X(1866, 1866, 16, 16, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(1868, 1868, 16, 16, kSerialZero) \
  X(1869, 1869, 20, 20, kSerialZero, VM_FILL(4, -1, 12, 0, 1)) \
  X(2050, 2050, 12, 12, kSerialZero)
// clang-format on
