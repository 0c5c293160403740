// The whole process from exec to its first painted frame: the program
// (quorvel) against a bare Qt window that paints one line (qfp_bare_window),
// both on Qt's offscreen platform, in alternating runs so that drift of the
// machine hits both alike. Both are timed unchanged: the first-paint probe
// (first_paint_probe.cpp, preloaded) reports the clock and the peak memory at
// the first frame and ends the process.
//
//     build/qfp_startup_compare             20 pairs: medians and their ratio
//     build/qfp_startup_compare --pairs 50
//     build/qfp_startup_compare --callgrind instructions to the first frame
//                                           (one run each, under valgrind)
//     build/qfp_startup_compare --visit     peak memory after every screen of
//                                           every calculator (qfp_visit_all)
//
// The programs are looked for next to this one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string here() {
    std::vector<char> path(4096);
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return ".";
    std::string exe(path.data(), static_cast<std::size_t>(n));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? "." : exe.substr(0, slash);
}

long long nowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

struct Run {
    bool ok = false;
    double ms = 0;         // exec to the end of the first frame
    long long peakKb = 0;  // VmHWM then (or at the end of a visit)
    std::string lines;     // everything the child reported
};

// Runs argv with the probe preloaded (when probe is not empty) on the
// offscreen platform; the child reports on a pipe.
Run runChild(const std::vector<std::string>& argv, const std::string& probe) {
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        if (kv.rfind("QT_QPA_PLATFORM=", 0) == 0 || kv.rfind("LD_PRELOAD=", 0) == 0 ||
            kv.rfind("QFP_PROBE_FD=", 0) == 0)
            continue;
        env.push_back(kv);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QFP_PROBE_FD=" + std::to_string(fds[1]));
    if (!probe.empty()) env.push_back("LD_PRELOAD=" + probe);

    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& kv : env) envp.push_back(const_cast<char*>(kv.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Qt's chatter (no runtime directory, and the like) is not ours to show.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = 0;
    const long long start = nowNs();
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", args[0], std::strerror(spawned));
        return r;
    }
    char buffer[512];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) r.lines.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    // The first line is the first frame: "<ns> <kB>"; a visit adds its
    // final peak as the last line.
    std::istringstream in(r.lines);
    long long ns = 0, kb = 0;
    if (!(in >> ns >> kb)) return r;
    r.ms = static_cast<double>(ns - start) / 1e6;
    r.peakKb = kb;
    long long later = 0, laterKb = 0;
    while (in >> later >> laterKb) r.peakKb = laterKb;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double mib(long long kb) { return static_cast<double>(kb) / 1024.0; }

// The instructions callgrind counted in one run, or -1.
long long instructions(const std::vector<std::string>& argv, const std::string& probe) {
    const std::string out = "/tmp/qfp_startup_callgrind." + std::to_string(getpid()) + ".out";
    std::vector<std::string> wrapped = {"/usr/bin/valgrind", "--tool=callgrind", "--callgrind-out-file=" + out};
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    if (access(wrapped[0].c_str(), X_OK) != 0) {
        std::fprintf(stderr, "valgrind is not installed at /usr/bin/valgrind\n");
        return -1;
    }
    const Run r = runChild(wrapped, probe);
    long long total = -1;
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            total = std::atoll(line.c_str() + line.find(':') + 1);
    std::remove(out.c_str());
    return r.ok ? total : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = 20;
    bool callgrind = false, visit = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pairs" && i + 1 < argc) {
            pairs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--callgrind") {
            callgrind = true;
        } else if (a == "--visit") {
            visit = true;
        } else {
            std::fprintf(stderr, "usage: %s [--pairs N] [--callgrind] [--visit]\n", argv[0]);
            return 2;
        }
    }
    const std::string dir = here();
    const std::string probe = dir + "/libqfp_first_paint.so";
    const std::vector<std::string> program = {dir + "/quorvel"};
    const std::vector<std::string> bare = {dir + "/qfp_bare_window"};

    if (callgrind) {
        const long long p = instructions(program, probe);
        const long long b = instructions(bare, probe);
        if (p < 0 || b < 0) return 1;
        std::printf("instructions to the first frame (callgrind, whole process)\n");
        std::printf("  program     %8.1f M\n  bare window %8.1f M\n  ratio       %8.3f\n", static_cast<double>(p) / 1e6,
                    static_cast<double>(b) / 1e6, static_cast<double>(p) / static_cast<double>(b));
        return 0;
    }

    if (visit) {
        // The visiting program reports its first frame and, at the end, its
        // peak after every screen; three runs each, medians.
        std::vector<double> start, settled, end, floor;
        for (int i = 0; i < 3; ++i) {
            const Run v = runChild({dir + "/qfp_visit_all"}, "");
            const Run b = runChild(bare, probe);
            if (!v.ok || !b.ok) {
                std::fprintf(stderr, "a run failed\n");
                return 1;
            }
            std::istringstream in(v.lines);
            long long ns = 0, kb = 0, settledKb = 0;
            in >> ns >> kb >> ns >> settledKb;
            start.push_back(mib(kb));
            settled.push_back(mib(settledKb));
            end.push_back(mib(v.peakKb));
            floor.push_back(mib(b.peakKb));
        }
        auto row = [&](const char* what, const std::vector<double>& v) {
            std::printf("  %-40s %6.1f MiB  (+%.1f)\n", what, median(v), median(v) - median(floor));
        };
        std::printf("peak resident memory (VmHWM), medians of 3 runs\n");
        std::printf("  %-40s %6.1f MiB\n", "bare window at its first frame", median(floor));
        row("program at its first frame", start);
        row("program once started (menus, controls)", settled);
        row("program after every screen visited", end);
        return 0;
    }

    runChild(program, probe);  // files in the page cache, fonts found once
    runChild(bare, probe);
    std::vector<double> ours, floorMs, ratios, ourPeak, floorPeak;
    for (int i = 0; i < pairs; ++i) {
        const Run a = runChild(program, probe);
        const Run b = runChild(bare, probe);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "run %d: a window was never painted\n", i + 1);
            return 1;
        }
        ours.push_back(a.ms);
        floorMs.push_back(b.ms);
        ratios.push_back(a.ms / b.ms);
        ourPeak.push_back(mib(a.peakKb));
        floorPeak.push_back(mib(b.peakKb));
    }
    std::printf("exec to the first frame, offscreen, %d alternating pairs (medians)\n", pairs);
    std::printf("  program     %7.1f ms   peak %6.1f MiB\n", median(ours), median(ourPeak));
    std::printf("  bare window %7.1f ms   peak %6.1f MiB\n", median(floorMs), median(floorPeak));
    std::printf("  ratio       %7.3f      (median of the pairs' ratios)\n", median(ratios));
    std::printf("  peak above the bare window: %.1f MiB\n", median(ourPeak) - median(floorPeak));
    return 0;
}
