#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The one builder of each message that several windows and handlers send, made from the
// layout's named fields over its Init (header, serial rule, defaults). The callers send the
// result the way their own paths do. Main thread (the copied serials read SendSerial).

// The item move (108): source pocket and slot, target pocket and slot, count (0 moves all).
FieldMsg108 BuildFieldMsg108(uint8_t sourcePocket, uint8_t sourceSlot, uint8_t targetPocket,
                             uint8_t targetSlot, int32_t count);
// The item use (111): the pocket and slot of the used item.
FieldMsg111 BuildFieldMsg111(uint8_t pocket, uint8_t slot);
// The answer to a party invitation (156): 1 accepts, 0 refuses.
FieldMsg156 BuildFieldMsg156(int32_t result);
// The quick-slot assignment (168): row and column of the bar cell, what it holds (content id,
// tab and index) and the form byte of the bar. The empty cell's words follow.
FieldMsg168 BuildFieldMsg168(uint16_t row, uint16_t column, int32_t content, uint16_t tab,
                             uint16_t index, uint8_t form);
inline constexpr int32_t kEmptyQuickSlotContent = -1;
inline constexpr uint16_t kEmptyQuickSlotWord = 0xFFFF;
// A store purchase (965): the store list, the goods record's id and the count.
FieldMsg965 BuildFieldMsg965(int32_t storeListId, uint32_t goodsId, int32_t count);
// The map move (133): the target map (theme, stage) and the position there, no fee and the warp
// argument 1; the NPC warps write a fee or another argument over it.
FieldMsg133 BuildFieldMsg133(uint16_t theme, uint16_t stage, uint16_t x, uint16_t y);
// The NPC exchange request (216) of `kind`, with serial 0 and no item entries; the senders set
// the pockets, cells and counts of the items they hand over.
FieldMsg216 BuildFieldMsg216(uint16_t kind);
// The game leave (325) as its senders send it: the 12-byte header alone, serial 0 (the 16-byte
// FieldMsg325 with its -1 at 12 is the type's other layout).
inline constexpr uint16_t kGameLeaveMessage = 325;
std::array<uint8_t, 12> BuildFieldMsg325();
// The cash balance refresh (587): the 12-byte header alone, serial 0.
inline constexpr uint16_t kCashBalanceRefreshMessage = 587;
std::array<uint8_t, 12> BuildFieldMsg587();
// The cash storage's list request (459): the 12-byte header alone, serial 0.
inline constexpr uint16_t kCashStorageListRequest = 459;
std::array<uint8_t, 12> BuildFieldMsg459();
// The quick use of a pocket-5 item (281): its cell, with the send serial (the bar's key and the
// bag's right click).
FieldMsg281 BuildFieldMsg281(uint8_t cell);
// A name check (631): the receiver's name in the code page, at most 19 bytes, serial 0.
FieldMsg631 BuildFieldMsg631(std::u16string_view receiver);
// The trade's cancel (150): the header alone, with the send serial (the cancel button, the
// window's close, the stage's leave and return to the select screen, the map change, the own
// character's fall).
FieldMsg150 BuildFieldMsg150();
// The recycle recipes' request (766): the header alone, serial 0.
FieldMsg766 BuildFieldMsg766();
// An auction search (802): the category, the level and price bounds and the item's name in the
// code page (cut at the field); all 0 and no name ask for every listing. Serial 0.
FieldMsg802 BuildFieldMsg802(uint16_t category, uint16_t minimumLevel, uint16_t maximumLevel,
                             int64_t minimumPrice, int64_t maximumPrice, std::string_view name);
