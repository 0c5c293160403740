#pragma once
// Checks shared by the tests of the calculators' words: the shape of each
// help text (lines, paragraphs, length, sensitivity sentence, inserted
// values) and of each description text, looked up through the calculator
// table as the Help screen and the first screens look them up.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "help/help_texts.h"
#include "mainwindow/main_window.h"

namespace textchecks {

inline const std::string kCR = "\r";
inline const std::string kSensitivityStart =
    "(Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis";
inline const std::string kSensitivityEnd = "reasonably robust or depends critically on certain key assumptions.)";

// What a help text must look like.
struct HelpShape {
    help::HelpKey key;
    std::size_t lines;
    std::vector<std::size_t> paragraphs;  // 1-based source lines opening a later paragraph
    std::size_t length;                   // lines joined by one blank, inserted values left out
    bool sensitivity;                     // the sensitivity sentence ends its first paragraph
    bool inserts = false;                 // a window value goes into it
};

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? " " : "") + lines[i];
    return s;
}

inline std::string withoutMarks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

// The stored help text, placeholders removed, paragraph marks kept.
inline std::vector<std::string> bare(help::HelpKey key) { return help::helpText(key, "", ""); }

// The first paragraph's source lines.
inline std::vector<std::string> firstParagraph(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i].rfind(kCR, 0) == 0) break;
        out.push_back(lines[i]);
    }
    return out;
}

inline bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

inline bool opens(const std::string& line) { return line.rfind(kCR, 0) == 0; }

// Exactly the 1-based source lines in `paragraphs` open a paragraph.
inline void expectParagraphs(const std::vector<std::string>& lines, const std::vector<std::size_t>& paragraphs) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        bool expected = false;
        for (std::size_t p : paragraphs) expected = expected || p == i + 1;
        EXPECT_EQ(opens(lines[i]), expected) << "line " << i + 1;
    }
}

// Every text has its lines, paragraphs, length, sensitivity sentence and
// inserted values, and the calculators named hold no other texts.
inline void expectHelpShapes(const std::vector<HelpShape>& shapes) {
    std::map<Int64, std::size_t> perCalculator;
    for (const HelpShape& e : shapes) {
        SCOPED_TRACE(testing::Message() << "key " << e.key.program << "/" << e.key.screen);
        ++perCalculator[e.key.program];
        const std::vector<std::string> lines = bare(e.key);
        ASSERT_EQ(lines.size(), e.lines);
        expectParagraphs(lines, e.paragraphs);
        EXPECT_EQ(joined(lines).size(), e.length);
        const std::string first = joined(firstParagraph(lines));
        if (e.sensitivity) {
            EXPECT_TRUE(endsWith(first, kSensitivityEnd));
            EXPECT_NE(first.find(kSensitivityStart), std::string::npos);
        } else {
            EXPECT_EQ(joined(lines).find(kSensitivityStart), std::string::npos);
        }
        EXPECT_EQ(help::helpText(e.key, "A", "B") != lines, e.inserts);
    }
    for (const auto& [program, count] : perCalculator) {
        const auto texts = calc::row(program).help;
        ASSERT_NE(texts, nullptr) << program;
        EXPECT_EQ(texts().size(), count) << program;
    }
}

// The help screen that the row of a single-screen calculator picks from the
// window's gType and valuation date gX.
struct ScreenPick {
    Int64 type;
    double x;
    Int64 expected;
};

inline void expectHelpScreens(Int64 program, const std::vector<ScreenPick>& picks) {
    MainWindow w;
    w.gPrevProgram = program;
    w.gWindow = 1;
    w.gCheck = -1;  // no warning on the screen
    for (const ScreenPick& c : picks) {
        w.gType = c.type;
        w.gX = c.x;
        EXPECT_EQ(help::helpKey(w), (help::HelpKey{program, c.expected})) << c.type << " " << c.x;
    }
}

// A quoted sentence of a help text.
struct Quote {
    help::HelpKey key;
    std::string text;
    bool firstLine;  // the text's first sentence, on its first source line
};

inline void expectQuotes(const std::vector<Quote>& quotes) {
    for (const Quote& q : quotes) {
        SCOPED_TRACE(q.text);
        const std::vector<std::string> lines = bare(q.key);
        ASSERT_FALSE(lines.empty());
        if (q.firstLine)
            EXPECT_EQ(lines[0].rfind(q.text, 0), 0u);
        else
            EXPECT_NE(withoutMarks(joined(lines)).find(q.text), std::string::npos);
    }
}

// The description text of calculator `code` as its first screen writes it.
inline std::vector<std::string> description(Int64 code, Int64 cashFlows = 10) {
    const auto describe = calc::row(code).description;
    return describe ? describe(cashFlows) : std::vector<std::string>{};
}

// What a description text must look like.
struct DescriptionShape {
    Int64 code;
    std::size_t lines;
    std::vector<std::size_t> paragraphs;  // 1-based source lines opening a paragraph
};

inline void expectDescriptionShapes(const std::vector<DescriptionShape>& shapes) {
    for (const DescriptionShape& c : shapes) {
        SCOPED_TRACE(c.code);
        const std::vector<std::string> text = description(c.code);
        ASSERT_EQ(text.size(), c.lines);
        expectParagraphs(text, c.paragraphs);
    }
}

}  // namespace textchecks
