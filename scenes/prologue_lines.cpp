#include "scenes/prologue_lines.hpp"

#include <iterator>

#include "core/effects_support.hpp"
#include "core/translation.hpp"
#include "story/dialogue_balloon.hpp"

namespace game {
namespace {

constexpr PrologueLine opening[] = {
    {1, Speaker::captain, 3, "Bem-vindo, recruta! Você chegou na hora certa."},
    {2, Speaker::captain, 0, "Sou o capitão desta companhia. Protegemos as estradas do reino."},
    {3, Speaker::captain, 1, "Enquanto estiver conosco, você segue as minhas ordens."},
    {5, Speaker::captain, 0, "Está vendo aquilo adiante? É um portal dimensional."},
    {6, Speaker::captain, 1, "Desconfiamos que monstros de outro mundo estão invadindo por ele."},
    {8, Speaker::captain, 0, "Nossa missão é destruir os cristais que mantêm esses portais abertos."},
    {9, Speaker::captain, 1, "E você não vai sozinho nessa missão."},
    {10, Speaker::captain, 3, "Este é Riza, seu companheiro. Ele vai guiar você."},
    {12, Speaker::companion, 2, "Olá! Eu sou Riza, um espírito dos cristais."},
    {13, Speaker::companion, 0, "Consigo absorver a energia de um cristal quando ele se quebra."},
    {14, Speaker::companion, 1, "Sinto um cristal aqui perto. Vamos, siga-me!"},
    {16, Speaker::captain, 0, "Cuidado! É uma emboscada!"},
    {18, Speaker::companion_plain_name, 3, "Incrível! Que golpe foi esse?"},
    {19, Speaker::captain, 3, "Eles vieram pelo portal. O cristal precisa ser destruído antes que cheguem mais."},
    {20, Speaker::captain, 0, "Vá com Riza e destrua o cristal. Depois volte a falar comigo."},
};

constexpr PrologueLine camp_talk[] = {
    {1, Speaker::captain, 0, "Este é o nosso acampamento. Aqui você pode descansar e se preparar."},
    {2, Speaker::companion, 1, "Os monstros lá fora estão cada vez mais agressivos."},
    {3, Speaker::captain, 1, "Por isso estamos aqui. Eu organizo as caçadas da companhia."},
    {4, Speaker::captain, 0, "Fale comigo sempre que quiser uma missão de caça."},
    {5, Speaker::captain, 3, "Cada caçada cumprida rende uma boa recompensa."},
    {6, Speaker::companion, 3, "E os outros cristais? Onde estão?"},
    {7, Speaker::captain, 0, "Marquei no seu mapa os lugares onde sentimos a energia dos cristais."},
    {8, Speaker::captain, 3, "Tome isto para começar. Boa sorte, recruta!"},
};

std::string name_of(Speaker s) {
    switch (s) {
        case Speaker::captain: return text("Capitão");
        case Speaker::companion: return text("Riza");
        case Speaker::companion_plain_name: return "Riza";
    }
    return {};
}

const char* portrait_of(Speaker s) { return s == Speaker::captain ? "sp_npc_03_foto" : "sp_riza_foto"; }

}  // namespace

std::span<const PrologueLine> opening_lines() { return opening; }
std::span<const PrologueLine> camp_talk_lines() { return camp_talk; }

std::optional<PrologueLine> line_at(std::span<const PrologueLine> lines, double step) {
    for (const PrologueLine& row : lines)
        if (row.step == step) return row;
    return std::nullopt;
}

void say(platform::Instance& scene, const PrologueLine& row) {
    sc_balao_fala(scene, name_of(row.speaker), fx::sprite(portrait_of(row.speaker)), row.frame, text(row.line));
}

}  // namespace game
