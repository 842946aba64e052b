#pragma once

#include <array>
#include <cstdint>

namespace dravik {

/// The switches of one channel port.
struct TDbTechParam {
  // Bit indices. Other bits are only stored.
  static constexpr int kLockedBit = 2;
  static constexpr int kShownBit = 8;

  std::uint16_t Flags = 1U << kShownBit;

  friend bool operator==(const TDbTechParam&, const TDbTechParam&) = default;

  bool GetFlagBit(int index) const { return (Flags >> index & 1) != 0; }
  void SetFlagBit(int index, bool value) {
    Flags = static_cast<std::uint16_t>(value ? Flags | 1U << index : Flags & ~(1U << index));
  }
};

/// By channel port, 0 to 15.
using TChannelTechnology = std::array<TDbTechParam, 16>;

}  // namespace dravik
