#pragma once
// The real sim binary as a child process: its folder, working directory and environment chosen by the test,
// its output kept in files. A run is bounded: past its time limit it is killed.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

struct GameProcess {
    std::vector<std::string> args;         // after the program's name
    std::filesystem::path cwd;             // where it runs
    std::vector<std::string> environment;  // "NAME=value", added to the display and sound drivers
    std::filesystem::path output_dir;      // where stdout.txt and stderr.txt go

    pid_t start() const {
        std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
        for (const char* keep : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "PATH"})
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        env.insert(env.end(), environment.begin(), environment.end());
        std::vector<char*> argv{const_cast<char*>(GAME_SIM_BINARY)}, envp;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        const std::string out = (output_dir / "stdout.txt").string(), err = (output_dir / "stderr.txt").string();
        const pid_t child = ::fork();
        if (child == 0) {
            // Only calls that are safe between fork and exec.
            const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (o < 0 || e < 0 || ::chdir(cwd.c_str()) != 0) ::_exit(127);
            ::dup2(o, 1);
            ::dup2(e, 2);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        return child;
    }

    // The exit status, or -1 when it had to be killed at `limit`.
    static int wait(pid_t child, std::chrono::milliseconds limit) {
        const auto until = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int run(std::chrono::milliseconds limit) const { return wait(start(), limit); }

    std::string output(const char* which = "stdout.txt") const {
        std::ifstream in(output_dir / which, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace test_support
