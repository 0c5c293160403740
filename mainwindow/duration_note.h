#pragma once
// The duration note: five source lines that flow into one paragraph under
// the duration line of the results screens of Annuities, Amortized Loans,
// Bonds, Stocks (Dividend-Discount) and Stocks (Multi-Stage).
namespace duration {

inline constexpr const char* kNote[5] = {
    "(An asset's duration is a present-value weighted average of how soon the cash flow",
    "is received.  The longer the asset's duration, the more sensitive is its price to",
    "interest-rate fluctuations.  In particular, the percentage change in an asset's price",
    "resulting from a one-percentage-point change in the asset's required return",
    "is approximately equal (with opposite sign) to the asset's duration.)",
};

}  // namespace duration
