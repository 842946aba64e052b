// The entries of the string table: name and English text. A trailing comment lists the arguments of a pattern, in
// order. Cadstrs.h and Cadstrs.cpp include this list, each with its own meaning of DRAVIK_STRING.

// General
DRAVIK_STRING(SOk, "OK")
DRAVIK_STRING(SCancel, "Cancelled.")
DRAVIK_STRING(SFinished, "Finished.")
DRAVIK_STRING(SInProgress, "Working...")
DRAVIK_STRING(SAnalyzing, "Analysing...")
DRAVIK_STRING(SBuildingResult, "Building the result...")
DRAVIK_STRING(SAnd, ". ")                        // between two findings of one message
DRAVIK_STRING(SPoint, "Point: ")                 // followed by the coordinates
DRAVIK_STRING(SNoChanged, ": nothing changed.")  // follows the name of a portion
DRAVIK_STRING(SNoCurveSelected, "No suitable curve is selected.")
DRAVIK_STRING(SNoMatchShapeFound, "No matching shape was found.")
DRAVIK_STRING(SShapeTooSmall, "The shape is too small.")
DRAVIK_STRING(SInputNotTaken, "\"{}\" is not a valid input here.")  // the text typed
DRAVIK_STRING(SResultBeyondBound,
              "The result would reach beyond {:g} mm of the origin. Nothing was changed.")  // the bound (double)

// Prompts
DRAVIK_STRING(SSpecifyStartPoint, "Specify the start point:")
DRAVIK_STRING(SSpecifyEndPoint, "Specify the end point:")
DRAVIK_STRING(SSpecifyBasePoint, "Specify the base point:")
DRAVIK_STRING(SSpecifyInsPoint, "Specify the insertion point:")
DRAVIK_STRING(SSpecifyLocation, "Specify the location:")
DRAVIK_STRING(SSpecifyRadius, "Specify the radius:")
DRAVIK_STRING(SSpecifyFitTolerance, "Specify the fitting tolerance:")
DRAVIK_STRING(SSelectAShape, "Select a shape:")
DRAVIK_STRING(SSelectAShapeOrCommit, "Select the next shape, or confirm to finish:")

// Leads
DRAVIK_STRING(SCmdSetLead, "Set leads")
DRAVIK_STRING(SCmdClearLead, "Clear leads")
DRAVIK_STRING(SCmdCheckLead, "Check leads")
DRAVIK_STRING(SCmdSetLeadPos, "Set the start point")
DRAVIK_STRING(SInLeadLineChecking, "Checking leads")
DRAVIK_STRING(SInLeadLineModifying, "Repairing leads")
DRAVIK_STRING(SLeadCheckPassed, "All leads are valid.")
DRAVIK_STRING(SLeadModifySuccess, "The invalid leads were repaired.")
DRAVIK_STRING(SLeadModifyFail, "Some leads are invalid and were not repaired. They are marked in the drawing.")
DRAVIK_STRING(SSortLeadModifyFail, "After sorting, some leads are invalid and were not repaired.")
DRAVIK_STRING(SExistInvalidLeadLine, "Some leads are invalid. Their contours are selected.")
DRAVIK_STRING(SCmdSetLeadSeal, "Set a lead-out gap")
DRAVIK_STRING(SCmdSetLeadOver, "Set an over-cut")
DRAVIK_STRING(SCmdSetLeadRoundCut, "Set a round cut")
DRAVIK_STRING(SCmdSetClearSeal, "Clear gaps and over-cuts")

// The countersink settings file is named and keyed by these. Each must be a legal XML name without a hyphen.
DRAVIK_STRING(SCounterSinkFileName, "Countersink")
DRAVIK_STRING(SCounterSinkDefault, "Default")
DRAVIK_STRING(SCounterSinkInnerSix, "HexSocket")
DRAVIK_STRING(SStainlessSteel, "StainlessSteel")
DRAVIK_STRING(SCounterSinkSizeM3, "M3")
DRAVIK_STRING(SCounterSinkSizeM4, "M4")
DRAVIK_STRING(SCounterSinkSizeM5, "M5")
DRAVIK_STRING(SCounterSinkSizeM6, "M6")
DRAVIK_STRING(SCounterSinkSizeM8, "M8")
DRAVIK_STRING(SCounterSinkSizeM10, "M10")

// Countersinks
DRAVIK_STRING(SCmdNewCntSink, "New countersink {} ({})")  // size name, material
DRAVIK_STRING(SCmdCntSinkStr, "Countersink {} ({})")      // size name, material
DRAVIK_STRING(SCounterSinkNew, "Set countersinks")
DRAVIK_STRING(SCntSinkToCircle, "Replace countersinks by circles")
DRAVIK_STRING(SUnDealConfig, "None")  // in place of a configuration name
DRAVIK_STRING(SLeadInPrmExt,
              "{}, length {:g}, position {}%")  // choice of lead, length (double), position in per cent (int)
