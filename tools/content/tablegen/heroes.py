"""Heroes and their skills."""

from . import curves
from .source import by, look_up, without

TYPES = {"Leader": 1, "Monster": 2, "Tower": 3, "Death": 5, "Boss": 6}
CLASSES = {"Knight": 1, "Archer": 2, "Magician": 3}
POSITIONS = {"Front": 1, "Middle": 2, "Back": 3}
RANGES = {"Close": 1, "Long": 2}
CLOSE_WEAPONS = {
    "Sword": 1, "Hammer": 2, "Lance": 3, "Punch": 4, "ForwardHit": 21, "DownHit": 22, "RedDownHit": 23,
    "BlueDownHit": 24, "FireDownHit": 25, "XHit": 26, "IceForwardHit": 27, "MultipleHit": 28, "Explosion": 29,
    "DoubleSword": 30,
}
LONG_WEAPONS = {
    "FireBow": 5, "IceBow": 6, "MagicBow": 7, "PoisonBow": 8, "ArcaneBow": 9, "CannonBow": 10, "Bullet": 11,
    "CarrotBow": 31, "GhostBow": 32, "GreenBow": 33, "GreenWindBow": 34, "IceBoxBow": 35, "IceSpearBow": 36,
    "MonFireBow": 37, "PoisonMonBow": 38, "RingBow": 39, "Tornado": 40, "WaterBow": 41, "CoinBow": 42, "BombBow": 43,
    "AxeBow": 44, "BossWeapon": 45, "SwordBow": 46, "MicroBullet": 47,
}
WEAPONS = CLOSE_WEAPONS | LONG_WEAPONS
TRAITS = {
    "female": "hr_prop_sex", "wing": "hr_prop_wing", "weapon": "hr_prop_weapon", "animal": "hr_prop_animal",
    "plant": "hr_prop_plant", "undead": "hr_prop_death", "bare": "hr_prop_naked",
}

# Shares of the normal, skill and magic channels. Each class is weakest against the one that beats it:
# magicians beat knights, archers beat magicians, knights beat archers.
CHANNELS = ["normal", "skill", "magic"]
ATTACK_SHARES = {"Knight": (0.7, 0.2, 0.1), "Archer": (0.2, 0.7, 0.1), "Magician": (0.1, 0.15, 0.75)}
DEFENCE_SHARES = {"Knight": (0.45, 0.4, 0.15), "Archer": (0.15, 0.45, 0.4), "Magician": (0.4, 0.15, 0.45)}

SUMMON_WEIGHT_BY_RARITY = {1: 100, 2: 60, 3: 30, 4: 6}
LEADER_SUMMON_WEIGHT = 12
EXCHANGE_STONES_BY_RARITY = {1: 60, 2: 40, 3: 30}
RARE_EXCHANGE_STONES = 20
PLAIN_COSTUMES = 5
ALL_COSTUMES = 8
MONSTER_UR_SKILL = "Summon 1"


def skill_codes(sources):
    """The names that the hero sources use for skills and passive options, with their codes."""
    options = {row["key"]: row["im_option_code"] for row in sources["ItemOptionCode"]}
    return options | {row["key"]: row["sk_code"] for row in sources["SkillCode"]}


def parse_skill(cell, skills):
    name, _, value = cell.partition(" ")
    return look_up(skills, name, "HeroCode"), value


def stat_columns(hero, build):
    budget = curves.rarity_budget(int(hero["hr_rare"]), hero["hr_type"] == "Leader")
    stats = {f"hr_{stat}": float(build[stat]) for stat in ("critical", "speed", "energy")}
    for stat, shares in (("attack", ATTACK_SHARES), ("defence", DEFENCE_SHARES)):
        for channel, share in zip(CHANNELS, shares[hero["hr_class"]]):
            stats[f"hr_{stat}_{channel}"] = float(build[stat]) * share
    return {column: round(value * budget) for column, value in stats.items()}


def skill_columns(hero, skills):
    columns = {}
    for slot in (1, 2, 3):
        columns[f"hr_skill{slot}"], columns[f"hr_skill_value{slot}"] = parse_skill(hero[f"skill{slot}"], skills)
    columns["hr_skill_ur"], columns["hr_skill_ur_value"] = parse_skill(MONSTER_UR_SKILL, skills)
    columns["hr_skill_value1_ur"] = columns["hr_skill_value1"]
    return columns


