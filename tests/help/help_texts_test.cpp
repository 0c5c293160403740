// The help text table: every calculator screen has its text, with its
// paragraphs, length, shared pieces and the values inserted from the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_texts.h"
#include "mainwindow/main_window.h"

namespace {

using help::HelpKey;

const std::string kCR = "\r";
const std::string kSensitivityStart =
    "(Unless you are sure of the values, it is usually a good idea to do a sensitivity analysis";
const std::string kSensitivityEnd = "reasonably robust or depends critically on certain key assumptions.)";

struct Expected {
    HelpKey key;
    std::size_t lines;
    std::vector<std::size_t> paragraphs;  // 1-based source lines opening a later paragraph
    std::size_t length;                   // lines joined by one blank, inserted values left out
    bool sensitivity;                     // the sensitivity sentence ends its first paragraph
};

// Every key a calculator can show, with the shape its text must have.
const std::vector<Expected> kExpected = {
    {{3, 1}, 3, {}, 218, false},   {{3, 2}, 4, {}, 418, true},    {{4, 1}, 3, {}, 218, false},
    {{4, 2}, 4, {}, 418, true},    {{5, 1}, 2, {}, 192, false},   {{5, 2}, 3, {}, 282, false},
    {{6, 1}, 2, {}, 161, false},   {{6, 2}, 5, {}, 463, true},    {{7, 1}, 3, {}, 178, false},
    {{7, 2}, 5, {}, 486, true},    {{7, 3}, 5, {}, 493, true},    {{8, 1}, 3, {}, 164, false},
    {{8, 2}, 5, {}, 446, true},    {{10, 1}, 3, {}, 223, false},  {{10, 2}, 5, {}, 469, true},
    {{11, help::kInputsOnly}, 7, {5}, 645, false},
    {{11, help::kPresentValueShown}, 4, {}, 380, true},
    {{11, help::kDatedValueShown}, 5, {}, 449, true},
    {{12, 1}, 5, {5}, 465, false}, {{12, 2}, 6, {}, 613, true},
    {{13, 1}, 4, {}, 355, false},  {{13, 2}, 10, {5, 7}, 855, true}, {{13, 5}, 3, {}, 297, false},
    {{14, 1}, 3, {}, 218, false},  {{14, 2}, 10, {5, 7}, 909, true}, {{14, 5}, 4, {}, 366, false},
    {{15, 1}, 3, {}, 233, false},  {{15, 2}, 7, {6}, 582, true},     {{15, 5}, 7, {5}, 635, false},
    {{16, 1}, 9, {5, 9}, 797, false}, {{16, 2}, 4, {}, 332, false},
    {{17, 1}, 5, {}, 537, false},  {{17, 2}, 4, {}, 410, true},
    {{18, 1}, 4, {}, 331, false},  {{18, 2}, 5, {}, 399, false},  {{18, 3}, 4, {}, 410, true},
    {{19, help::kInputsOnly}, 2, {}, 185, false},
    {{19, help::kResultsShown}, 7, {}, 646, true},
    {{20, 1}, 3, {}, 249, false},  {{20, 2}, 4, {}, 362, false},  {{20, 3}, 4, {}, 384, false},
    {{21, 1}, 4, {}, 337, false},  {{21, 2}, 2, {}, 126, false},  {{21, 3}, 6, {}, 588, true},
    {{21, 4}, 2, {}, 133, false},
    {{22, 1}, 3, {}, 270, false},  {{22, 2}, 4, {}, 448, true},
};

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? " " : "") + lines[i];
    return s;
}

std::string withoutMarks(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

// The stored text, placeholders removed, paragraph marks kept.
std::vector<std::string> bare(HelpKey key) { return help::helpText(key, "", ""); }

// The first paragraph's source lines.
std::vector<std::string> firstParagraph(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && lines[i].rfind(kCR, 0) == 0) break;
        out.push_back(lines[i]);
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(HelpTexts, EveryKeyHasItsLinesParagraphsAndLength) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(testing::Message() << "key " << e.key.program << "/" << e.key.screen);
        const std::vector<std::string> lines = bare(e.key);
        ASSERT_EQ(lines.size(), e.lines);
        ASSERT_LE(lines.size(), help::kMaxSourceLines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool opens = lines[i].rfind(kCR, 0) == 0;
            bool expected = false;
            for (std::size_t p : e.paragraphs) expected = expected || p == i + 1;
            EXPECT_EQ(opens, expected) << "line " << i + 1;
            const std::string body = opens ? lines[i].substr(1) : lines[i];
            EXPECT_FALSE(body.empty()) << "line " << i + 1;
            // Running text: no blank at either end, where it would double up
            // with the blank that joins two lines.
            EXPECT_NE(body.front(), ' ') << "line " << i + 1;
            EXPECT_NE(body.back(), ' ') << "line " << i + 1;
            for (unsigned char ch : body) EXPECT_TRUE(ch >= 32 && ch < 127) << "line " << i + 1;
        }
        EXPECT_EQ(joined(lines).size(), e.length);
    }
}

