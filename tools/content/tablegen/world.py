"""Areas, their stages and the waves of monsters in them."""

from . import curves
from .source import by, look_up

# Hero codes in the order of the portraits Face1, Face2...
FACES = [1004, 3000, 2000, 2, 1000, 3, 13, 1001, 18, 14, 2002, 12, 1002, 2003, 3001, 3002, 4001, 4002, 4003, 4004]
FACE_SIZE = 128
NORMAL_SCALE = 10
BOSS_SCALE = 14
FIRST_MONSTER_KINDS = 2
AREAS_PER_BOSS_COSTUME = 4


def wave_monsters(pool, stage, wave, count):
    """Walks round the landscape's monsters, of which each stage there brings in one more."""
    return [pool[(stage + 2 * wave + place) % len(pool)] for place in range(count)]


def monster_row(set_code, hero, level, scale=NORMAL_SCALE, costume=1):
    return {"c": set_code, "o": int(hero), "l": level, "s": scale, "t": costume}


def stage_waves(area, monsters, stage, is_first_visit):
    """Yields each wave's number, monster set code and monster rows."""
    area_code = int(area["dn_area_code"])
    place_in_area = (stage - 1) % curves.STAGES_PER_AREA + 1
    pool = monsters[:FIRST_MONSTER_KINDS + place_in_area - 1] if is_first_visit else monsters
    last_wave = curves.wave_count(stage)
    for wave in range(1, last_wave + 1):
        set_code = stage * 100 + wave
        heroes = wave_monsters(pool, stage, wave, curves.wave_size(area_code, wave == last_wave))
        rows = [monster_row(set_code, hero, curves.monster_level(stage)) for hero in heroes]
        if wave == last_wave and place_in_area == curves.STAGES_PER_AREA:
            costume = min(5, 1 + area_code // AREAS_PER_BOSS_COSTUME)
            rows[0] = monster_row(set_code, area["hr_code"], curves.boss_level(stage), BOSS_SCALE, costume)
        yield wave, set_code, rows


def stage_row(area_code, number, stage):
    return {
        "dn_code": stage, "dn_area": area_code, "dn_no": number, "dn_exp": curves.stage_experience(stage),
        "dn_gold": curves.stage_gold(stage), "dn_level": curves.expected_player_level(stage),
    }


def expand(sources):
    landscapes = by("dn_place", sources["design/landscapes"])
    faces = {str(hero): number for number, hero in enumerate(FACES, 1)}
    areas, stages, waves, monster_sets = [], [], [], []
    for area in sources["DungeonAreaCode"]:
        area_code = int(area["dn_area_code"])
        monsters = look_up(landscapes, area["dn_place"], "DungeonAreaCode")["monsters"].split()
        is_first_visit = all(earlier["dn_place"] != area["dn_place"] for earlier in areas)
        areas.append(area | {"dn_no": area_code, "dn_face": look_up(faces, area["hr_code"], "DungeonAreaCode")})
        for number in range(1, curves.STAGES_PER_AREA + 1):
            stage = (area_code - 1) * curves.STAGES_PER_AREA + number
            stages.append(stage_row(area_code, number, stage))
            for wave, set_code, rows in stage_waves(area, monsters, stage, is_first_visit):
                waves.append({"dn_code": stage, "ms_code": set_code, "dm_order": wave})
                monster_sets += rows
    face_size = {"dn_limit_width": FACE_SIZE, "dn_limit_height": FACE_SIZE}
    return {
        "DungeonAreaCode": areas,
        "DungeonCode": stages,
        "DungeonMonsterCode": waves,
        "MonsterSetCode": monster_sets,
        "DungeonLimitCode": [face_size | row for row in sources["DungeonLimitCode"]],
    }
