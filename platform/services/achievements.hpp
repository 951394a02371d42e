#pragma once
// The achievements service. No store account exists on this machine, so the game keeps its achievements
// itself: LocalAchievements is a stand-in that remembers what was set for the life of the process, in the order
// it was set, and answers "already set" the way a store's service would.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Achievements {
public:
    virtual ~Achievements() = default;
    virtual bool is_set(std::string_view id) const = 0;
    // Sets an achievement; setting one already set changes nothing.
    virtual void set(std::string_view id) = 0;
};

class LocalAchievements : public Achievements {
public:
    bool is_set(std::string_view id) const override;
    void set(std::string_view id) override;
    const std::vector<std::string>& set_ids() const { return set_; }

private:
    std::vector<std::string> set_;
};

}  // namespace platform
