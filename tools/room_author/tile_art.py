"""Tile art for the rooms: ground tiles over every piece of ground, the earth behind it under the highest floor (its
hollows and its pits' chasms), the secret walls' false stone, the stone over the areas the area covers hide and
backdrops on the two background layers, which the play controller scrolls. Tiles are pictures only; the ground
objects stay the collision. Applied to a map tiled.py has written, so that the writer stays one thing.

The tilesets are the asset manifest's: their tiles are numbered by the names its 'tileset' looks list. Tiled finds
their pictures where scripts/play builds the game (build/release/assets/builtin/); the game draws each tileset's
"sprite"."""

import json
import math
import os
import random
import re

TILE = 32
HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = os.path.join(HERE, "..", "..", "data", "assets", "manifest.json")
# From data/rooms, where the maps live, to the pictures of a release build.
PICTURES = "../../build/release/assets/builtin/"

GROUND_SHEET, BACKDROP_SHEET = "sp_tiles_chao", "sp_tiles_fundo"
GROUND_DEPTH = 1  # behind the instances, in front of the backdrops
EARTH_DEPTH = 2  # behind the ground
SET_OF_REGION = {1: "meadow", 2: "forest", 3: "desert"}
BACKDROP_LAYERS = [("sp_parallax_fundo_2", "far"), ("sp_parallax_fundo", "near")]
# The view follows the hero past the room's edges, where the floors run on, so the art runs on as far.
MARGIN = 16  # cells
# A hero walking out along a floor takes the view half its width past the walk's end, 512 px out.
SIDE_MARGIN = 40  # cells
# Backdrop tiles stand this many cells apart along a floor, side by side (a tile is 8 cells wide); near ones at
# varied spacing, but the dunes run on unbroken.
FAR_STEP = 8
NEAR_STEPS = {"desert": (8, 9)}
SCATTERED = (7, 13)
# The maps are infinite, so that a layer keeps only the chunks of cells that hold tiles; Tiled's own chunk size.
CHUNK = 16


def tile_set(room_region, cave):
    return "cave" if cave else SET_OF_REGION.get(room_region, "meadow")


class Sheets:
    """The manifest's two tilesets as Tiled embeds them, and each tile's number by name."""

    def __init__(self, manifest_path=MANIFEST):
        with open(manifest_path, encoding="utf-8") as f:
            pictures = json.load(f)["builtin"]["pictures"]
        by_sprite = {p["sprite"]: p for p in pictures}
        self.tilesets, self.number = [], {}
        first = 1
        for sprite in (GROUND_SHEET, BACKDROP_SHEET):
            p = by_sprite[sprite]
            size, count = p["frame"]["width"], p["frames"]
            for i, t in enumerate(p["look"]["tiles"]):
                self.number[t["name"]] = first + i
            self.tilesets.append({
                "firstgid": first, "name": sprite, "tilewidth": size, "tileheight": p["frame"]["height"],
                "tilecount": count, "columns": count, "margin": 0, "spacing": 0,
                "image": PICTURES + p["file"], "imagewidth": size * count, "imageheight": p["frame"]["height"],
                "properties": [{"name": "sprite", "type": "string", "value": sprite}]})
            first += count


class Grid:
    """A tile layer's cells, addressed by the room's cells; a margin of cells runs on past every edge, wider at the
    sides, where the view follows the hero out along a floor."""

    def __init__(self, room_cols, room_rows, margin=0, side_margin=None):
        self.margin_x = margin if side_margin is None else side_margin
        self.margin_y = margin
        self.cols, self.rows = room_cols + 2 * self.margin_x, room_rows + 2 * self.margin_y
        self.cells = [0] * (self.cols * self.rows)

    def put(self, col, row, number):
        col, row = col + self.margin_x, row + self.margin_y
        if 0 <= col < self.cols and 0 <= row < self.rows:
            self.cells[row * self.cols + col] = number

    def first(self):
        return -self.margin_x

    def first_row(self):
        return -self.margin_y

    def end_col(self):
        return self.cols - self.margin_x

    def end_row(self):
        return self.rows - self.margin_y

    def empty(self):
        return not any(self.cells)


def ground_tile(kind, top, bottom, left, right):
    row = "top" if top else "bottom" if bottom else ""
    side = "left" if left else "right" if right else ""
    return kind + "_" + ("_".join(p for p in (row, side) if p) or "fill")


