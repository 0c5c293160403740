// `cmake --install` of this build into a temporary prefix: it puts the
// program and its print module, and nothing else, where the installed
// program finds the module by itself. The installed program is started from
// another folder with nothing in its environment that leads to the module;
// a probe preloaded into it (print_probe.cpp) chooses File > Print and says
// what opened: the print dialog, or, with the installed module removed, the
// notice that printing is not available.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

#ifdef QFP_PRINT_PROBE

struct Outcome {
    int status = -1;  // the exit status, or -1 when the process did not exit
    std::string out, err;
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs argv in folder cwd with exactly the environment env.
Outcome run(const std::vector<std::string>& argv, const fs::path& cwd, const std::vector<std::string>& env,
            const fs::path& logs) {
    const fs::path out = logs / "stdout", err = logs / "stderr";
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& kv : env) envp.push_back(const_cast<char*>(kv.c_str()));
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0 || dup2(o, STDOUT_FILENO) < 0 || dup2(e, STDERR_FILENO) < 0 || chdir(cwd.c_str()) != 0)
            _exit(126);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    Outcome r;
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return r;
    if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

// The sanitizer runtime this test runs with, if any: it must come first in
// a preload list, ahead of the probe.
std::string sanitizerRuntime() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t at = line.find('/');
        if (at != std::string::npos && line.find("/libasan.so", at) != std::string::npos) return line.substr(at);
    }
    return "";
}

// Nothing that could lead the program to its module: no library path, no
// plugin path; only the offscreen display, the probe and the sanitizers'
// settings.
std::vector<std::string> programEnvironment(const fs::path& home) {
    const std::string runtime = sanitizerRuntime();
    std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen",
        "LD_PRELOAD=" + (runtime.empty() ? "" : runtime + ":") + QFP_PRINT_PROBE,
        "HOME=" + home.string(),
        "PATH=/usr/bin:/bin",
    };
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* v = std::getenv(name)) env.push_back(std::string(name) + "=" + v);
    return env;
}

// A folder of this test's own, removed with everything in it at the end.
class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "qfp_install_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // As the program sees its own folder: with no links in the way.
        root = fs::canonical(pattern);
        prefix = root / "prefix";
        elsewhere = root / "elsewhere";
        fs::create_directories(elsewhere);
        fs::create_directories(root / "home");
        fs::create_directories(root / "logs");
    }
    void TearDown() override {
        std::error_code ignored;
        if (!root.empty()) fs::remove_all(root, ignored);
    }

    Outcome install() {
        return run({QFP_CMAKE_COMMAND, "--install", QFP_BINARY_DIR, "--prefix", prefix.string()}, root,
                   {"PATH=/usr/bin:/bin"}, root / "logs");
    }
    Outcome startInstalled() {
        return run({(prefix / QFP_INSTALL_BINDIR / "quorvel").string()}, elsewhere, programEnvironment(root / "home"),
                   root / "logs");
    }

    fs::path root, prefix, elsewhere;
};

TEST_F(InstalledProgram, InstallsTheProgramAndItsPrintModuleOnly) {
    const Outcome installed = install();
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(prefix))
        if (!entry.is_directory()) files.insert(fs::relative(entry.path(), prefix).string());
    const fs::path program = fs::path(QFP_INSTALL_BINDIR) / "quorvel";
    const fs::path module = fs::path(QFP_INSTALL_MODULE_DIR) / QFP_PRINT_MODULE_FILE;
    EXPECT_EQ(files, (std::set<std::string>{program.string(), module.string()}));
}

TEST_F(InstalledProgram, FindsItsPrintModuleFromAnyFolder) {
    const Outcome installed = install();
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    const Outcome started = startInstalled();
    EXPECT_EQ(started.status, 0) << started.out << started.err;
    EXPECT_NE(started.out.find("qfp-probe: print dialog\n"), std::string::npos) << started.out << started.err;
    EXPECT_EQ(started.err.find("print module"), std::string::npos) << started.err;
}

TEST_F(InstalledProgram, WithoutItsPrintModuleSaysPrintingIsNotAvailable) {
    const Outcome installed = install();
    ASSERT_EQ(installed.status, 0) << installed.out << installed.err;
    const fs::path module = prefix / QFP_INSTALL_MODULE_DIR / QFP_PRINT_MODULE_FILE;
    ASSERT_TRUE(fs::remove(module));
    const Outcome started = startInstalled();
    EXPECT_EQ(started.status, 0) << started.out << started.err;
    EXPECT_NE(started.out.find("qfp-probe: notice: Printing is not available: the print module libqfp_print.so "
                               "could not be loaded.\n"),
              std::string::npos)
        << started.out << started.err;
    // The reason stays on standard error, naming where the module was
    // looked for.
    EXPECT_NE(started.err.find("error: cannot load the print module: "), std::string::npos) << started.err;
    EXPECT_NE(started.err.find(module.string()), std::string::npos) << started.err;
}

#else

TEST(InstalledProgram, NeedsTheQtProgram) { GTEST_SKIP() << "built without Qt: there is no program to install"; }

#endif

}  // namespace
