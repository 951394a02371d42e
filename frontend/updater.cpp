/*
 * Runs the pack update as a chain of timer steps, with on_step watching the transfers in between.
 * The chain fetches the server's two ini files, compares versions, queues missing packs one per
 * step, asks the player, then downloads the queue in order and leaves the room. Steps share their
 * results through the packs array, the queue and the files on disk, where the presence of a file
 * means that it has arrived. A failed pack stops everything until timer 1 is armed again, which
 * restarts the run through start().
 */
#include "frontend/updater.hpp"

#include <cmath>
#include <cstdio>

#include "core/globals.hpp"
#include "core/helpers_math.hpp"
#include "core/kind_lookup.hpp"
#include "frontend/start_options.hpp"
#include "frontend/updater_texts.hpp"
#include "menus/menu_kinds_above.hpp"
#include "menus/notice_dialog.hpp"
#include "platform/io/files.hpp"
#include "platform/io/ini.hpp"
#include "platform/runtime/world.hpp"

namespace game {
namespace {

using platform::TransferPhase;
using platform::TransferState;

// The values are the alarm numbers, and arm() relies on their order. compare must stay 1, because
// the retry button arms that number.
enum Timer { fetch = 0, compare = 1, queue_pack = 2, queue_done = 3, next_download = 4, leave = 5, failed = 6 };

const platform::FileFolder& work() { return platform::working_directory(); }

// What the server sends is not trusted: each kind of file has a size it may not pass.
constexpr std::size_t pack_bytes = 64u << 20, ini_bytes = 64u << 10, picture_bytes = 1u << 20, sha1_bytes = 256;
// 64 * 1024 = 65536 bytes, equal to ini_bytes, so a record as large as the download limit permits
// is within the reading limit too.
constexpr std::size_t ini_read_limit = 64u << 10;

// Finds the fewest digits that read back as the same double: 1.25 fails as "1" and "1.2" and stops
// at "1.25". Seventeen digits are enough for every finite double. A whole number may come out in
// exponent form, as 20 does with "2e+01".
std::string number_text(double v) {
    char buffer[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        if (std::strtod(buffer, nullptr) == v) break;
    }
    return buffer;
}

// Empty when the file cannot be read, which callers take as no record yet.
std::optional<platform::IniValues> read_version_record(const char* name) {
    std::optional<std::string> text = work().read_text(name, ini_read_limit);
    if (!text) return std::nullopt;
    return platform::IniValues::parse(*text);
}

// Cancels the transfer and clears the caller's id, so a second call does nothing.
void forget(platform::TransferId& id) {
    if (id == platform::no_transfer) return;
    platform::downloads().cancel(id);
    id = platform::no_transfer;
}

// Lets a fetch of the server's files run on unwatched: a later step only looks for the file.
void let_go(platform::TransferId& id) {
    if (id == platform::no_transfer) return;
    platform::downloads().let_go(id);
    id = platform::no_transfer;
}

// The id is dropped at once, so neither success nor failure of this fetch is noticed by the
// updater.
void fetch_untracked(const std::string& link, const char* name, const platform::TransferLimits& limits) {
    platform::downloads().let_go(platform::downloads().fetch_file(link, work(), name, limits));
}

void open_notice(const std::string& title, const std::string& first, const std::string& second,
                 std::string_view button1, std::string_view button2) {
    janela_create_aviso(title, first, second, 2, kind_named(button1), kind_named(button2),
                        platform::kind<ob_update_download>());
}

// True for any notice in the world, not only one opened by the updater.
bool notice_open() { return platform::World::current().exists<ob_janela_aviso>(); }

}  // namespace

void ob_update_download::on_create() {
    // What a killed run was writing: never a pack, and nothing of this run is being written yet.
    for (const std::string& part : work().find("*.part")) work().remove(part);
    start();
}

void ob_update_download::on_destroy() { stop_transfers(); }

void ob_update_download::stop_transfers() {
    // A pack cut off here never lands: its part is deleted with the transfer.
    forget(download_sha1);
    forget(download);
    // These are let go instead of cancelled, so a server file that is still on its way can land.
    for (platform::TransferId& id : server_fetches) let_go(id);
    server_fetches.clear();
}

// Everything from the start: the first run, and again on "Repetir".
void ob_update_download::start() {
    stop_transfers();
    // Disarms every timer of the previous run, so that none of its steps fires into the new one.
    alarm.fill(-1);
    waiting_for_retry = false;
    going_on_offline = false;
    server_unreachable = false;
    // The choice holds for the whole run: the fetch and the compare step both use the name kept in
    // servedata.
    servedata_escolha = chance(60) ? 1 : 0;
    global.vidio_escolido = servedata_escolha;
    servedata = servedata_escolha == 1 ? "servedata2.ini" : "servedata.ini";
    mirror = read_mirror_settings(work(), updater_links());
    for (const std::string& why : mirror.refused) std::fprintf(stderr, "%s\n", why.c_str());
    const UpdaterLinks& links = mirror.links;
    for (size_t n = 0; n < packs.size(); ++n) {
        // The record starts with local version 0, server version -4 and completo false, until the
        // two version records fill it in.
        const PackLinks& l = global.servidor_teste == 1 ? links.test_packs[n] : links.main_packs[n];
        packs[n] = PackRecord{l.pack, l.sha1, std::string(updater_packs[n].name) + ".pak", 0, -4, false,
                              updater_packs[n].size_mb};
    }
    progresso_barra_arquivos = 0;
    verificando_arquivos = 1;
    verificacao_finalizada = 0;
    savedate_ver = 0;
    draw_donload_size = 0;
    file_download_quant = 0;
    file_download_concluido = 0;
    size = progresso = 0;
    queue.clear();
    current = {};
    des.clear();
    sha1_text.clear();
    // A local record gives the installed versions. Without one, a record of zeros is written,
    // since compare_versions goes back to fetching while that file is absent.
    if (std::optional<platform::IniValues> record = read_version_record(logfile)) {
        global.savedata_ver = record->number_or("Version", "savedate", 0);
        for (size_t n = 0; n < packs.size(); ++n)
            packs[n].ver = record->number_or("Version", std::string(updater_packs[n].name), 0);
        arm(fetch, 20);
    }
    else {
        write_logfile(global.savedata_ver, false);
        arm(fetch, 5);
    }
}

// Writes the whole record anew, with one key per pack. A failed write is only reported, and the
// run goes on.
void ob_update_download::write_logfile(double savedate, bool server_versions) const {
    std::string text = "[Version]\nsavedate=" + number_text(savedate) + "\n";
    for (size_t n = 0; n < packs.size(); ++n)
        text += std::string(updater_packs[n].name) + "=" + number_text(server_versions ? packs[n].ver_server : 0) +
                "\n";
    if (!work().write_atomic(logfile, text)) std::fprintf(stderr, "%s could not be written\n", logfile);
}

// A later-numbered timer armed from inside an earlier one's step is counted down by the same pass over the
// timers: one frame more keeps each step its own frames.
void ob_update_download::arm(int timer, int frames) {
    // From compare (1), queue_pack (2) with 20 frames is set to 21, as this pass still takes one
    // off. fetch (0) with 10 stays 10, because the pass is already beyond it. Outside a timer step
    // running_timer is -1 and the frames are used as given.
    set_timer(timer, running_timer >= 0 && timer > running_timer ? frames + 1 : frames);
}

void ob_update_download::on_alarm(int n) {
    running_timer = n;
    run_timer(n);
    running_timer = -1;
}

void ob_update_download::run_timer(int n) {
    // After a failure only timer 1 has a meaning, a full restart; start() clears the flag. Other
    // timers are ignored.
    if (waiting_for_retry) {
        if (n == compare) start();
        return;
    }
    switch (n) {
    case fetch: fetch_server_files(); break;
    case compare: compare_versions(); break;
    case queue_pack: queue_next_pack(); break;
    case queue_done: after_queueing(); break;
    case next_download: start_next_download(); break;
    case leave:
        // A run started with a room or a continued game that waited here for its packs goes its way now.
        if (!take_start_options(*this)) world().goto_room(next_room);
        world().destroy(*this);
        break;
    case failed: fail_download(); break;
    default: break;
    }
}

void ob_update_download::fetch_server_files() {
    const UpdaterLinks& links = mirror.links;
    if (!work().exists(placeholder))
        fetch_untracked(links.placeholder, placeholder, mirror.timeouts.limits(picture_bytes));
    const LinkPair& data = servedata_escolha == 1 ? links.servedata2 : links.servedata;
    // The old file must go before the fetch starts, because compare_versions takes its presence as
    // proof that the new one has come.
    work().remove(servedata);
    server_fetches.push_back(platform::downloads().fetch_file(global.servidor_teste == 1 ? data.test : data.main,
                                                              work(), servedata, mirror.timeouts.limits(ini_bytes)));
    // Removed for the same reason. When there was an old record to remove, the compare step waits
    // 30 frames instead of 10.
    const bool had_record = work().remove(logfileserver);
    server_fetches.push_back(platform::downloads().fetch_file(links.version_record, work(), logfileserver,
                                                              mirror.timeouts.limits(ini_bytes)));
    arm(compare, had_record ? 30 : 10);
}

// Nothing came from the server, every pack is here: the game can go on without the check.
bool ob_update_download::server_unreachable_with_every_pack() const {
    if (!server_unreachable) return false;
    for (const PackRecord& p : packs)
        if (!work().exists(p.des)) return false;
    return true;
}

// Each missing piece sends the run back to fetch with its own delay, so the two steps repeat until
// both server files are there. The offline way out is tested first, as the returns below would
// otherwise keep it from being reached.
void ob_update_download::compare_versions() {
    const bool missing_data = !work().exists(servedata), missing_record = !work().exists(logfileserver);
    if ((missing_data || missing_record) && !told_offline && server_unreachable_with_every_pack()) {
        // told_offline is not cleared by start(), so this notice is offered once in the updater's
        // life.
        told_offline = going_on_offline = true;
        stop_transfers();
        open_notice(updater_text(UpdaterText::failure_title), updater_text(UpdaterText::failure_line),
                    updater_text(UpdaterText::offline_line), "ob_botao_aviso_confirma", "ob_botao_aviso_quit_game");
        return;
    }
    if (missing_data) return arm(fetch, 10);
    if (!work().exists(logfile)) return arm(fetch, 20);
    std::optional<platform::IniValues> record = read_version_record(logfileserver);
    if (!record) return arm(fetch, 40);
    savedate_ver = record->number_or("Version", "savedate", 0);
    // A pack that the server's record does not name gets -4. With a local version of 0, the test 0
    // < -4 is false, so its file is kept.
    for (size_t n = 0; n < packs.size(); ++n)
        packs[n].ver_server = record->number_or("Version", std::string(updater_packs[n].name), -4);
    // The flag is read after the save is loaded in the title, where it selects the adjust step.
    if (global.savedata_ver < savedate_ver) global.serve_ajustesave = 1;
    // Outdated packs are deleted before the new versions are recorded. In the other order, a run
    // ending in between would leave an old pack marked as current. Once deleted, a pack that was
    // never downloaded is found again by its missing file, whatever the record says.
    for (const PackRecord& p : packs)
        if (p.ver < p.ver_server) work().remove(p.des);
    write_logfile(savedate_ver, true);
    arm(queue_pack, 20);
}

// Handles one pack per call, so the bar advances by 100 / 27, about 3.7 percent, each time.
// completo means that the pack has been looked at, not that it is installed.
void ob_update_download::queue_next_pack() {
    for (size_t n = 0; n < packs.size(); ++n) {
        PackRecord& p = packs[n];
        if (p.completo) continue;
        progresso_barra_arquivos += arquivos_quant_geral;
        if (!work().exists(p.des)) {
            queue.push_back({p.link, p.sha1_link, p.des});
            ++file_download_quant;
            draw_donload_size += p.size_mb;
        }
        p.completo = true;
        if (n + 1 == packs.size()) verificacao_finalizada = 1;
        arm(queue_done, 1);
        return;
    }
}

void ob_update_download::after_queueing() {
    if (verificacao_finalizada == 0) return arm(queue_pack, 1);
    // A size of 0 means nothing was queued; start_next_download then finds 0 of 0 done and leaves
    // without asking.
    if (draw_donload_size == 0) return arm(next_download, 10);
    // The size is shown only above 1 MB: 14.6 + 2.03 = 16.63 gives "17MB", while a lone pack of
    // 0.119 gives an empty line.
    const std::string size_line = draw_donload_size > 1 ? updater_text(UpdaterText::size_line) +
                                                              std::to_string(std::lround(draw_donload_size)) + "MB"
                                                        : std::string();
    // No timer is armed after this, so the chain rests while the player decides.
    open_notice(updater_text(UpdaterText::download_title), updater_text(UpdaterText::download_line), size_line,
                "ob_botao_aviso_download", "ob_botao_aviso_quit_game");
}

void ob_update_download::start_next_download() {
    if (file_download_concluido == file_download_quant) return arm(leave, 10);
    verificando_arquivos = 0;
    if (notice_open()) return;
    // The count of finished packs is also the index of the next one, so the queue is worked
    // through from the front and never shortened.
    current = queue[static_cast<size_t>(file_download_concluido)];
    des = current.des;
    progresso = size = 0;
    forget(download_sha1);
    forget(download);
    // Only the SHA-1 text is requested here; watch_transfers starts the pack itself when that text
    // has come.
    download_sha1 = platform::downloads().fetch_text(current.sha1_link, mirror.timeouts.limits(sha1_bytes));
}

void ob_update_download::on_step() {
    // While the offline notice stands no transfer is watched; once it has closed, the leave step
    // follows.
    if (going_on_offline) {
        if (!notice_open()) {
            going_on_offline = false;
            arm(leave, 1);
        }
        return;
    }
    watch_server_fetches();
    watch_transfers();
}

void ob_update_download::watch_server_fetches() {
    // Keeps the fetches in progress and drops the rest. An unreachable or too slow server sets the
    // flag, a finished fetch clears it, and other failures leave it unchanged, so the last telling
    // result counts.
    std::erase_if(server_fetches, [this](platform::TransferId id) {
        std::optional<TransferState> s = platform::downloads().state(id);
        if (s && s->phase == TransferPhase::in_progress) return false;
        if (s && (s->fault == platform::TransferFault::unreachable || s->fault == platform::TransferFault::too_slow))
            server_unreachable = true;
        else if (s && s->phase == TransferPhase::finished) server_unreachable = false;
        platform::downloads().cancel(id);
        return true;
    });
}

// The replies of the current pack's two transfers: its SHA-1 text, then the pack itself.
void ob_update_download::watch_transfers() {
    // Arms the failure step only if it is not already pending, so its wait is not started over.
    const auto fail_once = [this] {
        if (!timer_running(failed)) arm(failed, 1);
    };
    if (download_sha1 != platform::no_transfer) {
        std::optional<TransferState> s = platform::downloads().state(download_sha1);
        if (!s) download_sha1 = platform::no_transfer;
        else if (s->phase == TransferPhase::in_progress) {
            size = static_cast<double>(s->content_length);
            progresso = static_cast<double>(s->received);
        }
        else {
            // s is a local copy, so its phase and body can still be read after the id is given up.
            forget(download_sha1);
            if (s->phase == TransferPhase::failed) fail_once();
            else {
                // Checked character for character against the file: a line end or a blank in it fails.
                sha1_text = s->body;
                // The pack's fetch takes the SHA-1 text along, which is why the two transfers run
                // one after the other. The block below already looks at the new transfer in this
                // same step.
                download = platform::downloads().fetch_file(current.link, work(), current.des,
                                                            mirror.timeouts.limits(pack_bytes), sha1_text);
            }
        }
    }
    if (download != platform::no_transfer) {
        std::optional<TransferState> s = platform::downloads().state(download);
        if (!s) download = platform::no_transfer;
        else if (s->phase == TransferPhase::in_progress) {
            size = static_cast<double>(s->content_length);
            progresso = static_cast<double>(s->received);
        }
        else {
            forget(download);
            // Only a finished pack raises the count; start_next_download then picks the next entry
            // or leaves.
            if (s->phase == TransferPhase::failed) fail_once();
            else if (!timer_running(next_download)) {
                ++file_download_concluido;
                arm(next_download, 2);
            }
        }
    }
}

void ob_update_download::fail_download() {
    // des is empty until a first download has begun, and then there is no file to remove.
    if (!des.empty()) work().remove(des);
    open_notice(updater_text(UpdaterText::failure_title), updater_text(UpdaterText::failure_line),
                updater_text(UpdaterText::failure_line_2), "ob_botao_aviso_rentry", "ob_botao_aviso_quit_game");
    // Gone from sight and idle; "Repetir" arms its timer 1, which starts it again from the beginning. Its
    // visibility stays the terms window's, which hides it while it stands.
    stop_transfers();
    alarm.fill(-1);
    waiting_for_retry = true;
}

void register_updater_kinds(platform::KindRegistry& reg) {
    menu_kinds_above().update_download = reg.add<ob_update_download, ob_update_check>("ob_update_download").id();
}

}  // namespace game