def reaching_out(pieces, width, height):
    """The pieces as the art draws them: what meets a room's edge runs on through the margin, as the view may
    follow the hero there, and the ground that meets the room's bottom runs on below it."""
    out = []
    for x, y, w, h in pieces:
        x0 = -SIDE_MARGIN * TILE if x <= 0 else x
        x1 = width + SIDE_MARGIN * TILE if x + w >= width else x + w
        y1 = height + MARGIN * TILE if y + h >= height else y + h
        out.append((x0, y, x1 - x0, y1 - y))
    return out


def ground_grids(sheets, kind, pieces, width, height):
    """One grid per height phase of the pieces' tops, so that every surface lies where its ground is; keyed by the
    phase, which becomes the layer's offset. A tile's edges are where its grid has no ground beside it."""
    cols, rows = width // TILE, height // TILE
    solid = {}
    for x, y, w, h in reaching_out(pieces, width, height):
        phase = int(y) % TILE
        cells = solid.setdefault(phase, set())
        r0, r1 = (int(y) - phase) // TILE, int(math.ceil((y + h - phase) / TILE))
        c0, c1 = int(round(x / TILE)), int(round((x + w) / TILE))
        cells.update((c, r) for r in range(r0, r1) for c in range(c0, c1))
    grids = {}
    for phase, cells in solid.items():
        g = grids[phase] = Grid(cols, rows, MARGIN, SIDE_MARGIN)
        for c, r in cells:
            # Ground that runs on past the room's bottom has no underside.
            below_open = (c, r + 1) not in cells and (r + 1) * TILE + phase < height + MARGIN * TILE
            name = ground_tile(kind, (c, r - 1) not in cells, below_open, (c - 1, r) not in cells,
                               (c + 1, r) not in cells)
            g.put(c, r, sheets.number[name])
    return grids


HOLLOW_VARIANTS = ("", "_2", "_3")


def earth_grid(sheets, kind, pieces, pits, width, height):
    """What lies behind the ground: under the surface (the top of the highest floor over each column) the earth
    runs down past the room's bottom, a dim hollow that shows wherever no ground stands in front of it (between
    floors, in cellars, basins and shafts) and a dark chasm down each pit; so no floor stands on air and the world
    has no cut edge."""
    cols, rows = width // TILE, height // TILE
    g = Grid(cols, rows, MARGIN, SIDE_MARGIN)
    drawn = reaching_out(pieces, width, height)
    # Each floor's span with its holes, by height.
    spans = {}
    for x, y, w, h in drawn:
        a, b = spans.get(y, (x, x + w))
        spans[y] = (min(a, x), max(b, x + w))
    surface = {}
    for c in range(g.first(), g.end_col()):
        mid = c * TILE + TILE / 2
        over = [y for y, (a, b) in spans.items() if a <= mid < b]
        if over:
            surface[c] = min(over)
    if not surface:
        return None
    known = sorted(surface)
    for c in range(g.first(), g.end_col()):
        if c not in surface:
            surface[c] = surface[min(known, key=lambda k: abs(k - c))]

    # Behind the ground too: its tiles' rough undersides show the hollow through. Its stones vary from cell to
    # cell, so that the wall shows no grid.
    hollows = [sheets.number[kind + "_hollow" + v] for v in HOLLOW_VARIANTS]
    for c in range(g.first(), g.end_col()):
        for r in range(int(math.ceil(surface[c] / TILE)), g.end_row()):
            g.put(c, r, hollows[(c * 7 + r * 3) % len(hollows)])
    for px, ground, w in pits:
        c0, c1 = int(round(px / TILE)), int(round((px + w) / TILE))
        r0 = int(math.ceil(ground / TILE))
        for r in range(r0, g.end_row()):
            for c in range(c0, c1):
                row = "top_" if r == r0 else ""
                side = "left" if c == c0 else "right" if c == c1 - 1 else ""
                name = "chasm_" + row + side if side else "chasm"
                g.put(c, r, sheets.number[kind + "_" + name])
    return g