DRAVIK_STRING(SLeadCircleCenter, "From the centre")
DRAVIK_STRING(SLeadAutoCalc, "Automatic")
DRAVIK_STRING(SLeadManual, "Manual")
DRAVIK_STRING(SBothCntSinkCircle, "The selection holds both countersinks and circles")
DRAVIK_STRING(SCmdDiffSize, "The selected {} differ in size")  // SCircleStr0 or SCntSinkStr0
DRAVIK_STRING(SCircleStr0, "circles")
DRAVIK_STRING(SCntSinkStr0, "countersinks")
DRAVIK_STRING(SConfirmEdit, ". Change them all?")  // ends a sentence made of the texts above
DRAVIK_STRING(SChannelPort, "Port ")               // followed by the number
DRAVIK_STRING(SCntSinkChnl1, "Countersink port 1")
DRAVIK_STRING(SCntSinkChnl2, "Countersink port 2")
DRAVIK_STRING(SCntSinkChnl3, "Countersink port 3")
DRAVIK_STRING(SCntSinkChnl4, "Countersink port 4")
DRAVIK_STRING(SCntSinkChnl5, "Countersink port 5")
DRAVIK_STRING(SCntSinkChnl17, "Countersink port 17")
DRAVIK_STRING(SCntSinkChnl18, "Countersink port 18")

// Similar shapes
DRAVIK_STRING(SCmdSelectSimilar, "Select similar shapes")
DRAVIK_STRING(SCmdBatchEdit, "Edit similar shapes")

// Corners
DRAVIK_STRING(SCmdRoundCorner, "Round corners")
DRAVIK_STRING(SCmdReleaseCorner, "Cut a corner relief")
DRAVIK_STRING(SCmdRestoreRight, "Restore a sharp corner")
DRAVIK_STRING(SCmdSetCornerRing, "Set corner rings")
DRAVIK_STRING(SCmdChangeCornerLW, "Swap length and width")
DRAVIK_STRING(SCmdRoundCornerHint, "Click a corner; Shift swaps length and width.")
DRAVIK_STRING(SCmdRestoreRightHint, "Click the corner to restore.")
DRAVIK_STRING(SCannotRoundCorner, "This corner cannot be treated with the given size.")
DRAVIK_STRING(SCannotReleaseCorner, "A relief cannot be cut at this corner.")
DRAVIK_STRING(SCannotRestoreRight, "No sharp corner can be restored here.")
DRAVIK_STRING(SCurveProcessResultFmt, "{} treated, {} passed over.")  // number treated, number ignored

// Shaping
DRAVIK_STRING(SCmdSnip, "Split areas")
DRAVIK_STRING(SSpecifySnipStartPoint, "Specify the start of the dividing line:")
DRAVIK_STRING(SSpecifySnipEndPoint, "Specify the end of the dividing line:")
DRAVIK_STRING(SSnipFail, "The areas cannot be split cleanly along this line; nothing was changed.")
DRAVIK_STRING(SCmdUnion, "Combine areas")
DRAVIK_STRING(SCmdMeasureCurveLength, "Measure along a curve")
DRAVIK_STRING(SSpecifyMeasureEndPoint, "Specify the end point of the measurement:")
DRAVIK_STRING(SSpaceReverse, "Press Space to measure the other way round.")
DRAVIK_STRING(SMeasureCurveLengthResult, "Curve length: {:.4f}")  // length (double)
DRAVIK_STRING(SCmdSetCompensation, "Offset curves")
DRAVIK_STRING(SNoOffsetCopy,
              "The {} at [{:g}, {:g}] to [{:g}, {:g}] gets no offset copy: an offset of {:g} mm leaves nothing of "
              "it.")  // SOutlineWord, SHoleWord or SOpenCurveWord; the corners of the box; the size (five doubles)
DRAVIK_STRING(SCommandCircularArray, "Circular array")
DRAVIK_STRING(SCmdBridgeJoint, "Bridge contours")
DRAVIK_STRING(SBridgeJointCount, "Bridges made: {}.")  // their number
DRAVIK_STRING(SBridgeFail, "No bridge can be made along this line.")
DRAVIK_STRING(SBridgeFailed, "Bridging failed: the line must cross two contours that are near enough.")
DRAVIK_STRING(SBridgedPart, "Bridged part")  // the name of a block

// Kerf compensation
DRAVIK_STRING(SOutlineWord, "outline")
DRAVIK_STRING(SHoleWord, "hole")
DRAVIK_STRING(SOpenCurveWord, "open curve")
// The next three take: SOutlineWord, SHoleWord or SOpenCurveWord; the corners of the box; the kerf (five doubles)
DRAVIK_STRING(
    SToolPathCollapses,
    "The {} at [{:g}, {:g}] to [{:g}, {:g}] is cut as drawn: it is too narrow for a kerf compensation of {:g} mm.")
