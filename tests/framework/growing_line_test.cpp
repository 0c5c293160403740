// A line grown word by word measures what the whole line measures, while
// each word is measured once. The surface here kerns pairs of characters,
// blanks included, the way a real font may: its width of a string is the sum
// of its characters' advances plus the kerning of each neighbouring pair,
// all in steps of 1/64 pixel as Qt's fixed-point widths are.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/growing_line.h"

namespace {

class KerningSurface : public Graphics {
public:
    // Widths asked for, in order.
    std::vector<std::string> measured;

    double widthOf(const std::string& s) const {
        double w = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            w += c == ' ' ? 3.25 : c >= 0x80 ? 5.0 : 5.0 + (c % 7) / 64.0;
            if (i + 1 < s.size()) {
                const auto it = kerning.find({s[i], s[i + 1]});
                if (it != kerning.end()) w += it->second;
            }
        }
        return w;
    }

    double stringWidth(const std::string& s) override {
        measured.push_back(s);
        return widthOf(s);
    }

    void setForeColor(Color) override {}
    Color foreColor() const override { return {}; }
    void setPenWidth(Int64) override {}
    void setTextFont(const std::string&) override {}
    std::string textFont() const override { return "kerned"; }
    void setTextSize(Int64) override {}
    Int64 textSize() const override { return 12; }
    void setBold(bool) override {}
    void setUnderline(bool) override {}
    void drawString(const std::string&, Int64, Int64) override {}
    void drawLine(Int64, Int64, Int64, Int64) override {}
    void drawRect(Int64, Int64, Int64, Int64) override {}
    void fillRect(Int64, Int64, Int64, Int64) override {}
    void fillOval(Int64, Int64, Int64, Int64) override {}
    Int64 width() const override { return 640; }
    Int64 height() const override { return 480; }

private:
    // Pairs as a font like Arial kerns them, the blank among them.
    const std::map<std::pair<char, char>, double> kerning = {
        {{'A', 'V'}, -1.25},  {{'T', 'o'}, -0.75},   {{' ', 'A'}, -0.515625}, {{' ', 'T'}, -0.25},
        {{'A', ' '}, -0.125}, {{'.', ' '}, 0.046875}, {{' ', ' '}, 0.5},      {{'r', '.'}, -0.375},
        {{'Y', ' '}, -0.25},  {{' ', '('}, 0.015625},
    };
};

// Grows a line over the words of text, as a wrapper does: for each word the
// width with it, then the word taken; a new line after `limit`.
void expectWholeLineWidths(KerningSurface& g, const std::string& text, double limit) {
    GrowingLine line(g);
    for (const std::string& word : splitAtBlanks(text)) {
        const std::string candidate = line.text() + word;
        ASSERT_EQ(line.widthWith(word), g.widthOf(candidate)) << "'" << candidate << "'";
        if (line.widthWith(word) >= limit) line.clear();
        line.append(word);
        ASSERT_EQ(line.widthWith(""), g.widthOf(line.text())) << "'" << line.text() << "'";
    }
}

TEST(GrowingLine, MeasuresWhatTheWholeLineMeasuresWhereBlanksKern) {
    const std::vector<std::string> texts = {
        "AV To. A Tower Yes. (An asset's duration) T A  A   T",
        " leading blank, trailing blank ",
        "Mr. Y A. r. AVA AV A",
        "",
        "one",
        "  ",
        "caf\xC3\xA9 d\xC3\xA9j\xC3\xA0 A\xC3\xBC T",  // words that are not plain ASCII
    };
    for (const std::string& text : texts)
        for (double limit : {20.0, 60.0, 1000.0}) {
            KerningSurface g;
            expectWholeLineWidths(g, text, limit);
        }
}

TEST(GrowingLine, MeasuresEachWordOnceAndNeverTheWholeLine) {
    KerningSurface g;
    GrowingLine line(g);
    const std::vector<std::string> words = {"The", "longer", "the", "asset's", "duration,", "the", "more", "A", "To"};
    for (const std::string& w : words) {
        line.widthWith(w);
        line.append(w);
    }
    EXPECT_EQ(line.text(), "The longer the asset's duration, the more A To ");
    EXPECT_EQ(line.widthWith(""), g.widthOf(line.text()));
    // Only words, single characters and the pairs they meet in: no string
    // with more than one character beside a blank.
    std::map<std::string, int> times;
    for (const std::string& s : g.measured) {
        ++times[s];
        if (s.find(' ') != std::string::npos) {
            EXPECT_LE(s.size(), 2u) << "'" << s << "'";
        }
    }
    // A word once, however often it is asked about before it is taken; a
    // character also for the pairs it is in.
    EXPECT_EQ(times["longer"], 1);
    EXPECT_EQ(times["duration,"], 1);
    EXPECT_EQ(times["the"], 2);  // it occurs twice
    EXPECT_EQ(times["A"], 3);    // the word, and alone for its pairs with a blank
}

TEST(GrowingLine, AWordThatIsNotPlainAsciiMeasuresTheLineWhole) {
    KerningSurface g;
    GrowingLine line(g);
    line.append("Prix");
    EXPECT_EQ(line.widthWith("\xC3\xA0"), g.widthOf("Prix \xC3\xA0"));
    EXPECT_EQ(g.measured.back(), "Prix \xC3\xA0");
    line.append("\xC3\xA0");
    EXPECT_EQ(g.measured.back(), "Prix \xC3\xA0 ");
    // Plain words after it join by pairs again.
    EXPECT_EQ(line.widthWith("Tout"), g.widthOf("Prix \xC3\xA0 Tout"));
    EXPECT_EQ(g.measured.back(), "Tout");
}

TEST(GrowingLine, ClosingBlanksComeOffAWidthAsTheyKern) {
    KerningSurface g;
    for (const std::string& s : {std::string("Yes A "), std::string("Mr. "), std::string("AV  "), std::string("A   "),
                                 std::string("x"), std::string("   "), std::string("caf\xC3\xA9 ")}) {
        const std::size_t end = s.find_last_not_of(' ');
        const std::string shown = end == std::string::npos ? "" : s.substr(0, end + 1);
        EXPECT_EQ(widthBeforeClosingBlanks(g, s, g.widthOf(s)), g.widthOf(shown)) << "'" << s << "'";
    }
}

TEST(SplitAtBlanks, EveryBlankSeparatesSoJoiningGivesTheTextBack) {
    using Words = std::vector<std::string>;
    EXPECT_EQ(splitAtBlanks("one two"), (Words{"one", "two"}));
    EXPECT_EQ(splitAtBlanks("a  b "), (Words{"a", "", "b", ""}));
    EXPECT_EQ(splitAtBlanks(" x"), (Words{"", "x"}));
    EXPECT_EQ(splitAtBlanks(""), (Words{""}));
    EXPECT_EQ(splitAtBlanks("\rnew paragraph", 1), (Words{"new", "paragraph"}));
    EXPECT_EQ(splitAtBlanks("\r", 1), (Words{""}));
}

}  // namespace
