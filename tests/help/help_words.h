#pragma once
// Comparing Help text by its words, whatever the line breaks.
#include <string>
#include <vector>

// The words of a text, blanks and paragraph marks dropped.
inline std::vector<std::string> wordsOf(const std::string& s) {
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (c == ' ' || c == '\r') {
            if (!w.empty()) out.push_back(w);
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(w);
    return out;
}
