#pragma once
// Counting the instructions of a press with callgrind, repeatable on any
// machine where a time is not (scripts/count_presses.sh runs each row so).
//
// With QFP_COUNT_PRESSES=N in the environment, a countable row runs one
// untimed warm-up (a first-press row none, and N = 1) and then N presses,
// and a frame row no longer repeats its usual number of times. Under
// callgrind started with --instr-atstart=no,
// only the N presses are instrumented, each in a CountedPress, and each is
// written out as a dump of its own labelled "press": the replay before it,
// the warm-up and the start-up run uninstrumented, several times faster.
//
// Without <valgrind/callgrind.h> the bench builds and times as before; a
// countable row asked to count then says it cannot.
#include <benchmark/benchmark.h>

#include <cstdlib>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QFP_PRESS_COUNT 1
#else
#define QFP_PRESS_COUNT 0
#endif

namespace presscount {

// The presses a row counts (QFP_COUNT_PRESSES), 0 when not counting.
inline int requested() {
    static const int n = [] {
        const char* v = std::getenv("QFP_COUNT_PRESSES");
        const int k = v ? std::atoi(v) : 0;
        return k < 0 ? 0 : k > 1000 ? 1000 : k;
    }();
    return n;
}

inline bool available() { return QFP_PRESS_COUNT != 0; }

// Registration: a countable row counts `requested()` presses after its
// warm-up when asked to; plain rows pass this to Apply().
inline void countable(benchmark::internal::Benchmark* b) {
    if (requested() > 0) b->Iterations(1 + requested());
}

// Whether a countable row asked to count can: false (with the reason
// given to the row) when the bench was built without callgrind's header.
inline bool canCount(benchmark::State& state) {
    if (requested() == 0 || available()) return true;
    state.SkipWithError("built without <valgrind/callgrind.h>: nothing to count");
    return false;
}

// One counted press: instrumentation on for the scope's life, then its
// count dumped on its own. Does nothing unless counting, or when `counted`
// is false (the warm-up).
class CountedPress {
public:
    explicit CountedPress(bool counted) : on_(counted && requested() > 0) {
#if QFP_PRESS_COUNT
        if (on_) CALLGRIND_START_INSTRUMENTATION;
#endif
    }
    ~CountedPress() {
#if QFP_PRESS_COUNT
        if (on_) {
            CALLGRIND_STOP_INSTRUMENTATION;
            CALLGRIND_DUMP_STATS_AT("press");
        }
#endif
    }
    CountedPress(const CountedPress&) = delete;
    CountedPress& operator=(const CountedPress&) = delete;

private:
    bool on_;
};

// The presses of a plain row's loop: each but the first, the warm-up,
// counted when counting.
class RowPresses {
public:
    CountedPress next() { return CountedPress(seen_++ > 0); }

private:
    long seen_ = 0;
};

}  // namespace presscount
