#pragma once
// The items' upward hooks are filled by the top as it registers its kinds. One left unset is a wiring fault,
// never "nothing to show": the first call of it writes one line naming the hook to stderr, later calls stay
// quiet, and the call is lost.
namespace game {

// Writes the hook's line, the first time only.
void report_unset_hook(const char* name);

// The hook to call, or nullptr once its absence has been reported.
template <class Fn>
Fn* filled(Fn* hook, const char* name) {
    if (!hook) report_unset_hook(name);
    return hook;
}

}  // namespace game
