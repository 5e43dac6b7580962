#!/usr/bin/env python3
"""Fails when a table row or the game lacks a figure, clip, frame event, icon, name or sound in the built content, or
when the built art and sound outgrow what a download may carry."""

import argparse
import json
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import tables
from tablegen import heroes

# Clip -> the frame events that the battle waits for.
FIGHTER_CLIPS = {"Idle_Side": [], "Idle_Down": [], "Move_Side": [], "Attack_Side": ["Attack"]}
WAR_BOSS_CLIPS = FIGHTER_CLIPS | {"Skill_Side": ["Attack"]}
DRAGON_CLIPS = {"Skill_Down": ["Skill_Dragon", "Fly"]}
WEAPON_CLIPS = {"Close": {"Level1": []}, "Long": {"Level1": [], "Hit": []}}

# What the game downloads with its pictures and sounds.
MEDIA_FOLDERS = ("art", "figures", "sound")
MEDIA_BUDGET = 60_000_000

WAR_BOSSES = {"10000", "10001"}
DRAGONS = [1000, 1001, 1002]
# Rowan's top-rarity look is costume 9, since his skill borrows costume 8.
EXTRA_COSTUMES = {"1004": 1}
OWN_VOICE = "INDIVISUAL"
FIGURE_KINDS = {"Monster": "Monster", "Death": "Monster", "Tower": "Tower", "Boss": "Boss"}
EQUIPMENT_ICONS = {
    "30001": ("Armor", 12), "30002": ("Glove", 12), "30003": ("Helmet", 12), "30004": ("Shield", 12),
    "30005": ("Shoes", 12), "30100": ("Sword", 7), "30101": ("Bow", 7), "30102": ("Wand", 7),
    "40000": ("PellowItem1", 12),
}
# Screens that know no costume, such as a mail's cell or a reward card, ask for an item's icon with costume 0. Rings
# and pendants take their other costumes from their own tables.
NO_COSTUME = 0
# The quest cube of grade g gives the chest 10950 + g: grade 0 is an account that has yet to earn its first cube.
QUEST_CUBE_CHESTS = range(10950, 10956)
# The idle game throws the weapon of each hero on its list as a missile, whatever the hero's reach in battle.
IDLE_HEROES = re.compile(r"m_HeroList\{([0-9, ]+)\}")
IDLE_WEAPON_CLIPS = {"Level1": [], "Hit": []}
GIFTS = range(10700, 10800)

# Names that only data which our tables never hold could build, and so are not drawn:
# - an equipment icon of a costume below 0: a mail attachment without a grade, and our server mails no equipment;
# - a ring or pendant above the costumes of its table, a quest cube below grade 0, a currency other than 1 to 5 and 7
#   ("Unknown(6)");
# - a close-range weapon flying in the idle game, where no hero on the list fights close.

CREATURE_CLIPS = dict.fromkeys("Idle_Down Idle_Side Move_Side Spin_Side Spin_Side_Long Attack_Side".split(), [])
STATUS_CLIPS = ("Stun Chaos Ice_Ing Ice_UR Lock_Ing Poison_Ing Fire_Ing Ice_End Lock_End RemoveShield Hit Bomb Smoke "
                "SkillPoint SecSkill Hilling Die_Knight Die_Archer Die_Magician EMP Ice_Start Poison_Start Fire_Start "
                "Lightning").split()