// The infinity dungeon's ranking page (820), serial 0.
FieldMsg820 BuildFieldMsg820(uint32_t page);
// The whisper-of-monster result's answer (1021): the check box's state, serial 0.
FieldMsg1021 BuildFieldMsg1021(uint8_t checkState);
// The tutorial guide's word to the server (1010): the flag at 12 (0, then 1 when the tutorial
// is left; 1 on the arrival in town from its last stage), serial 0.
FieldMsg1010 BuildFieldMsg1010(uint8_t guideFlag);
// A game keeper's command or phase (548): the code at 12, serial 0.
FieldMsg548 BuildFieldMsg548(uint32_t command);
// The mini-game pet's new carrier (321): the carrier's id, serial 0.
FieldMsg321 BuildFieldMsg321(int32_t carrierId);
// The pet's warp to its keeper (322): the carrier's id and the position, serial 0.
FieldMsg322 BuildFieldMsg322(int32_t carrierId, int32_t x, int32_t y);
// The party leave (159): the header alone, with the send serial.
FieldMsg159 BuildFieldMsg159();
// The cash balance request (229): the header alone, serial 0.
FieldMsg229 BuildFieldMsg229();
// The cross-server war window request: `open` 1 for the first window, 0 for the second.
FieldMsg791 BuildFieldMsg791(uint32_t open);
// A text command (16): its bytes in the code page, cut at the field's 60 bytes.
FieldMsg16 BuildFieldMsg16(std::string_view text);
// A keeper game move (554): its kind and the two cells' columns and rows, serial 0.
FieldMsg554 BuildFieldMsg554(uint32_t kind, uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2);
// The pet combine (644) of the pocket-5 item in `cell` (255: none found), serial 0.
FieldMsg644 BuildFieldMsg644(uint8_t cell);
// The own character's damage report (45) for `characterId`, over the layout's defaults; each
// report fills the fields of its own hit (damage, hit word, effect, options, ...).
FieldMsg45 BuildFieldMsg45(uint32_t characterId);
// The own damage sent to the field server (70): the amount, over the layout's defaults; a hit's
// report adds its effect, attacker, source and parameter.
FieldMsg70 BuildFieldMsg70(int32_t amount);
// A quest's completion report (124): the quest, the reward chosen (an item or a value, 0 none)
// and the PvP reward points, with the send serial.
FieldMsg124 BuildFieldMsg124(uint16_t questId, uint32_t rewardValue = 0,
                             uint16_t pvpRewardPoints = 0);
// A quest given up or failed (123): the quest, with the send serial (the quest windows' give-up,
// the timed quest's give-up on a stage leave, the server's quest time-out).
FieldMsg123 BuildFieldMsg123(uint16_t questId);
// A dungeon or boss text the client hands its own dungeon message handler (481): the kind and
// the text's id, -1 where the text travels in the message (the caller writes it), serial 0.
FieldMsg481 BuildFieldMsg481(uint16_t kind, int16_t id);
// The guide step report (757): a daily mission's value, count and kind; the map arrival at theme
// 64 stage 96 and the end of the second job's flash scene send it with no values and kind 255.
// Serial 0.
FieldMsg757 BuildFieldMsg757(int32_t value, uint32_t count, uint8_t kind);
inline constexpr uint8_t kNoGuideStepKind = 255;
// A card's use (581): the card in the album's first equip slot, the kind of the use (the card
// window's 91014, or the skill record's id for a skill used with its card) and its byte (the
// window's slot + 1, or the skill's send byte), serial 0.
FieldMsg581 BuildFieldMsg581(uint32_t cardId, uint32_t sendKind, uint8_t slot);
// A notice entry's text (543): at most 27 bytes of it in the code page (a NUL and zeros after) and
// the notice's id, serial 0. The cash avatar's release and a declined notice send it empty;
// the release with no notice id.
FieldMsg543 BuildFieldMsg543(std::string_view text, uint16_t noticeId);
inline constexpr uint16_t kNoNoticeId = 0xFFFF;
// The game keeper's ranking request (557): the side byte (255 for the one-player ranking), the
// rest of the body 0, serial 0 (the keeper's time-over and the board game's side buttons).
FieldMsg557 BuildFieldMsg557(uint8_t side);
// A game notice to the server (564): its code (0: the side-A room is open; the board game's
// choices 1 and 2), the rest of the body 0, with the send serial.
FieldMsg564 BuildFieldMsg564(uint8_t code);
// The auction listing message (800) of an action, from its initial form (no item reference, -1 at
// 24 and 28; serial 0): the sale page's opening sends it so; a withdraw names the listing's keys
// and sends no reference (0 there); a registration names the item, the four choices and the
// price.
inline constexpr uint32_t kAuctionOpenSale = 0;
inline constexpr uint32_t kAuctionWithdraw = 1;
inline constexpr uint32_t kAuctionRegister = 2;
FieldMsg800 BuildFieldMsg800(uint32_t action);
// The runtime quest's request (514): its kind (the pet service's 0 and 1, the time-up's 1), the
// rest of the body 0, serial 0.
FieldMsg514 BuildFieldMsg514(uint8_t kind);
// The sit request (98): 1 at 12 from the keyboard's sit key, 0 from a gamepad button or a request
// skill, with the send serial.
FieldMsg98 BuildFieldMsg98(uint8_t fromKeyboard);
// The soul reset (491): the item's pocket byte, its cell and the target word, the rest of the
// body 0, serial 0 (the soul reset question's yes and the item service's mode 190).
FieldMsg491 BuildFieldMsg491(uint8_t pocket, uint32_t cell, uint32_t target);
// An item into the storage (172): the bag's pocket and slot, the storage's tab and target slot and
// the count, with the send serial (the storage grid's drop, a counted move, a double click).
FieldMsg172 BuildFieldMsg172(int16_t pocket, int16_t slot, int16_t tab, int16_t targetSlot,
                             int32_t count);
