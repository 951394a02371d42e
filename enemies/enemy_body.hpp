#pragma once
// What every enemy kind shares beneath its own state machine: the fields a kind sets at creation (its row of
// the enemy table, pictures, voices, drop list), the shared states it runs from its step (follow, hurt, dying,
// pause), the skill roll, the attack request, the room and arena clamps, pushing apart from other enemies and
// the drawing with shadow, shake, flash and health bar. Not a kind itself: each kind derives from it and is
// registered below ob_inimigo_parent, so the family's queries find it.
//
// Timers: 0 is the kind's (the end of a hurt, the end of dying); 4 is the re-hit window of 16 frames.
#include <cmath>
#include <string>

#include "core/enemy_base.hpp"
#include "core/hero_body.hpp"
#include "enemies/enemy_table.hpp"
#include "platform/audio/audio.hpp"
#include "platform/gfx/sprites.hpp"
#include "platform/runtime/fields.hpp"

namespace game {

// atk_time: the attack charge (an attack starts at 1000); skill: the setup flag of a skill (0 = its first frame
// is still to come); skill_time: the skill roll's frame counter; ini_id, item_missao: the hunt it counts for;
// item_1 to item_10: the drop slots (none = ob_null; only 1 to 6 are rolled); wave_made: 1 when a battle's wave
// made it, so its death counts for that wave.
#define ENEMY_BODY_FIELDS(F)                          \
    F(double, atk_time, 0)                            \
    F(double, skill, 0)                               \
    F(double, skill_time, 0)                          \
    F(int, ini_id, 0)                                 \
    F(platform::KindField, item_missao, platform::no_kind) \
    F(platform::KindField, item_1, platform::no_kind) \
    F(platform::KindField, item_2, platform::no_kind) \
    F(platform::KindField, item_3, platform::no_kind) \
    F(platform::KindField, item_4, platform::no_kind) \
    F(platform::KindField, item_5, platform::no_kind) \
    F(platform::KindField, item_6, platform::no_kind) \
    F(platform::KindField, item_7, platform::no_kind) \
    F(platform::KindField, item_8, platform::no_kind) \
    F(platform::KindField, item_9, platform::no_kind) \
    F(platform::KindField, item_10, platform::no_kind) \
    F(double, wave_made, 0)

class enemy_body : public ob_inimigo_parent {
public:
    static constexpr int timer_kind = 0;
    static constexpr int timer_rehit = 4;
    static constexpr int rehit_frames = 16;

    GAME_FIELDS(enemy_body, ob_inimigo_parent, ENEMY_BODY_FIELDS)

    // Pictures: idle, run, the two hurt ones the hurt state alternates, knocked down, attacks, rising, falling,
    // leaping, flying and dashing. Voices: three hurt ones (one per hit at random) and the death one.
    platform::SpriteId sp_parado = platform::no_sprite, sp_correndo = platform::no_sprite;
    platform::SpriteId sp_dano = platform::no_sprite, sp_dano_2 = platform::no_sprite;
    platform::SpriteId sp_dano_chao = platform::no_sprite;
    platform::SpriteId sp_ataque = platform::no_sprite, sp_ataque_2 = platform::no_sprite;
    platform::SpriteId sp_ataque_3 = platform::no_sprite;
    platform::SpriteId sp_pulo = platform::no_sprite, sp_cair = platform::no_sprite;
    platform::SpriteId sp_pulando = platform::no_sprite, sp_voando = platform::no_sprite;
    platform::SpriteId sp_dash = platform::no_sprite;
    platform::SoundId voice_dano = platform::no_sound, voice_dano_2 = platform::no_sound;
    platform::SoundId voice_dano_3 = platform::no_sound, voice_morte = platform::no_sound;

    // Creation: the defaults, then a placed enemy whose kill record is set removes itself at once (the kind's
    // own creation still runs after this, but the enemy is never seen).
    void on_create() override;
    void on_alarm(int n) override;
    // Pushing apart from another enemy it touches.
    void on_collision(platform::Instance& other) override;
    void on_draw() override;

    // The kind's row of the enemy table, or null when the table has none for it.
    const EnemyKindRow* kind_row() const;
    // Sets what the row gives: name, level and stats (with the row's overrides and the prologue's values), hunt
    // and gate marks, follow and attack distances, the wall hop, and the drop list drawn now.
    void read_kind_row();

    // The shared steps a kind calls from its step.
    void sc_ini_pause();
    void sc_ini_state_pause();
    void sc_ini_state_seguir();
    void sc_ini_state_levando_dano();
    void sc_ini_state_morrendo();
    // Every 60th call, a roll of percent in 100 that restarts the animation in skill_state.
    void sc_ini_skill(EnemyState skill_state, double percent);
    void sc_ini_limit_x_room();
    // A one-frame enemy box of the shape at the enemy's place and facing; freeze_ms is the hit-stop in
    // milliseconds, the unit the hero's boxes use too.
    void attack_box(platform::SpriteId shape, HeroState tipo_dano, double dano_time, double push_x,
                    double push_y, double freeze_ms, double damage, double yscale = 1);

    // +1 facing right, -1 left.
    double facing() const { return image_xscale < 0 ? -1 : 1; }
    void face(double dir) {
        if (dir != 0) image_xscale = dir < 0 ? -std::abs(image_xscale) : std::abs(image_xscale);
    }
    // Turns toward the hero; unchanged when level with him.
    void face_hero();

protected:
    // Timer 0 in the hurt state: the flash off and back to waiting.
    virtual void end_hurt();
    // Draws the enemy's body (not its bar); the plain enemies draw their current picture.
    void draw_body(double dx);
    // The bar, with the name and level above it; a kind may place its own elsewhere.
    virtual void draw_health_bar();
};

// The enemy health bar with its frame at (x, y): a trailing bar at trail / full over the background, the bar
// at value / full, the border.
void draw_enemy_bar(double x, double y, double trail, double value, double full);
// The translated name followed by " Lv." and the level, centred on (x, y), white with a brown outline.
void draw_enemy_name(double x, double y, const std::string& name, double lv);

}  // namespace game
