#pragma once
// The pack updater of the updater room: fetches the server's files, deletes the packs the server has newer
// versions of, queues the missing ones, asks the player, and downloads and verifies each before the game goes on
// to the title's loading room. Its steps are its numbered timers.
#include <array>
#include <string>
#include <vector>

#include "frontend/mirror_settings.hpp"
#include "frontend/pack_install.hpp"
#include "frontend/updater_links.hpp"
#include "platform/runtime/fields.hpp"
#include "platform/runtime/instance.hpp"
#include "platform/services/downloads.hpp"

namespace game {

#define OB_UPDATE_DOWNLOAD_FIELDS(F)                                                                      \
    F(int, servedata_escolha, 0) F(int, arquivos_total, updater_pack_count)                               \
    F(double, progresso_barra_arquivos, 0) F(int, verificando_arquivos, 1) F(int, verificacao_finalizada, 0) \
    F(double, savedate_ver, 0) F(double, draw_donload_size, 0) F(int, file_download_quant, 0)             \
    F(int, file_download_concluido, 0) F(double, size, 0) F(double, progresso, 0)                        \
    F(std::string, servedata, "") F(std::string, des, "")

// A kind below the install object, so that what is done to every ob_update_check reaches it; it runs none of
// that kind's own steps.
class ob_update_download : public ob_update_check {
public:
    GAME_FIELDS(ob_update_download, ob_update_check, OB_UPDATE_DOWNLOAD_FIELDS)

    static constexpr const char* logfile = "logfile.ini";
    static constexpr const char* logfileserver = "logfileserver.ini";
    static constexpr const char* placeholder = "sp_null.jpg";
    static constexpr const char* next_room = "ro_load_title";
    static constexpr double arquivos_quant_geral = 100.0 / updater_pack_count;

    struct PackRecord {
        std::string link, sha1_link, des;
        double ver = 0, ver_server = -4;
        bool completo = false;
        double size_mb = 0;
    };
    struct QueueEntry {
        std::string link, sha1_link, des;
    };

    void on_create() override;
    void on_alarm(int n) override;
    void on_step() override;
    void on_draw() override {}
    void on_draw_gui() override;
    void on_destroy() override;

    // The text under the bar: the check, or the pack counter with the percentage once a length is known.
    std::string caption() const;
    bool progress_known() const;

    std::array<PackRecord, updater_pack_count> packs;
    std::vector<QueueEntry> queue;
    QueueEntry current;
    platform::TransferId download_sha1 = platform::no_transfer, download = platform::no_transfer;
    std::string sha1_text;  // the current pack's SHA-1 text once it has come
    MirrorSettings mirror;  // its links and timeouts, read from mirror.ini at each start
    // After a failure the updater waits, drawing nothing, for "Repetir" to start it again from the beginning.
    bool waiting_for_retry = false;
    // Set once the server could not be reached with every pack present: the player was told and the game goes
    // on as soon as the notice has closed.
    bool going_on_offline = false;

private:
    void arm(int timer, int frames);
    void run_timer(int n);
    void start();
    void fetch_server_files();
    void compare_versions();
    void queue_next_pack();
    void after_queueing();
    void start_next_download();
    void fail_download();
    void watch_transfers();
    void stop_transfers();
    bool server_unreachable_with_every_pack() const;
    void write_logfile(double savedate, bool server_versions) const;

    void watch_server_fetches();

    // The fetches of the server-data file and the version record still running, watched only to tell a server
    // that cannot be reached from a slow one.
    std::vector<platform::TransferId> server_fetches;
    bool server_unreachable = false;
    bool told_offline = false;
    int running_timer = -1;  // the timer whose step runs now
};

void register_updater_kinds(platform::KindRegistry& reg);

}  // namespace game
