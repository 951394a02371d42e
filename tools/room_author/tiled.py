"""Writes rooms as Tiled 1.8 JSON maps: object layers for instances, the kind in "type", instance values as custom
properties and values set after creation as "after:<field>" properties. The maps are infinite, so that tile layers
keep only the chunks that hold tiles; the map's width and height are still the room's size."""

import json

TILE = 32

# The layers every room has, with their depths; parallax layers sit behind or in front of the instances.
BACK_LAYERS = [("sp_parallax_fundo_2", 1000), ("sp_parallax_fundo", 900)]
FRONT_LAYERS = [("sp_parallax_frente", -500)]
MENU_LAYERS = [("HUD", -1000), ("MENU", -2000), ("MENU_2", -2100), ("MENU_3", -2200)]
EXTRA_DEPTHS = {"vento": -50, "parede_boss_final": 10, "PAREDE_SECRET": -100, "hide_area": -90,
                "parede_bos_tile": 1, "parede_bos_arbusto": 0.5}
# Tile layers that stay hidden until a scene shows them; tile_art fills them.
HIDDEN_TILE_LAYERS = {"parede_bos_tile", "parede_bos_arbusto"}


def prop(name, value):
    if isinstance(value, bool):
        kind = "bool"
    elif isinstance(value, int):
        kind = "int"
    elif isinstance(value, float):
        kind = "float"
    else:
        kind = "string"
    return {"name": name, "type": kind, "value": value}


class MapWriter:
    def __init__(self, width, height, background):
        self.width, self.height, self.background = width, height, background
        self.layers = []
        self.next_object = 1

    def object_layer(self, name, depth, objs):
        out = []
        for o in objs:
            props = [prop(k, v) for k, v in o.props.items()] + [prop("after:" + k, v) for k, v in o.after.items()]
            rec = {"id": self.next_object, "name": "", "type": o.kind, "x": o.x, "y": o.y,
                   "width": o.w, "height": o.h, "rotation": 0, "visible": True}
            if not (o.w and o.h):
                rec["point"] = True
                rec["width"] = rec["height"] = 0
            if props:
                rec["properties"] = props
            out.append(rec)
            self.next_object += 1
        self.layers.append({"id": len(self.layers) + 1, "name": name, "type": "objectgroup", "visible": True,
                            "opacity": 1, "x": 0, "y": 0, "draworder": "index", "objects": out,
                            "properties": [prop("depth", float(depth))]})

    def image_layer(self, name, depth, sprite):
        self.layers.append({"id": len(self.layers) + 1, "name": name, "type": "imagelayer", "visible": True,
                            "opacity": 1, "x": 0, "y": 0, "image": "",
                            "properties": [prop("depth", float(depth)), prop("sprite", sprite)]})

    def empty_tile_layer(self, name, depth, visible=True):
        self.layers.append({"id": len(self.layers) + 1, "name": name, "type": "tilelayer", "visible": visible,
                            "opacity": 1, "x": 0, "y": 0, "startx": 0, "starty": 0, "width": 0, "height": 0,
                            "chunks": [], "properties": [prop("depth", float(depth))]})

    def text(self):
        doc = {
            "type": "map", "version": "1.8", "tiledversion": "1.8.2", "orientation": "orthogonal",
            "renderorder": "right-down", "width": self.width // TILE, "height": self.height // TILE,
            "tilewidth": TILE, "tileheight": TILE, "infinite": True,
            "nextlayerid": len(self.layers) + 1, "nextobjectid": self.next_object, "tilesets": [],
            "properties": [{"name": "background", "type": "color", "value": self.background}],
            "layers": self.layers,
        }
        return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


def write_room(path, width, height, background, objs, extra_layers=(), secret_layer=False, parallax=True,
               backdrop=None):
    """objs carry their layer name; layers are written back to front; backdrop names a picture drawn behind
    everything."""
    m = MapWriter(width, height, background)
    if backdrop:
        m.image_layer("backdrop", 1100, backdrop)
    by_layer = {}
    for o in objs:
        by_layer.setdefault(o.layer, []).append(o)
    if parallax:
        for name, depth in BACK_LAYERS:
            m.object_layer(name, depth, by_layer.get(name, []))
    for name in extra_layers:
        if name in HIDDEN_TILE_LAYERS:
            m.empty_tile_layer(name, EXTRA_DEPTHS[name], visible=False)
        elif EXTRA_DEPTHS[name] > 0:
            m.object_layer(name, EXTRA_DEPTHS[name], by_layer.get(name, []))
    m.object_layer("Instances", 0, by_layer.get("Instances", []))
    for name in extra_layers:
        if EXTRA_DEPTHS[name] <= 0 and name not in HIDDEN_TILE_LAYERS:
            m.object_layer(name, EXTRA_DEPTHS[name], by_layer.get(name, []))
    if secret_layer:
        m.empty_tile_layer("PAREDE_SECRET", EXTRA_DEPTHS["PAREDE_SECRET"])
    if parallax:
        for name, depth in FRONT_LAYERS:
            m.object_layer(name, depth, by_layer.get(name, []))
    for name, depth in MENU_LAYERS:
        m.object_layer(name, depth, by_layer.get(name, []))
    with open(path, "w", encoding="utf-8") as f:
        f.write(m.text())
