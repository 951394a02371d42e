#pragma once
// Thorn bushes: they hurt the hero who touches them, kill the enemies thrown into them and fall only to the
// hero's special cut. The secret bush also opens the first region's secret thorn passage for good.
#include "core/base_kinds.hpp"
#include "platform/runtime/kinds.hpp"

namespace game {

// The entry of global.map_event that keeps the secret thorn passage open.
constexpr int thorn_passage_event = 12;

class ob_stage_1_arbusto_quebra : public ob_render {
public:
    void on_create() override;
    void on_step() override;      // the hero's hurt and the enemies' death
    void on_end_step() override;  // the special cut

protected:
    virtual void on_cut() {}
};

class ob_stage_1_arbusto_quebra_secret : public ob_stage_1_arbusto_quebra {
protected:
    void on_cut() override;
};

// Closes the secret thorn passage; on a later visit, with the passage open, it takes the secret bush with it.
class ob_cenario_espinho_passage_s1 : public platform::Instance {
public:
    void on_create() override;
};

void register_thorn_kinds(platform::KindRegistry& reg);

}  // namespace game
