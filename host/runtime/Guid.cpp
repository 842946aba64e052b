/*
 * Draws GUID texts from one generator with a fixed seed, which all callers share.
 */
#include "host/runtime/Guid.h"

#include <cstdint>
#include <random>

#include "host/runtime/Text.h"

namespace dravik {
namespace {

std::mt19937_64& Sequence() {
  static std::mt19937_64 sequence;
  return sequence;
}

}  // namespace

std::string NewGuidText() {
  const std::uint64_t high = Sequence()();
  const std::uint64_t low = Sequence()();
  constexpr std::uint64_t kVariant = 0x8000;
  // Or-ing 14 random bits into 0x8000 gives 8000 to BFFF, so that group begins with 8, 9, A or B.
  return Format("{{{:08X}-{:04X}-4{:03X}-{:04X}-{:012X}}}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                kVariant | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

void ResetGuidSequence() { Sequence().seed(); }

}  // namespace dravik
