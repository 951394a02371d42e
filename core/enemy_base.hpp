#pragma once
// The base of every enemy kind: the fields the hero's hit boxes, his special, the pits and the play controller
// read and write, with their values at creation. The shared states that act on them come with the enemies; the
// kinds set their own stats, sprites and voices over these.
#include <string>

#include "core/base_kinds.hpp"
#include "core/pause_fields.hpp"
#include "platform/runtime/instance.hpp"

namespace game {

// map_id: the placement id a room gives, the index of its kill record (0 for enemies made at run time).
// yplus: how far up the follow state tests the wall ahead; noar: 1 while airborne; pular_parede: 1 when the
// follow state may hop over a wall ahead.
// state_get to yvel_pause: what the pause keeps (state_get 1 while it does) to give back when it ends.
// levando_dano to hit_forca_y: the current hit, written by the hero's box (dano_tipo "normal" or "critico") and
// applied by the hurt state (levando_dano 1 once applied); pode_atacar: 1 while a hero box may hit it.
// dano_aerio: 1 while knocked up; imune: 1 when hits do no harm; hit_cont: hits taken; preso_chao: 1 when rooted,
// so the special's cut does not pull it; morto: 1 once dying has started; morte_abismo: 1 when killed by a pit
// or a hazard, which grants nothing.
// ini_pisca, ini_pisca_color: the hit flash; mostra_barra: 1 once hit, the health bar shows; draw_hp: its
// trailing bar. ini_alvo: 1 when it counts for a collect gate.
// What the kind's step runs: the states every enemy shares, then the kinds' own attacks and skills.
#define ENEMY_STATES(S)                                                                                        \
    S(espera) S(seguir) S(ataque_1) S(ataque_2) S(levando_dano) S(morrendo) S(pausa) S(ataque) S(barrigada)    \
        S(carregando) S(dash) S(especial) S(pulo_giratorio) S(skill_ataque_correndo) S(skill_furia)            \
            S(skill_voadora) S(skill_voadora_perto) S(voadora) BOSS_01_STATES(S)
// The first boss's own, besides especial and pausa.
#define BOSS_01_STATES(S)                                                                                     \
    S(parado) S(andando) S(carregando_corrida) S(correndo) S(carregando_ataque_pulo) S(ataque_pulo)             \
        S(ataque_pulo_caindo) S(ataque_pulo_levantando) S(jogando_pedra) S(cancado) S(levando_dano_forte) S(morte)
GAME_ENUM(EnemyState, ENEMY_STATES)

#define OB_INIMIGO_PARENT_FIELDS(F)     \
    F(int, map_id, 0)                   \
    F(EnemyState, state, EnemyState::espera) \
    F(double, xvel, 0)                  \
    F(double, yvel, 0)                  \
    F(double, yplus, 0)                 \
    F(double, noar, 1)                  \
    F(double, pulo_forca, 12)           \
    F(double, pular_parede, 1)          \
    F(double, distancia_segue, 700)     \
    F(double, distancia_ataque, 50)     \
    PAUSE_STORE_FIELDS(F, EnemyState)   \
    F(double, levando_dano, 0)          \
    F(double, pode_atacar, 1)           \
    F(double, dano, 0)                  \
    F(std::string, dano_tipo, "normal") \
    F(double, hit_time, 0)              \
    F(double, hit_forca_x, 0)           \
    F(double, hit_forca_y, 0)           \
    F(double, dano_aerio, 0)            \
    F(double, imune, 0)                 \
    F(double, hit_cont, 0)              \
    F(double, preso_chao, 0)            \
    F(double, morto, 0)                 \
    F(double, morte_abismo, 0)          \
    F(double, ini_pisca, 0)             \
    F(double, ini_pisca_color, 0)       \
    F(double, mostra_barra, 0)          \
    F(double, draw_hp, 0)               \
    F(std::string, name, "")            \
    F(double, lv, 0)                    \
    F(double, hp_max, 1)                \
    F(double, hp, 1)                    \
    F(double, atk, 0)                   \
    F(double, def, 0)                   \
    F(double, tec, 0)                   \
    F(double, xp, 0)                    \
    F(double, vel_atk, 0)               \
    F(double, mov, 0)                   \
    F(double, skill_chance, 0)          \
    F(double, ini_alvo, 0)

// Always-live, since enemies put themselves to sleep far from the hero and rely on being woken.
class ob_inimigo_parent : public ob_render {
public:
    GAME_FIELDS(ob_inimigo_parent, ob_render, OB_INIMIGO_PARENT_FIELDS)
};

}  // namespace game
