#pragma once
// Reading back a PDF printed by a GUI test with poppler's command-line tools,
// and a file name for it that no other test process writes at the same time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include <unistd.h>

namespace pdftext {

// What the shell command writes to its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    pclose(pipe);
    return out;
}

inline bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

struct Word {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    bool found = false;
};

// The first word of the page with this text, from `pdftotext -bbox`.
inline Word findWord(const std::string& bbox, const std::string& text) {
    const std::regex line(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(bbox.begin(), bbox.end(), line); it != std::sregex_iterator(); ++it) {
        if ((*it)[5] != text) continue;
        return Word{std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), true};
    }
    return Word{};
}

// A PDF path in the test temp directory, named after the process: parallel
// test runs (other build trees, other test programs) share that directory.
inline std::string uniquePdfPath(const std::string& stem) {
    return ::testing::TempDir() + stem + "_" + std::to_string(getpid()) + ".pdf";
}

// Prints the harness's window to a PDF of its own (File > Print) and
// returns the page's words with their boxes from `pdftotext -bbox`; empty
// when nothing was printed. The file is removed afterwards.
template <class Harness>
std::string printedWords(Harness& h, const std::string& stem) {
    const std::string file = uniquePdfPath(stem);
    std::remove(file.c_str());
    h.printToPdf(file);
    if (!h.triggerMenu("Print")) return "";
    const std::string bbox = commandOutput("pdftotext -bbox '" + file + "' -");
    std::remove(file.c_str());
    return bbox;
}

}  // namespace pdftext
