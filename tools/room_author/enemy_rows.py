"""The enemy kinds as the game's enemy table holds them (data/enemies/enemies.json), so that the room author keeps
no list of its own: it places only kinds that have a row there, and a row's ini_alvo says whether the kind counts
for a collect gate."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ENEMY_TABLE = os.path.join(HERE, "..", "..", "data", "enemies", "enemies.json")


def load_rows(path=ENEMY_TABLE):
    with open(path, encoding="utf-8") as f:
        return {row["kind"]: row for row in json.load(f)["kinds"]}


ROWS = load_rows()
# Kinds a collect gate does not count: whoever kills them, the gate's count stays.
NOT_COUNTING_KINDS = {kind for kind, row in ROWS.items() if not row.get("ini_alvo", False)}


def check_placed(kinds):
    """Stops the author on a kind it would place that the game's enemy table does not know."""
    unknown = sorted(set(kinds) - set(ROWS))
    if unknown:
        raise SystemExit(f"{ENEMY_TABLE}: no row for the placed enemy kinds {', '.join(unknown)}")
