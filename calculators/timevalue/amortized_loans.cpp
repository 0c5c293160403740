// Amortized Loans: five attributes of a level-payment loan (amount, annual
// rate, payments a year, number of payments, payment); any four give the
// fifth. Its results screen and the loan table.
#include <cmath>
#include <string>

#include "calculators/timevalue/level_payments.h"
#include "calculators/timevalue/loan_values.h"
#include "charts/graph_module.h"
#include "framework/text.h"
#include "calculators/timevalue/tables.h"
#include "calculators/timevalue/timevalue.h"
#include "mainwindow/main_window.h"

namespace {

bool fractional(double v) { return v > std::floor(v); }

// The table of the loan in the registers.
timevalue::LoanTableRows loanTable(const MainWindow& w) { return {w.gPV, w.gR, static_cast<double>(w.gK), w.gX}; }

}  // namespace

void loanResults(MainWindow& w) {
    const Int64 choice = w.gChoice;
    if (choice != 0) w.gPV = w.gBoxVal(1);
    if (choice != 1) w.gR = w.gBoxVal(2);
    const double k = choice != 2 ? w.gBoxVal(3) : 0;
    const double n = choice != 3 ? w.gBoxVal(4) : 0;
    if (choice != 4) w.gX = w.gBoxVal(5);
    w.gCheck = -1;

    auto reject = [&w](Int64 box, const char* message) {
        w.gCheck = box;
        w.gWarning = message;
    };
    if (choice != 0 && w.gPV <= 0) return reject(1, "The amount borrowed must be a positive number.");
    if (choice != 1 && w.gR <= -100) return reject(2, "Please choose an interest rate that is larger than -100%.");
    if (choice != 2 && k <= 0) return reject(3, "Please choose a positive value for the number of payments per year.");
    if (choice != 2 && fractional(k))
        return reject(3, "The number of payments per year must be an integer (whole) number.");
    if (choice != 3 && n <= 0) return reject(4, "Please choose a positive value for the total number of payments.");
    if (choice != 3 && fractional(n))
        return reject(4, "The total number of payments must be an integer (whole) number.");
    // The results step runs through the loan table once.
    if (choice != 3 && n > static_cast<double>(timevalue::kMaxTableRows))
        return reject(4, "The total number of payments must not be larger than 100,000.");
    if (choice != 4 && w.gX <= 0) return reject(5, "The periodic loan payments must be positive.");

    w.gK = toInt64(k);
    graphModule.gN = toInt64(n);

    const double amount = w.gPV;
    const double R = w.gR;
    const double K = static_cast<double>(w.gK);
    const double N = static_cast<double>(graphModule.gN);
    const double X = w.gX;
    const double i = 0.01 * R / K;
    const double B = timevalue::overflowBound();

    // Plausibility: every test of the solved attribute runs, and the last
    // one that fails is the one reported.
    switch (choice) {
        case 1: {
            const double a = K * X / 100;
            if (a > amount && std::log(a - amount) > std::log(a) - N * std::log(1 + 100 / K))
                reject(5, "The annual interest rate is larger than 10,000%!");
            break;
        }
        case 0:
        case 4:
            if (N * std::log(1 + i) > B) reject(1, "Please choose a smaller interest rate.");
            if (-N * std::log(1 + i) > B) reject(1, "Please choose a larger interest rate.");
            break;
        case 3:
            if (0.01 * R * amount >= K * X)
                reject(4, "These payments don't cover the interest and thus are not large enough to ever pay off this loan!");
            break;
        case 2:
            if (R >= 0 && amount > N * X)
                reject(4, "Unless the loan rate is negative, the sum of the payments cannot be less than the amount borrowed!");
            if (R > 0 && N * X == amount)
                reject(4, "Because the sum of the payments equals the amount borrowed, this loan must be repaid immediately!");
            if (R == 0 && Round(amount) != Round(N * X))
                reject(4, "If the interest rate is 0%, the sum of the payments must equal the amount borrowed!");
            if (X > R * amount && std::log(1 - R * amount / X) > -N * std::log(1 + R))
                reject(4, "The payments are so large relative to the amount borrowed that you must wait more than 100 years between payments!");
            break;
        default:
            break;
    }
    if (w.gCheck >= 0) return;

    double solvedAmount = amount, solvedRate = R, solvedX = X;
    Int64 solvedK = w.gK, solvedN = graphModule.gN;
    switch (choice) {
        case 0:
            solvedAmount = timevalue::loanAmount(R, K, N, X);
            // The duration is a sum over the amount: none for a loan of $0.00.
            if (solvedAmount == 0)
                return reject(5, "The amount these payments repay rounds to $0.00; please choose a larger payment.");
            break;
        case 1: {
            if (std::fabs(amount - N * X) < 0.0001) {
                solvedRate = 0;
                break;
            }
            // Newton from the perpetuity rate X / amount, which lies above the
            // answer; the solver keeps every step above -100% and ends.
            double r = 0;
            // The solved annual rate must be one the rate box would accept:
            // above -100%, also when the rate per period is.
            if (!timevalue::solveLevelYield(X, 0, N, amount, X / amount, r) || !std::isfinite(100 * r * K) ||
                100 * r * K <= -100)
                return reject(5, "No interest rate above -100% repays this loan with these payments.");
            solvedRate = 100 * r * K;
            break;
        }
        case 2: {
            if (R == 0) {
                solvedK = 1;
                break;
            }
            // The payments fix the rate per period j; then m = (R / 100) / j.
            // One payment a year is where the search starts.
            double j = 0;
            const bool found = timevalue::solveLevelYield(X, 0, N, amount, 0.01 * R, j);
            const double m = found ? 0.01 * R / j : 0;
            if (!found || !(m > 0) || !(m < 1e15))
                return reject(4, "No number of payments per year repays this loan at this interest rate.");
            if (m < 0.5)
                return reject(4, "These payments would come less than once a year; please choose smaller payments or more of them.");
            solvedK = toInt64(Round(m));
            // The answer is a whole number of payments a year, and the table
            // runs the loan at that frequency, ending with the balance the
            // rounding leaves. Where that balance is larger than the loan
            // (0.75 a year shown as 1: 60,000 payments of 40,000 on 200,000 at
            // 15% leave one past the range of numbers), table and answer
            // would not describe this loan: refused instead.
            if (!timevalue::balanceLeftWithin(amount, R, static_cast<double>(solvedK), N, X, amount)) {
                w.gCheck = 5;
                w.gWarning = "Rounded to " + Str(solvedK) + (solvedK == 1 ? " payment" : " payments") +
                             " a year, these payments no longer fit this loan; please change the payment.";
                return;
            }
            break;
        }
        case 3: {
            const double S = timevalue::loanPaymentsNeeded(amount, R, K, X);
            const double count = S == std::floor(S) ? S : std::ceil(S);
            if (!(count <= static_cast<double>(timevalue::kMaxTableRows)))
                return reject(4, "Repaying this loan would take more than 100,000 payments; please choose a larger payment.");
            solvedN = toInt64(count);
            break;
        }
        case 4:
            // A payment of an exact half cent (1001.10 / 60 = 16.685) rounds up.
            solvedX = timevalue::loanPayment(amount, R, K, N);
            break;
        default:
            break;
    }

    w.gPV = solvedAmount;
    w.gR = solvedRate;
    w.gK = solvedK;
    graphModule.gN = solvedN;
    w.gX = solvedX;
    const double values[5] = {w.gPV, w.gR, static_cast<double>(w.gK), static_cast<double>(graphModule.gN), w.gX};
    if (choice >= 0 && choice <= 4) {
        w.gBoxEntry(choice + 1) = 1;
        w.gBoxVal(choice + 1) = values[choice];
    }

    const double dK = static_cast<double>(w.gK);
    const double dN = static_cast<double>(graphModule.gN);
    w.gDuration = timevalue::loanDurationYears(w.gPV, w.gR, dK, dN, w.gX);
    w.gName1 = timevalue::frequencyWord(w.gK);
    timevalue::keepRowMarks(w, loanTable(w), graphModule.gN);
}

