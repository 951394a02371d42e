/*
 * Holds the prologue's two talks as tables and shows single rows of them in the dialogue balloon.
 * A scene passes a table and the shared counter to line_at(), and gives the row it gets back to
 * say(), which looks up the speaker's name and portrait and translates the line. Moving the
 * counter on is not done here.
 */
#include "scenes/prologue_lines.hpp"

#include <iterator>

#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

// The missing numbers are deliberate gaps: 4, 7 and 11 are silent camera moves, 15 releases the
// player and 17 starts the battle. Renumbering a row means changing the step constants in the
// opening too.
constexpr PrologueLine opening[] = {
    {1, PrologueVoice::captain, 3, "Bem-vindo, recruta! Você chegou na hora certa."},
    {2, PrologueVoice::captain, 0, "Sou o capitão desta companhia. Protegemos as estradas do reino."},
    {3, PrologueVoice::captain, 1, "Enquanto estiver conosco, você segue as minhas ordens."},
    {5, PrologueVoice::captain, 0, "Está vendo aquilo adiante? É um portal dimensional."},
    {6, PrologueVoice::captain, 1, "Desconfiamos que monstros de outro mundo estão invadindo por ele."},
    {8, PrologueVoice::captain, 0, "Nossa missão é destruir os cristais que mantêm esses portais abertos."},
    {9, PrologueVoice::captain, 1, "E você não vai sozinho nessa missão."},
    {10, PrologueVoice::captain, 3, "Este é Riza, seu companheiro. Ele vai guiar você."},
    {12, PrologueVoice::companion, 2, "Olá! Eu sou Riza, um espírito dos cristais."},
    {13, PrologueVoice::companion, 0, "Consigo absorver a energia de um cristal quando ele se quebra."},
    {14, PrologueVoice::companion, 1, "Sinto um cristal aqui perto. Vamos, siga-me!"},
    {16, PrologueVoice::captain, 0, "Cuidado! É uma emboscada!"},
    {18, PrologueVoice::companion_plain_name, 3, "Incrível! Que golpe foi esse?"},
    {19, PrologueVoice::captain, 3, "Eles vieram pelo portal. O cristal precisa ser destruído antes que cheguem mais."},
    {20, PrologueVoice::captain, 0, "Vá com Riza e destrua o cristal. Depois volte a falar comigo."},
};

// Runs from 1 to 8 without a gap, since the camp scene treats only 9 as its end.
constexpr PrologueLine camp_talk[] = {
    {1, PrologueVoice::captain, 0, "Este é o nosso acampamento. Aqui você pode descansar e se preparar."},
    {2, PrologueVoice::companion, 1, "Os monstros lá fora estão cada vez mais agressivos."},
    {3, PrologueVoice::captain, 1, "Por isso estamos aqui. Eu organizo as caçadas da companhia."},
    {4, PrologueVoice::captain, 0, "Fale comigo sempre que quiser uma missão de caça."},
    {5, PrologueVoice::captain, 3, "Cada caçada cumprida rende uma boa recompensa."},
    {6, PrologueVoice::companion, 3, "E os outros cristais? Onde estão?"},
    {7, PrologueVoice::captain, 0, "Marquei no seu mapa os lugares onde sentimos a energia dos cristais."},
    {8, PrologueVoice::captain, 3, "Tome isto para começar. Boa sorte, recruta!"},
};

// The plain-name voice skips translation, while the other two pass their name through text().
std::string name_of(PrologueVoice s) {
    switch (s) {
        case PrologueVoice::captain: return text("Capitão");
        case PrologueVoice::companion: return text("Riza");
        case PrologueVoice::companion_plain_name: return "Riza";
    }
    return {};
}

const char* portrait_of(PrologueVoice s) { return s == PrologueVoice::captain ? "sp_npc_03_foto" : "sp_riza_foto"; }

}  // namespace

std::span<const PrologueLine> opening_lines() { return opening; }
std::span<const PrologueLine> camp_talk_lines() { return camp_talk; }

// Compares for exact equality, so step 4 of the opening gives no row and the caller knows to act
// instead of speak. The row is returned as a copy; its text still points at the literal.
std::optional<PrologueLine> line_at(std::span<const PrologueLine> lines, double step) {
    for (const PrologueLine& row : lines)
        if (row.step == step) return row;
    return std::nullopt;
}

// The name and the line are translated at this moment, so the tables can stay constant.
void say(platform::Instance& scene, const PrologueLine& row) {
    sc_balao_fala(scene, name_of(row.speaker), fx::sprite(portrait_of(row.speaker)), row.frame, text(row.line));
}

}  // namespace game