DRAVIK_STRING(
    SToolPathPinchesApart,
    "The {} at [{:g}, {:g}] to [{:g}, {:g}] is cut as drawn: a kerf compensation of {:g} mm would part its tool "
    "path into several loops.")
DRAVIK_STRING(SToolPathMissesASpur,
              "The {} at [{:g}, {:g}] to [{:g}, {:g}] is cut as drawn: with a kerf compensation of {:g} mm its tool "
              "path would pass by a part of it too narrow to enter.")

// Micro-joints
DRAVIK_STRING(SCmdMicroConnect, "Micro-joint")
DRAVIK_STRING(SCmdAutoMicon, "Automatic micro-joints")
DRAVIK_STRING(SCmdClearMicon, "Clear micro-joints")
DRAVIK_STRING(SCmdExplodeMicon, "Split curves at their micro-joints")
DRAVIK_STRING(SCmdCoolPoint, "Stop point")
DRAVIK_STRING(SCmdAutoCurveStop, "Automatic stop points")
DRAVIK_STRING(SCmdClearCurveStop, "Clear stop points")
DRAVIK_STRING(SDrawline, "Draw a line across the contours.")
DRAVIK_STRING(SMiconToomuch, "Too many micro-joints for the length of the contour.")
DRAVIK_STRING(SCmdNotSupportCntSink, "This command does not apply to countersinks.")
DRAVIK_STRING(SCmdNotSupportText, "This command does not apply to texts or other shapes that are not curves.")

// Common lines
DRAVIK_STRING(SCmdCoEdge, "Common lines")
DRAVIK_STRING(SCommonSidedPart, "Common-line part")                                               // the name of a block
DRAVIK_STRING(SNeedTwoGraph, "Select at least two parts that lie within {:g} mm of each other.")  // distance (double)

// Sorting
DRAVIK_STRING(SCmdSortGraphics, "Sort the cutting order")
DRAVIK_STRING(SCmdSortBlockShapes, "Sort the shapes of a block")
DRAVIK_STRING(SSortTime, "Sorted in {:.3f} s.")  // seconds (double)

// Fly-cuts
DRAVIK_STRING(SCmdFlyScan, "Fly-cut lines")
DRAVIK_STRING(SCmdCircleFlyScan, "Fly-cut circles")
DRAVIK_STRING(SCmdRadarScan, "Radar fly-cut")
DRAVIK_STRING(SCmdScanMark, "Scan marking")
DRAVIK_STRING(SDescScanLinesFmt, "Scan lines ({})")        // number of lines
DRAVIK_STRING(SInvalidFound, "Left out of the fly-cut: ")  // followed by the two texts below
DRAVIK_STRING(SNonLinearSegment, "segments that are not straight")
DRAVIK_STRING(SShortSegment, "segments shorter than {:g} mm")  // least length (double)
DRAVIK_STRING(SAddRadarErrorShapes, "A radar fly-cut needs a selection of lines, arcs and polylines only.")
DRAVIK_STRING(SAddRadarErrorLocation, "A radar fly-cut needs arcs with one common centre, and no texts or points.")
DRAVIK_STRING(SAddRadarErrorLine, "A radar fly-cut needs at least two pieces on each line through the centre.")
DRAVIK_STRING(SCmdMultiCut, "Multi-cut")
DRAVIK_STRING(SBreakMultiCutBlock, "Break a multi-cut block")

// Clean-up and editing
DRAVIK_STRING(SRemoveDuplicateLines, "Remove duplicate lines")
DRAVIK_STRING(SRemoveDuplicateFinished,
              "Duplicates removed: {} (tolerance {:g}).")  // number removed, tolerance (double)
DRAVIK_STRING(SCmdRemoveTrivial, "Remove tiny shapes")
DRAVIK_STRING(SCmdRemoveTrivialResult, "Tiny shapes removed: {} (size {:g}).")  // number removed, size (double)
DRAVIK_STRING(SCmdConnectNear, "Join near ends")
DRAVIK_STRING(SCmdSmooth, "Smooth curves")
DRAVIK_STRING(SSmoothCurveResult, "Curves smoothed: {} (tolerance {:g}).")  // number smoothed, tolerance (double)
DRAVIK_STRING(SCmdReplace, "Replace shapes")
DRAVIK_STRING(SCmdShortenMark, "Shorten bending lines")
DRAVIK_STRING(SCmdReplaceSlit, "Replace slits by lines")
DRAVIK_STRING(ScmdTrim, "Trim")
DRAVIK_STRING(ScmdExtend, "Extend")
DRAVIK_STRING(SCannotFindExtendBoundary, "There is no boundary to extend the curve to.")
DRAVIK_STRING(SNotSupportExtend, "This curve cannot be extended.")
DRAVIK_STRING(SCmdGroup, "Group")
DRAVIK_STRING(SCmdUngroup, "Ungroup")
DRAVIK_STRING(SNothingToGroup, "Select the shapes to group first.")
DRAVIK_STRING(SNothingToUngroup, "Select the groups to take apart first.")
