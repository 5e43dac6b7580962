"""Checks that the finished tables agree with each other and with the game's rules."""

from collections import Counter

from . import curves, heroes

NONE = "0"
CURRENCIES = {str(code) for code in range(1, 8)}

KEYS = {
    "HeroCode": "hr_code", "ItemCode": "im_code", "RingCode": "im_costume", "PendantCode": "im_costume",
    "ConsumableItemCode": "im_code", "ItemOptionCode": "im_option_code", "SkillCode": "sk_code",
    "DungeonAreaCode": "dn_area_code", "DungeonLimitCode": "dn_limit_code", "TaticsCode": "tt_type",
    "VillageCode": "vl_id", "TobbleSkillCode": "rs_code", "QuestDailyCode": "qd_code", "QuestAchieveCode": "qa_code",
}

# Table, its columns, and the kind of code that they hold ("0" always stands for none).
REFERENCES = [
    ("HeroCode", ["hr_leader", "hr_second", "hr_soul"], "HeroCode"),
    ("HeroCode", ["hr_soulskill_code", "hr_soulskill1", "hr_soulskill2"], "skill"),
    ("SkillNick", ["hr_code"], "HeroCode"),
    ("ItemCode", ["im_evolution_item"], "ConsumableItemCode"),
    ("ItemCode", ["im_last_evolution", "im_base_avail"], "ItemOptionCode"),
    ("DungeonAreaCode", ["hr_code"], "HeroCode"),
    ("DungeonLimitCode", ["dn_limit_im_code"], "ConsumableItemCode"),
    ("MonsterSetCode", ["o"], "HeroCode"),
    ("ScenarioCode", ["dn_area"], "DungeonAreaCode"),
    ("VillageLevelCode", ["im_code1", "im_code2", "im_code3"], "ConsumableItemCode"),
    ("VillageLevelCode", ["vl_cond_village1", "vl_cond_village2"], "VillageCode"),
    ("QuestDailyCode", ["qd_reward_code"], "reward"),
]
ACHIEVEMENT_SUBJECTS = {"#STRUCT": "VillageCode", "#SPECIAL_DUNGEON": "DungeonLimitCode"}


def duplicate_keys(tables):
    for table, key in KEYS.items():
        for code, count in Counter(row[key] for row in tables[table]).items():
            if count > 1:
                yield table, f"{key} {code} appears {count} times"


def dangling_references(tables):
    codes = {table: {row[key] for row in tables[table]} for table, key in KEYS.items()}
    codes["skill"] = codes["SkillCode"] | codes["ItemOptionCode"]
    codes["reward"] = codes["ConsumableItemCode"] | CURRENCIES
    for table, columns, kind in REFERENCES:
        for column in columns:
            for code in sorted({str(row[column]) for row in tables[table]} - codes[kind] - {NONE}):
                yield table, f"{column} {code} is not in {kind}"
    for row in tables["QuestAchieveCode"]:
        subject = ACHIEVEMENT_SUBJECTS.get(row["qa_name"])
        if subject and row["qa_value"] not in codes[subject]:
            yield "QuestAchieveCode", f"qa_value {row['qa_value']} is not in {subject}"
    for row in tables["ConsumableItemCode"]:
        if int(row["im_compose"]) > 0 and str(int(row["im_code"]) + 1) not in codes["ConsumableItemCode"]:
            yield "ConsumableItemCode", f"{row['im_code']} composes into a stone that does not exist"


def unplayable_teams(tables):
    rows = tables["HeroCode"]
    team_sizes = Counter(row["hr_leader"] for row in rows)
    for row in rows:
        if row["hr_type"] == str(heroes.TYPES["Leader"]) and team_sizes[row["hr_code"]] != curves.FULL_TEAM:
            yield "HeroCode", f"the team of leader {row['hr_code']} must have {curves.FULL_TEAM} heroes"
    for trait, column in heroes.TRAITS.items():
        if sum(row[column] == "1" and row["hr_ratio"] != NONE for row in rows) < curves.FULL_TEAM:
            yield "HeroCode", f"too few '{trait}' heroes to fill a special dungeon deck"


def zero_divisors(tables):
    for row in tables["TaticsCode"]:
        if row["tt_value3_min"] == row["tt_value3_max"]:
            yield "TaticsCode", f"tactic {row['tt_type']} has an empty range"
    for row in tables["ItemOptionCode"]:
        if float(row["im_option_divid"]) == 0:
            yield "ItemOptionCode", f"option {row['im_option_code']} divides by 0"


def problems(tables):
    """Every fault found, as (table, message)."""
    checks = [duplicate_keys, dangling_references, unplayable_teams, zero_divisors]
    return [problem for check in checks for problem in check(tables)]
