// Every rejection message fits the warning strip beside the main button:
// drawn by printWarning at its size 14, in the body font the window really
// uses, centred over the 640-pixel window, it starts at the window's left
// edge or right of it and ends left of the main button.
//
// The messages are read from the sources, so a new one is checked the day it
// is written. Every string literal in calculators/, flow/ and screens/ is
// taken, adjacent literals joined as the compiler joins them, and kept when
// it reads as a sentence (it starts with a capital letter and ends
// with ".", "!" or "?"), is not written in a paint routine (a function
// whose name starts with "paint") and is not in a calculator's words file
// (`*_texts.cpp`, its description and help). Rejection messages are written that way
// wherever they are made: returned with their box, passed to a reject helper
// or assigned to the warning, always outside the paint routines, which only
// draw. Box labels and headings end with ":", the lines of wrapped
// paragraphs do not read as whole sentences, and the sentences a results
// screen shows are written in its paint routine. A message is one literal
// (or adjacent literals), not text pasted together at run time.
//
// A few messages are quoted from the design as they stand and are wider than
// the strip: they are listed below, word for word, and left to the
// text-fitting rule.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "framework/qt/qt_graphics.h"
#include "screens/boxes.h"
#include "tests/support/gui_harness.h"

namespace {

// Quoted from the design word for word, and wider than the strip.
const std::set<std::string> kQuotedWide = {
    "The payments are so large relative to the amount borrowed that you must wait more than 100 years between "
    "payments!",
    "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!",
    "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!",
    "These payments don't cover the interest and thus are not large enough to ever pay off this loan!",
    "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!",
    "Please choose a postive value for either the coupons or maturation value.",
    "Please choose a positive value for the number of days until the option expires.",
    "The value is infinite if the required return is not larger than the growth rate.",
    "The value is infinite if the required return is not larger than the final growth rate.",
    "A covariance's absolute value cannot be greater than the product of the standard deviations.",
};

struct Literal {
    std::string text;
    std::string where;     // file:line
    std::string function;  // the function it is written in, if any
};

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The name of the function a block opens, when the code before its brace
// reads as a function head (a parameter list, no initializer).
std::string functionNamed(const std::string& head) {
    const std::size_t open = head.find('(');
    if (open == std::string::npos || head.find('=') < open) return "";
    std::size_t end = open;
    while (end > 0 && std::isspace(static_cast<unsigned char>(head[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(head[begin - 1])) || head[begin - 1] == '_'))
        --begin;
    return head.substr(begin, end - begin);
}

// The string literals of one C++ source, comments skipped, adjacent literals
// joined, each with the function it is written in.
std::vector<Literal> literalsOf(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string src = buffer.str();

    std::vector<Literal> out;
    std::string head;                    // code since the last ";", "{" or "}", literals left out
    std::vector<std::string> functions;  // per open brace: the function it opens, or ""
    auto current = [&] {
        for (const std::string& f : functions)
            if (!f.empty()) return f;
        return std::string();
    };
    bool joinNext = false;  // only blanks and comments since the last literal
    int line = 1;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i + 1 < src.size() && src[i + 1] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
            continue;
        }
        if (c == '\'') {
            // A character literal, which may hold a double quote.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            joinNext = false;
            continue;
        }
        if (c == '"') {
            std::string s;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                s += src[i];
            }
            if (joinNext && !out.empty())
                out.back().text += s;
            else
                out.push_back({s, name + ":" + std::to_string(line), current()});
            joinNext = true;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) joinNext = false;
        if (c == '{') {
            functions.push_back(current().empty() ? functionNamed(head) : "");
            head.clear();
        } else if (c == '}') {
            if (!functions.empty()) functions.pop_back();
            head.clear();
        } else if (c == ';') {
            head.clear();
        } else {
            head += c;
        }
    }
    return out;
}

bool readsAsSentence(const std::string& s) {
    if (s.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(s.front());
    return std::isupper(first) && (s.back() == '.' || s.back() == '!' || s.back() == '?');
}

std::vector<Literal> messagesInSources() {
    const std::filesystem::path root = QFP_SOURCE_DIR;
    std::vector<Literal> found;
    for (const char* dir : {"calculators", "flow", "screens"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root / dir)) {
            const std::string ext = e.path().extension().string();
            // A calculator's words file holds its description and help, which
            // are wrapped to the window, not drawn in the strip.
            const std::string stem = e.path().stem().string();
            const bool words = stem == "texts" || stem.ends_with("_texts");
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h") && !words) files.push_back(e.path());
        }
        std::sort(files.begin(), files.end());
        for (const auto& f : files)
            for (Literal& l : literalsOf(f, std::filesystem::relative(f, root).string()))
                if (readsAsSentence(l.text) && !startsWith(l.function, "paint")) found.push_back(std::move(l));
    }
    return found;
}

// Paints through the real Qt surface and notes the text drawn.
class NotingGraphics : public QtGraphics {
public:
    using QtGraphics::QtGraphics;
    struct Text {
        std::string s;
        Int64 x = 0, size = 0;
        double width = 0;
    };
    std::vector<Text> texts;
    void drawString(const std::string& s, Int64 x, Int64 y) override {
        texts.push_back({s, x, textSize(), stringWidth(s)});
        QtGraphics::drawString(s, x, y);
    }
};

TEST(WarningStripGui, EveryMessageFitsBesideTheMainButton) {
    auto& h = gui::Harness::start();
    MainWindow& w = h.window();
    ASSERT_EQ(w.width(), 640);
    // The main button where each calculator's first screen shows it: the
    // strip must clear the leftmost.
    Int64 buttonLeft = w.width();
    for (const calc::Row& r : calc::table()) {
        if (!r.results) continue;
        ASSERT_TRUE(h.triggerMenu(r.menuItem)) << r.menuItem;
        QWidget* okay = h.widget("OkayButton");
        ASSERT_NE(okay, nullptr);
        if (okay->isVisible()) buttonLeft = std::min<Int64>(buttonLeft, okay->geometry().left());
    }
    ASSERT_LT(buttonLeft, w.width());

    const std::vector<Literal> messages = messagesInSources();
    // The sources were found and read.
    ASSERT_GT(messages.size(), 100u);

    std::set<std::string> quotedSeen;
    QImage surface(static_cast<int>(w.width()), static_cast<int>(w.height()), QImage::Format_RGB32);
    for (const Literal& m : messages) {
        if (kQuotedWide.count(m.text)) {
            quotedSeen.insert(m.text);
            continue;
        }
        SCOPED_TRACE(m.where + ": " + m.text);
        surface.fill(Qt::white);
        QPainter p(&surface);
        NotingGraphics g(p, w.width(), w.height());
        w.gWarning = m.text;
        screens::printWarning(w, g, w.OkayButton().top() + 15);
        ASSERT_EQ(g.texts.size(), 1u);
        const NotingGraphics::Text& t = g.texts.front();
        EXPECT_EQ(t.size, 14) << "too wide for the window: drawn smaller";
        EXPECT_GE(t.x, 0);
        EXPECT_LE(static_cast<double>(t.x) + t.width, static_cast<double>(buttonLeft))
            << "ends at " << static_cast<double>(t.x) + t.width << ", " << t.width << " pixels wide";
    }
    // Every quoted exception is still in the sources as written here.
    for (const std::string& q : kQuotedWide) EXPECT_TRUE(quotedSeen.count(q)) << "not found in the sources: " << q;
    EXPECT_TRUE(h.errors.empty());
}

}  // namespace