void paintAmortized(MainWindow& w, Graphics& g) {
    const Int64 screen = w.gWindow;
    if (screen != 1 && screen != 2 && screen != 5) return;

    for (Int64 i = w.gFirst(screen); i <= w.gLast(screen); ++i) w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
    const Int64 L = w.gY(w.gLast(screen));
    const Int64 width = w.width();
    const Int64 valueEdge = width - graphModule.gRightMargin;

    if (screen == 1) {
        const char* labels[5] = {
            "Amount borrowed (if $100,000, enter 100000):",
            "Annual interest rate on loan (if 14.25%, enter 14.25):",
            "Number of payments per year (if monthly, enter 12):",
            "Total number of payments (if 60 monthly payments, enter 60):",
            "Size of periodic payments (if $1,000/month, enter 1000):",
        };
        w.showBoxes(g);
        for (Int64 k = 0; k < 5; ++k) w.textPrinter(g, labels[k], 60, valueEdge, w.gMinY + 12 + 30 * k, 0);
        if (w.gCheck >= 0) w.printWarning(g, L + 195);
        return;
    }

    if (screen == 2) {
        const Int64 y0 = L + 30;
        const std::string values[5] = {
            "$" + w.formatNumber(w.gPV, 2),
            w.formatNumber(w.gR, 2) + "%",
            Str(w.gK),
            Str(graphModule.gN),
            "$" + w.formatNumber(w.gX, 2),
        };
        const std::string labels[5] = {
            "Amount borrowed:",
            "Annual interest rate on loan:",
            "Number of payments per year:",
            "Total number of " + w.gName1 + "payments:",
            "Size of " + w.gName1 + "payments:",
        };
        for (Int64 row = 0; row < 5; ++row) {
            const Int64 y = y0 + 25 * row;
            if (row == w.gChoice) g.setForeColor(kBlue);
            w.textPrinter(g, labels[row], 30, width, y, 0);
            w.textPrinter(g, values[row], 30, valueEdge, y, 2);
            g.setForeColor(kBlack);
        }
        const Int64 base = y0 + 125;
        w.textPrinter(g, "Duration of this loan:", 30, width, base, 0);
        w.textPrinter(g, w.formatNumber(w.gDuration, 2) + " years", 30, valueEdge, base, 2);
        g.setForeColor(kBlack);

        for (Int64 i = w.gDurFirst; i <= w.gDurLast; ++i) {
            w.gDurLeft(i) = 30;
            w.gDurY(i) = base + 15 * i;
            w.textPrinter(g, w.gDurMsg(i), w.gDurLeft(i), w.gDurRight(i), w.gDurY(i), w.gDurJustify(i));
        }

        // The hints about the Data and Table buttons are of no use on paper.
        if (w.gPrinting != 1) {
            for (Int64 i = w.gFirst(3); i <= w.gLast(3); ++i) {
                w.gY(i) = w.gDurY(w.gDurLast) + 40 + 15 * (i - w.gFirst(3));
                w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
            }
            g.setForeColor(kBlue);
            for (Int64 i = w.gFirst(4); i <= w.gLast(4); ++i) {
                w.gY(i) = w.gY(w.gLast(3)) + 40 + 15 * (i - w.gFirst(4));
                w.textPrinter(g, w.gMsg(i), w.gLeft(i), w.gRight(i), w.gY(i), w.gJustify(i));
            }
            g.setForeColor(kBlack);
        }
        return;
    }

    // The loan table, 510 px wide and centred; on paper 80 px further left.
    const Int64 x0 = timevalue::fiveColumnLeft(w, 80);
    timevalue::fiveColumnHeads(w, g, x0, L + 30,
                               {{"payment", "number"},
                                {"total", "payment ($)"},
                                {"interest", "payment ($)"},
                                {"principal", "payment ($)"},
                                {"unpaid", "balance ($)"}});

    Int64 y = L + 50;
    const Int64 N = graphModule.gN;
    // The payments and the "Total" row.
    const auto [first, last] = timevalue::pagedRows(w, g, N + 1, y);

    // Only the payments in view are worked out, from the mark before them.
    const timevalue::LoanTableRows table = loanTable(w);
    timevalue::LoanTableRows::State state = timevalue::stateAfter(w, table, first - 1);
    for (Int64 j = first; j <= std::min(last, N); ++j) {
        const auto [interest, principal] = table.next(state, j);
        y += 15;
        w.textPrinter(g, Str(j), x0, x0 + 59, y, 1);
        w.textPrinter(g, w.formatNumber(w.gX, 2), x0 + 60, x0 + 169, y, 2);
        w.textPrinter(g, timevalue::cell(w, interest), x0 + 170, x0 + 279, y, 2);
        w.textPrinter(g, timevalue::cell(w, principal), x0 + 280, x0 + 389, y, 2);
        w.textPrinter(g, timevalue::cell(w, state[0]), x0 + 390, x0 + 499, y, 2);
    }
    if (last == N + 1) {
        // The state after the last payment: its totals.
        const auto [balance, totalPaid, totalInterest] = state;
        y += 15;
        w.textPrinter(g, "Total", x0, x0 + 59, y, 1);
        w.textPrinter(g, w.formatNumber(totalPaid, 2), x0 + 60, x0 + 169, y, 2);
        w.textPrinter(g, timevalue::cell(w, totalInterest), x0 + 170, x0 + 279, y, 2);
        w.textPrinter(g, w.formatNumber(w.gPV, 2), x0 + 280, x0 + 389, y, 2);
    }
    if (w.gPrinting == 1) w.gXpixel += 80;
}
