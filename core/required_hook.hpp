#pragma once
// A hook that a layer above fills as it registers its kinds, for code below that must reach it. An unset hook
// is a fault of the registration, not a choice: calling it says so on the error stream, every time, and gives
// the result's default instead of doing nothing silently.
#include <type_traits>
#include <utility>

namespace game {

// Writes "<name>: ... unset ..." to the error stream.
void report_unset_hook(const char* name);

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
