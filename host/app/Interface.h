#pragma once

#include <concepts>
#include <string_view>

namespace dravik {

/// The base of what the host and its packages offer each other. An interface is an abstract struct with a GUID:
///
///   struct ICheckMovePath : IInterface {
///     static constexpr std::string_view kGuid = "{E3C8A09C-6E77-4923-A126-F932758514D6}";
///     virtual std::vector<TLine2D> CheckOnePortion(TZorDocPortion& portion, const TRect2D& sheet) = 0;
///   };
struct IInterface {
  virtual ~IInterface() = default;
};

template <class I>
concept CInterface = std::derived_from<I, IInterface> && requires {
  { I::kGuid } -> std::convertible_to<std::string_view>;
};

}  // namespace dravik
