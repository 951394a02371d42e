/*
 * Keeps a single record of the running call, which run_script_for swaps around the script and the
 * two readers return.
 */
#include "core/script_caller.hpp"

namespace game {
namespace {

struct Call {
    platform::Instance* caller = nullptr;
    platform::KindId item = platform::no_kind;
};
Call current;

}  // namespace

platform::Instance* script_caller() { return current.caller; }
platform::KindId script_item() { return current.item; }

void run_script_for(Script script, platform::Instance& caller, platform::KindId item) {
    if (!script) return;
    const Call outer = current;  // a script may start another
    current = {&caller, item};
    script();
    // Restoring the saved pair instead of clearing it lets an outer script keep reading its own
    // values.
    current = outer;
}

}  // namespace game