TEST(HelpTexts, TableHoldsExactlyTheseKeys) {
    EXPECT_EQ(help::helpTable().size(), kExpected.size());
    for (const Expected& e : kExpected) EXPECT_NE(help::storedHelpLines(e.key), nullptr);
    // Screens that do not exist have no text.
    for (HelpKey k : {HelpKey{3, 3}, HelpKey{9, 1}, HelpKey{13, 3}, HelpKey{21, 5}, HelpKey{1, 1}, HelpKey{2, 1},
                      HelpKey{11, 4}, HelpKey{19, 3}}) {
        EXPECT_EQ(help::storedHelpLines(k), nullptr) << k.program << "/" << k.screen;
        EXPECT_TRUE(help::helpText(k, "x", "y").empty());
    }
}

TEST(HelpTexts, QuotedSentencesStandAsTheyAre) {
    struct Quote {
        HelpKey key;
        std::string text;
        bool firstLine;  // the text's first sentence, on its first source line
    };
    const Quote quotes[] = {
        {{3, 1}, "Select one of these variables by clicking on its radio button.", true},
        {{3, 2}, "Here (in blue) is the value of the variable you selected, using the values that you entered in the other boxes.", true},
        {{6, 1}, "The program will determine a monthly saving plan that will pay for college.", true},
        {{6, 2}, "Here (in blue) is the estimated future cost of college and two savings plans that will pay for college.", true},
        {{7, 2}, "Click the Graph button for a graph of these values.", false},
        {{7, 3}, "Click the Table button for the numerical values.", false},
        {{11, help::kPresentValueShown}, "Shown (in blue) is the present value of your specified cash flow.", true},
        {{13, 2}, "Here (in blue) are the present value and future value of the annuity you selected.", true},
        {{13, 2}, "(Amortized Loans gives slightly different answers", false},
        {{13, 5}, "The first column shows the payment number: 1 for the first annuity payment, 2 for the second, etc.", true},
        {{14, 2}, "Here (in blue) is the value of the variable you selected, using the values you entered in the other boxes.", true},
        {{14, 2}, "(Annuities gives slightly different answers", false},
        {{14, 5}, "The first column shows the payment number: 1 for the first payment, 2 for the second, etc.", true},
        {{15, 1}, "Select the bond's yield to maturity or price by clicking on its radio button.", true},
        {{15, 5}, "The first column shows the coupon number: 1 for the first coupon, 2 for the second, etc.", true},
        {{20, 1}, "This program lets you test your ability to spot useful patterns in stock prices.", true},
        {{21, 2}, "After you enter the data needed for mean-variance analysis, click the Okay button.", true},
        {{21, 4}, "Here is a graph of the Markowitz frontier of efficient portfolios.", true},
    };
    for (const Quote& q : quotes) {
        SCOPED_TRACE(q.text);
        const std::vector<std::string> lines = bare(q.key);
        ASSERT_FALSE(lines.empty());
        if (q.firstLine)
            EXPECT_EQ(lines[0].rfind(q.text, 0), 0u);
        else
            EXPECT_NE(withoutMarks(joined(lines)).find(q.text), std::string::npos);
    }
    // The capitals of the stock texts.
    EXPECT_NE(joined(bare({17, 1})).find("ANNUAL growth rate"), std::string::npos);
    EXPECT_NE(joined(bare({17, 1})).find("ANNUAL required return"), std::string::npos);
    EXPECT_NE(joined(bare({18, 2})).find("ANNUAL growth rate"), std::string::npos);
}

TEST(HelpTexts, SensitivitySentenceEndsTheFirstParagraphWhereItBelongs) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(testing::Message() << "key " << e.key.program << "/" << e.key.screen);
        const std::vector<std::string> lines = bare(e.key);
        const std::string all = joined(lines);
        const std::string first = joined(firstParagraph(lines));
        if (e.sensitivity) {
            EXPECT_TRUE(endsWith(first, kSensitivityEnd));
            EXPECT_NE(first.find(kSensitivityStart), std::string::npos);
        } else {
            EXPECT_EQ(all.find(kSensitivityStart), std::string::npos);
        }
    }
}

