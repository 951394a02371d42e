"""Places the weather and the water in the stage rooms: the puddles under the rain, the pollen directors and sun
rays of dry weather, the storm in the windmill's room, the one pollen system, and the forest's pools (a liquid
surface over a deep zone, with a bubble column) and its wading streams (a surface over a shallow zone).

The rooms a recorded run plays through get nothing here: what follows draws from the game's random source, and
the recordings would no longer replay. The rain directors and windmills are placed with the rooms' extras."""

import world_data as wd

# The pollen system follows the view from room to room once it is made: one room holds it.
POLLEN_SYSTEM_ROOM = "ro_stage_1_4"
# The storm with its wind and leaves blows where the windmill turns.
STORM_ROOMS = {"ro_stage_1_7"}

# The forest's water, on the lowest floor with room for it. Deep water drowns the forest's walkers, so a pool
# goes only on a floor none of them walks; a stream is shallow and harms nobody.
POOL_ROOMS = ["ro_stage_2_%d" % n for n in (5, 8, 12, 19)]
STREAM_ROOMS = ["ro_stage_2_%d" % n for n in (2, 4, 7, 11, 16)]

# A pool is sunk into its floor: its basin reaches this deep below the floor's top, its surface lies a little
# under the banks, and its deep zone runs from a little under the surface into the basin's bottom, so that the
# hero standing on the bottom is deep and the one on the banks is not. The depth keeps the floor's height phase
# and leaves the floor below its headroom.
POOL = dict(width=512, depth=224, lip=16, deep_from=48, into_bottom=16)
STREAM = dict(width=448, height=48)
BANK = 64            # kept clear on each side of the water
NEAR_FLOOR = 420     # an instance whose bottom stands this far above a floor, or less, stands on it
PUDDLES_PER_ROOM = 2
PUDDLE_ROOM = 128    # a puddle grows under the rain from a tenth of its picture to all of it
SUN_RAYS_PER_ROOM = 1
TOP = 32             # where the directors stand: they draw or spawn relative to the view, not to themselves


def open_air(b):
    """A room under the sky: it has a rain director."""
    return b.r.region in (1, 2, 3) and b.r.name not in wd.CAVES


def floor_of(b, o):
    """The floor an instance stands on, if any."""
    bottom = o.y + o.h
    under = [f for f in b.floors if bottom - 8 <= f <= bottom + NEAR_FLOOR]
    return min(under) if under else None


def walked(b, f):
    walkers = set(sum(wd.ENEMY_KINDS.values(), [])) - set(wd.FLYING_KINDS)
    return any(o.kind in walkers and floor_of(b, o) == f for o in b.objs + b.late)


def clear_stretches(b):
    """Each floor's stretches where nothing stands yet and nothing is cut into it."""
    from build import Intervals  # build hooks this module in
    clear = {}
    for f in b.floors:
        clear[f] = Intervals(0, 0)
        clear[f].parts = list(b.free[f].parts)
        for a, c in b.holes[f]:
            clear[f].cut(a - BANK, c + BANK)
    for o in b.objs + b.late:
        f = floor_of(b, o)
        if f is not None:
            clear[f].cut(o.x - BANK, o.x + o.w + BANK)
    for a, c, _ in b.ground_cuts:
        clear[b.ground].cut(a - BANK, c + BANK)
    return clear


def spot(clear, floors, width, step=16):
    """(floor, x): the middle of the widest clear stretch of the lowest of the floors where the width fits with
    its banks, on a multiple of step; the place is taken. None when it fits nowhere."""
    for f in sorted(floors, reverse=True):
        fits = [(q - p, p, q) for p, q in clear[f].parts if q - p >= width + 2 * BANK]
        if fits:
            _, p, q = max(fits)
            x = (p + q) // 2 // step * step
            clear[f].cut(x - width // 2 - BANK, x + width // 2 + BANK)
            return f, x
    return None


def pool(b, x, f):
    from build import Obj
    w, depth = POOL["width"], POOL["depth"]
    left, top = x - w // 2, f + POOL["lip"]
    deep = top + POOL["deep_from"]
    b.basins.append((f, left, left + w, depth))
    return [Obj("o_water", left, top, w, f + depth - top),
            Obj("ob_water_letidao", left, deep, w, f + depth + POOL["into_bottom"] - deep),
            Obj("ob_water_cria_bolha_down", x, deep)]


def stream(b, x, f):
    from build import Obj
    w, h = STREAM["width"], STREAM["height"]
    left, top = x - w // 2, f - h
    return [Obj("o_water", left, top, w, h), Obj("ob_mask_water", left, top, w, h)]


def place(b):
    """Adds the room's weather and water to its late instances."""
    from build import Obj
    name = b.r.name
    if name in wd.RECORDED_ROOMS or b.r.region == 0:
        return
    clear = clear_stretches(b)
    water = []
    # A basin's walls are ground tiles, so its edges keep to their grid.
    if name in POOL_ROOMS:
        water.append((pool, POOL["width"], [f for f in b.floors if not walked(b, f)], 32))
    if name in STREAM_ROOMS:
        water.append((stream, STREAM["width"], b.floors, 16))
    for make, width, floors, step in water:
        place_at = spot(clear, floors, width, step)
        if place_at:
            f, x = place_at
            b.late.extend(make(b, x, f))
    if name == POLLEN_SYSTEM_ROOM:
        b.late.append(Obj("ob_particle_stage_1", 64, TOP))
    if name in STORM_ROOMS:
        b.late.append(Obj("ob_particle_stage_1_chuva", 96, TOP))
    if not open_air(b):
        return
    for _ in range(PUDDLES_PER_ROOM):
        place_at = spot(clear, [b.ground], PUDDLE_ROOM)
        if place_at:
            b.late.append(Obj("ob_effect_chuva_poca", place_at[1], b.ground - 4))
    if b.r.region == 3:
        return  # no pollen in the desert
    b.late.append(Obj("ob_effect_polem_control", 128, TOP))
    for n in range(SUN_RAYS_PER_ROOM):
        b.late.append(Obj("ob_effect_sun_light", b.W * (n + 1) // (SUN_RAYS_PER_ROOM + 1), b.ground - 320))
