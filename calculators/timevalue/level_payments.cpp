#include "calculators/timevalue/level_payments.h"

#include <cmath>

namespace timevalue {

double overflowBound() { return std::log(std::pow(10.0, 30.0)); }

std::string frequencyWord(Int64 perYear) {
    switch (perYear) {
        case 1: return "annual ";
        case 2: return "semi-annual ";
        case 4: return "quarterly ";
        case 12: return "monthly ";
        default: return "";
    }
}

}  // namespace timevalue
