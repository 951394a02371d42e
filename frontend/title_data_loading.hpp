#pragma once
// The two overlays of the title that bring the saved game in before the title offers its buttons: the data
// loading on every entry into the title, and the cloud load that pulls the cloud copy of the save.
#include <string>

#include "core/base_kinds.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

class ob_title_carregando_dados : public ob_render {
public:
    static constexpr int first_check = 10;
    static constexpr int no_save_wait = 30;
    static constexpr int no_adjust_wait = 10;

    void on_create() override;
    void on_alarm(int n) override;
    void on_draw() override;

    std::string login_tipo = "-4";
    int texto = 0;
};

class ob_title_load_game : public ob_render {
public:
    static constexpr int load_after = 150;
    static constexpr int failure_wait = 90;
    static constexpr int no_adjust_wait = 30;
    // A cloud that never answers would hold the title forever: after this long it counts as a failure.
    static constexpr int answer_limit = 600;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_draw() override;

    int texto = 0;
    int waited = 0;
};

// The line an overlay draws for its texto (empty: none).
std::string title_loading_line(int texto, bool cloud_load);

void register_title_loading_kinds(platform::KindRegistry& reg);

}  // namespace game
