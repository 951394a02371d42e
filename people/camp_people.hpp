#pragma once
// The three people of the camps besides the captain: Dadu sells potions, Rovor is the smith, Radiru trains
// skills. The first talk with each is a scripted meeting that ends with a welcome gift; every later talk is one
// random line and then the person's shop or the skill menu.
#include <span>
#include <string_view>

#include "core/globals.hpp"
#include "people/npc_base.hpp"
#include "people/talk_lines.hpp"

namespace game {

struct GiftEntry {
    std::string_view item;  // catalogue name
    double quant;
    std::string_view tipo;
};

// What follows the random line of a later talk.
enum class AfterLine { potion_shop, smith_shop, skill_menu };

struct CampPersonTalk {
    std::string_view name;
    std::string_view portrait;
    NpcIcon icon;
    double Globals::*cena;  // 1 until the first meeting's gift, 2 after
    std::span<const TalkStep> first_meeting;
    std::span<const GiftEntry> gift;
    std::span<const std::string_view> later_lines;
    std::span<const int> later_frames;
    AfterLine after;
};

// The talk state values.
inline constexpr double first_meeting_due = 1;
inline constexpr double met = 2;

class camp_person : public ob_npc_parent {
public:
    static constexpr int look_away_frames = 80;  // a silent step's pause before the next line

    explicit camp_person(const CampPersonTalk& talk) : talk_(talk) {}
    void on_create() override;
    void on_alarm(int n) override;
    const CampPersonTalk& talk() const { return talk_; }

private:
    void first_meeting_step();
    void later_talk_step();
    void say(Speaker who, int frame, std::string_view line);
    void give_gift();
    void open_follow_up();

    const CampPersonTalk& talk_;
};

const CampPersonTalk& dadu_talk();
const CampPersonTalk& rovor_talk();
const CampPersonTalk& radiru_talk();

class ob_npc_00 : public camp_person {
public:
    ob_npc_00() : camp_person(dadu_talk()) {}
};
class ob_npc_01 : public camp_person {
public:
    static constexpr double smith_npc_id = 1;
    ob_npc_01() : camp_person(rovor_talk()) { npc_id = smith_npc_id; }
};
class ob_npc_02 : public camp_person {
public:
    ob_npc_02() : camp_person(radiru_talk()) {}
};

}  // namespace game
