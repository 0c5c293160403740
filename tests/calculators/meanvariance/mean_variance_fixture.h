#pragma once
// Mean-Variance Analysis started from its menu item, with the setup answered
// and the grid typed as the user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/calculators/timevalue/timevalue_paint_fixture.h"

class MeanVarianceTest : public TimeValuePaintTest {
protected:
    void SetUp() override {
        TimeValuePaintTest::SetUp();
        start("MeanVariance");
    }
    void okay() { press(); }
    // The setup screen: n risky assets, a safe asset or not, the data types.
    void setup(const std::string& n, bool safe, bool variances = false, bool covariances = false) {
        if (!safe) w().choiceButton(1).userClick();
        if (variances) w().choiceButton(3).userClick();
        if (covariances) w().choiceButton(5).userClick();
        type(n);
        okay();
    }
    // Types values into boxes 1, 2, ... in order and presses "Okay".
    void fill(const std::vector<std::string>& values) {
        for (std::size_t k = 0; k < values.size(); ++k) enterBox(static_cast<Int64>(k) + 1, values[k]);
        okay();
    }
    // The three assets of the worked example: means 6, 10, 14, standard
    // deviations 10, 20, 30, correlations 0.2, 0.1, 0.3, a safe return of 4.
    void threeAssets() {
        setup("3", true);
        fill({"6", "10", "14", "10", "20", "30", ".2", ".1", ".3", "4"});
    }
};