def collection_columns(hero):
    """How the hero is summoned, traded and listed."""
    rarity = int(hero["hr_rare"])
    is_monster = hero["hr_type"] == "Monster"
    return {
        "hr_show": int(is_monster),
        "hr_ratio": SUMMON_WEIGHT_BY_RARITY[rarity] if is_monster else 0,
        "hr_exchange": EXCHANGE_STONES_BY_RARITY.get(rarity, RARE_EXCHANGE_STONES),
    }


def leader_columns(leader, skills):
    columns = {
        "hr_show": 1,
        "hr_ratio": LEADER_SUMMON_WEIGHT,
        "hr_costume_max": PLAIN_COSTUMES,
        "hr_costume_enable": ALL_COSTUMES,
        "hr_second": leader["hr_second"],
        "hr_soul": leader["hr_soul"],
        "hr_soulskill1": leader["soul_attack"],
        "hr_soulskill2": look_up(skills, leader["soul_option"], "design/leaders"),
        "hr_skill_value1_ur": leader["ur_value1"],
    }
    columns["hr_soulskill_code"], columns["hr_soulskill_value"] = parse_skill(leader["soul_bonus"], skills)
    columns["hr_skill_ur"], columns["hr_skill_ur_value"] = parse_skill(leader["ur_skill"], skills)
    return columns


def hero_row(hero, build, skills):
    traits = [look_up(TRAITS, trait, "HeroCode") for trait in hero["traits"].split()]
    row = without(hero, "build", "voice", "traits", "skill1", "skill2", "skill3")
    row |= {
        "hr_type": look_up(TYPES, hero["hr_type"], "HeroCode"),
        "hr_class": look_up(CLASSES, hero["hr_class"], "HeroCode"),
        "hr_position": look_up(POSITIONS, build["position"], "design/builds"),
        "hr_weapon": look_up(WEAPONS, hero["hr_weapon"], "HeroCode"),
        "hr_weapon_level": 1,
        "hr_range": RANGES["Close" if hero["hr_weapon"] in CLOSE_WEAPONS else "Long"],
    }
    row |= dict.fromkeys(["hr_sound_attack", "hr_sound_hit", "hr_sound_die"], hero["voice"])
    row |= dict.fromkeys(["hr_costume_max", "hr_costume_enable", "hr_second", "hr_soul", "hr_soulskill_code",
                          "hr_soulskill_value", "hr_soulskill1", "hr_soulskill2"], 0)
    row |= {column: int(column in traits) for column in TRAITS.values()}
    return row | stat_columns(hero, build) | skill_columns(hero, skills) | collection_columns(hero)


def hero_rows(sources, skills):
    builds = by("build", sources["design/builds"])
    rows = [hero_row(hero, look_up(builds, hero["build"], "HeroCode"), skills) for hero in sources["HeroCode"]]
    heroes = by("hr_code", rows)
    for leader in sources["design/leaders"]:
        look_up(heroes, leader["hr_code"], "design/leaders").update(leader_columns(leader, skills))
        look_up(heroes, leader["hr_second"], "design/leaders")["hr_second"] = leader["hr_code"]
    return rows


def expand(sources):
    skills = skill_codes(sources)
    # The game puts "Stone_" in front of sk_icon.
    skill_rows = [without(row, "key", "icon") | {"sk_icon": "Skill" + row["icon"]} for row in sources["SkillCode"]]
    skills_by_code = by("sk_code", skill_rows)
    nick_rows = []
    for nick in sources["SkillNick"]:
        skill = look_up(skills_by_code, look_up(skills, nick["skill"], "SkillNick"), "SkillNick")
        nick_rows.append(without(nick, "skill") | {"sk_code": skill["sk_code"], "sk_icon": skill["sk_icon"]})
    return {
        "HeroCode": hero_rows(sources, skills),
        "SkillCode": skill_rows,
        "SkillNick": nick_rows,
        "ItemOptionCode": [without(row, "key") for row in sources["ItemOptionCode"]],
    }
