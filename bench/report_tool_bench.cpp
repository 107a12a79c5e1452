// reefwick-report over 1,000 tank files in one call, start-up included: the
// names on the command line, and the same names in a --files-from list.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "storage/TankFile.h"

extern char **environ;

namespace fs = std::filesystem;

namespace {

constexpr int FileCount = 1000;

class TankFolder {
public:
    TankFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "reefwick-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        m_dir = pattern;
        fs::create_directory(m_dir / "home");
        for (int i = 0; i < FileCount; ++i) {
            Tank tank{.shape = Shape{i % 3},
                      .waterType = WaterType{i % 3},
                      .material = Material{i % 2},
                      .length = 0.5 + i * 0.001,
                      .width = 0.3,
                      .height = 0.4,
                      .wallThickness = 0.006,
                      .substrate = Substrate{i % 5},
                      .substrateDepth = 0.02,
                      .airTemp = 20.0,
                      .waterTemp = 18.0 + i % 10};
            const std::string name = "tank" + std::to_string(i) + ".rwk";
            if (!TankFile::write((m_dir / name).string(), tank))
                std::abort();
            m_names.push_back(name);
        }
        std::ofstream list(m_dir / "list.txt", std::ios::binary);
        for (const std::string &name : m_names)
            list << name << '\n';
    }
    ~TankFolder() { fs::remove_all(m_dir); }

    const fs::path &Dir() const { return m_dir; }
    const std::vector<std::string> &Names() const { return m_names; }

private:
    fs::path m_dir;
    std::vector<std::string> m_names;
};

const TankFolder &Folder()
{
    static const TankFolder folder;
    return folder;
}

void RunTool(benchmark::State &state, const std::vector<std::string> &args)
{
    const TankFolder &folder = Folder();
    std::vector<char *> argv{const_cast<char *>(REEFWICK_REPORT_TOOL)};
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    // A home of its own, so that no user's settings are read.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("HOME=" + (folder.Dir() / "home").string());
    env.push_back("XDG_CONFIG_HOME=" + (folder.Dir() / "home" / ".config").string());
    std::vector<char *> envp;
    for (std::string &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.Dir().c_str());

    for (auto _ : state) {
        pid_t pid;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start reefwick-report");
            break;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("reefwick-report failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}

void ReportToolOver1000Files(benchmark::State &state)
{
    RunTool(state, Folder().Names());
}
BENCHMARK(ReportToolOver1000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

void ReportToolOver1000FilesFromAList(benchmark::State &state)
{
    RunTool(state, {"--files-from", "list.txt"});
}
BENCHMARK(ReportToolOver1000FilesFromAList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
