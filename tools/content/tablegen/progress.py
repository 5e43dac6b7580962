"""Player levels, buildings, insignias, consumables and daily quests."""

from . import curves
from .source import without

MAIN_TOWER, MAGIC_TOWER, KNIGHT_TOWER = 1, 2, 3
INSIGNIA_METALS = 3
INSIGNIA_LEVELS = 5
# The item windows describe these kinds with a stock text; any other item has a text of its own.
DESCRIPTION_TYPES = {"stage": 0, "event": 60}
QUEST_ICON_PLACEMENT = {"qd_icon_x": 0, "qd_icon_y": 0, "qd_icon_w": 64, "qd_icon_h": 64, "qd_icon_flip": 0}


def level_rows():
    return [{"hr_level_code": level, "hr_level_exp": curves.total_experience(level)}
            for level in range(curves.MAX_PLAYER_LEVEL + 1)]


def building_conditions(building, level):
    """No building outgrows the main tower, which in turn waits for the other two towers."""
    if building != MAIN_TOWER:
        return [(MAIN_TOWER, level), (0, 0)]
    if level <= 2:
        return [(0, 0), (0, 0)]
    return [(MAGIC_TOWER, level - 2), (KNIGHT_TOWER, level - 2)]


def building_level_row(building, level):
    row = {
        "vl_code": building["vl_id"],
        "vl_level": level,
        "vl_option_value": int(building["first_value"]) + int(building["value_step"]) * (level - 1),
        "vl_price": curves.building_price(int(building["first_price"]), level),
    }
    for tier, material in enumerate(building["materials"].split()):
        count = curves.building_material_count(level, tier)
        row |= {f"im_code{tier + 1}": material if count else 0, f"im_cnt{tier + 1}": count}
    for slot, (other, other_level) in enumerate(building_conditions(int(building["vl_id"]), level), 1):
        row |= {f"vl_cond_village{slot}": other, f"vl_cond_level{slot}": other_level}
    return row


def insignia_row(step):
    metal, level = divmod(step - 1, INSIGNIA_LEVELS)
    return {
        "is_code": step, "is_type": metal + 1, "is_level": level + 1, "is_needcnt": 2 * (level + 1),
        "is_avail": curves.insignia_bonus(step), "is_coin": curves.insignia_price(step),
    }


def consumable_row(item):
    return without(item, "source") | {"im_desc_type": DESCRIPTION_TYPES.get(item["source"], item["im_code"])}


def expand(sources):
    buildings = sources["VillageCode"]
    return {
        "LevelCode": level_rows(),
        "VillageCode": [without(row, "first_value", "value_step", "first_price", "materials") for row in buildings],
        "VillageLevelCode": [building_level_row(building, level) for building in buildings
                             for level in range(1, int(building["vl_maxlevel"]) + 1)],
        "InsigniaCode": [insignia_row(step) for step in range(1, INSIGNIA_METALS * INSIGNIA_LEVELS + 1)],
        "ConsumableItemCode": [consumable_row(item) for item in sources["ConsumableItemCode"]],
        "QuestDailyCode": [QUEST_ICON_PLACEMENT | row for row in sources["QuestDailyCode"]],
    }
