/*
 * Turns plain arguments into filled field messages and returns them by value; nothing is sent and
 * no game state is read here. The usual path is a local message object, Init, then one setter per
 * argument. Init has to come first, because the setters write on top of what it leaves. Numbers
 * are stored as given, without range checks, so the caller must have brought them into the
 * parameter's type and meaning beforehand. Texts are the exception: they are cut to their field,
 * either by a minimum on the byte count or by a limit handed to EncodeText.
 */
#include "field/field_msg_builders.h"

#include <algorithm>
#include <cstring>

#include "resources/text_codec.h"

namespace vaelmoor {

// Four bytes of the same type stand in a row, source pair before target pair. Swapping the pairs
// still compiles and would turn the move around.
FieldMsg108 BuildFieldMsg108(uint8_t sourcePocket, uint8_t sourceSlot, uint8_t targetPocket,
                             uint8_t targetSlot, int32_t count) {
  FieldMsg108 m;
  m.Init()
      .SetSourcePocket(sourcePocket)
      .SetSourceSlot(sourceSlot)
      .SetTargetPocket(targetPocket)
      .SetTargetSlot(targetSlot)
      .SetCount(count);
  return m;
}

// SendItemUse reads these two fields back and takes the slot as signed, so a slot above 127 turns
// negative there: 200 becomes -56 and is dropped.
FieldMsg111 BuildFieldMsg111(uint8_t pocket, uint8_t slot) {
  FieldMsg111 m;
  m.Init().SetPocket(pocket).SetSlot(slot);
  return m;
}

FieldMsg156 BuildFieldMsg156(int32_t result) {
  FieldMsg156 m;
  m.Init().SetResult(result);
  return m;
}

FieldMsg168 BuildFieldMsg168(uint16_t row, uint16_t column, int32_t content, uint16_t tab,
                             uint16_t index, uint8_t form) {
  FieldMsg168 m;
  m.Init().SetRow(row).SetColumn(column).SetContent(content).SetTab(tab).SetIndex(index).SetForm(
      form);
  return m;
}

// Theme and stage are 16 bits wide here, signed 16 bits in BuildFieldMsg30 and 32 bits in
// BuildFieldMsg1008, so values should not be passed between them without minding the width.
FieldMsg133 BuildFieldMsg133(uint16_t theme, uint16_t stage, uint16_t x, uint16_t y) {
  FieldMsg133 m;
  m.Init().SetTheme(theme).SetStage(stage).SetPositionX(x).SetPositionY(y);
  return m;
}

FieldMsg216 BuildFieldMsg216(uint16_t kind) {
  FieldMsg216 m;
  m.Init().SetKind(kind);
  return m;
}

// Takes no arguments: what Init leaves is the complete message, as in the other builders without
// parameters that return a FieldMsg type.
FieldMsg159 BuildFieldMsg159() {
  FieldMsg159 m;
  m.Init();
  return m;
}

FieldMsg229 BuildFieldMsg229() {
  FieldMsg229 m;
  m.Init();
  return m;
}

FieldMsg965 BuildFieldMsg965(int32_t storeListId, uint32_t goodsId, int32_t count) {
  FieldMsg965 m;
  m.Init().SetStoreListId(storeListId).SetGoodsId(goodsId).SetCount(count);
  return m;
}

FieldMsg791 BuildFieldMsg791(uint32_t open) {
  FieldMsg791 m;
  m.Init().SetOpen(open);
  return m;
}

// Writes at most the first 60 bytes, so a text of 70 loses its last ten. The cut counts bytes, not
// characters, and can fall inside a multi-byte character. No terminator is written after the text,
// and an empty view writes nothing.
FieldMsg16 BuildFieldMsg16(std::string_view text) {
  FieldMsg16 m;
  m.Init();
  const size_t bytes = std::min<size_t>(text.size(), 60);
  for (size_t i = 0; i < bytes; ++i)
    m.SetCommandText(static_cast<int32_t>(i), static_cast<uint8_t>(text[i]));
  return m;
}

// The order is both x values and then both y values, not two corner points. As all four are bytes,
// a call written as x1, y1, x2, y2 would compile and mix the axes.
FieldMsg554 BuildFieldMsg554(uint32_t kind, uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2) {
  FieldMsg554 m;
  m.Init().SetKind(kind).SetX1(x1).SetX2(x2).SetY1(y1).SetY2(y2);
  return m;
}

FieldMsg644 BuildFieldMsg644(uint8_t cell) {
  FieldMsg644 m;
  m.Init().SetCell(cell);
  return m;
}

FieldMsg45 BuildFieldMsg45(uint32_t characterId) {
  FieldMsg45 m;
  m.Init().SetCharacterId(characterId);
  return m;
}

FieldMsg70 BuildFieldMsg70(int32_t amount) {
  FieldMsg70 m;
  m.Init().SetAmount(amount);
  return m;
}

FieldMsg124 BuildFieldMsg124(uint16_t questId, uint32_t rewardValue, uint16_t pvpRewardPoints) {
  FieldMsg124 m;
  m.Init().SetQuestId(questId).SetRewardValue(rewardValue).SetPvpRewardPoints(pvpRewardPoints);
  return m;
}

FieldMsg123 BuildFieldMsg123(uint16_t questId) {
  FieldMsg123 m;
  m.Init().SetQuestId(questId);
  return m;
}

// The kind is unsigned but the id is signed, so an id of -1 stays -1 up to the setter.
FieldMsg481 BuildFieldMsg481(uint16_t kind, int16_t id) {
  FieldMsg481 m;
  m.Init().SetKind(kind).SetId(id);
  return m;
}

FieldMsg757 BuildFieldMsg757(int32_t value, uint32_t count, uint8_t kind) {
  FieldMsg757 m;
  m.Init().SetValue(value).SetCount(count).SetKind(kind);
  return m;
}

FieldMsg581 BuildFieldMsg581(uint32_t cardId, uint32_t sendKind, uint8_t slot) {
  FieldMsg581 m;
  m.Init().SetCardId(cardId).SetSendKind(sendKind).SetSlot(slot);
  return m;
}

// Copies byte by byte, so a text of 30 keeps its first 27 bytes. Bytes after a shorter text remain
// as Init left them, and the terminator depends on that.
FieldMsg543 BuildFieldMsg543(std::string_view text, uint16_t noticeId) {
  FieldMsg543 m;
  m.Init().SetNoticeId(noticeId);
  // The field's last byte stays the text's NUL.
  const size_t n = std::min(text.size(), size_t{27});
  for (size_t i = 0; i < n; ++i) m.SetText(i, static_cast<uint8_t>(text[i]));
  return m;
}

FieldMsg557 BuildFieldMsg557(uint8_t side) {
  FieldMsg557 m;
  m.Init().SetSide(side);
  return m;
}

FieldMsg564 BuildFieldMsg564(uint8_t code) {
  FieldMsg564 m;
  m.Init().SetCode(code);
  return m;
}

FieldMsg800 BuildFieldMsg800(uint32_t action) {
  FieldMsg800 m;
  m.Init().SetAction(action);
  return m;
}

FieldMsg514 BuildFieldMsg514(uint8_t kind) {
  FieldMsg514 m;
  m.Init().SetKind(kind);
  return m;
}

FieldMsg98 BuildFieldMsg98(uint8_t fromKeyboard) {
  FieldMsg98 m;
  m.Init().SetFromKeyboard(fromKeyboard);
  return m;
}

// Here the cell is 32 bits wide, while BuildFieldMsg109 and BuildFieldMsg281 take it as a byte.
FieldMsg491 BuildFieldMsg491(uint8_t pocket, uint32_t cell, uint32_t target) {
  FieldMsg491 m;
  m.Init().SetPocket(pocket).SetCell(cell).SetTargetC(target);
  return m;
}

// Starts with the pocket and slot, then the tab and target slot. BuildFieldMsg173 takes its four
// int16_t values in another order, so arguments copied from one call to the other compile but land
// in the wrong fields.
FieldMsg172 BuildFieldMsg172(int16_t pocket, int16_t slot, int16_t tab, int16_t targetSlot,
                             int32_t count) {
  FieldMsg172 m;
  m.Init().SetPocket(pocket).SetSlot(slot).SetTab(tab).SetTargetSlot(targetSlot).SetCount(count);
  return m;
}

// The tab and store slot lead here and the pocket comes fourth, after the target slot. With
// BuildFieldMsg172's order, a pocket would be written as the tab.
FieldMsg173 BuildFieldMsg173(int16_t tab, int16_t storeSlot, int16_t targetSlot, int16_t pocket,
                             int32_t count) {
  FieldMsg173 m;
  m.Init()
      .SetTab(tab)
      .SetStoreSlot(storeSlot)
      .SetTargetSlot(targetSlot)
      .SetPocket(pocket)
      .SetCount(count);
  return m;
}

FieldMsg721 BuildFieldMsg721(uint8_t parcelIndex, uint8_t answer) {
  FieldMsg721 m;
  m.Init().SetParcelIndex(parcelIndex).SetAnswer(answer);
  return m;
}

FieldMsg165 BuildFieldMsg165(int32_t requester, int32_t answer) {
  FieldMsg165 m;
  m.Init().SetRequesterId(requester).SetAnswer(answer);
  return m;
}

FieldMsg209 BuildFieldMsg209() {
  FieldMsg209 m;
  m.Init();
  return m;
}

FieldMsg215 BuildFieldMsg215() {
  FieldMsg215 m;
  m.Init();
  return m;
}

FieldMsg396 BuildFieldMsg396(uint32_t characterId, int32_t gameId, uint32_t command) {
  FieldMsg396 m;
  m.Init().SetCharacterId(characterId).SetGameId(gameId).SetCommand(command);
  return m;
}

FieldMsg153 BuildFieldMsg153(int16_t pocket, int16_t slot, int32_t count) {
  FieldMsg153 m;
  m.Init().SetPocket(pocket).SetSlot(slot).SetCount(count);
  return m;
}

FieldMsg160 BuildFieldMsg160(int32_t memberId) {
  FieldMsg160 m;
  m.Init().SetPartyMemberId(memberId);
  return m;
}

// All three arguments are int32_t, so the compiler cannot tell a pocket from an index or a
// character id; the order at the call is what counts.
FieldMsg163 BuildFieldMsg163(int32_t characterId, int32_t itemPocket, int32_t itemIndex) {
  FieldMsg163 m;
  m.Init().SetCharacterId(characterId).SetItemPocket(itemPocket).SetItemIndex(itemIndex);
  return m;
}

// Positions are whole unsigned 16-bit numbers, unlike the floats of BuildFieldMsg39, so a fraction
// is lost at the call. The three trailing bytes share one type and are easily swapped.
FieldMsg49 BuildFieldMsg49(uint32_t characterId, uint16_t x, uint16_t y, int32_t useSkillId,
                           uint8_t frameEffectMode, uint8_t skillStep, uint8_t linkedKind) {
  FieldMsg49 m;
  m.Init()
      .SetCharacterId(characterId)
      .SetPositionX(x)
      .SetPositionY(y)
      .SetUseSkillId(useSkillId)
      .SetFrameEffectMode(frameEffectMode)
      .SetSkillStep(skillStep)
      .SetLinkedKind(linkedKind);
  return m;
}

FieldMsg498 BuildFieldMsg498(uint8_t join) {
  FieldMsg498 m;
  m.Init().SetJoin(join);
  return m;
}

// The count is an int16_t, while BuildFieldMsg153 and BuildFieldMsg572 take an int32_t. A number
// above 32767 does not fit and has to be limited by the caller.
FieldMsg35 BuildFieldMsg35(int32_t itemId, uint8_t pocket, uint8_t slot, int16_t count) {
  FieldMsg35 m;
  m.Init().SetItemId(itemId).SetPocket(pocket).SetSlot(slot).SetCount(count);
  return m;
}

FieldMsg435 BuildFieldMsg435() {
  FieldMsg435 m;
  m.Init();
  return m;
}

FieldMsg417 BuildFieldMsg417(uint16_t setting, uint16_t value) {
  FieldMsg417 m;
  m.Init().SetSetting(setting).SetValue(value);
  return m;
}

// Pocket and slot are full int32_t values here, not the bytes that most item builders take.
FieldMsg484 BuildFieldMsg484(int32_t pocket, int32_t slot, int32_t kind) {
  FieldMsg484 m;
  m.Init().SetPocket(pocket).SetSlot(slot).SetKind(kind);
  return m;
}

FieldMsg1008 BuildFieldMsg1008(uint32_t theme, uint32_t stage) {
  FieldMsg1008 m;
  m.Init().SetTheme(theme).SetStage(stage);
  return m;
}

// The coordinates are unsigned, so a negative one would wrap: -1 becomes 4294967295.
// BuildFieldMsg322 takes signed coordinates instead.
FieldMsg546 BuildFieldMsg546(uint16_t roomKind, uint32_t x, uint32_t y) {
  FieldMsg546 m;
  m.Init().SetRoomKind(roomKind).SetPositionX(x).SetPositionY(y);
  return m;
}

FieldMsg572 BuildFieldMsg572(uint8_t pocket, uint8_t slot, int32_t count) {
  FieldMsg572 m;
  m.Init().SetPocket(pocket).SetSlot(slot).SetCount(count);
  return m;
}

FieldMsg109 BuildFieldMsg109(uint8_t pocket, uint8_t cell) {
  FieldMsg109 m;
  m.Init().SetPocket(pocket).SetCell(cell);
  return m;
}

// The extra index stands between the two pocket and index pairs, not after them. Five bytes in a
// row give no type error when it is moved.
FieldMsg625 BuildFieldMsg625(uint8_t pocketA, uint8_t indexA, uint8_t extraIndex, uint8_t pocketB,
                             uint8_t indexB, uint32_t mode) {
  FieldMsg625 m;
  m.Init()
      .SetPocketA(pocketA)
      .SetIndexA(indexA)
      .SetExtraIndex(extraIndex)
      .SetPocketB(pocketB)
      .SetIndexB(indexB)
      .SetMode(mode);
  return m;
}

// Has the shape of BuildFieldMsg625, with the held index between the two pairs, but takes int32_t
// values, so -1 can be passed here and would become 255 there.
FieldMsg629 BuildFieldMsg629(int32_t pocket, int32_t index, int32_t heldIndex, int32_t secondPocket,
                             int32_t secondIndex, uint32_t heldFlag) {
  FieldMsg629 m;
  m.Init()
      .SetPocket(pocket)
      .SetIndex(index)
      .SetHeldIndex(heldIndex)
      .SetSecondPocket(secondPocket)
      .SetSecondIndex(secondIndex)
      .SetHeldFlag(heldFlag);
  return m;
}

// The receiver is already narrow text and is copied as raw bytes. The minimum keeps a long name
// inside the field, and a name of exactly kReceiverNameCount bytes fills it to the last one.
FieldMsg719 BuildFieldMsg719(uint8_t form, uint8_t pocket, uint8_t index, uint16_t count,
                             int64_t money, std::string_view receiver) {
  FieldMsg719 m;
  m.Init().SetForm(form).SetPocket(pocket).SetIndex(index).SetCount(count).SetMoney(money);
  // An empty view may hold no pointer at all.
  if (!receiver.empty())
    std::memcpy(m.ReceiverNameBytes().data(), receiver.data(),
                std::min(receiver.size(), FieldMsg719::kReceiverNameCount));
  return m;
}

// Returns a bare array of 12 bytes instead of a message class, so there are no setters to call
// afterwards. BuildFieldMsg587 and BuildFieldMsg459 work the same way and differ only in the
// constant.
std::array<uint8_t, 12> BuildFieldMsg325() {
  return NewUnnumberedFieldMessage<12>(kGameLeaveMessage);
}

std::array<uint8_t, 12> BuildFieldMsg587() {
  return NewUnnumberedFieldMessage<12>(kCashBalanceRefreshMessage);
}

FieldMsg631 BuildFieldMsg631(std::u16string_view receiver) {
  FieldMsg631 m;
  m.Init();
  // The copy below has no bound of its own; it relies on this limit, one less than the field,
  // which also leaves room for a terminator. No test for empty text is needed, because a
  // std::string's data() is never null, unlike that of a default string_view.
  const std::string narrow = EncodeText(receiver, FieldMsg631::kReceiverNameCount - 1);
  std::memcpy(m.ReceiverNameBytes().data(), narrow.data(), narrow.size());
  return m;
}

FieldMsg150 BuildFieldMsg150() {
  FieldMsg150 m;
  m.Init();
  return m;
}

FieldMsg766 BuildFieldMsg766() {
  FieldMsg766 m;
  m.Init();
  return m;
}

// Each pair takes the minimum first. The bounds are not compared here, so the caller has to put
// them in order.
FieldMsg802 BuildFieldMsg802(uint16_t category, uint16_t minimumLevel, uint16_t maximumLevel,
                             int64_t minimumPrice, int64_t maximumPrice, std::string_view name) {
  FieldMsg802 m;
  m.Init()
      .SetCategory(category)
      .SetMinimumLevel(minimumLevel)
      .SetMaximumLevel(maximumLevel)
      .SetMinimumPrice(minimumPrice)
      .SetMaximumPrice(maximumPrice);
  // Calling memcpy with a null source is undefined even for zero bytes, so an empty name skips the
  // copy and leaves the field as Init made it.
  if (!name.empty())
    std::memcpy(m.ItemNameBytes().data(), name.data(),
                std::min(name.size(), FieldMsg802::kItemNameCount));
  return m;
}

FieldMsg820 BuildFieldMsg820(uint32_t page) {
  FieldMsg820 m;
  m.Init().SetPage(page);
  return m;
}

FieldMsg1021 BuildFieldMsg1021(uint8_t checkState) {
  FieldMsg1021 m;
  m.Init().SetCheckState(checkState);
  return m;
}

FieldMsg1010 BuildFieldMsg1010(uint8_t guideFlag) {
  FieldMsg1010 m;
  m.Init().SetGuideFlag(guideFlag);
  return m;
}

FieldMsg548 BuildFieldMsg548(uint32_t command) {
  FieldMsg548 m;
  m.Init().SetCommand(command);
  return m;
}

FieldMsg321 BuildFieldMsg321(int32_t carrierId) {
  FieldMsg321 m;
  m.Init().SetCarrierId(carrierId);
  return m;
}

// Takes the carrier id that BuildFieldMsg321 takes and adds a position in whole, signed numbers.
FieldMsg322 BuildFieldMsg322(int32_t carrierId, int32_t x, int32_t y) {
  FieldMsg322 m;
  m.Init().SetCarrierId(carrierId).SetPositionX(x).SetPositionY(y);
  return m;
}

std::array<uint8_t, 12> BuildFieldMsg459() {
  return NewUnnumberedFieldMessage<12>(kCashStorageListRequest);
}

FieldMsg281 BuildFieldMsg281(uint8_t cell) {
  FieldMsg281 m;
  m.Init().SetCell(cell);
  return m;
}

FieldMsg204 BuildFieldMsg204(uint32_t characterId, int32_t emoticonId) {
  FieldMsg204 m;
  m.Init().SetCharacterId(characterId).SetEmoticonId(emoticonId);
  return m;
}

FieldMsg530 BuildFieldMsg530() {
  FieldMsg530 m;
  m.Init();
  return m;
}

FieldMsg677 BuildFieldMsg677() {
  FieldMsg677 m;
  m.Init();
  return m;
}

FieldMsg314 BuildFieldMsg314(uint32_t value) {
  FieldMsg314 m;
  m.Init().SetValue(value);
  return m;
}

FieldMsg660 BuildFieldMsg660(uint8_t code) {
  FieldMsg660 m;
  m.Init().SetCode(code);
  return m;
}

FieldMsg1816 BuildFieldMsg1816(int32_t request) {
  FieldMsg1816 m;
  m.Init().SetRequest(request);
  return m;
}

FieldMsg769 BuildFieldMsg769(uint8_t flag, uint8_t index, uint32_t serviceOption) {
  FieldMsg769 m;
  m.Init().SetFlag(flag).SetIndex(index).SetServiceOption(serviceOption);
  return m;
}

FieldMsg608 BuildFieldMsg608(uint8_t formRequest) {
  // NewFieldMessage supplies the started message, so no separate Init call follows as it does in
  // the other builders.
  auto m = NewFieldMessage<FieldMsg608>();
  m.SetFormRequest(formRequest);
  return m;
}

// Sender and target are both int32_t, so exchanging them compiles and reverses the direction of
// the effect.
FieldMsg703 BuildFieldMsg703(int32_t senderId, int32_t targetId, int32_t effectKind) {
  FieldMsg703 m;
  m.Init().SetSenderId(senderId).SetTargetId(targetId).SetEffectKind(effectKind);
  return m;
}

// The duration is written as given; no unit is converted here.
FieldMsg727 BuildFieldMsg727(uint32_t characterId, uint16_t conditionKind, uint32_t duration) {
  FieldMsg727 m;
  m.Init().SetCharacterId(characterId).SetConditionKind(conditionKind).SetDuration(duration);
  return m;
}

FieldMsg398 BuildFieldMsg398(int32_t opponentId, uint16_t outcome) {
  FieldMsg398 m;
  m.Init().SetOpponentId(opponentId).SetOutcome(outcome);
  return m;
}

FieldMsg155 BuildFieldMsg155(uint32_t targetId, std::u16string_view name) {
  FieldMsg155 m;
  m.Init().SetTargetId(targetId);
  // Limited like the name in BuildFieldMsg631: the encoded text may take up to kNameCount - 1
  // bytes, and the unchecked copy below depends on it.
  const std::string narrow = EncodeText(name, FieldMsg155::kNameCount - 1);
  std::memcpy(m.NameBytes().data(), narrow.data(), narrow.size());
  return m;
}

// Two different ids come first, the server's id and then the item id. Both are 32 bits wide and
// convert into each other silently, so a swapped call would compile.
FieldMsg76 BuildFieldMsg76(uint32_t itemServerId, int32_t itemId, uint8_t pickUpFlag) {
  FieldMsg76 m;
  m.Init().SetItemServerId(itemServerId).SetItemId(itemId).SetPickUpFlag(pickUpFlag);
  return m;
}

FieldMsg44 BuildFieldMsg44(uint32_t characterId, uint8_t hitState, uint8_t whisperBattleMap) {
  FieldMsg44 m;
  m.Init().SetCharacterId(characterId).SetHitState(hitState).SetWhisperBattleMap(whisperBattleMap);
  return m;
}

FieldMsg47 BuildFieldMsg47(uint32_t characterId, uint8_t dead) {
  FieldMsg47 m;
  m.Init().SetCharacterId(characterId).SetDead(dead);
  return m;
}

FieldMsg201 BuildFieldMsg201(uint32_t result) {
  FieldMsg201 m;
  m.Init().SetResult(result);
  return m;
}

// Positions and speed stay floats, so fractions survive. The guildIdPlusOne value is written
// unchanged: an offset has to be in it already, and nothing is added here. In the same way
// bonusKindAndWar must arrive combined in its one int16_t.
FieldMsg39 BuildFieldMsg39(uint32_t characterId, float x, float y, float speed, uint8_t facing,
                           uint8_t previewKind, uint32_t guildIdPlusOne, int16_t bonusKindAndWar,
                           uint32_t seriesStep) {
  FieldMsg39 m;
  m.Init()
      .SetCharacterId(characterId)
      .SetPositionX(x)
      .SetPositionY(y)
      .SetHorizontalSpeed(speed)
      .SetFacing(facing)
      .SetPreviewKind(previewKind)
      .SetGuildIdPlusOne(guildIdPlusOne)
      .SetBonusKindAndWar(bonusKindAndWar)
      .SetSeriesStep(seriesStep);
  return m;
}

// The ids are 16 bits wide, while most builders take a character id as 32, so a larger id is cut
// at the call: 65537 would arrive as 1. The damage stands between the monster's key and fromX, and
// the skill id between fromX and the hit position, so the coordinates are not next to each other.
FieldMsg69 BuildFieldMsg69(uint16_t attackerId, uint16_t monsterId, uint16_t monsterKey,
                           int32_t damage, int16_t fromX, int32_t skillId, int16_t hitX,
                           int16_t hitY, uint16_t playerWordA, uint16_t playerWordB,
                           uint8_t monsterMotion) {
  FieldMsg69 m;
  m.Init()
      .SetAttackerId(attackerId)
      .SetMonsterId(monsterId)
      .SetMonsterKey(monsterKey)
      .SetDamage(damage)
      .SetFromX(fromX)
      .SetSkillId(skillId)
      .SetHitX(hitX)
      .SetHitY(hitY)
      .SetPlayerWordA(playerWordA)
      .SetPlayerWordB(playerWordB)
      .SetMonsterMotion(monsterMotion);
  return m;
}

FieldMsg92 BuildFieldMsg92(uint32_t characterId) {
  FieldMsg92 m;
  m.Init().SetCharacterId(characterId);
  return m;
}

// Theme, stage and both coordinates are signed 16-bit numbers in a row, so their order is not
// checked by the compiler and positions above 32767 do not fit.
FieldMsg30 BuildFieldMsg30(uint32_t characterId, int16_t theme, int16_t stage, int16_t x, int16_t y,
                           uint8_t bodyKind) {
  FieldMsg30 m;
  m.Init()
      .SetCharacterId(characterId)
      .SetTheme(theme)
      .SetStage(stage)
      .SetPosX(x)
      .SetPosY(y)
      .SetBodyKind(bodyKind);
  return m;
}

// The arguments count from one and the fields from zero: a1 goes to value 0 and a6 to value 5. The
// action value, position and facing are not set here; SendMsg118 adds them afterwards when reports
// are not paused.
FieldMsg118 BuildFieldMsg118(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5,
                             uint8_t a6) {
  FieldMsg118 m;
  m.Init().SetValue(0, a1).SetValue(1, a2).SetValue(2, a3).SetValue(3, a4).SetValue(4, a5).SetValue(
      5, a6);
  return m;
}

}  // namespace vaelmoor