// An item out of the storage (173): the storage's tab and slot, the bag's target slot and pocket
// and the count, with the send serial.
FieldMsg173 BuildFieldMsg173(int16_t tab, int16_t storeSlot, int16_t targetSlot, int16_t pocket,
                             int32_t count);
// A parcel's answer (721): the parcel's index and the answer (0 takes it out, 1 deletes it),
// serial 0 (the parcel service's receive, the parcel cells' take-out, the confirmation's OK).
FieldMsg721 BuildFieldMsg721(uint8_t parcelIndex, uint8_t answer);
// A duel request's answer (165): the requester and the answer (1 accepts, 0 refuses), serial 0
// (the duel question's yes and no, the refusal while the duel option is set).
FieldMsg165 BuildFieldMsg165(int32_t requester, int32_t answer);
// The own personal shop's close (209): owner index -1, the own shop, with the send serial.
FieldMsg209 BuildFieldMsg209();
// The own stall's close or the leave of a visited shop (215): the header alone, with the send
// serial.
FieldMsg215 BuildFieldMsg215();
// A board-game (omok) message (396) of `characterId` to the game or opponent `gameId` with its
// command, serial 0; the three arguments keep the layout's -1 until the sender sets them, and a
// chat line goes at byte 56.
FieldMsg396 BuildFieldMsg396(uint32_t characterId, int32_t gameId, uint32_t command);
// A trade offer (153): the pocket and slot of the offered item and its count.
FieldMsg153 BuildFieldMsg153(int16_t pocket, int16_t slot, int32_t count);
// The party kick-out (160) of the member with this character id.
FieldMsg160 BuildFieldMsg160(int32_t memberId);
// The party item use (163), with the send serial: the member's character id and the pocket and
// index of the item used on it.
FieldMsg163 BuildFieldMsg163(int32_t characterId, int32_t itemPocket, int32_t itemIndex);
// A skill use told to the peers (49): who uses it, where, the skill, its frame-effect mode and
// step and the kind of its linked targets, with the send serial; the sender adds the targets
// and the skill's own values.
FieldMsg49 BuildFieldMsg49(uint32_t characterId, uint16_t x, uint16_t y, int32_t useSkillId,
                           uint8_t frameEffectMode, uint8_t skillStep, uint8_t linkedKind);
