#pragma once
// What stands behind and around the title's logo: the two backgrounds and the concept picture fading in, the
// short shake that brings them in, the rising particles and the version label.
#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_title_fundo : public ob_render {
public:
    void on_create() override;  // opacity 0; makes the second background in front of itself
    void on_step() override;
    void on_draw() override;
    double scroll = 0;
};

class ob_title_fundo_2 : public ob_render {
public:
    static constexpr double max_alpha = 0.8;
    void on_create() override;  // opacity 0; makes the concept picture between the two backgrounds
    void on_step() override;
};

class ob_title_concept : public ob_render {
public:
    void on_create() override;
    void on_step() override;
};

// Moves the view by a few pixels every frame for 20 frames, then puts it back at the corner and goes.
class ob_effect_tremor_title : public ob_render {
public:
    static constexpr int frames = 20;
    void on_step() override;
    int left = frames;
};

class ob_effect_title : public ob_render {
public:
    void on_create() override;
    void on_step() override;
    void on_draw() override;
    double growth = 0, fade = 0, drift = 0;
    platform::Color tint = platform::c_white;
};

class ob_info_versao : public ob_render {
public:
    void on_draw_gui() override;
};

void register_title_backdrop_kinds(platform::KindRegistry& reg);

}  // namespace game
