// The download service against a loopback server: what lands under a file's name, what never does, and how
// each failure is told.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/services/downloads.hpp"
#include "tests/support/loopback_server.hpp"

namespace {

// A fresh folder of this test process, removed afterwards.
struct ScratchFolder {
    std::filesystem::path dir;
    explicit ScratchFolder(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        // A process id can come round again, so a folder left by an earlier run is cleared before
        // use.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~ScratchFolder() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

using platform::TransferFault;
using platform::TransferPhase;
using test_support::Served;
using Way = Served::Way;

// 5000 bytes is well over the 1000 of small_cap and well under the 1 MiB that landed() reads, so
// one body serves both the passing and the too-large cases.
const std::string pack_body(5000, 'p');

std::string sha1_of_text(const std::string& text, const std::filesystem::path& scratch) {
    // The stream is a temporary, closed at the end of this statement, so the hash on the next line
    // sees the whole text.
    std::ofstream(scratch, std::ios::binary) << text;
    return platform::sha1_hex_of_file(scratch).value_or("");
}

// Each test gets its own folder and its own service. Transfers run while the test goes on, so
// tests poll through wait_for_end for the outcome of one transfer, and through wait_idle before
// they judge what is left in the folder.
class Downloads : public testing::Test {
public:
    void SetUp() override {
        right_sha1 = sha1_of_text(pack_body, work.dir / "scratch");
        // Removed so that leftovers() doesn't report it as a stray part.
        std::filesystem::remove(work.dir / "scratch");
    }

    // Polls until the transfer leaves in_progress. After 15 seconds it returns the state as it
    // stands, so a hung transfer shows up as a wrong phase instead of blocking the run; an id the
    // service no longer knows gives a default state.
    platform::TransferState wait_for_end(platform::TransferId id) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        for (;;) {
            std::optional<platform::TransferState> s = service->state(id);
            if (!s) return {};
            if (s->phase != TransferPhase::in_progress || std::chrono::steady_clock::now() > until) return *s;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // A transfer can report its end while the service is still busy, so the folder is examined
    // only after this. It gives up quietly after 15 seconds.
    void wait_idle() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (service->busy() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Everything in the folder but the named file: no temporary part may stay behind.
    std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(work.dir))
            if (e.path().filename() != "pack.pak") names.push_back(e.path().filename().string());
        return names;
    }
    std::optional<std::string> landed() { return folder.read_text("pack.pak", 1 << 20); }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // service goes while the folder it writes into still exists.
    ScratchFolder work{"downloads_test"};
    platform::FileFolder folder{work.dir};
    std::unique_ptr<platform::Downloads> service = platform::make_curl_downloads();
    std::string right_sha1;
};

TEST(Sha1OfFile, IsLowerCaseHexOfTheWholeFile) {
    ScratchFolder work{"sha1_test"};
    // The published SHA-1 test values for "abc" and for empty input; an empty file has a hash,
    // while a missing one gives no value at all.
    EXPECT_EQ(sha1_of_text("abc", work.dir / "abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1_of_text("", work.dir / "empty"), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(platform::sha1_hex_of_file(work.dir / "missing"), std::nullopt);
}

// One download: what the server sends, which hash is asked for, the limits, and the phase and
// fault it must end with.
struct FileCase {
    const char* what;
    Served served;
    enum class Hash { none, right, wrong, right_with_line_end, upper_case } hash;
    platform::TransferLimits limits;
    TransferPhase phase;
    TransferFault fault;
};

// GoogleTest finds this by argument lookup and names the case in failure messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.what; }

const platform::TransferLimits plain{};
const platform::TransferLimits small_cap{.max_bytes = 1000};
const platform::TransferLimits short_stall{.stall_seconds = 1};

// Built from pack_body and the limits above, which are ready in time because globals of one file
// are initialised in the order they are defined.
const FileCase file_cases[] = {
    {"whole, no hash asked", {pack_body}, FileCase::Hash::none, plain, TransferPhase::finished, TransferFault::none},
    {"whole, hash matches", {pack_body}, FileCase::Hash::right, plain, TransferPhase::finished, TransferFault::none},
    {"hash of another file", {pack_body}, FileCase::Hash::wrong, plain, TransferPhase::failed,
     TransferFault::hash_mismatch},
    {"hash text with a line end", {pack_body}, FileCase::Hash::right_with_line_end, plain, TransferPhase::failed,
     TransferFault::hash_mismatch},
    {"hash text in capitals", {pack_body}, FileCase::Hash::upper_case, plain, TransferPhase::failed,
     TransferFault::hash_mismatch},
    {"404", {pack_body, 404}, FileCase::Hash::none, plain, TransferPhase::failed, TransferFault::refused},
    {"no length", {pack_body, 200, Way::no_length}, FileCase::Hash::right, plain, TransferPhase::finished,
     TransferFault::none},
    {"slow drip", {pack_body, 200, Way::drip, 30}, FileCase::Hash::right, plain, TransferPhase::finished,
     TransferFault::none},
    {"longer than the limit", {pack_body}, FileCase::Hash::none, small_cap, TransferPhase::failed,
     TransferFault::too_large},
    {"no length and longer than the limit", {pack_body, 200, Way::no_length}, FileCase::Hash::none, small_cap,
     TransferPhase::failed, TransferFault::too_large},
    {"stalls halfway", {pack_body, 200, Way::stall}, FileCase::Hash::none, short_stall, TransferPhase::failed,
     TransferFault::too_slow},
};

class DownloadToFile : public Downloads, public testing::WithParamInterface<FileCase> {};

// A file that was there before stays as it was unless the new one arrives whole and verified.
TEST_P(DownloadToFile, LandsWholeOrNotAtAll) {
    const FileCase& c = GetParam();
    // An earlier file under the same name, so that a failed download can be told from one that
    // replaced it.
    ASSERT_TRUE(folder.write_atomic("pack.pak", "old"));
    test_support::LoopbackServer server({{"pack.pak", c.served}}, 10);
    std::optional<std::string> hash;
    switch (c.hash) {
    case FileCase::Hash::none: break;
    case FileCase::Hash::right: hash = right_sha1; break;
    // A well-formed digest, that of "abc", so the mismatch comes from the contents and not from
    // the form of the text.
    case FileCase::Hash::wrong: hash = "a9993e364706816aba3e25717850c26c9cd0d89d"; break;
    // The hash is compared as given: a trailing line end, or capitals as in the next case, make it
    // a mismatch even though the digits are right.
    case FileCase::Hash::right_with_line_end: hash = right_sha1 + "\n"; break;
    case FileCase::Hash::upper_case:
        hash = right_sha1;
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
        // first.
        for (char& ch : *hash) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        break;
    }
    const platform::TransferId id = service->fetch_file(server.base() + "pack.pak", folder, "pack.pak", c.limits, hash);
    const platform::TransferState end = wait_for_end(id);
    // Without this wait a temporary part still being cleared away could be counted as a leftover.
    wait_idle();
    EXPECT_EQ(end.phase, c.phase);
    EXPECT_EQ(end.fault, c.fault);
    EXPECT_EQ(landed(), c.phase == TransferPhase::finished ? pack_body : "old");
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
    if (c.phase == TransferPhase::finished) {
        EXPECT_EQ(end.received, static_cast<std::int64_t>(pack_body.size()));
        // With no length announced by the server content_length stays 0; otherwise it equals the
        // 5000 bytes received.
        EXPECT_EQ(end.content_length, c.served.way == Way::no_length ? 0 : end.received);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DownloadToFile, testing::ValuesIn(file_cases),
                         [](const testing::TestParamInfo<FileCase>& i) {
                             std::string name = i.param.what;
                             // GoogleTest takes only letters, digits and underscores in a name, so
                             // "no length" becomes "no_length". Two descriptions that differ only
                             // in punctuation would collide.
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// Both kinds of request must tell a refused connection as unreachable, and the file request must
// leave neither the file nor a part of it.
TEST_F(Downloads, ClosedPortFailsAsUnreachable) {
    const std::string url = "http://127.0.0.1:" + std::to_string(test_support::LoopbackServer::closed_port()) + "/x";
    const platform::TransferState file = wait_for_end(service->fetch_file(url, folder, "pack.pak", plain));
    const platform::TransferState text = wait_for_end(service->fetch_text(url, plain));
    EXPECT_EQ(file.phase, TransferPhase::failed);
    EXPECT_EQ(file.fault, TransferFault::unreachable);
    EXPECT_EQ(text.fault, TransferFault::unreachable);
    wait_idle();
    EXPECT_FALSE(folder.exists("pack.pak"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

TEST_F(Downloads, TextRequestGivesTheBodyAsItIs) {
    test_support::LoopbackServer server({{"pack.txt", {right_sha1 + "\n"}}, {"gone.txt", {"", 404}}}, 10);
    const platform::TransferState got = wait_for_end(service->fetch_text(server.base() + "pack.txt", plain));
    EXPECT_EQ(got.phase, TransferPhase::finished);
    // The line end stays in the body. Since a hash with a line end never matches, a caller that
    // fetches one as text has to trim it before passing it to fetch_file.
    EXPECT_EQ(got.body, right_sha1 + "\n");
    const platform::TransferState gone = wait_for_end(service->fetch_text(server.base() + "gone.txt", plain));
    EXPECT_EQ(gone.fault, TransferFault::refused);
    // The body of a refused request is empty.
    EXPECT_EQ(gone.body, "");
}

TEST_F(Downloads, FileLinksAreReadAsHttpOnes) {
    const std::filesystem::path source = work.dir / "mirror.bin";
    std::ofstream(source, std::ios::binary) << pack_body;
    const platform::TransferState got = wait_for_end(
        service->fetch_file("file://" + source.string(), folder, "pack.pak", plain, right_sha1));
    EXPECT_EQ(got.phase, TransferPhase::finished);
    EXPECT_EQ(landed(), pack_body);
    const platform::TransferState missing = wait_for_end(
        service->fetch_file("file://" + (work.dir / "nothing.bin").string(), folder, "other.pak", plain));
    // A missing local file is told with the same fault as a 404.
    EXPECT_EQ(missing.fault, TransferFault::refused);
    // Other schemes are refused outright.
    const platform::TransferState ftp = wait_for_end(service->fetch_text("ftp://127.0.0.1/x", plain));
    EXPECT_EQ(ftp.phase, TransferPhase::failed);
}

TEST_F(Downloads, CancelledTransferLeavesNothingAndIsForgotten) {
    test_support::LoopbackServer server({{"pack.pak", {pack_body, 200, Way::drip, 100}}}, 10);
    const platform::TransferId id =
        service->fetch_file(server.base() + "pack.pak", folder, "pack.pak", plain, right_sha1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The slow drip leaves time to catch the transfer midway, so that cancel meets a partly
    // received file. Reading through state(id) is valid because the id is known until it is
    // cancelled.
    while (service->state(id)->received == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(service->state(id)->received, 0);
    EXPECT_EQ(service->state(id)->content_length, static_cast<std::int64_t>(pack_body.size()));
    service->cancel(id);
    // The id is forgotten at once, while the work behind it may take longer to stop, hence the
    // wait before the folder is examined.
    EXPECT_EQ(service->state(id), std::nullopt);
    wait_idle();
    EXPECT_FALSE(service->busy());
    EXPECT_FALSE(folder.exists("pack.pak"));
    EXPECT_EQ(leftovers(), std::vector<std::string>{});
}

// Unwatched transfers land and are forgotten; the service going cancels what still runs.
TEST_F(Downloads, LetGoTransfersLandAndAServiceThatGoesCleansUp) {
    test_support::LoopbackServer server(
        {{"a.ini", {"[Version]\n"}}, {"slow.pak", {pack_body, 200, Way::drip, 200}}}, 10);
    const platform::TransferId a = service->fetch_file(server.base() + "a.ini", folder, "a.ini", plain);
    // Unlike cancel, this gives up only the id: the state is gone at once but the file must still
    // land, so the test has to watch the folder itself.
    service->let_go(a);
    EXPECT_EQ(service->state(a), std::nullopt);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!folder.exists("a.ini") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(folder.read_text("a.ini", 100), "[Version]\n");
    const platform::TransferId slow = service->fetch_file(server.base() + "slow.pak", folder, "slow.pak", plain);
    while (service->state(slow)->received == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Destroys the service in the middle of a transfer. There is no wait afterwards, so the
    // destructor must not return before the partial file is gone.
    service.reset();
    EXPECT_FALSE(folder.exists("slow.pak"));
    // leftovers() passes over pack.pak alone, so the file that landed earlier is listed here.
    EXPECT_EQ(leftovers(), std::vector<std::string>{"a.ini"});
}

}  // namespace