def backdrop_grids(sheets, kind, floors, width, height, seed):
    cols, rows = width // TILE, height // TILE
    far, near = Grid(cols, rows, MARGIN, SIDE_MARGIN), Grid(cols, rows, MARGIN, SIDE_MARGIN)
    rnd = random.Random(seed)
    for f in floors[:1]:  # below the highest floor lies the earth, which hides the rest
        row = int(math.ceil(f / TILE)) - 1  # its foot on the surface, or just below it behind the ground
        # Bands along the floors only: a backdrop filling the view costs the software renderer a frame's time.
        for col in range(far.first(), far.end_col(), FAR_STEP):
            far.put(col, row, sheets.number[kind + "_far"])
        steps = NEAR_STEPS.get(kind, SCATTERED)
        col = near.first() + rnd.randrange(0, steps[0])
        while col < near.end_col():
            near.put(col, row, sheets.number[kind + "_near"])
            col += rnd.randrange(*steps)
    return {"far": far, "near": near}


def secret_wall_grid(sheets, kind, walls, width, height):
    """The false stone over every secret wall; offset by the first wall's place so that it covers it exactly."""
    if not walls:
        return None, (0, 0)
    ox, oy = int(walls[0][0]) % TILE, int(walls[0][1]) % TILE
    g = Grid(width // TILE, height // TILE)
    for x, y, w, h in walls:
        for row in range(int(round((y - oy) / TILE)), int(round((y + h - oy) / TILE))):
            for col in range(int(round((x - ox) / TILE)), int(round((x + w - ox) / TILE))):
                g.put(col, row, sheets.number[kind + "_wall"])
    return g, (ox, oy)


def boss_wall_grids(sheets, kind, wall, width, height):
    """The wall a boss's intro raises: its built stone on "parede_bos_tile" and, in front, the overgrown rim
    (grass along its top, the ground's edges down its sides) on "parede_bos_arbusto"; offset by the wall's place
    so that both cover its block exactly."""
    x, y, w, h = wall
    ox, oy = x % TILE, y % TILE
    stone, rim = Grid(width // TILE, height // TILE), Grid(width // TILE, height // TILE)
    c0, r0 = (x - ox) // TILE, (y - oy) // TILE
    c1, r1 = c0 + int(math.ceil(w / TILE)), r0 + int(math.ceil(h / TILE))
    for row in range(r0, r1):
        for col in range(c0, c1):
            stone.put(col, row, sheets.number[kind + "_wall"])
            top, left, right = row == r0, col == c0, col == c1 - 1
            if top or left or right:
                rim.put(col, row, sheets.number[ground_tile(kind, top, False, left, right)])
    return {"parede_bos_tile": stone, "parede_bos_arbusto": rim}, (ox, oy)


class Cells:
    """One chunk's tile numbers, written a row a line as Tiled writes CSV."""

    def __init__(self, cells):
        self.cells = cells


def chunks_of(grid):
    out = []
    for cy in range(0, grid.rows, CHUNK):
        for cx in range(0, grid.cols, CHUNK):
            cells = [grid.cells[r * grid.cols + c] if c < grid.cols and r < grid.rows else 0
                     for r in range(cy, cy + CHUNK) for c in range(cx, cx + CHUNK)]
            if any(cells):
                out.append({"data": Cells(cells), "height": CHUNK, "width": CHUNK, "x": cx, "y": cy})
    return out


def hidden_part_grid(sheets, kind, covers, width, height):
    """Stone over what each area cover hides: from the cover to the room's edge on its far side, from its floor up
    past the room's top, so that the dead end reads as rock until the hero comes near."""
    g = Grid(width // TILE, height // TILE, MARGIN)
    for x, y, w, h in covers:
        if x + w / 2 < width / 2:
            c0, c1 = g.first(), int(round((x + w) / TILE))
        else:
            c0, c1 = int(round(x / TILE)), g.end_col()
        for row in range(g.first_row(), int(round((y + h) / TILE))):
            for col in range(c0, c1):
                g.put(col, row, sheets.number[kind + "_wall"])
    return None if g.empty() else g


def tile_layer(name, grid, depth=None, offset=(0, 0)):
    chunks = chunks_of(grid)
    x0 = min((c["x"] for c in chunks), default=0)
    y0 = min((c["y"] for c in chunks), default=0)
    layer = {"id": 0, "name": name, "type": "tilelayer", "visible": True, "opacity": 1, "x": 0, "y": 0,
             "startx": x0, "starty": y0, "width": max((c["x"] + CHUNK for c in chunks), default=0) - x0,
             "height": max((c["y"] + CHUNK for c in chunks), default=0) - y0, "chunks": chunks}
    ox, oy = offset[0] - grid.margin_x * TILE, offset[1] - grid.margin_y * TILE
    if ox:
        layer["offsetx"] = ox
    if oy:
        layer["offsety"] = oy
    if depth is not None:
        layer["properties"] = [{"name": "depth", "type": "float", "value": float(depth)}]
    return layer


def as_group(layer, tiles):
    """A background layer becomes a group of its tiles and its objects: one room layer for the game."""
    objects = {k: v for k, v in layer.items() if k != "properties"}
    objects.update(name="objects", id=0)
    return {"id": 0, "name": layer["name"], "type": "group", "visible": True, "opacity": 1, "x": 0, "y": 0,
            "layers": [tile_layer("tiles", tiles), objects], "properties": layer.get("properties", [])}


def number_layers(layers, start=1):
    n = start
    for layer in layers:
        layer["id"] = n
        n += 1
        if layer["type"] == "group":
            n = number_layers(layer["layers"], n)
    return n


def text_of(doc):
    """Tiled's JSON with each chunk's data a row a line, as Tiled writes CSV layers."""
    stashed = []

    def stash(layers):
        for layer in layers:
            for chunk in layer.get("chunks", []):
                stashed.append(chunk["data"])
                chunk["data"] = "@cells%d@" % (len(stashed) - 1)
            stash(layer.get("layers", []))

    stash(doc["layers"])
    text = json.dumps(doc, indent=1, ensure_ascii=False)

    def rows(match):
        cells = stashed[int(match.group(1))].cells
        lines = [",".join(str(n) for n in cells[r * CHUNK:(r + 1) * CHUNK]) for r in range(CHUNK)]
        return "[\n" + ",\n".join(lines) + "]"

    return re.sub(r'"@cells(\d+)@"', rows, text) + "\n"


def dress_room(path, sheets, region, cave, objs, floors, boss_wall=None):
    """Adds the tile art to the map at path, written by tiled.write_room from the same objects; boss_wall is the
    rectangle of the wall a boss's intro raises, if the room has one."""
    with open(path, encoding="utf-8") as f:
        doc = json.load(f)
    width, height = doc["width"] * TILE, doc["height"] * TILE
    kind = tile_set(region, cave)
    pieces = [(o.x, o.y, o.w, o.h) for o in objs if o.kind == "ob_chao"]
    walls = [(o.x, o.y, o.w, o.h) for o in objs if o.kind == "ob_cenario_parede_secret"]
    covers = [(o.x, o.y, o.w, o.h) for o in objs if o.kind == "ob_cenario_hide_area"]
    pits = [(o.x, max(floors), o.w) for o in objs if o.kind == "ob_abismo"]  # pits are cut in the lowest floor
    backdrops = backdrop_grids(sheets, kind, sorted(set(floors)), width, height, os.path.basename(path))
    walls_of_boss, wall_offset = boss_wall_grids(sheets, kind, boss_wall, width, height) if boss_wall else ({}, None)

    layers = []
    for layer in doc["layers"]:
        name = layer["name"]
        if name == "Instances":
            earth = earth_grid(sheets, kind, pieces, pits, width, height)
            if earth:
                layers.append(tile_layer("terra", earth, EARTH_DEPTH))
            grids = ground_grids(sheets, kind, pieces, width, height)
            for phase in sorted(grids):
                layers.append(tile_layer("chao" if not phase else "chao_%d" % phase, grids[phase], GROUND_DEPTH,
                                         (0, phase)))
        if name == "PAREDE_SECRET":
            grid, offset = secret_wall_grid(sheets, kind, walls, width, height)
            if grid:
                layer = dict(tile_layer(name, grid, None, offset), properties=layer["properties"])
        if name == "hide_area":
            grid = hidden_part_grid(sheets, kind, covers, width, height)
            if grid:
                layer = dict(tile_layer(name, grid), properties=layer["properties"])
        if name in walls_of_boss:
            layer = dict(tile_layer(name, walls_of_boss[name], None, wall_offset), properties=layer["properties"],
                         visible=False)
        for back_name, distance in BACKDROP_LAYERS:
            if name == back_name and not backdrops[distance].empty():
                layer = as_group(layer, backdrops[distance])
        layers.append(layer)
    doc["layers"] = layers
    doc["nextlayerid"] = number_layers(layers)
    doc["tilesets"] = sheets.tilesets
    with open(path, "w", encoding="utf-8") as f:
        f.write(text_of(doc))
