// The four stock and option calculators driven at random, as a user might:
// realistic and hostile entries in every visible box, every radio button,
// the main button and File > "Print", on fixed seeds. No error may escape a
// handler, no drawn text may be a non-finite number, and every text must lie
// inside the window or the page.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "calculators/table.h"
#include "tests/calculators/stocks/stocks_fixture.h"

namespace {

// Ordinary values, most of the time, so that calculations are accepted and
// their results drawn; and hostile ones.
const char* const kOrdinary[] = {"1", "2", "4", "12", "0.5", "3", "5", "10", "12.5", "20", "40", "47", "7.25", "20.5", "1.2", "100"};
const char* const kHostile[] = {"",           "-",           "0",          "2.5",        "-1",         "-100",
                                "-99.99",     "0.0000000001", "9999999999", "-9999999999", "1e999",     "nan",
                                "1,5",        "1200",        "1201",       "36500",      "1000",       "12345678901234567890",
                                "-50",        "99999999",    "0.9",        "20.7499"};

class StocksRandom : public StocksTest {
protected:
    // A drawn text that is a number the arithmetic could not give: "nan",
    // "inf" and their spellings, as a word of their own.
    static bool nonFinite(const std::string& s) {
        static const std::regex bad("(^|[^A-Za-z])(nan|NaN|NAN|inf|Inf|INF)([^A-Za-z]|$)");
        return std::regex_search(s, bad);
    }
    // printed: the warning, centred over the window at size 14, is fitted to
    // the page by the shared warning drawing, not by the calculators.
    void checkDrawing(const RecordingGraphics& g, Int64 width, const std::string& where, bool printed = false) {
        for (const DrawOp& op : g.ops) {
            if (op.kind != DrawOp::Kind::Text || op.text.empty()) continue;
            ASSERT_FALSE(nonFinite(op.text)) << where << ": \"" << op.text << "\"";
            if (printed && op.text == w().gWarning) continue;
            ASSERT_GE(op.x, 0) << where << ": \"" << op.text << "\"";
            ASSERT_LE(op.x + textWidth(op.text, op.size), width) << where << ": \"" << op.text << "\"";
        }
    }
    void run(unsigned seed, int steps) {
        std::mt19937 rng(seed);
        auto pick = [&](std::size_t n) { return static_cast<int>(rng() % n); };
        const char* items[4] = {"Stocks", "StocksMulti", "StockPE", "Options"};
        for (int step = 0; step < steps; ++step) {
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
            const int action = pick(60);
            if (action == 0 || !calc::isCalculator(w().gProgram)) {
                choose(items[pick(4)]);
            } else if (action <= 35 && w().gBoxShow == 1 && graphModule.gNumBoxes > 0) {
                const Int64 k = 1 + pick(static_cast<std::size_t>(graphModule.gNumBoxes));
                if (w().gBoxVisible(k) == 1)
                    enterBox(k, pick(4) > 0 ? kOrdinary[pick(std::size(kOrdinary))] : kHostile[pick(std::size(kHostile))]);
            } else if (action <= 42) {
                const Int64 i = pick(9);
                if (w().choiceButton(i).visible()) w().choiceButton(i).userClick();
            } else if (action <= 55) {
                press();
            } else if (w().gPrint == 1) {
                RecordingGraphics& page = print();
                checkDrawing(page, page.width(), where + " (printed)", true);
            }
            ASSERT_TRUE(tp.platform.errors.empty()) << where << ": " << tp.platform.errors.front();
            checkDrawing(paint(), w().width(), where);
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(StocksRandom, SeveralSeeds) {
    for (unsigned seed : {1u, 2u, 3u, 17u, 2024u}) {
        SetUp();
        run(seed, 4000);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
