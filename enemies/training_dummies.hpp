#pragma once
// Training dummies: placed targets that take the hero's hits through the enemies' hurt step (so they charge his
// special the same way) but never attack, move or die. The plain one refills when its health runs out; the
// crystal one breaks after four counted hits, showering crystals, and stays broken for good through its slot
// of global.map_event. Registered below ob_render, not in the enemy family: the hero's boxes reach them through
// the dummies' own hit rule (damage as the box gives it, no defence, no critical roll).
#include "enemies/enemy_body.hpp"

namespace game {

class training_dummy : public enemy_body {
public:
    void on_create() override;
    void on_step() override;
    // Hits: after the step, so the boxes this frame made are there.
    void on_end_step() override;
    void on_draw() override;

protected:
    // The plain and the crystal dummy's own values over the shared starting ones.
    virtual void set_kind_values() {}
    // A counted hit's extras, from where the debris starts.
    virtual void on_counted_hit() {}
    virtual void after_step() {}
    virtual double debris_y() const { return y - 100; }
    void throw_debris(int chips, double from_y);
};

class ob_boneco_treino : public training_dummy {
protected:
    void set_kind_values() override;
};

// cont: hits counted toward cont_max, which break it; sprite_center: half the picture's height on the side it
// is turned to, where the debris and crystals start; map_id: its slot of global.map_event, 0 for none (then it
// breaks for this visit only and counts for no region).
#define OB_BONECO_TREINO_CRISTAL_FIELDS(F) \
    F(double, cont, 0)                     \
    F(double, cont_max, 4)                 \
    F(double, sprite_center, 0)
class ob_boneco_treino_cristal : public training_dummy {
public:
    GAME_FIELDS(ob_boneco_treino_cristal, training_dummy, OB_BONECO_TREINO_CRISTAL_FIELDS)
    void on_room_start() override;
    void on_draw() override;

protected:
    void set_kind_values() override;
    void on_counted_hit() override;
    void after_step() override;
    double debris_y() const override { return y - sprite_center; }

private:
    void shatter();
};

}  // namespace game
