"""What the world fixes: every exit, the placement ids, chest contents, gate settings and the spots other code
puts the hero on. Geometry is not here; layout.py builds it around these facts."""

# Exits, room by room, in the order the rooms list them. Each row: (room, kind, target, arrival, extra).
# kind: "h" keeps the hero's y, "v" keeps his x, "load" walks out through a loading room.
# arrival: x for "h", y for "v", (x, y) for "load". extra: count of stacked exits, "one_way", loading room, facing.
EXITS = [
    # region 1
    ("ro_stage_1_lobby", "load", "ro_stage_1", (-128, 832), dict(load_r="ro_load_stage_1", dir=1, count=2)),
    ("ro_stage_1", "h", "ro_stage_1_2", 64, {}),
    ("ro_stage_1", "load", "ro_stage_1_lobby", (3558, 832), dict(load_r="ro_load_stage_1_lobby", dir=-1)),
    # The way into the third region passes its loading room, which loads that region's packs and streams.
    ("ro_stage_1", "load", "ro_stage_3", (64, 1536), dict(load_r="ro_load_stage_3", dir=1, one_way=True)),
    ("ro_stage_1_2", "h", "ro_stage_1", 4160, {}),
    ("ro_stage_1_2", "h", "ro_stage_1_3", 64, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_2", 4160, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_5", 64, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_12", 64, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_6", 898, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_22", 64, {}),
    ("ro_stage_1_3", "h", "ro_stage_1_10", 2432, {}),
    ("ro_stage_1_4", "h", "ro_stage_1_22", 1280, {}),
    ("ro_stage_1_5", "h", "ro_stage_1_3", 4160, {}),
    ("ro_stage_1_5", "h", "ro_stage_1_7", 64, dict(count=2)),
    ("ro_stage_1_6", "h", "ro_stage_1_3", 64, {}),
    ("ro_stage_1_7", "h", "ro_stage_1_5", 4160, dict(count=2)),
    ("ro_stage_1_7", "h", "ro_stage_1_8", 64, {}),
    ("ro_stage_1_8", "h", "ro_stage_1_7", 3520, {}),
    ("ro_stage_1_8", "h", "ro_stage_1_9", 64, {}),
    ("ro_stage_1_9", "h", "ro_stage_1_17", 64, {}),
    ("ro_stage_1_9", "h", "ro_stage_1_8", 4096, {}),
    ("ro_stage_1_9", "h", "ro_stage_1_21", 1152, {}),
    ("ro_stage_1_10", "h", "ro_stage_1_3", 64, {}),
    ("ro_stage_1_10", "h", "ro_stage_1_11", 2432, {}),
    ("ro_stage_1_11", "h", "ro_stage_1_10", 64, {}),
    ("ro_stage_1_11", "h", "ro_stage_1_14", 2432, {}),
    ("ro_stage_1_12", "h", "ro_stage_1_13", 64, {}),
    ("ro_stage_1_12", "h", "ro_stage_1_3", 4160, {}),
    ("ro_stage_1_13", "h", "ro_stage_1_12", 7424, {}),
    ("ro_stage_1_13", "h", "ro_stage_1_15", 64, {}),
    ("ro_stage_1_13", "h", "ro_stage_1_20", 64, {}),
    ("ro_stage_1_14", "h", "ro_stage_1_11", 64, {}),
    ("ro_stage_1_14", "h", "ro_stage_1_16", 64, {}),
    ("ro_stage_1_15", "h", "ro_stage_1_13", 4416, {}),
    ("ro_stage_1_16", "h", "ro_stage_1_14", 2432, {}),
    ("ro_stage_1_17", "h", "ro_stage_1_9", 5760, {}),
    ("ro_stage_1_17", "h", "ro_stage_1_boss", 64, {}),
    ("ro_stage_1_17", "v", "ro_stage_1_18", 1491, {}),
    ("ro_stage_1_18", "h", "ro_stage_1_boss", 64, dict(count=2)),
    ("ro_stage_1_18", "h", "ro_stage_1_19", 1440, {}),
    ("ro_stage_1_18", "v", "ro_stage_1_17", 128, {}),
    ("ro_stage_1_19", "h", "ro_stage_1_18", 64, {}),
    ("ro_stage_1_19", "h", "ro_stage_1_boss", 64, dict(count=2, one_way=True)),
    ("ro_stage_1_20", "h", "ro_stage_1_13", 4416, {}),
    ("ro_stage_1_21", "h", "ro_stage_1_9", 64, {}),
    ("ro_stage_1_22", "h", "ro_stage_1_3", 4160, {}),
    ("ro_stage_1_22", "h", "ro_stage_1_4", 64, {}),
    ("ro_stage_1_boss", "h", "ro_stage_1_17", 5792, {}),
    ("ro_stage_1_boss", "h", "ro_stage_1_18", 3372, {}),
    # region 2
    ("ro_stage_2_lobby", "load", "ro_stage_2", (4603, 830), dict(load_r="ro_load_stage_2", dir=-1)),
    ("ro_stage_2", "load", "ro_stage_2_lobby", (-72, 830), dict(load_r="ro_load_stage_2_lobby", dir=1)),
    ("ro_stage_2", "h", "ro_stage_2_2", 4444, {}),
    ("ro_stage_2_2", "h", "ro_stage_2", 64, {}),
    ("ro_stage_2_2", "h", "ro_stage_2_3", 5952, {}),
    ("ro_stage_2_3", "h", "ro_stage_2_2", 64, {}),
    ("ro_stage_2_3", "h", "ro_stage_2_4", 4352, {}),
    ("ro_stage_2_3", "h", "ro_stage_2_9", 64, {}),
    ("ro_stage_2_3", "h", "ro_stage_2_21", 5906, {}),
    ("ro_stage_2_4", "h", "ro_stage_2_3", 64, {}),
    ("ro_stage_2_4", "h", "ro_stage_2_14", 3390, {}),
    ("ro_stage_2_5", "h", "ro_stage_2_14", 64, {}),
    ("ro_stage_2_5", "h", "ro_stage_2_6", 1860, {}),
    ("ro_stage_2_5", "h", "ro_stage_2_2", 64, dict(one_way=True)),
    ("ro_stage_2_6", "h", "ro_stage_2_5", 64, {}),
    ("ro_stage_2_6", "h", "ro_stage_2_7", 64, {}),
    ("ro_stage_2_6", "h", "ro_stage_2_8", 2943, {}),
    ("ro_stage_2_6", "h", "ro_stage_2_17", 1950, {}),
    ("ro_stage_2_7", "h", "ro_stage_2_6", 1850, {}),
    ("ro_stage_2_8", "h", "ro_stage_2_6", 64, {}),
    ("ro_stage_2_8", "h", "ro_stage_2_15", 2943, {}),
    ("ro_stage_2_9", "h", "ro_stage_2_3", 5952, {}),
    ("ro_stage_2_9", "h", "ro_stage_2_10", 3966, {}),
    ("ro_stage_2_9", "h", "ro_stage_2_23", 64, {}),
    ("ro_stage_2_9", "v", "ro_stage_2_24", 1983, {}),
    ("ro_stage_2_10", "h", "ro_stage_2_9", 64, {}),
    ("ro_stage_2_10", "h", "ro_stage_2_11", 1918, {}),
    ("ro_stage_2_11", "h", "ro_stage_2_10", 64, {}),
    ("ro_stage_2_11", "h", "ro_stage_2_12", 64, {}),
    ("ro_stage_2_11", "h", "ro_stage_2_13", 2892, {}),
    ("ro_stage_2_12", "h", "ro_stage_2_11", 1950, {}),
    ("ro_stage_2_12", "h", "ro_stage_2_10", 64, dict(one_way=True)),
    ("ro_stage_2_13", "h", "ro_stage_2_11", 64, {}),
    ("ro_stage_2_14", "h", "ro_stage_2_4", 64, {}),
    ("ro_stage_2_14", "h", "ro_stage_2_5", 5950, {}),
    ("ro_stage_2_15", "h", "ro_stage_2_8", 64, {}),
    ("ro_stage_2_15", "h", "ro_stage_2_16", 1950, {}),
    ("ro_stage_2_16", "h", "ro_stage_2_15", 64, {}),
    ("ro_stage_2_17", "h", "ro_stage_2_6", 64, {}),
    ("ro_stage_2_17", "h", "ro_stage_2_18", 64, {}),
    ("ro_stage_2_18", "h", "ro_stage_2_17", 1950, {}),
    ("ro_stage_2_18", "h", "ro_stage_2_19", 64, {}),
    ("ro_stage_2_19", "h", "ro_stage_2_18", 2943, {}),
    ("ro_stage_2_19", "h", "ro_stage_2_20", 1910, {}),
    ("ro_stage_2_20", "h", "ro_stage_2_19", 64, {}),
    ("ro_stage_2_21", "h", "ro_stage_2_3", 64, {}),
    ("ro_stage_2_21", "h", "ro_stage_2_22", 5920, {}),
    ("ro_stage_2_21", "h", "ro_stage_2_4", 4352, dict(one_way=True)),
    ("ro_stage_2_21", "h", "ro_stage_2_9", 64, dict(one_way=True)),
    ("ro_stage_2_22", "h", "ro_stage_2_21", 64, {}),
    ("ro_stage_2_22", "h", "ro_stage_2_4", 4352, dict(one_way=True)),
    ("ro_stage_2_22", "h", "ro_stage_2_9", 64, dict(one_way=True)),
    ("ro_stage_2_23", "h", "ro_stage_2_9", 5944, {}),
    ("ro_stage_2_24", "v", "ro_stage_2_9", 130, {}),
    # region 3
    ("ro_stage_3", "h", "ro_stage_3_2", 111, {}),
    ("ro_stage_3_2", "h", "ro_stage_3", 4902, {}),
    ("ro_stage_3_2", "h", "ro_stage_3_3", 64, {}),
    ("ro_stage_3_3", "h", "ro_stage_3_2", 4928, {}),
    ("ro_stage_3_3", "h", "ro_stage_3_2", 111, {}),
]

# The skill room's own way back to the first camp; no room leads into it on foot.
SKILL_ROOM_EXIT = ("ro_skill", "load", "ro_stage_1_lobby", (3045, 832),
                   dict(load_r="ro_load_stage_1_lobby", dir=-1, one_way=True))

CAMPS = ["ro_stage_1_lobby", "ro_stage_2_lobby"]
REGION_1 = ["ro_stage_1_lobby", "ro_stage_1"] + ["ro_stage_1_%d" % n for n in range(2, 23)] + ["ro_stage_1_boss"]
REGION_2 = ["ro_stage_2_lobby", "ro_stage_2"] + ["ro_stage_2_%d" % n for n in range(2, 25)]
REGION_3 = ["ro_stage_3", "ro_stage_3_2", "ro_stage_3_3"]
STAGE_ROOMS = REGION_1 + REGION_2 + REGION_3
LOADING_ROOMS = ["ro_load_title", "ro_load_stage_1", "ro_load_stage_1_lobby", "ro_load_stage_2",
                 "ro_load_stage_2_lobby", "ro_load_stage_3", "ro_load_combat_test"]

# The rooms the recorded runs play through: the placement modules add nothing there, since anything more would
# draw from the game's random source or stand in the recorded hero's way, and the recordings would not replay.
RECORDED_ROOMS = {"ro_stage_1_lobby", "ro_stage_1", "ro_stage_1_2", "ro_stage_1_3"}

# Cave rooms of the first region: dark background, no rain director.
CAVES = {"ro_stage_1_%d" % n for n in (10, 11, 12, 13, 14, 15, 16, 20)}


def ids(*parts):
    """ids(1, 2, (6, 28)) -> [1, 2, 6, ..., 28]"""
    out = []
    for p in parts:
        if isinstance(p, tuple):
            out.extend(range(p[0], p[1] + 1))
        else:
            out.append(p)
    return out


# Placement ids of enemies, crystal dummies (their map_event entries) and breakables, by room.
ENEMIES = {
    "ro_stage_1": ids(1, 2), "ro_stage_1_2": ids((3, 5)), "ro_stage_1_3": ids((6, 28)),
    "ro_stage_1_4": ids((29, 33)), "ro_stage_1_5": ids((34, 39)), "ro_stage_1_7": ids((40, 42)),
    "ro_stage_1_8": ids((43, 49)), "ro_stage_1_9": ids((50, 56), 154), "ro_stage_1_11": ids((57, 59)),
    "ro_stage_1_12": ids((60, 68), 75, 84), "ro_stage_1_13": ids((69, 74)), "ro_stage_1_17": ids((76, 83)),
    "ro_stage_2": ids(85), "ro_stage_2_2": ids((86, 90)), "ro_stage_2_3": ids((91, 100)),
    "ro_stage_2_4": ids((101, 103)), "ro_stage_2_5": ids((104, 106)), "ro_stage_2_9": ids((107, 113)),
    "ro_stage_2_10": ids((114, 118), (157, 159)), "ro_stage_2_11": ids(119), "ro_stage_2_13": ids((120, 124)),
    "ro_stage_2_14": ids((125, 128)), "ro_stage_2_17": ids((129, 135), 155, 156), "ro_stage_2_18": ids(136, 137),
    "ro_stage_2_19": ids((138, 142)), "ro_stage_2_21": ids((143, 146)), "ro_stage_2_22": ids((147, 151)),
    "ro_stage_2_23": ids(152, 153),
}

DUMMIES = {
    "ro_stage_1_3": [8, 25], "ro_stage_1_5": [10], "ro_stage_1_6": [9], "ro_stage_1_9": [13],
    "ro_stage_1_12": [11], "ro_stage_2_lobby": [26], "ro_stage_2_2": [14], "ro_stage_2_3": [18],
    "ro_stage_2_5": [19], "ro_stage_2_6": [16], "ro_stage_2_9": [20, 21, 22], "ro_stage_2_13": [27],
    "ro_stage_2_17": [23], "ro_stage_2_18": [24],
}

# Breakables: id -> kind. Secret walls hide a chest behind their false wall; a fallen trunk lies on the lid of a
# cellar; the two-piece cave floor covers a cellar too and takes its id after creation.
BREAKABLES = {
    "ro_stage_1_3": [(1, "wall")], "ro_stage_1_5": [(2, "trunk")], "ro_stage_1_8": [(3, "wall")],
    "ro_stage_1_13": [(5, "cave_floor"), (6, "wall")], "ro_stage_1_14": [(4, "trunk")],
    "ro_stage_2_3": [(17, "wall")], "ro_stage_2_4": [(15, "wall")], "ro_stage_2_9": [(28, "wall")],
}

# The secret thorn passage of the first region (its flag is entry 12): beside the way to the hidden area 21.
THORN_PASSAGE_ROOM = "ro_stage_1_9"

# Wave gates: room -> (gate id, arena left, arena right). Collect gates: room -> (gate id, defeats needed).
WAVE_GATES = {
    "ro_stage_1_3": (1, 940, 1800), "ro_stage_1_7": (4, 1814, 3236), "ro_stage_1_11": (3, 458, 1852),
    "ro_stage_1_13": (7, 136, 1805), "ro_stage_2_14": (8, 1263, 2791), "ro_stage_2_19": (9, 2585, 3989),
    "ro_stage_2_23": (10, 1785, 3518),
}
COLLECT_GATES = {
    "ro_stage_1_4": (5, 5), "ro_stage_1_17": (2, 8), "ro_stage_2_3": (11, 10), "ro_stage_2_9": (12, 7),
    "ro_stage_2_13": (13, 5),
}

# Chests: room -> [(id, content, quantity or None for the chest's default, how the values are given)].
# "after" gives every value after creation; "gold" makes it a gold chest. A chest with no quantity is a padlock
# chest, whose default quantity is 1 (a gold chest's is 0). The chest of the first area is given no id at all.
CHESTS = {
    "ro_stage_1": [(0, "ob_gold_colect", 1, "")],
    "ro_stage_1_2": [(2, "ob_item_ace_01", None, ""), (3, "ob_item_bota_01", None, ""), (4, "ob_item_use_01", 5, "")],
    "ro_stage_1_3": [(5, "ob_item_luva_01", None, "")],
    "ro_stage_1_5": [(7, "ob_item_elmo_04", None, "")],
    "ro_stage_1_6": [(1, "ob_item_mate_01", 2, ""), (17, "ob_item_mate_37", 10, "")],
    "ro_stage_1_7": [(18, "ob_item_armadura_01", 1, "after")],
    "ro_stage_1_8": [(9, "ob_item_mate_38", 10, "")],
    "ro_stage_1_9": [(8, "ob_item_mate_41", None, ""), (62, "ob_item_ace_03r3", 1, "gold")],
    "ro_stage_1_12": [(10, "ob_item_arma_06", None, ""), (11, "ob_item_mate_21", 5, "")],
    "ro_stage_1_13": [(12, "ob_item_mate_24", 5, ""), (15, "ob_item_use_01", None, ""),
                      (20, "ob_item_armadura_01r3", None, ""), (21, "ob_item_mate_46", 10, "")],
    "ro_stage_1_14": [(13, "ob_item_mate_27", None, ""), (14, "ob_item_use_01", 2, ""),
                      (14, "ob_item_use_01", 2, "after")],
    "ro_stage_1_15": [(16, "ob_item_mate_24", 10, "")],
    "ro_stage_1_17": [(6, "ob_item_use_01", 5, ""), (61, "ob_item_mate_45", 10, "")],
    "ro_stage_1_19": [(19, "ob_item_use_02", 5, "")],
    "ro_stage_1_21": [(22, "ob_item_arma_06r5", 1, "gold")],
    "ro_stage_2_2": [(23, "ob_item_armadura_06", 1, ""), (24, "ob_item_mate_36", 3, ""),
                     (25, "ob_item_arma_07r3", 1, "gold")],
    "ro_stage_2_3": [(26, "ob_item_mate_25", 2, ""), (27, "ob_item_use_01", 8, ""), (28, "ob_item_mate_29", 2, ""),
                     (29, "ob_item_use_01", 4, "")],
    "ro_stage_2_4": [(30, "ob_item_mate_09", 2, ""), (31, "ob_item_luva_09", 1, "")],
    "ro_stage_2_5": [(32, "ob_item_use_06", 5, ""), (33, "ob_item_mate_23", 2, ""), (34, "ob_gold_colect", 3, "")],
    "ro_stage_2_6": [(35, "ob_item_use_02", 3, "")],
    "ro_stage_2_9": [(36, "ob_item_ace_02", 1, ""), (37, "ob_item_use_01", 5, ""), (38, "ob_item_mate_37", 5, ""),
                     (39, "ob_item_use_01", 8, ""), (40, "ob_item_mate_36", 8, ""), (41, "ob_item_mate_22", 3, ""),
                     (42, "ob_item_mate_44", 3, ""), (43, "ob_item_mate_46", 3, ""), (44, "ob_item_mate_45", 6, ""),
                     (45, "ob_item_mate_66", 10, ""), (46, "ob_item_mate_24", 10, ""), (47, "ob_item_mate_22", 10, ""),
                     (48, "ob_item_armadura_06r5", 1, "gold")],
    "ro_stage_2_10": [(49, "ob_item_use_02", 4, ""), (50, "ob_item_use_01", 5, "")],
    "ro_stage_2_17": [(51, "ob_item_use_01", 5, ""), (52, "ob_item_mate_22", 2, "")],
    "ro_stage_2_18": [(53, "ob_item_use_01", 3, ""), (54, "ob_item_use_07", 3, "")],
    "ro_stage_2_19": [(55, "ob_item_use_02", 5, ""), (56, "ob_item_mate_38", 8, ""),
                      (57, "ob_item_bota_06r3", 1, "gold")],
    "ro_stage_2_22": [(58, "ob_item_mate_42", 5, ""), (59, "ob_item_mate_41", 5, ""), (60, "ob_item_arma_07", 1, "")],
    "ro_stage_2_23": [(63, "ob_item_use_01", 10, "")],
    "ro_stage_2_24": [(64, "ob_item_mate_24", 10, "")],
}

# Save portals: room -> (x, y) where the journey puts the hero.
PORTALS = {
    "ro_stage_1_lobby": (2378, 669), "ro_stage_1_16": (1026, 4925), "ro_stage_1_20": (1100, 2701),
    "ro_stage_1_19": (928, 992), "ro_stage_1_22": (707, 1183), "ro_stage_2_lobby": (733, 785),
    "ro_stage_2_7": (1022, 1880), "ro_stage_2_12": (773, 3549), "ro_stage_2_20": (879, 6403),
    "ro_stage_3": (384, 1536),
}

# The storage chest of each camp: room -> x, standing on the camp's floor.
STORAGE_CHESTS = {"ro_stage_1_lobby": 704, "ro_stage_2_lobby": 1504}

# Other spots where code places the hero: the title's start and the camp respawn, the end of the prologue,
# the story scenes of the second region.
SPOTS = {
    "ro_stage_1_lobby": [(382, 832), (1708, 832), (3045, 832)],
    "ro_stage_1_boss": [(382, 832), (1600, 832)],
    "ro_stage_2_3": [(1215, 1372)],
    "ro_stage_2_2": [(2222, 2040)],
    "ro_stage_2_16": [(1410, 2885), (839, 2882)],
}

# Floors a room must have whatever its exits: under the spots above, the portals, the boss arenas, the first
# boss's breaking floor (which drops onto the floor below it).
FIXED_FLOORS = {
    "ro_stage_1_lobby": [832], "ro_stage_1_boss": [832, 1216], "ro_stage_2_lobby": [830], "ro_stage_2": [830],
    "ro_stage_2_2": [2048], "ro_stage_2_3": [1376], "ro_stage_2_15": [2936], "ro_stage_2_16": [2936],
    "ro_stage_1_16": [4928], "ro_stage_1_20": [2704], "ro_stage_1_19": [992], "ro_stage_1_22": [1184],
    "ro_stage_2_7": [1888], "ro_stage_2_12": [3552], "ro_stage_2_20": [6408], "ro_stage_3": [1536],
}

# Floors chosen for particular exits, so that the cave exits of area 3 lie below its music switch and the
# open-air ones above it.
EXIT_FLOORS = {
    ("ro_stage_1_3", "ro_stage_1_2"): 832, ("ro_stage_1_3", "ro_stage_1_5"): 832,
    ("ro_stage_1_3", "ro_stage_1_6"): 448, ("ro_stage_1_3", "ro_stage_1_22"): 448,
    ("ro_stage_1_3", "ro_stage_1_10"): 1216, ("ro_stage_1_3", "ro_stage_1_12"): 1216,
}
MUSIC_SWITCH_Y = {"ro_stage_1_3": 1024}
MUSIC_SWITCH_ROOMS = ["ro_stage_1_3", "ro_stage_1_16", "ro_stage_1_19", "ro_stage_1_20", "ro_stage_1_22"]

# Gate arenas stand on this floor when the room has several (the first gate's arena is in the open).
ARENA_FLOOR = {"ro_stage_1_3": 832}

# Vertical shafts: (lower room, upper room, x of the shaft's middle).
SHAFTS = [("ro_stage_1_17", "ro_stage_1_18", 2400), ("ro_stage_2_9", "ro_stage_2_24", 1024)]

# Least widths of rooms whose exits do not set them (content, arenas, portals).
MIN_WIDTH = {
    "ro_stage_1_lobby": 3648, "ro_stage_1_boss": 4608, "ro_stage_2_lobby": 3584, "ro_stage_1_4": 2048,
    "ro_stage_1_15": 2048, "ro_stage_1_16": 2048, "ro_stage_1_20": 2048, "ro_stage_2_7": 2048,
    "ro_stage_2_12": 2048, "ro_stage_2_19": 4320, "ro_stage_2_23": 3840, "ro_stage_2_24": 2048,
    "ro_stage_3_3": 2048,
}

# Scenery that follows a background layer: one windmill wheel each.
WINDMILLS = {"ro_stage_1_7": "sp_parallax_fundo", "ro_stage_1_boss": "sp_parallax_fundo_2"}
# One prop in each of these rooms shows its second frame.
SECOND_FRAME_PROP = ["ro_stage_1_11", "ro_stage_1_13"]

# Enemy kinds by region; placed enemies of the collect-gate rooms are all of kinds that count for the gate.
ENEMY_KINDS = {
    1: ["ob_ini_00", "ob_ini_02", "ob_ini_01", "ob_ini_04", "ob_ini_03"],
    2: ["ob_ini_05", "ob_ini_06", "ob_ini_07", "ob_ini_09", "ob_comeia"],
}
NOT_COUNTING_KINDS = {"ob_ini_01", "ob_ini_08", "ob_ini_10", "ob_ini_11"}
FLYING_KINDS = {"ob_ini_04": 192, "ob_comeia": 128}


def region_of(room):
    if room.startswith("ro_stage_1"):
        return 1
    if room.startswith("ro_stage_2"):
        return 2
    if room.startswith("ro_stage_3"):
        return 3
    return 0
