#pragma once

// `constinit` for the process states wherever the compiler can evaluate the standard library's
// constexpr strings at compile time. clang 14 cannot with libstdc++ 12 (the fuzz build on this
// toolchain); there the states are zero-initialised and then constructed at start-up, before
// main, which the harnesses do not depend on.
#if defined(__clang__) && __clang_major__ < 15
#define VAELMOOR_CONSTINIT
#else
#define VAELMOOR_CONSTINIT constinit
#endif
