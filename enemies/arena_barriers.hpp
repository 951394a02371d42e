#pragma once
// The barriers that close an arena: shown, with light rising along them, only while an arena battle runs.
#include "platform/runtime/instance.hpp"

namespace game {

class arena_barrier : public platform::Instance {
public:
    void on_create() override;
    void on_step() override;

protected:
    virtual const char* picture() const = 0;

private:
    int particle_clock_ = 0;
};

class ob_ini_barreira : public arena_barrier {
protected:
    const char* picture() const override { return "sp_ini_barreira"; }
};

class ob_cristal_barreira : public arena_barrier {
protected:
    const char* picture() const override { return "sp_cristal_barreira"; }
};

}  // namespace game
