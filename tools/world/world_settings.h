#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "field/field_settings.h"

namespace vaelmoor::world {

// One title of the world's title table (key = its place in the list) and what the field role's
// title list (928) says of it: its grade 0-6 and the progress it needs, its status character
// ('0' not held) and its progress (-1: nothing to show).
struct WorldTitle {
  std::string name;
  uint8_t grade;
  int32_t max_progress;
  uint8_t status;
  int32_t progress;
  // The bonus values by record offset (23 to 31 two bytes, 33 to 38 one), and the two texts
  // the title window shows under them.
  std::vector<std::pair<int, int>> bonus = {};
  std::string about = {};
  std::string more = {};
};

// One of the day's missions: its key in tb_Daymission.tbl, its kind, its value (an item, a map
// or a monster code) and how many it asks for.
struct WorldDailyMission {
  uint32_t key;
  uint8_t kind;
  int32_t value;
  uint32_t count;
};

// The one place that holds what the sample world, its login server and the client's command
// line must agree on. Nothing here is a secret of a real service: the account is a test account
// of the sample world only, and none of these values is ever written to a log.
struct WorldSettings {
  std::string server_address = "127.0.0.1";  // the test server listens on loopback only
  uint16_t server_port = 15100;
  // The login kind of the area form; .\DATA\common.dat starts with it so the version check passes.
  std::string login_kind = "VAELWORLD";
  std::string account_id = "tester";
  std::string password = "moorlight";
  // The partner code of the launcher form (any code without an endpoint of its own).
  std::string partner_code = "1009";
  // The server list: one group of open channels on the server address; channel i (from 1)
  // listens on channel_base_port + i - 1, which the selection answer hands to the client as its
  // character-select server. Six channels: the gt_ event runs on the fifth, the FateWar on the
  // sixth.
  uint16_t group_id = 1;
  uint16_t channel_count = 6;
  uint16_t channel_base_port = 15111;
  uint32_t channel_capacity = 100;
  uint16_t messenger_port = 15120;
  // The character-select role on the channel ports: how many of the account's twelve slots are
  // open, the body (skin) ids of new male and female characters, the job byte a new character
  // gets, and the answers to a create (1..10 success, anything else the refusal sent) and to a
  // delete (0: success, answered with the slot's number; anything else the refusal sent).
  uint8_t open_slots = 6;
  uint32_t male_body_id = 9000002;
  uint32_t female_body_id = 9000003;
  uint8_t new_character_job = 5;
  uint8_t create_result = 1;
  uint8_t delete_refusal = 0;
  // Key A that the messenger role opens each log-in with (its 3000).
  std::array<uint32_t, 2> messenger_key_a{0x6D3B19C4u, 0x2A77E0F1u};
  // The field role: channel i (from 1) is entered on field_base_port + i - 1, the port the
  // server selection answer names. Its entry message carries the character index, the build
  // number the client must have, the relay's UDP port, the starting send serial (its step is
  // the serial modulo the client's shared modulus) and key A of the field cipher; key B and the
  // modulus are the client's network and field settings.
  uint16_t field_base_port = 15131;
  uint16_t relay_port = 15140;
  uint32_t field_character_index = 7;
  uint32_t field_build_number = FieldSettings{}.client_build_number;
  uint32_t field_start_serial = 5000;
  std::array<uint32_t, 2> field_key_a{0x19E4C27Bu, 0x6A5D03F8u};
  // The sample map the field role sends the character to, with its start point, and the body
  // look of the own character's appearance (the drawn male body unless set otherwise).
  int16_t map_theme = 1;
  int16_t map_stage = 1;
  int16_t start_x = 640;
  int16_t start_y = 640;
  uint32_t field_body_look = male_body_id;
  // The listed other character's look: the other body, so that a picture tells it from the own.
  uint32_t rival_body_look = female_body_id;
  // How often the relay has the rival swing a plain attack (43) at nobody, in milliseconds after
  // it first answered a sender; 0 never. Longer than a sender's first exchanges take, and often
  // enough that the pictures of a road catch the swing's short-lived strike effect.
  uint32_t rival_attack_interval_ms = 5000;
  // The relay hands the own character's report of its quick-slot skill (PlayerAttack 43,
  // PlayerSpell 46 or PlayerSkill 49 naming field_quick_skill) back to it, as the character's
  // own skill echo that starts its skill motions and their frame-event effects.
  bool relay_echoes_own_skill = true;
  // The own character's information (80), gauges (81) and items (100) that follow its
  // appearance: level, the two gauges, the walk and jump inputs (1 fastest .. 3 slowest) and
  // the items of pocket 1 from slot 0 (ids of the sample item file).
  uint8_t field_level = 17;
  int32_t field_max_hp = 9600;
  // The HP the character enters with: full, so that a new player reading the guide, the quest
  // and the bag at the start point stands safe (the beetle strikes only near it, see
  // field_monster_reach).
  int32_t field_hp = 9600;
  int32_t field_max_mp = 260;
  std::array<uint8_t, 2> field_move_inputs{2, 2};
  std::array<int32_t, 2> field_pocket1_items{8010001, 8010002};
  // The look preview's road: the dress ticket in pocket 3's fifth cell, and the dress2 looks
  // of the item file, the first in pocket 1's third cell. Dropped into the ticket's window, it
  // offers all of them (one set) as looks to try on the bag's figure.
  int32_t field_look_ticket = 8849019;
  size_t field_look_ticket_cell = 4;
  std::array<int32_t, 3> field_dress2_looks{9510001, 9510002, 9510003};
  // The look-change window's ticket in pocket 3's sixth cell: a right click opens the window on
  // the worn look.
  int32_t field_look_change_ticket = 8844118;
  size_t field_look_change_ticket_cell = 5;
  // The potions in pocket 3's first cell (a section-6 item of the sample item file): how many,
  // and the HP each one used (111) gives back.
  int32_t field_potion = 8800011;
  int16_t field_potion_count = 5;
  int32_t field_potion_heal = 300;
  // The weapon worn in equipment slot 0 (items 100, appearance 30): the weapon pack draws it
  // with the frame events of the basic attack's effects.
  int32_t field_weapon = 8010001;
  // The dress in equipment slot 1 (items 100 only: the appearance does not dress the figure, so
  // its pictures stay the body's), which the skills outside the basic ones ask for.
  int32_t field_dress = 8110001;
  // The basic skill (tab 0, at the given index and level): with tab 0 holding a skill the skill
  // window opens on that tab with its row listed, instead of with no tab chosen. A built-in
  // basic id, so that the window has its icon: the rest (3), which acts only when used; the walk
  // skill (1) is switched on by the stage's form change and changes the walk.
  int32_t field_basic_skill = 3;
  uint8_t field_basic_skill_index = 0;
  uint8_t field_basic_skill_level = 1;
  // The long jump (a built-in basic id, tab 0 beside the rest): the jump key with the long-jump
  // action held takes it, and so does the auto-hunt's jump towards a floor above; without it the
  // character never leaves the ground there. It costs no MP.
  int32_t field_jump_skill = 2;
  uint8_t field_jump_skill_index = 1;
  uint8_t field_jump_skill_level = 1;
  // The skill the character has (tab 0 with two-byte ids or tab 3 with four-byte ids, at the
  // given index and level) and the quick-slot cell (row 0, column 0) that holds it: the
  // two-roll strike, whose cool-down (field_quick_skill_cool_down seconds) runs down while the
  // stage runs, so that it can be used again. It sits in tab 3 beside the aura skill, so the
  // road shows that tab's cool-down running down.
  int32_t field_quick_skill = 4;
  uint8_t field_quick_skill_tab = 3;
  uint8_t field_quick_skill_index = 1;
  uint8_t field_quick_skill_level = 1;
  float field_quick_skill_cool_down = 2.0f;
  // The step of the skill's action (its record's row 3): the shot it throws from the hand flies
  // 50 x step - 50 pixels, far enough to cross the floor to the monster from a few steps away.
  float field_quick_skill_step = 10.0f;
  // What a hit report of the skill's shot takes off the monster: less than its HP, so the
  // monster still stands for the blows after a shot.
  int32_t field_quick_skill_damage = 10;
  // The aura skill the character has besides (in tab 0, 1 or 3, at the given index and level) in
  // quick-slot cell 1 (X): its use (118) switches its aura on; the field role answers with the
  // own character's aura state (959), which the client shows as the aura effect
  // field_aura_effect on the character, and switches it off again (959 with state 0)
  // field_aura_ms later.
  int32_t field_aura_skill = 33107;
  uint8_t field_aura_skill_tab = 3;
  uint8_t field_aura_skill_index = 0;
  uint8_t field_aura_skill_level = 1;
  float field_aura_skill_cool_down = 1.0f;
  uint32_t field_aura_ms = 3000;
  int32_t field_aura_effect = 2677;
  // The monster the field role places after the own character (message 66): its id, its spot on
  // the floor (its x; it stands on the floor row) between the NPC and the start point, facing
  // right, and its HP. It attacks (56)
  // every field_monster_attack_ms while it lives; each hit report (0x0045) naming it takes
  // field_monster_damage HP, and at 0 it dies.
  int16_t field_monster_id = 3;
  int16_t field_monster_x = 510;
  // Its name plate clears the own plate at the start point.
  // How near the character must stand to the monster's x for its timed blows (56): the start
  // point (start_x) lies beyond it, so the beetle is out of reach until it is sought.
  int32_t field_monster_reach = 96;
  int32_t field_monster_hp = 50;
  int32_t field_monster_damage = 50;
  uint32_t field_monster_attack_ms = 3000;
  // The power its attacks carry: the list's technique power (its attack effects) and attack
  // (its touch).
  uint16_t field_monster_power = 30;
  // Whether the role judges the monster's touch (the list's contact flag): the client then
  // reports a touch (0x0045 with the own character's id at 12 and no attack power) at most once a
  // second instead of hurting the character on every touch, and the role lets the touch pass, so
  // a character standing in the monster is not held in hit stun and can still strike it. Its
  // blows (56) hurt as before.
  bool field_monster_touch_judged = true;
  // The timed buff the field role grants once the own character has arrived (message 87): its
  // item (a section-6 record of the sample item file, so the buff bar shows its icon), its
  // bonus and its time in stage updates (40 a second). Once that time has passed the role ends
  // the buff (87 with bonus and time 0), which takes the icon off the bar.
  int32_t field_buff_item = 8800101;
  uint16_t field_buff_bonus = 5;
  int32_t field_buff_time = 400;
  // A chat line of exactly this text asks the field role to send the client back to character
  // selection (message 790) instead of echoing the line (no leading slash: the stage keeps
  // slash lines as its own commands).
  std::string field_return_chat = "back to select";
  // Chat lines of exactly these texts switch the own character's aura 2677 on and off: the
  // field role answers with message 959 (the character's id, state 1 or 0) instead of the echo.
  std::string field_aura_on_chat = "aura on";
  std::string field_aura_off_chat = "aura off";
  // A chat line of exactly this text asks for a knock-back hit on the own character that names
  // the other character as its attacker: the field role forwards the other character's damage
  // report (45, the hit value field_knock_damage, a light hit) and then the server's lock value
  // (377, the same damage), back to back on the link, instead of the echo. A named attacker
  // makes the knock-back brake; a monster's touch names none and knocks back for one update.
  std::string field_knock_chat = "strike me";
  int32_t field_knock_damage = 40;
  // A chat line of exactly this text makes the monster's next blow fell the own character: the
  // monster strikes at once, a step in front of where the character last stood on the floor, and
  // the field role takes that blow's damage report (70) as all of the character's HP, so the own
  // death (72) follows without the long wait of blows.
  std::string field_fall_chat = "let me fall";
  // The events' chat lines: the first starts the gt_ event's join phase (931 state 1: its logo
  // and icon); the others move the character (134) to the gt_ battle's map (its battle starts on
  // arrival: 931 states 3 and 4 and the scores), to the FateWar's war map (the war's state 1 and
  // the own kill count in the appearance), to the PvP league's lobby, or home to the sample map.
  std::string field_gt_event_chat = "gt event";
  std::string field_gt_battle_chat = "gt battle";
  std::string field_fate_war_chat = "fate war";
  std::string field_league_chat = "league lobby";
  // The other character asks for a trade and, once the client says yes, offers the world's pet.
  std::string field_trade_chat = "trade me";
  // Moves the character to the OX quiz's map, where the quiz is announced and its host is on
  // the stage.
  std::string field_ox_quiz_chat = "ox quiz";
  std::string field_home_chat = "home";
  // The own character's FateWar kill count and side byte of its appearance (30 at 316 and 376):
  // 0 but on the war map.
  int32_t field_fate_war_kills = 0;
  uint8_t field_fate_war_side = 0;
  // Every other chat line is echoed and answered with this announcement (message 17, kind 1),
  // which the client shows on its server notice lines.
  std::string field_chat_announcement = "The moor hears you";
  // The repair request (479) is answered with this announcement (empty: not answered).
  std::string field_repair_announcement = "Your gear is mended.";
  // What the monster leaves when it dies (message 74, owned by the own character): one item of
  // the sample item file under this server id. The own character's pick-up request (76) for it
  // is answered with its pick-up (77) into this slot of the item's pocket.
  int32_t field_drop_item = 8010002;
  int32_t field_drop_serial = 7001;
  int8_t field_drop_slot = 2;
  // The pick-up also brings the own character's level-up to this level: the experience (91) with
  // the new level and this total, then the level-up (93), which fills HP and SP; and the other
  // character's party invitation (155); the acceptance (156 with 1) is answered with the member
  // list of both (157), the other character at its own level.
  uint8_t field_level_up_level = 18;
  int64_t field_level_up_experience = 1500;
  uint8_t rival_level = 9;
  // The own character's pet, which the field role summons after the arrival with the
  // character's look change (92): its id (a row of the world's Pet.etb and an entry of the
  // client's pet sprite list; 0 summons none), name, level and its two values (both at least 1).
  int32_t field_pet_id = 9210011;
  std::string field_pet_name = "Moss";
  uint8_t field_pet_level = 1;
  int32_t field_pet_value1 = 1;
  int32_t field_pet_value2 = 1;
  // The pet item in pocket 5's first cell (0 none): a row of the world's Pet.etb, with its
  // level and its two values; it carries the pet's name.
  int32_t field_pocket5_pet = 9210011;
  uint8_t field_pocket5_pet_level = 3;
  int32_t field_pocket5_pet_value1 = 120;
  int32_t field_pocket5_pet_value2 = 45;
  // Two pet collars in pocket 5's next cells: the first fits the summoned pet's kind, the
  // second is made for another kind, so putting it on is refused.
  std::array<int32_t, 2> field_pocket5_pet_gear{9220011, 9220021};
  // The auto-hunt ticket in pocket 4's first cell and the time it expires (seconds since 1970),
  // and what the field role's auto-hunt information (0x073F) reports: the charge gauge, the
  // play level and the seconds left in its hour.
  int32_t field_hunt_ticket = 8950613;
  int32_t field_hunt_ticket_expiry = 1924992000;
  // The remote service ticket in pocket 4's second cell (its right click opens the service
  // window, whose DONATE opens the item-process window's exchange), and the stack of crests in
  // pocket 3 that the exchange takes (ten crests a unit, 100 at most).
  int32_t field_service_ticket = 8950605;
  int32_t field_donation_item = 8810012;
  int16_t field_donation_count = 100;
  size_t field_donation_cell = 6;
  int32_t field_hunt_gauge = 250000;
  int32_t field_hunt_level = 1;
  int32_t field_hunt_seconds = 2700;
  // The titles of the title window, which the field role's title list (928) at the arrival
  // colours and describes, and the title points it reports.
  std::vector<WorldTitle> field_titles{
      {"Moor Walker", 0, 1, '1', -1, {{33, 2}}, "Walked the moor end to end.", "A first title."},
      {"Beetle Bane",
       4,
       10,
       '1',
       3,
       {{23, 15}, {37, 3}},
       "Drive the beetles off.",
       "Ten beetles make the bane."},
      {"Heather Friend", 2, 5, '0', 1, {{36, 1}}, "Rest in the heather.", "Five rests."}};
  uint32_t field_title_points = 1250;
  // The guide's quest is under way at the arrival (the quest list, 121) with its kill goal: this
  // many beetles; the beetle's death brings its progress (128) with the kill counted.
  int32_t field_quest_kill_count = 1;
  // The day's three missions that the field role's mission message (758) names at the arrival,
  // none done yet: gather heath blooms (kind 0), look someone up in the NPC search (kind 11,
  // which the client itself reports, 757: the role marks it done and sends 758 again) and
  // hunt beetles (kind 2).
  std::array<WorldDailyMission, 3> field_daily_missions{{
      {101, 0, 8810042, 5},
      {102, 11, 0, 1},
      {103, 2, 1001, 3},
  }};
  // The mission tokens in pocket 4's third cell, which the reward window trades (216, kind 11)
  // for a tier: 3, 7, 15 or 30 tokens, each tier paying this much money more.
  int32_t field_mission_token = 8990157;
  // The other prize the journal's daily-mission panel shows beside the token.
  int32_t field_mission_panel_prize = 8891006;
  int16_t field_mission_token_count = 8;
  size_t field_mission_token_cell = 2;
  int64_t field_mission_reward_step = 500;
  // How many messages a role's record keeps; later ones are counted, not kept.
  size_t record_limit = 20000;
};

// The settings of this run: the defaults, with every port moved by VAELMOOR_WORLD_PORT_SHIFT when
// it is set (0 to 1000), so that two runs on one machine never meet on the ports. The world tool a
// test starts inherits it.
const WorldSettings& GetWorldSettings();
// The defaults with their ports moved by `shift_text` (the variable's value; null or empty moves
// nothing). A value that is no number from 0 to 1000 moves nothing and sets `error`.
WorldSettings ShiftedWorldSettings(const char* shift_text, std::string& error);

// How the client is started against the sample world.
enum class LaunchForm {
  kArea,      // "KOREA <address> <port> <login kind>": the login screen comes first
  kLauncher,  // "INET": the account comes from the line, the address from serverinfo.cfg
};

// The client's command line for `form`, built from the settings.
std::string BuildLaunchLine(LaunchForm form, const WorldSettings& settings = GetWorldSettings());

}  // namespace vaelmoor::world
