// Seeded random input for Retirement Planner, Buy or Lease a Car? and Loan
// Shopper: every box gets values of every kind, up to the longest the field
// takes, and every button is pressed in turn. Whatever is typed, no handler
// fails, nothing drawn on the window or the page reads NaN or Inf, and no
// line leaves the window.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "tests/screens/calculator_fixture.h"

namespace {

class LabelledScreensRandomInput : public CalculatorTest {
protected:
    std::mt19937_64 rng;
    int accepted = 0;  // presses that reached the results

    std::string randomEntry() {
        static const std::vector<std::string> fixed = {
            "",          "0",           "1",          "-1",        "12",        "0.5",      "99999999",
            "-99999999", "9999999999",  "0.0000001",  "-100",      "-99.99999", "100",      "300",
            "299",       "100.01",      "0.9",        "36",        "25000",     "1e999",    "--5",
            ".",         "7.75",        "65",         "-0.0000001"};
        std::uniform_int_distribution<int> kind(0, 2);
        if (kind(rng) < 2) return fixed[std::uniform_int_distribution<std::size_t>(0, fixed.size() - 1)(rng)];
        // Any digits, a point and a sign, as long as the field allows.
        std::string s;
        const int len = std::uniform_int_distribution<int>(1, 10)(rng);
        if (std::uniform_int_distribution<int>(0, 3)(rng) == 0) s += '-';
        for (int i = 0; i < len; ++i) s += static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(rng));
        if (std::uniform_int_distribution<int>(0, 2)(rng) == 0) s.insert(s.size() / 2, ".");
        return s;
    }

    // Nothing drawn is a non-number, and every line stays inside the window
    // (or the page, which has the window's size).
    void expectSound(const RecordingGraphics& g, const std::string& where) {
        // How the number formatting writes a value that is not a number.
        static const std::regex nonNumber("NaN|(^|[^A-Za-z])Inf($|[^a-z])");
        for (const DrawOp* op : g.texts())
            EXPECT_FALSE(std::regex_search(op->text, nonNumber)) << where << ": " << op->text;
        for (const DrawOp* op : g.lines()) {
            EXPECT_TRUE(op->x >= 0 && op->x <= w().width() && op->x2 >= 0 && op->x2 <= w().width()) << where;
            EXPECT_TRUE(op->y >= 0 && op->y <= w().height() && op->y2 >= 0 && op->y2 <= w().height()) << where;
        }
    }
    void paintAndPrint(const std::string& where) {
        RecordingGraphics g(w().width(), w().height());
        w().Event_Paint(g);
        expectSound(g, where);
        App()._Print_Action();
        ASSERT_FALSE(tp.platform.printJobs.empty());
        expectSound(tp.platform.printJobs.back()->graphics, where + " (page)");
    }

    // likely[k]: values of box k + 1 that pass its checks, ordinary and
    // extreme, so that many presses reach the results.
    void run(const std::string& item, const std::vector<std::vector<std::string>>& likely, std::uint64_t seed) {
        rng.seed(seed);
        choose(item);
        const Int64 boxes = static_cast<Int64>(likely.size());
        for (int round = 0; round < 60; ++round) {
            const std::string where = item + " seed " + std::to_string(seed) + " round " + std::to_string(round);
            const bool plausible = round % 2 == 0;
            for (Int64 k = 1; k <= boxes; ++k) {
                const auto& values = likely[static_cast<std::size_t>(k - 1)];
                const bool pick = plausible || std::uniform_int_distribution<int>(0, 1)(rng) == 0;
                enterBox(k, pick ? values[std::uniform_int_distribution<std::size_t>(0, values.size() - 1)(rng)]
                                 : randomEntry());
            }
            press();
            if (w().gWindow != 1) ++accepted;
            paintAndPrint(where);
            // Every button of the screens that follow, then back to the
            // data screen.
            for (int step = 0; step < 4 && w().gWindow != 1; ++step) {
                ScrollBar& bar = w().ResultsScrollBar();
                if (bar.visible()) {
                    bar.userSetValue(std::uniform_int_distribution<Int64>(1, bar.maximum())(rng));
                    paintAndPrint(where + " scrolled");
                }
                press();
                paintAndPrint(where + " step " + std::to_string(step));
            }
            if (w().gWindow != 1 && w().ColorButton(0).visible()) w().ColorButton(0).userPush();
            if (w().gWindow != 1) press();
            ASSERT_EQ(w().gWindow, 1) << where;
            ASSERT_TRUE(tp.platform.errors.empty()) << where << ": " << tp.platform.errors.front();
        }
    }
};

TEST_F(LabelledScreensRandomInput, RetirementPlanner) {
    const std::vector<std::vector<std::string>> likely = {
        {"100000", "-5000000", "0", "99999999", "-99999999"},
        {"40000", "0", "99999999"},
        {"30000", "0", "99999999"},
        {"3", "0", "-99.99999", "5000", "99999999", "-50"},
        {"3", "0", "-99.99999", "5000", "99999999", "-50"},
        {"2", "0", "-99.99999", "5000", "99999999", "-50"},
        {"0", "25", "60", "298"},
        {"65", "0", "400", "99999999"},
        {"80", "299", "61", "100"},
        {"7", "-99.99999", "5000", "99999999", "0"},
    };
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) run("Retirement", likely, seed);
    EXPECT_GT(accepted, 40);  // a fair share of the presses reached the results
}

TEST_F(LabelledScreensRandomInput, BuyOrLease) {
    const std::vector<std::vector<std::string>> likely = {
        {"25000", "0.01", "99999999"},
        {"1000", "0", "-99999999", "24999.99"},
        {"12", "1", "99999999"},
        {"36", "1", "99999999"},
        {"500", "0", "-500", "99999999", "0.01"},
        {"12500", "0", "-12500", "99999999"},
    };
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) run("BuyLease", likely, seed);
    EXPECT_GT(accepted, 40);  // a fair share of the presses reached the results
}

TEST_F(LabelledScreensRandomInput, LoanShopper) {
    const std::vector<std::vector<std::string>> likely = {
        {"100000", "0.01", "99999999"},
        {"7.75", "0", "-99.99999", "99999999", "-50"},
        {"30", "100", "0.5", "21", "15.5", "0.09"},
        {"12", "1", "99999999", "12.9"},
        {"4500", "0", "-99999999", "99999.99"},
        {"5000", "0", "-99999999", "99999999"},
    };
    for (std::uint64_t seed : {1u, 7u, 42u, 2024u}) run("LoanShop", likely, seed);
    EXPECT_GT(accepted, 40);  // a fair share of the presses reached the results
}

}  // namespace
