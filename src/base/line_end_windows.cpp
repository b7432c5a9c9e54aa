/*
 * Counts line ends 64 bytes at a time by turning each window into bit masks of its CRs and LFs,
 * with bit 0 for the first byte. stepOverWindows picks the AVX2 or the baseline loop; both pass
 * their masks through endBits and takeWindow, so they give the same result. Whether a window ended
 * in CR is carried to the next one, so that a CR LF pair split between two windows counts once.
 */
#include "base/line_end_windows.h"

#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define TALVOR_AVX2_WINDOWS 1
#endif

namespace talvor {
namespace {

// The line ends among cr and lf, the CR and LF bits of a window.
std::uint64_t endBits(std::uint64_t cr, std::uint64_t lf, bool crBefore) {
  // For "a\r\nb\n" cr is 00010 and lf is 10100; cr << 1 masks out the LF at bit 2, leaving 10010,
  // two line ends. The shift loses a CR at bit 63, which is why crBefore stands in for it at bit 0
  // of the next window.
  return cr | (lf & ~((cr << 1) | (crBefore ? 1 : 0)));
}

// Takes a window's line ends into run, or, when they are more than are
// still wanted, keeps them for the caller and answers false.
bool takeWindow(WindowRun& run, std::uint64_t cr, std::uint64_t ends, std::size_t count, bool& crBefore,
                std::size_t wanted) {
  // run.ends never exceeds wanted, so the subtraction cannot wrap. With wanted at 0, windows
  // without line ends are still stepped over.
  if (count > wanted - run.ends) {
    run.next = ends;
    return false;
  }
  run.ends += count;
  // countl_zero finds the highest set bit. In the second window (run.windows is 1) with ends 10010
  // it gives 59, so last is 64 + 64 - 1 - 59 = 68, which is bit 4 of that window.
  if (ends != 0)
    run.last = run.windows * kLineEndWindow + kLineEndWindow - 1 - static_cast<std::size_t>(std::countl_zero(ends));
  crBefore = (cr >> 63) != 0;
  return true;
}

#if defined(TALVOR_AVX2_WINDOWS)
// movemask gives a negative int when bit 31 is set; without the step through unsigned, sign
// extension would fill the upper 32 bits.
std::uint64_t maskBits(int mask) { return static_cast<std::uint64_t>(static_cast<unsigned>(mask)); }

// Runs only after hasAvx2 has answered true, as other processors lack these instructions. p needs
// no alignment.
__attribute__((target("avx2,popcnt"))) WindowRun stepOverWindowsAvx2(const char* p, std::size_t windows, bool crBefore,
                                                                     std::size_t wanted) {
  WindowRun run;
  const __m256i crs = _mm256_set1_epi8('\r');
  const __m256i lfs = _mm256_set1_epi8('\n');
  for (; run.windows < windows; ++run.windows) {
    const char* w = p + run.windows * kLineEndWindow;
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + 32));
    const std::uint64_t cr = maskBits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, crs))) |
                             maskBits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, crs))) << 32;
    const std::uint64_t lf = maskBits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, lfs))) |
                             maskBits(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, lfs))) << 32;
    const std::uint64_t ends = endBits(cr, lf, crBefore);
    // Leaving by break skips the increment, so run.windows counts only the windows taken.
    if (!takeWindow(run, cr, ends, static_cast<std::size_t>(__builtin_popcountll(ends)), crBefore, wanted)) break;
  }
  return run;
}

bool hasAvx2() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}
#endif

}  // namespace

void crLfBits(const char* p, std::size_t n, std::uint64_t& cr, std::uint64_t& lf) {
  cr = lf = 0;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    for (unsigned i = 0; i < 4; ++i) {
      __m128i v;
      // memcpy makes the load valid at any alignment.
      std::memcpy(&v, p + 16 * i, sizeof v);
      cr |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, crs)))) << (16 * i);
      lf |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lfs)))) << (16 * i);
    }
    return;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) {
    cr |= static_cast<std::uint64_t>(p[i] == '\r') << i;
    lf |= static_cast<std::uint64_t>(p[i] == '\n') << i;
  }
}

std::size_t bitCount(std::uint64_t v) {
  // Counts bits in fields of 2, then 4, then 8 bits; the multiplication adds the eight byte counts
  // into the top byte, where 64 still fits. For 0xFF the steps give 0xAA, 0x44 and 8.
  v -= (v >> 1) & 0x5555555555555555U;
  v = (v & 0x3333333333333333U) + ((v >> 2) & 0x3333333333333333U);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FU;
  return static_cast<std::size_t>((v * 0x0101010101010101U) >> 56);
}

WindowRun stepOverWindowsBaseline(const char* p, std::size_t windows, bool crBefore, std::size_t wanted) {
  WindowRun run;
  for (; run.windows < windows; ++run.windows) {
    std::uint64_t cr = 0;
    std::uint64_t lf = 0;
    crLfBits(p + run.windows * kLineEndWindow, kLineEndWindow, cr, lf);
    const std::uint64_t ends = endBits(cr, lf, crBefore);
    if (!takeWindow(run, cr, ends, bitCount(ends), crBefore, wanted)) break;
  }
  return run;
}

WindowRun stepOverWindows(const char* p, std::size_t windows, bool crBefore, std::size_t wanted) {
#if defined(TALVOR_AVX2_WINDOWS)
  // The processor is asked once, on the first call.
  static const bool avx2 = hasAvx2();
  if (avx2) return stepOverWindowsAvx2(p, windows, crBefore, wanted);
#endif
  return stepOverWindowsBaseline(p, windows, crBefore, wanted);
}

}  // namespace talvor
