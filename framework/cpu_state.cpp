#include "framework/cpu_state.h"

// Code built for baseline x86-64 uses the legacy SSE encodings, and on many
// CPUs with AVX each such instruction pays a heavy penalty while the upper
// halves of the vector registers hold data. Library code running around our
// handlers (the C library's AVX-512 string routines, parts of Qt) can leave
// them so; the arithmetic of a handler, libm's pow among it, then runs
// several times slower. One vzeroupper on entry costs next to nothing.
#if defined(__x86_64__) || defined(__i386__)

namespace {

bool hasAvx() {
    // Also checks that the operating system keeps the AVX state.
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return avx;
}

}  // namespace

void clearUpperVectorState() {
    // The clobbers keep the compiler from holding anything in a vector
    // register across the instruction, should this file ever be built for
    // a CPU with AVX.
    if (hasAvx())
        __asm__ volatile("vzeroupper" ::: "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7"
#if defined(__x86_64__)
                         , "xmm8", "xmm9", "xmm10", "xmm11", "xmm12", "xmm13", "xmm14", "xmm15"
#endif
        );
}

#else

void clearUpperVectorState() {}

#endif
