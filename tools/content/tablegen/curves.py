"""The game's growth curves. docs/content.md explains what they aim at."""

MAX_PLAYER_LEVEL = 60
STAGES_PER_AREA = 6
FULL_TEAM = 6


def rounded(value, step):
    return round(value / step) * step


def total_experience(level):
    """What a player must have earned in all to leave this level."""
    return 200 * level + 110 * level**2 + 10 * level**3


def stage_experience(stage):
    return rounded(300 + 60 * stage + stage**2 / 2, 10)


def stage_gold(stage):
    return rounded(800 + 120 * stage + 6 * stage**2, 50)


def expected_player_level(stage):
    return min(MAX_PLAYER_LEVEL, 1 + stage * 5 // 12)


def monster_level(stage):
    """Gentle at first; the higher powers keep pace with heroes whose level, grade, rarity and gear multiply."""
    return max(1, round(0.15 * stage + 0.007 * stage**2 + 0.00003 * stage**3))


def boss_level(stage):
    return round(1.3 * monster_level(stage)) + 2


def wave_count(stage):
    return 2 if stage <= 3 else 3


def wave_size(area, is_last_wave):
    """Follows the player's deck, which gains a slot about every second area; earlier waves are half the size."""
    full = min(FULL_TEAM, 2 + area // 2)
    return full if is_last_wave else max(2, full // 2)


def rarity_budget(rarity, is_leader):
    """How much of its build's stats a hero gets."""
    return (1.1 if is_leader else 1) * (0.94 + 0.06 * rarity)


def building_price(first_price, level):
    return rounded(first_price * level**3, 1000)


def building_material_count(level, tier):
    """Each of a building's three materials joins four levels after the one before."""
    steps = level - 4 * tier
    return 0 if steps < 1 else 2 * steps + steps**2 // 3


def insignia_bonus(step):
    """Percent; each metal's five steps are worth more than the last one's."""
    return sum(1 + earlier // 5 for earlier in range(step))


def insignia_price(step):
    return 20000 * step**2