# Figures, clips and events that the game asks for by a fixed name.
FIXED_FIGURES = {
    "Character/Tobble": CREATURE_CLIPS,
    "Character/Tobble2": CREATURE_CLIPS,
    "Character/Monster/TaticsAnimation": FIGHTER_CLIPS,
    "Effect/AttachedEffect": dict.fromkeys(STATUS_CLIPS, []),
    "Effect/SkillEffect": {"BigSword": ["Hit"], "Inferno": ["Return"], "LastSnipe": []},
    "Effect/UIEffectAnimation": {"Smoke": [], "LevelUp": []},
    "Effect/Weapon/Long/IceBow": {"Level6": []},
    "Effect/Weapon/Long/CannonBow": {"Level1": [], "Level3": []},
}
LEADERS = "1000 1001 1002 1004 2000 2001 2002 2003 3000 3001 3002".split()
EQUIPMENT_KINDS = "Armor Glove Helmet Shield Shoes Ring Pendant PellowItem1 Sword Bow Wand".split()
FIXED_SPRITES = [
    *(f"Face{n}" for n in range(1, 23)), *(f"Icon_Range{n}" for n in range(1, 5)),
    *(f"Icon_LeaderRange{n}" for n in range(1, 4)),
    *(f"Icon_Guild_{kind}0{n}" for kind in ("Class", "Badge") for n in range(1, 4)),
    *(f"Icon_{name}" for name in "1st 2nd MoonStone Gold Exp Carrot TobbleStone MoonStoneDust Tobble Star Lock Unlock"
      .split()),
    *(f"Icon_{stat}_White" for stat in "Attack Extra1 Extra2 Defence Speed Critical Option".split()),
    *(f"Level{n}" for n in range(1, 5)), *(f"Dragon{code}" for code in DRAGONS),
    "EnchantMark", *(f"EnchantMark{n}" for n in range(1, 7)), "EnchantBaseStone", "Items_10999",
    *(f"Slot_{kind}" for kind in EQUIPMENT_KINDS), *(f"Items_{code}" for code in QUEST_CUBE_CHESTS),
    *(f"{kind}_G{NO_COSTUME}" for kind in EQUIPMENT_KINDS),
    *(f"ItemButton_0{n}" for n in range(1, 5)), "ButtonType02", "ButtonType03",
    *(f"IngameProgressBar_0{n}" for n in range(1, 5)), "pg_red", "pg_green", "pg_blue",
    "JewelBox_Open", "JewelBox_Close", "ResultStart_On", "ResultStart_Off", "Item_Back_Ally", "Item_Back_Enemy",
    *(f"Action_Back_{side}_{size}" for side in ("Ally", "Enemy") for size in ("Lv1", "Lv2", "Lv3", "Mini")),
    *(f"Attack_Icon_{side}_Lv{n}" for side in ("Ally", "Enemy") for n in range(1, 4)),
    *(f"Item_{name}" for name in "Potion Fury Ice Lightning Shield".split()),
    *(f"Texture/Stage/Stage{n}" for n in range(1, 11)),
    *(f"Texture/Stage/Stage_{venue}" for venue in "MainPVP PVP Colosseum MinorLeague".split()),
    *(f"Texture/StoneStatus/Status_{code}" for code in (*LEADERS, "Tobble")),
]
# Every sound that the code names in full is read from the code itself; these are the ones it puts together.
COMPOSED_SOUNDS = ["Sounds/Character/Character3000_DIE", "Sounds/Monster/MONSTER_ATTACK_ARCHER_BASE",
                   "Sounds/Monster/MONSTER_DIE_MAN_DEVIL", "Sounds/Monster/MONSTER_HIT_MAGIC_HEAVY"]
SOUND_IN_CODE = re.compile(r'"(Sounds/[A-Za-z0-9_/]+)"')


def sounds_in_code(code_dir):
    return {name for path in sorted(code_dir.rglob("*")) if path.suffix in (".h", ".cpp")
            for name in SOUND_IN_CODE.findall(path.read_text())}


def idle_heroes(code_dir):
    found = IDLE_HEROES.search((code_dir / "minigames" / "idle" / "AdAppMain.h").read_text())
    return [code.strip() for code in found.group(1).split(",")]


