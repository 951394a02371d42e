#pragma once
// A hook that a layer above fills as it registers its kinds, for code below that must reach it. An unset hook
// is a fault of the registration, not a choice: its first call says so on the error stream (later calls stay
// quiet, so a hook called every frame does not flood it), and gives the result's default.
#include <type_traits>
#include <utility>

namespace game {

// Writes "<name>: the hook is unset ..." to the error stream, the first time only for each name.
void report_unset_hook(const char* name);

// A plain function-pointer hook: itself, or nullptr once its absence has been reported.
template <class Fn>
Fn* filled(Fn* hook, const char* name) {
    if (!hook) report_unset_hook(name);
    return hook;
}

template <class Signature>
class RequiredHook;

template <class R, class... Args>
class RequiredHook<R(Args...)> {
public:
    using Function = R (*)(Args...);

    explicit constexpr RequiredHook(const char* name) : name_(name) {}

    void set(Function f) { f_ = f; }
    bool is_set() const { return f_ != nullptr; }

    R operator()(Args... args) const {
        if (f_) return f_(std::forward<Args>(args)...);
        report_unset_hook(name_);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    const char* name_;
    Function f_ = nullptr;
};

}  // namespace game
