#pragma once

namespace dravik::sequence {

/// The style numbers, which travel as plain integers through the host.
struct TSortStyle {
  enum : int {
    AutoGrid = 0,
    Nearest = 1,
    Area = 3,
    Solar = 4,
    Rightward = 5,
    Leftward = 6,
    Upward = 7,
    Downward = 8,
    Clockwise = 9,
    CounterClockwise = 10,
    Strip = 11,
    AutoParam2DGrid = 12,
    Tour = 15,
    Cutup = 16,
    /// Known only to the sort commands, which turn it into Tour or HeatDistributed.
    Heat = 17,
    HeatDistributed = 18,
    MultiLayer = 100,
    None = 1000,
  };
};

/// How a sort tells outlines from holes. Any other number fills the outermost contours and leaves the rest alone.
enum class TFillStyle {
  Keep = 0,
  AlternateFromOutline = 1,
  AlternateFromHole = 2,
  OutermostOnly = 3,
};

/// When marking contours are cut. With any other number they are ordinary contours.
enum class TMarkGroupStyle {
  BeforeAllParts = 0,
  BeforeTheirPart = 1,
};

}  // namespace dravik::sequence