# Table -> its columns that name a sprite, with the texts that the game puts in front.
SPRITE_COLUMNS = {
    "ConsumableItemCode": {"im_code": ["Items_"]},
    "RingCode": {"im_costume": ["Ring_G"]},
    "PendantCode": {"im_costume": ["Pendant_G"]},
    "SkillCode": {"sk_icon": ["Stone_"]},
    "ItemOptionCode": {"im_option_icon": [""]},
    "QuestDailyCode": {"qd_icon": [""]},
    "DungeonLimitCode": {"dn_limit_sprite": ["Face"], "dn_area": ["Texture/Stage/Stage", "Map_Banner"]},
    "DungeonAreaCode": {"dn_face": ["Face"],
                        "dn_place": ["StageIcon", "Map_Land", "Map_Road", "Map_Trail", "Texture/Stage/Stage"]},
    "StoryCode": {"so_actor": ["Face"]},
    "TobbleSkillCode": {"rs_code": ["Icon_TobbleSkill"]},
}
# A language's icon, unless the column only says whether it has one.
LANGUAGE_ICON_FLAGS = {"N", "Y"}
MAIN_TOWER = "1"
CARROT_FARM = "8"


class BuiltContent:
    """What the build has made, and a record of what was asked for in vain."""

    def __init__(self, out_dir):
        self.out_dir = out_dir
        self.sprites = {line.partition("\t")[0] for index in (out_dir / "art").glob("*.index")
                        for line in index.read_text(encoding="utf-8").splitlines()}
        self.strings = json.loads((out_dir / "tables" / "StringTable_en.json").read_text(encoding="utf-8"))
        self.missing = {}

    def note(self, is_present, what, user):
        if not is_present:
            self.missing.setdefault(what, user)

    def need_sprite(self, name, user):
        self.note(name in self.sprites, f"sprite {name}", user)

    def need_string(self, string_id, user):
        self.note(string_id in self.strings, f"string {string_id}", user)

    def need_sound(self, name, user):
        self.note((self.out_dir / "sound" / f"{name}.ogg").exists(), f"sound {name}", user)

    def need_figure(self, name, clips, user):
        file = self.out_dir / "figures" / f"{name}.clips"
        self.note(file.exists(), f"figure {name}", user)
        if not file.exists():
            return
        found = read_clips(file)
        for clip, events in clips.items():
            self.note(clip in found, f"clip {clip} of {name}", user)
            for event in events:
                self.note(event in found.get(clip, events), f"event {event} in {clip} of {name}", user)


def read_clips(file):
    clips, events = {}, None
    for line in file.read_text(encoding="utf-8").splitlines():
        if line.startswith("clip "):
            events = clips.setdefault(line.split()[1], [])
        elif line.startswith("event "):
            events.append(line.split()[2])
    return clips


def name_of(number, names):
    return next(name for name, value in names.items() if str(value) == number)


def check_leader(hero, content, user):
    code = hero["hr_code"]
    for costume in range(int(hero["hr_costume_enable"]) + EXTRA_COSTUMES.get(code, 0) + 1):
        content.need_figure(f"Character/Legend/Cha{code}_{costume}", FIGHTER_CLIPS, user)
        content.need_sprite(f"Mon{code}_{costume}_ID01" if costume else f"Mon{code}_ID01", user)
    for form in ("", "_1"):
        content.need_sprite(f"Weapon_{code}{form}", user)
        content.need_string(f"ITEM_GRADE_{code}{form}", user)


def check_voice(hero, content, user):
    for column, own, shared in (("hr_sound_attack", "1", "ATTACK"), ("hr_sound_hit", "Damage", "HIT"),
                                ("hr_sound_die", "DIE", "DIE")):
        if hero[column] == OWN_VOICE:
            content.need_sound(f"Sounds/Character/Character{hero['hr_code']}_{own}", user)
        else:
            content.need_sound(f"Sounds/Monster/MONSTER_{shared}_{hero[column]}", user)


def check_hero(hero, content):
    code, kind = hero["hr_code"], name_of(hero["hr_type"], heroes.TYPES)
    user = f"hero {code} {hero['hr_name']}"
    if kind == "Leader":
        check_leader(hero, content, user)
    else:
        clips = WAR_BOSS_CLIPS if code in WAR_BOSSES else FIGHTER_CLIPS
        content.need_figure(f"Character/Monster/{FIGURE_KINDS[kind]}{code}", clips, user)
        content.need_sprite(f"Mon{code}_ID01", user)
    content.need_sprite(f"Stone_{code}", user)
    content.need_sprite(f"Stone_{code}_ur", user)
    reach, weapon = name_of(hero["hr_range"], heroes.RANGES), name_of(hero["hr_weapon"], heroes.WEAPONS)
    content.need_figure(f"Effect/Weapon/{reach}/{weapon}", WEAPON_CLIPS[reach], user)
    check_voice(hero, content, user)


