#pragma once

namespace dravik::runner {

/// No point of a drawing or of a job lies further from the origin (a thousand kilometres). Beyond it, doubles no
/// longer resolve the tolerances that the kernel works with.
inline constexpr double kMaxCoordinate = 1e9;

}  // namespace dravik::runner