// The OX quiz's entry (498): `join` 1 joins it, 0 leaves it; serial 0.
FieldMsg498 BuildFieldMsg498(uint8_t join);
// An item sold to the NPC shop (35): the item, its pocket and slot and the count sold, with the
// send serial.
FieldMsg35 BuildFieldMsg35(int32_t itemId, uint8_t pocket, uint8_t slot, int16_t count);
// The leave of a visited stall (435): -1 at 12 as the layout gives, serial 0.
FieldMsg435 BuildFieldMsg435();
// A client setting the server keeps (417): its number and its value (1 on, 0 off).
FieldMsg417 BuildFieldMsg417(uint16_t setting, uint16_t value);
// A dungeon entry ticket's use (484): the ticket's pocket and slot and the dungeon value of the
// entry, serial 0.
FieldMsg484 BuildFieldMsg484(int32_t pocket, int32_t slot, int32_t kind);
// The move to a war field (1008): its theme and stage, serial 0.
FieldMsg1008 BuildFieldMsg1008(uint32_t theme, uint32_t stage);
// A mini-game room's opening (546): the room kind (1 or 2) and the own position; the room's
// title goes into Title, serial 0.
FieldMsg546 BuildFieldMsg546(uint16_t roomKind, uint32_t x, uint32_t y);
// A counted item use (572): the item's pocket and slot and the count, with the send serial; a
// use with no count keeps the layout's -1.
inline constexpr int32_t kNoUseCount = -1;
FieldMsg572 BuildFieldMsg572(uint8_t pocket, uint8_t slot, int32_t count);
// The ammunition load (109): the pocket and cell of the loaded item, with the send serial.
FieldMsg109 BuildFieldMsg109(uint8_t pocket, uint8_t cell);
// The item service's two-item request (625): the first item's pocket and index, the held item's
// cell (or the item's own index), the second item's pocket and index and the mode, serial 0.
FieldMsg625 BuildFieldMsg625(uint8_t pocketA, uint8_t indexA, uint8_t extraIndex, uint8_t pocketB,
                             uint8_t indexB, uint32_t mode);
// A parcel (719) of `form` (0 to a typed name, 1 to a friend): the item's pocket and index
// (0xFF none), its count, the money sent and the receiver's name in the code page (cut at the
// field), serial 0.
FieldMsg719 BuildFieldMsg719(uint8_t form, uint8_t pocket, uint8_t index, uint16_t count,
                             int64_t money, std::string_view receiver);
// The item service's request 629: the item's pocket and index, the held item's index, the second
// item's pocket and index (-1 none) and the held flag, serial 0.
FieldMsg629 BuildFieldMsg629(int32_t pocket, int32_t index, int32_t heldIndex, int32_t secondPocket,
                             int32_t secondIndex, uint32_t heldFlag);
