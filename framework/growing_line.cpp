/*
 * Measures a line being word-wrapped piece by piece. widthWith predicts the line's width with a
 * candidate word from the word's own width plus the blank-join kerning, cached per character.
 * append takes the word, and clear starts over. A word outside printable ASCII makes both measure
 * the whole string instead.
 */
#include "framework/growing_line.h"

#include <cmath>
#include <limits>

namespace {

// NaN marks a kerning slot not yet measured.
constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// Printable ASCII without the blank: the characters whose joins at a blank
// are worked out from pairs.
bool plain(unsigned char c) { return c > 0x20 && c < 0x7f; }

bool plain(const std::string& word) {
    for (const unsigned char c : word)
        if (!plain(c)) return false;
    return true;
}

}  // namespace

double kerning(Graphics& g, char a, char b) {
    // If "ab" measures 15.5 and "a" and "b" measure 8 each, the kerning is -0.5.
    return g.measureOnly(std::string{a, b}) - g.measureOnly(std::string(1, a)) - g.measureOnly(std::string(1, b));
}

double widthBeforeClosingBlanks(Graphics& g, const std::string& s, double sWidth) {
    const std::size_t end = s.find_last_not_of(' ');
    if (end == std::string::npos) return 0;
    const std::size_t blanks = s.size() - end - 1;
    if (blanks == 0) return sWidth;
    // Past a character that is not plain ASCII, the sums are not relied on, so the trimmed text is
    // measured.
    if (!plain(static_cast<unsigned char>(s[end]))) return g.measureOnly(s.substr(0, end + 1));
    // For "ab  " this takes off two blank widths, kern('b', ' ') and one kern(' ', ' ').
    double w = sWidth - static_cast<double>(blanks) * g.measureOnly(" ") - kerning(g, s[end], ' ');
    if (blanks > 1) w -= static_cast<double>(blanks - 1) * kerning(g, ' ', ' ');
    return w;
}

std::vector<std::string> splitAtBlanks(const std::string& s, std::size_t from) {
    std::vector<std::string> out;
    for (;;) {
        const std::size_t blank = s.find(' ', from);
        if (blank == std::string::npos) {
            // A blank at the end of s leaves an empty last word.
            out.push_back(from < s.size() ? s.substr(from) : std::string());
            return out;
        }
        out.push_back(s.substr(from, blank - from));
        from = blank + 1;
    }
}

GrowingLine::GrowingLine(Graphics& g) : g_(g) {
    before_.fill(kUnknown);
    after_.fill(kUnknown);
}

void GrowingLine::clear() {
    text_.clear();
    width_ = 0;
    haveAsked_ = false;
}

double GrowingLine::kern(char a, char b) {
    const bool blankFirst = a == ' ';
    // One of a and b is a blank, so the other character picks the slot.
    double& k = blankFirst ? before_[static_cast<unsigned char>(b)] : after_[static_cast<unsigned char>(a)];
    if (std::isnan(k)) k = kerning(g_, a, b);
    return k;
}

double GrowingLine::widthWith(const std::string& word) {
    if (!plain(word)) return measured(text_ + word);
    if (word.empty()) return width_;
    if (haveAsked_ && word == asked_) return askedWidth_;
    // A non-empty line ends with a blank, so the join is between that blank and the word's first
    // character.
    askedWidth_ = text_.empty() ? measured(word) : width_ + kern(' ', word.front()) + measured(word);
    asked_ = word;
    haveAsked_ = true;
    return askedWidth_;
}

void GrowingLine::append(const std::string& word) {
    if (!plain(word)) {
        text_ += word + ' ';
        width_ = measured(text_);
        haveAsked_ = false;
        return;
    }
    const double blank = measured(" ");
    if (word.empty())
        width_ = text_.empty() ? blank : width_ + kern(' ', ' ') + blank;
    else
        width_ = widthWith(word) + kern(word.back(), ' ') + blank;
    text_ += word + ' ';
    // The line has changed, so the remembered width with the last word asked about no longer
    // holds.
    haveAsked_ = false;
}
