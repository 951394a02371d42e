/*
 * Tests how the server settings in an ini file reach the global state, and what is used instead
 * when the file, a section or a value is missing or unreadable. A test writes a file into the
 * fixture's folder, calls sc_serve_data with the fixture's caller and then looks at the globals
 * and the caller's alarm. One last test covers the separate call that only sets a timer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/globals.hpp"
#include "save/server_data.hpp"
#include "tests/support/test_world.hpp"

namespace {

using game::global;

struct ServerDataTest : ::testing::Test {
    // Declared before folder, because members are initialised in order of declaration and folder
    // is built from this path.
    std::filesystem::path dir = test_support::unique_temp_dir("server_data");
    platform::FileFolder folder{dir};
    platform::Instance caller;
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        global = game::Globals{};
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(ServerDataTest, ReadsTheChosenFile) {
    write("servedata.ini", "[Vidio]\nvidio_login=1\nvidio_3=7\n[Vidio_espera]\npresente_time_espera=600\n");
    game::sc_serve_data(caller, folder);
    EXPECT_EQ(global.vidio_login, 1);
    EXPECT_EQ(global.vidio_3, 7);
    EXPECT_EQ(global.vidio_4, 0);
    EXPECT_EQ(global.presente_time_espera, 600);
    EXPECT_EQ(global.conexao, 1);
    EXPECT_EQ(caller.alarm[3], 30);
}

TEST_F(ServerDataTest, MissingPiecesAndDamagedFiles) {
    struct Case {
        const char* name;
        double chosen;
        const char* file;
        const char* text;
        double login, wait, conexao;
    };
    // The wait shows how far the reading got: 900 when the chosen file is absent, 53940 when the
    // file is there but gives no usable wait, and otherwise the file's number, such as 10. A login
    // of "yes" counts as 1, and conexao ends at 1 only in rows whose login is not 0.
    const Case cases[] = {
        // The other variant is never tried.
        {"other variant only", 1, "servedata.ini", "[Vidio]\nvidio_login=1\n", 0, 900, 0},
        {"no file", 0, "", "", 0, 900, 0},
        {"no gift section", 0, "servedata.ini", "[Vidio]\nvidio_login=1\n", 1, 53940, 1},
        {"no login key", 0, "servedata.ini", "[Vidio_espera]\npresente_time_espera=10\n", 0, 10, 0},
        {"login text 0", 0, "servedata.ini", "[Vidio]\nvidio_login=0\n", 0, 53940, 0},
        {"login not a number", 0, "servedata.ini", "[Vidio]\nvidio_login=yes\n", 1, 53940, 1},
        {"second variant", 1, "servedata2.ini", "[Vidio]\nvidio_login=2\n", 2, 53940, 1},
        {"neither variant", 5, "servedata.ini", "[Vidio]\nvidio_login=1\n", 0, 900, 0},
        {"negative wait", 0, "servedata.ini", "[Vidio]\nvidio_login=1\n[Vidio_espera]\npresente_time_espera=-5\n", 1,
         53940, 1},
        {"wait not a number", 0, "servedata.ini", "[Vidio]\nvidio_login=1\n[Vidio_espera]\npresente_time_espera=x\n",
         1, 53940, 1},
        {"garbage after good lines", 0, "servedata.ini", "[Vidio]\nvidio_login=1\n\x01\x02 not ini [[[\n", 1, 53940, 1},
        {"binary noise", 0, "servedata.ini", "\xff\xfe\x00\x13[", 0, 53940, 0},
    };
    for (const Case& c : cases) {
        // Run by hand for every row, since GoogleTest calls it once per test. Without it, files
        // would carry over, and the 0 that the first row leaves in conexao would stick and fail
        // later rows that expect 1.
        SetUp();
        // 0 selects servedata.ini and 1 selects servedata2.ini; 5 selects neither, so the file
        // written for that row goes unread.
        global.vidio_escolido = c.chosen;
        if (*c.file) write(c.file, std::string(c.text, std::char_traits<char>::length(c.text)));
        game::sc_serve_data(caller, folder);
        EXPECT_EQ(global.vidio_login, c.login) << c.name;
        EXPECT_EQ(global.presente_time_espera, c.wait) << c.name;
        EXPECT_EQ(global.conexao, c.conexao) << c.name;
        EXPECT_EQ(caller.alarm[3], 30) << c.name;
    }
}

TEST_F(ServerDataTest, PurchasesOnceOffStayOff) {
    // The folder is still empty, so this first call turns conexao off. The second call finds a
    // good file and takes its login, yet must leave conexao at 0.
    game::sc_serve_data(caller, folder);
    ASSERT_EQ(global.conexao, 0);
    write("servedata.ini", "[Vidio]\nvidio_login=1\n");
    game::sc_serve_data(caller, folder);
    EXPECT_EQ(global.vidio_login, 1);
    EXPECT_EQ(global.conexao, 0);
}

TEST_F(ServerDataTest, AdjustSaveOnlyArmsTimerTwo) {
    game::sc_serve_ajustesave(caller);
    EXPECT_EQ(caller.alarm[2], 1);
    // -1 is the value of an alarm that is not running.
    EXPECT_EQ(caller.alarm[3], -1);
}

}  // namespace
