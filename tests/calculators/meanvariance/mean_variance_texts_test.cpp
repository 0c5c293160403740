// The words of Mean-Variance Analysis: the description text of its setup
// screen and the help texts of its four screens.
#include <gtest/gtest.h>

#include "calculators/table.h"
#include "tests/calculators/texts_checks.h"

namespace {

using namespace textchecks;
using calc::MeanVariance;

TEST(MeanVarianceTexts, HelpTextsHaveTheirLinesParagraphsAndLength) {
    expectHelpShapes({
        {{MeanVariance, 1}, 4, {}, 337, false},
        {{MeanVariance, 2}, 2, {}, 126, false},
        {{MeanVariance, 3}, 6, {}, 588, true},
        {{MeanVariance, 4}, 2, {}, 133, false},
    });
    expectQuotes({
        {{MeanVariance, 2}, "After you enter the data needed for mean-variance analysis, click the Okay button.", true},
        {{MeanVariance, 4}, "Here is a graph of the Markowitz frontier of efficient portfolios.", true},
    });
}

TEST(MeanVarianceTexts, Description) { expectDescriptionShapes({{MeanVariance, 4, {}}}); }

}  // namespace
