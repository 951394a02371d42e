/*
 * Prints the line to stderr, then passes the notice to a handler kept in a static made at first
 * use.
 */
#include "save/save_notice.hpp"

#include <cstdio>
#include <utility>

namespace game {
namespace {
SaveNoticeHandler& handler() {
    static SaveNoticeHandler h;
    return h;
}
}  // namespace

void set_save_notice_handler(SaveNoticeHandler h) { handler() = std::move(h); }

void report_save_notice(SaveNotice notice, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    // Calling an empty std::function would throw.
    if (handler()) handler()(notice);
}

}  // namespace game
