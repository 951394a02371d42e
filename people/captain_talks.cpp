// What the captain says in each of his talk states. Lines are Portuguese source texts.
#include <array>

#include "people/captain_talks.hpp"

namespace game {
namespace {

using enum StepKind;
using enum Speaker;

// Spoken at t_cont 1 to 3; step 4 hands over to the prologue's end. Adding a line moves that step
// by itself, because dialogue_step works from the list's size.
constexpr std::array<TalkStep, 3> after_crystal{{
    {line, person, 0, "Muito bem! A energia do cristal foi absorvida."},
    {line, person, 1, "A área está segura por enquanto, mas não podemos ficar aqui."},
    {line, person, 2, "Vamos voltar ao acampamento. Lá poderemos descansar."},
}};

// One is drawn at random per camp talk, and the board opens on the next step, so each line must
// make sense alone.
constexpr std::array<std::string_view, 4> camp_lines{
    "Os monstros não param de aparecer. Precisamos de caçadores.",
    "Veja o quadro de missões. Há caçadas esperando por você.",
    "Cada caçada cumprida deixa a região mais segura.",
    "Complete as missões e eu recompenso você.",
};
// Drawn separately from the line, so both frames must suit all four texts.
constexpr std::array<int, 2> camp_frames{0, 2};

// Order matters here: the companion's question in step 5 is answered in step 6.
constexpr std::array<TalkStep, 11> briefing{{
    {line, companion, 3, "Capitão! Derrotamos o guardião do portal!"},
    {line, person, 1, "Eu vi. Vocês dois lutaram muito bem."},
    {line, person, 0, "Mas o portal destruído deixou um rastro de energia."},
    {line, person, 0, "Os batedores seguiram esse rastro até a floresta da segunda região."},
    {line, companion, 3, "Então há mais cristais por lá?"},
    {line, person, 1, "Temo que sim, e talvez algo ainda pior."},
    {line, companion, 1, "Nós vamos até lá!"},
    {line, person, 0, "Foi o que pensei. Já preparei o teleporte."},
    {line, person, 2, "Ao chegar, procurem o acampamento da floresta."},
    {line, person, 0, "Os outros da companhia irão logo atrás de vocês."},
    {line, person, 1, "Tenham cuidado. Boa sorte!"},
}};

}  // namespace

// The spans refer to the static arrays above, so the returned reference stays valid for the whole
// run.
const CaptainTalks& captain_talks() {
    static const CaptainTalks talks{after_crystal, camp_lines, camp_frames, briefing};
    return talks;
}

}  // namespace game
