// Which folders a source file may include from. Dependencies point one way:
// app -> calculators -> the shared folders (mainwindow, help, screens, flow)
// -> charts -> framework; within the calculators, their numeric core
// includes only itself and the framework. Only the Qt backend and main see
// Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Of the calculators folder the shared folders read only the table and the
// form of the texts it names, never one calculator's code.
const std::vector<std::string> kShared = {"framework/", "charts/",     "screens/",           "flow/",
                                          "mainwindow/", "help/",      "calculators/table.h", "calculators/texts.h"};

struct Rule {
    const char* folder;
    std::vector<std::string> mayInclude;  // path prefixes
};

const Rule kRules[] = {
    {"framework", {"framework/"}},
    {"charts", {"charts/", "framework/"}},
    {"screens", kShared},
    {"flow", kShared},
    {"mainwindow", kShared},
    {"help", kShared},
    {"calculators", {"calculators/", "framework/", "charts/", "screens/", "flow/", "mainwindow/", "help/"}},
    // The arithmetic every calculator solves with knows nothing of screens.
    {"calculators/numeric", {"calculators/numeric/", "framework/"}},
};

std::vector<fs::path> sourcesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path());
    }
    return out;
}

std::vector<std::string> includes(const fs::path& file, const std::regex& form) {
    std::ifstream in(file);
    std::vector<std::string> out;
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, form)) out.push_back(m[1]);
    return out;
}

const fs::path kRoot = QFP_SOURCE_DIR;

TEST(Dependencies, EachFolderIncludesOnlyFromTheFoldersBelowIt) {
    const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const Rule& rule : kRules) {
        const std::vector<fs::path> files = sourcesIn(kRoot / rule.folder);
        EXPECT_FALSE(files.empty()) << rule.folder;
        for (const fs::path& f : files)
            for (const std::string& inc : includes(f, quoted)) {
                bool allowed = false;
                for (const std::string& prefix : rule.mayInclude) allowed = allowed || inc.starts_with(prefix);
                EXPECT_TRUE(allowed) << fs::relative(f, kRoot).string() << " includes " << inc;
            }
    }
}

TEST(Dependencies, OnlyTheQtBackendAndMainIncludeQt) {
    const std::regex angled(R"(^\s*#\s*include\s*<([^>]+)>)");
    for (const char* folder : {"app", "calculators", "charts", "flow", "framework", "help", "mainwindow", "screens"})
        for (const fs::path& f : sourcesIn(kRoot / folder)) {
            const std::string name = fs::relative(f, kRoot).generic_string();
            if (name.starts_with("framework/qt/") || name == "app/main.cpp") continue;
            for (const std::string& inc : includes(f, angled))
                EXPECT_FALSE(inc.starts_with("Q")) << name << " includes <" << inc << ">";
        }
}

}  // namespace
