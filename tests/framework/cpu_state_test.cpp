// The upper vector state is clear when a handler starts, whatever ran
// before it. The CPU reports the state itself (XGETBV with ECX = 1, bit 2:
// the upper halves of the YMM registers in use), so the test reads what the
// penalty depends on rather than a time.
#include <gtest/gtest.h>

#include <optional>

#include "framework/cpu_state.h"
#include "framework/platform.h"

namespace {

#if defined(__x86_64__)
#include <cpuid.h>

bool canReadState() {
    __builtin_cpu_init();
    if (!__builtin_cpu_supports("avx")) return false;
    unsigned a = 0, b = 0, c = 0, d = 0;
    // CPUID leaf 0Dh, sub-leaf 1, EAX bit 2: XGETBV with ECX = 1.
    return __get_cpuid_count(0xd, 1, &a, &b, &c, &d) && (a & 4u) != 0;
}

bool upperStateInUse() {
    unsigned lo = 0, hi = 0;
    __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
    return (lo & 4u) != 0;
}

void dirtyUpperState() {
    alignas(32) static const double lanes[4] = {1, 2, 3, 4};
    __asm__ volatile("vmovdqu %0, %%ymm1" : : "m"(lanes) : "xmm1");
}
#else
bool canReadState() { return false; }
bool upperStateInUse() { return false; }
void dirtyUpperState() {}
#endif

TEST(CpuState, ClearingEmptiesTheUpperHalves) {
    if (!canReadState()) GTEST_SKIP() << "the CPU cannot report its AVX state";
    dirtyUpperState();
    ASSERT_TRUE(upperStateInUse());
    clearUpperVectorState();
    EXPECT_FALSE(upperStateInUse());
}

TEST(CpuState, EveryHandlerStartsWithTheUpperHalvesClear) {
    if (!canReadState()) GTEST_SKIP() << "the CPU cannot report its AVX state";
    std::optional<bool> dirtyInside;
    dirtyUpperState();
    guarded([&] { dirtyInside = upperStateInUse(); });
    ASSERT_TRUE(dirtyInside.has_value());
    EXPECT_FALSE(*dirtyInside);
}

}  // namespace
