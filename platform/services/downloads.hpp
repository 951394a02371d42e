#pragma once
// Downloads over HTTP(S) or from file:// links, run outside the frame loop. The game asks for a link and
// gets an id; it then looks at that id's state whenever it likes, so no object can miss or take another's news.
// A file is written under a temporary name and takes its own name only once it is whole (and, when a SHA-1 is
// given, once its SHA-1 is exactly that text): a reader never finds a part of a file under the real name.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/files.hpp"

namespace platform {

using TransferId = int;
constexpr TransferId no_transfer = -1;

enum class TransferPhase { in_progress, finished, failed };

// Why a transfer failed.
enum class TransferFault {
    none,
    unreachable,    // no connection, a refused or closed port, a dropped connection
    refused,        // the server answered with an error status (404 and the like)
    too_large,      // more bytes than the transfer's limit
    too_slow,       // below the speed floor for too long, or past the whole-transfer timeout
    hash_mismatch,  // the file's SHA-1 is not the text it had to match
    file_error,     // the file could not be written or renamed
};

struct TransferState {
    TransferPhase phase = TransferPhase::in_progress;
    std::int64_t content_length = 0;  // 0 while the server has not said (or never says)
    std::int64_t received = 0;
    std::string body;  // a text request's body once finished
    TransferFault fault = TransferFault::none;
};

struct TransferLimits {
    std::size_t max_bytes = 64u << 20;
    long connect_timeout_ms = 10'000;
    long stall_seconds = 20;        // fails when slower than the floor for this long
    // A server that drips a byte a second would otherwise hold a transfer (and a waiting frame) for hours.
    long floor_bytes_per_second = 64;
    long total_timeout_ms = 0;      // 0: no limit on the whole transfer
};

class Downloads {
public:
    virtual ~Downloads() = default;
    // Fetches `url` into `folder` as `name` (a plain file name). With `sha1`, the whole file must hash to exactly
    // that text (lower-case hexadecimal digits) or it is deleted and the transfer fails.
    virtual TransferId fetch_file(const std::string& url, const FileFolder& folder, const std::string& name,
                                  const TransferLimits& limits, std::optional<std::string> sha1 = {}) = 0;
    // Fetches the body of `url` as text.
    virtual TransferId fetch_text(const std::string& url, const TransferLimits& limits) = 0;
    // The transfer's state; nothing for an id that is unknown, cancelled or let go.
    virtual std::optional<TransferState> state(TransferId id) const = 0;
    // Stops the transfer, deletes what it had written and forgets it.
    virtual void cancel(TransferId id) = 0;
    // Lets the transfer run to its end unwatched: its state is dropped once it ends.
    virtual void let_go(TransferId id) = 0;
    // True while any transfer still runs.
    virtual bool busy() const = 0;
};

// The libcurl service: one worker thread, started with the first transfer, stopped (cancelling what still runs)
// when the service goes.
std::unique_ptr<Downloads> make_curl_downloads();

// The service the game uses: the libcurl one unless another is set (tests).
Downloads& downloads();
// Sets the service (nullptr goes back to the default) and returns the one set before (nullptr: the default).
Downloads* set_downloads(Downloads* service);

// The SHA-1 of a file as 40 lower-case hexadecimal digits; nothing when it cannot be read.
std::optional<std::string> sha1_hex_of_file(const std::filesystem::path& file);

}  // namespace platform
