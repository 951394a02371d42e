set(GAME_LAYERS core world hero)
set(GAME_LAYER_USES_core  "")
set(GAME_LAYER_USES_world core hero)
set(GAME_LAYER_USES_hero  core world)
