# The game's layers: each folder and the folders it may use. This one table drives both the libraries' links
# (CMakeLists.txt) and the checker (check_layers.cmake), so the two cannot disagree. A folder joins the table when
# its first code arrives; the table may hold no circle.
set(GAME_LAYERS core world story items assets hero save menus enemies bag shops people bosses scenes frontend play
    app/game)
# The engine: open to every folder, and it uses none of them.
set(GAME_ENGINE_LAYER platform)

set(GAME_LAYER_USES_core      "")
set(GAME_LAYER_USES_world     core items story)
set(GAME_LAYER_USES_story     core)
set(GAME_LAYER_USES_hero      core world story items assets)
set(GAME_LAYER_USES_items     core)
set(GAME_LAYER_USES_enemies   core world story hero items assets menus save)
set(GAME_LAYER_USES_save      core items)
set(GAME_LAYER_USES_assets    core)
set(GAME_LAYER_USES_frontend  core assets save menus)
set(GAME_LAYER_USES_menus     core items assets world story hero save)
set(GAME_LAYER_USES_bag       core world story hero items assets menus save)
set(GAME_LAYER_USES_shops     core world story hero items assets menus save bag)
set(GAME_LAYER_USES_people    core world story hero items assets menus save enemies bag shops)
set(GAME_LAYER_USES_bosses    core world story hero items assets menus save enemies bag shops people)
set(GAME_LAYER_USES_scenes    core world story hero items assets menus save enemies bag shops people bosses)
set(GAME_LAYER_USES_play      core world story hero items enemies save assets menus bag shops people bosses scenes)
set(GAME_LAYER_USES_app/game  core world story hero items enemies save assets frontend menus bag shops people bosses
    scenes play)

# The library that holds a folder: game_<folder>, and app_game for app/game (the names play and assets are the
# program's and the packs').
function(game_layer_target folder out)
  if(folder STREQUAL "app/game")
    set(${out} app_game PARENT_SCOPE)
  else()
    set(${out} game_${folder} PARENT_SCOPE)
  endif()
endfunction()