def check_fixed_names(content, code_dir):
    user = "the game"
    for name, clips in FIXED_FIGURES.items():
        content.need_figure(name, clips, user)
    for name in FIXED_SPRITES:
        content.need_sprite(name, user)
    for name in sorted(sounds_in_code(code_dir)) + COMPOSED_SOUNDS:
        content.need_sound(name, user)


def check_tables(rows, content):
    for hero in rows["HeroCode"]:
        check_hero(hero, content)
    for dragon in DRAGONS:
        content.need_figure(f"Character/Monster/Monster{dragon}", DRAGON_CLIPS, "the dragon attack")
    for table, columns in SPRITE_COLUMNS.items():
        for column, prefixes in columns.items():
            for cell in sorted({row[column] for row in rows[table]} - {"0"}):
                for prefix in prefixes:
                    content.need_sprite(prefix + cell, table)
    for language in rows["LanguageTypeCode"]:
        if language["lg_icon"] not in LANGUAGE_ICON_FLAGS:
            content.need_sprite(language["lg_icon"], "LanguageTypeCode")
    for gift in rows["ConsumableItemCode"]:
        if int(gift["im_code"]) in GIFTS and int(gift["im_desc_type"] or 0) >= GIFTS.start:
            content.need_sprite(f"Items_{gift['im_desc_type']}", "ConsumableItemCode")
    check_village(rows["VillageCode"], content)
    for item in rows["ItemCode"]:
        icon, top_grade = EQUIPMENT_ICONS.get(item["im_code"], ("", 0))
        for grade in range(1, top_grade + 1):
            content.need_sprite(f"{icon}_G{grade}", "ItemCode")
            content.need_string(f"ITEM_GRADE_{grade}", "ItemCode")


def check_village(buildings, content):
    for building in buildings:
        code, user = building["vl_id"], "VillageCode"
        if code == MAIN_TOWER:
            for level in range(1, int(building["vl_maxlevel"]) + 1):
                content.need_sprite(f"Village{code}_{level}", user)
        else:
            content.need_sprite(f"Village{code}", user)
        if code == CARROT_FARM:
            content.need_sprite(f"Village{code}_02", "the farm's silo")


def check_idle_game(rows, content, code_dir):
    heroes_by_code = {hero["hr_code"]: hero for hero in rows["HeroCode"]}
    for code in idle_heroes(code_dir):
        user = f"the idle game's hero {code}"
        hero = heroes_by_code.get(code)
        content.note(hero is not None, f"hero {code}", user)
        if hero:
            weapon = name_of(hero["hr_weapon"], heroes.WEAPONS)
            content.need_figure(f"Effect/Weapon/Long/{weapon}", IDLE_WEAPON_CLIPS, user)


def media_size(out_dir):
    return sum(file.stat().st_size for folder in MEDIA_FOLDERS for file in (out_dir / folder).rglob("*")
               if file.is_file())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source_dir", type=Path)
    parser.add_argument("out_dir", type=Path)
    arguments = parser.parse_args()

    content = BuiltContent(arguments.out_dir)
    rows = tables.load(arguments.source_dir)
    code_dir = arguments.source_dir.resolve().parent / "src"
    check_tables(rows, content)
    check_idle_game(rows, content, code_dir)
    check_fixed_names(content, code_dir)
    for what, user in content.missing.items():
        print(f"missing {what} (for {user})")
    if content.missing:
        sys.exit(f"content check: {len(content.missing)} missing")
    size = media_size(arguments.out_dir)
    if size > MEDIA_BUDGET:
        sys.exit(f"content check: the art and sound take {size / 1e6:.1f} MB, more than {MEDIA_BUDGET / 1e6:.0f} MB")


if __name__ == "__main__":
    main()
