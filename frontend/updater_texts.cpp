/*
 * Maps an updater message to its displayed text: the enum value picks a table row, the row's
 * source goes through translation, and its closing blank is added afterwards.
 */
#include "frontend/updater_texts.hpp"

#include <array>

#include "core/translation.hpp"

namespace game {
namespace {

struct Entry {
    const char* source;
    const char* after;  // kept out of the table's text: blanks that end it
};

// Rows follow the order of UpdaterText, whose value is the index, so a new enumerator needs its
// row at the same position.
const std::array<Entry, 10> entries = {{
    {"Verificando atualizações...", ""},
    {"Baixando atualizações", ""},
    {"Atualizando arquivos", " "},
    {"Baixar atualizações", ""},
    {"Necessario baixar algumas atualizações para continuar. Conexão Wi-fi é recomendado.", ""},
    {"Atualização tamanho:", " "},
    {"Falha na conexão!", ""},
    {"Erro ao conectar.Verifique sua conexão com a internet.", ""},
    {"Conexão Wi-fi é recomendado.", ""},
    {"O jogo continua sem verificar as atualizações.", ""},
}};

}  // namespace

std::string updater_text(UpdaterText which) {
    const Entry& e = entries[static_cast<size_t>(which)];
    return text(e.source) + e.after;
}

}  // namespace game