TEST(HelpTexts, SharedPiecesAreWordForWord) {
    EXPECT_EQ(bare({3, 1}), bare({4, 1}));
    EXPECT_EQ(bare({3, 1}), bare({14, 1}));
    EXPECT_EQ(bare({3, 2}), bare({4, 2}));
    EXPECT_EQ(bare({17, 2}), bare({18, 3}));
    // Bonds swaps the first sentence of the solve-for text and keeps the rest.
    const std::string solveFor = joined(bare({3, 1}));
    const std::string bonds = joined(bare({15, 1}));
    const std::string firstSolve = "Select one of these variables by clicking on its radio button.";
    const std::string firstBonds = "Select the bond's yield to maturity or price by clicking on its radio button.";
    EXPECT_EQ(bonds.substr(firstBonds.size()), solveFor.substr(firstSolve.size()));
    // Its results text opens with the words of the shared results text.
    EXPECT_EQ(joined(firstParagraph(bare({15, 2}))), joined(bare({3, 2})));
    // Federal Income Taxes never asks for "Okay" on its data screen.
    EXPECT_EQ(joined(bare({5, 1})).find("Okay"), std::string::npos);
    // The Retirement Planner names the button that leads to the other view and "Data".
    EXPECT_NE(joined(bare({7, 2})).find("Data button"), std::string::npos);
    EXPECT_NE(joined(bare({7, 3})).find("Data button"), std::string::npos);
}

TEST(HelpTexts, KeyFollowsTheScreenOrWhatTheSingleScreenShows) {
    struct Case {
        Int64 program, window, type;
        double x;
        HelpKey expected;
    };
    const Case cases[] = {
        {3, 2, 0, 0.0, {3, 2}},
        {13, 5, 2, 7.0, {13, 5}},  // type and date matter only for 11 and 19
        {21, 4, 1, 0.0, {21, 4}},
        {11, 1, 2, 0.0, {11, help::kPresentValueShown}},
        {11, 1, 2, 5.0, {11, help::kDatedValueShown}},
        {11, 1, 2, -3.0, {11, help::kDatedValueShown}},  // a past date is not 0
        {11, 1, 2, 1e-10, {11, help::kDatedValueShown}},
        {11, 1, 1, 0.0, {11, help::kInputsOnly}},
        {11, 1, 1, 5.0, {11, help::kInputsOnly}},  // inputs only, whatever the date
        {11, 1, 0, 5.0, {11, help::kInputsOnly}},
        {11, 1, 3, 0.0, {11, help::kInputsOnly}},
        {19, 1, 2, 0.0, {19, help::kResultsShown}},
        {19, 1, 1, 0.0, {19, help::kInputsOnly}},
        {19, 1, 4, 9.0, {19, help::kInputsOnly}},
    };
    for (const Case& c : cases) {
        const HelpKey k = help::helpKey(c.program, c.window, c.type, c.x);
        EXPECT_EQ(k, c.expected) << c.program << " " << c.window << " " << c.type << " " << c.x;
    }
    // The two results texts of Present/Future Value differ from each other
    // and from the inputs text.
    EXPECT_NE(bare({11, help::kPresentValueShown}), bare({11, help::kDatedValueShown}));
    EXPECT_NE(bare({11, help::kInputsOnly}), bare({11, help::kPresentValueShown}));
}

TEST(HelpTexts, BondPriceIsInsertedAsFormatted) {
    MainWindow w;
    // The reinvestment table keeps the price formatted with two decimals.
    const std::vector<std::string> lines = help::helpText({15, 5}, "", w.formatNumber(1000, 2));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[6], "total future value to the initial price: $1,000.00*(1 + R)^t = column 4");
    const std::vector<std::string> big = help::helpText({15, 5}, "", w.formatNumber(1234567.891, 2));
    EXPECT_EQ(big[6], "total future value to the initial price: $1,234,567.89*(1 + R)^t = column 4");
}

TEST(HelpTexts, DividendFrequencyIsInserted) {
    struct Case {
        const char* word;
        const char* noun;
    };
    const Case cases[] = {{"annual", "years"}, {"semi-annual", "half-years"}, {"quarterly", "quarters"}, {"monthly", "months"}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = help::helpText({18, 2}, c.word, c.noun);
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[0], std::string("To implement the model, you need to specify these numerical values: the size of next ") +
                                c.word + " dividend");
        EXPECT_EQ(lines[1], std::string("(or other cash payment), the number of ") + c.noun +
                                " in each stage and the ANNUAL growth rate");
    }
}

TEST(HelpTexts, OnlyTheTwoInsertingTextsChangeWithTheWindowValues) {
    for (const Expected& e : kExpected) {
        const bool inserts = e.key == HelpKey{15, 5} || e.key == HelpKey{18, 2};
        EXPECT_EQ(help::helpText(e.key, "A", "B") != bare(e.key), inserts) << e.key.program << "/" << e.key.screen;
    }
    // A value that looks like a placeholder is inserted as it stands.
    const std::vector<std::string> lines = help::helpText({18, 2}, help::kName2Slot, "quarters");
    EXPECT_NE(lines[0].find(std::string("next ") + help::kName2Slot + " dividend"), std::string::npos);
}

TEST(HelpTexts, WarningSentence) {
    EXPECT_EQ(std::string(help::kWarningSentence).size(), 83u);
    EXPECT_NE(std::string(help::kWarningSentence).find("entry.  Otherwise"), std::string::npos);
}

}  // namespace