// An emoticon shown to the field's players (204, through the relay): the own character id and
// the emoticon id, serial 0 (the emoticon keys and a chat line that names one).
FieldMsg204 BuildFieldMsg204(uint32_t characterId, int32_t emoticonId);
// The couple list's request (530) as the messenger's opening sends it: the header alone, serial 0.
FieldMsg530 BuildFieldMsg530();
// The battle match's end (677): the header alone, serial 0 (the banner's last tick, or before the
// next message 71 when the end waits).
FieldMsg677 BuildFieldMsg677();
// The pet ride request (314): the value at 12, serial 0.
FieldMsg314 BuildFieldMsg314(uint32_t value);
// The fish donation and the service's request (769): the flag, the item's index (0xFF none) and
// the service option, serial 0 (the NPC's donation, the duel's confirmation, the item service).
FieldMsg769 BuildFieldMsg769(uint8_t flag, uint8_t index, uint32_t serviceOption);
// The form change request (608), with the send serial: the form byte at 12 (1 the own change, 2
// the soul's, 4 or 0 the second bar's); the three bytes after it stay 0.
FieldMsg608 BuildFieldMsg608(uint8_t formRequest);
// The effect on a target (703): the sender's and the target's ids and the effect's kind, with
// the send serial (the relay's copy carries the sender's id as its serial).
FieldMsg703 BuildFieldMsg703(int32_t senderId, int32_t targetId, int32_t effectKind);
// The player condition (727): the character, the condition's kind and its duration, over the
// layout's Init (the send serial, byte 32 = 1); the relay's copy carries the own id as its serial.
FieldMsg727 BuildFieldMsg727(uint32_t characterId, uint16_t conditionKind, uint32_t duration);
// The board game's result (398) to the opponent: its id and the outcome (1 the sender won, 2 a
// draw; the replies' codes 0, 2 and 3 likewise); bytes 18-19 keep the layout's -1, serial 0.
FieldMsg398 BuildFieldMsg398(int32_t opponentId, uint16_t outcome);
// The party invitation (155), with the send serial: the invited player's id (the user window's
// party button), or -1 and the name in the code page, at most 19 bytes (the messenger's name box
// and the chat command).
inline constexpr uint32_t kInviteByName = 0xFFFFFFFFu;
FieldMsg155 BuildFieldMsg155(uint32_t targetId, std::u16string_view name);
// The pick-up request (76), with the send serial: the item's server id and type id, and the flag
// byte (1 for an item that goes into the bag, 0 for the ids 9900001..9909998 the stage takes).
FieldMsg76 BuildFieldMsg76(uint32_t itemServerId, int32_t itemId, uint8_t pickUpFlag);
// The own defence (44) to the peers, with the send serial: the character, its hit state and the
// battle-map byte over the layout's defaults (no hit source or bonus skill: -1; hit flag 1); the
// hit report writes its other fields over it, the map move sends it as it is.
FieldMsg44 BuildFieldMsg44(uint32_t characterId, uint8_t hitState, uint8_t whisperBattleMap);
// The own fall (47): the character and its dead byte, with the send serial (a newcomer's copy
// carries the own id as its serial).
FieldMsg47 BuildFieldMsg47(uint32_t characterId, uint8_t dead);
// The return to the character select screen's answer (201) as the client makes it itself when
// it needs no server's word: the result (1 goes), serial 0.
FieldMsg201 BuildFieldMsg201(uint32_t result);
// A player's move (39) to the peers, with the send serial: the character, its place, speed and
// facing, the preview kind, the war and mark values and the series step (the spirit flag after
// it is the move report's own, 0 otherwise).
FieldMsg39 BuildFieldMsg39(uint32_t characterId, float x, float y, float speed, uint8_t facing,
                           uint8_t previewKind, uint32_t guildIdPlusOne, int16_t bonusKindAndWar,
                           uint32_t seriesStep);
// A hit on a monster (69), with the send serial: the attacker, the monster and its key, the
// damage, the place it came from, the skill, the hit point, the attacker's two report words and
// the monster's motion; the cast serial keeps the layout's -1 until a caller writes it, and the
// projectile, report kind and charge bytes are each caller's.
FieldMsg69 BuildFieldMsg69(uint16_t attackerId, uint16_t monsterId, uint16_t monsterKey,
                           int32_t damage, int16_t fromX, int32_t skillId, int16_t hitX,
                           int16_t hitY, uint16_t playerWordA, uint16_t playerWordB,
                           uint8_t monsterMotion);
// A character's look record (92) over its layout's defaults, naming the character: the cash
// shop's own look, its try-on and its cleared look fill the parts over it.
FieldMsg92 BuildFieldMsg92(uint32_t characterId);
// A character's appearance (30) that the client makes itself for its own handler (the tutorial's
// own figure, the mini-game's keeper): the character, its map, place and body kind over the
// layout's defaults; the caller dresses it.
FieldMsg30 BuildFieldMsg30(uint32_t characterId, int16_t theme, int16_t stage, int16_t x, int16_t y,
                           uint8_t bodyKind);
// The skill toggle (118), with the send serial: its six bytes (tab, index, level, the record's
// byte, the on flag, the last), the place and action value -1 and the facing 0 until the field
// server's sender writes the own player's; the chain's end sends it as it is.
FieldMsg118 BuildFieldMsg118(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5,
                             uint8_t a6);
// The wedding hall's request (660): its code at 12 (1 the hall's leave answer, 2 the end of the
// ceremony's effect, 3 the hall's way out), serial 0.
FieldMsg660 BuildFieldMsg660(uint8_t code);
// The PvP league's queue request (1816): 1 joins the queue, 0 leaves it; serial 0.
FieldMsg1816 BuildFieldMsg1816(int32_t request);

}  // namespace vaelmoor
