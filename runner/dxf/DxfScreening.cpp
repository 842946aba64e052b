/*
 * Rewrites a DXF text as a reduced one that dxflib can take, record by record. Screen follows the
 * sections and blocks, ScreenEntity decides which entities stay, and Copy writes a record with its
 * counts, weights and long text ahead of the remaining groups. The header sets the code page with
 * which later strings are decoded, so it has to come before them. FIsInBlock and FTakesVertices
 * carry state between records: members and vertices are kept only if the BLOCK or POLYLINE before
 * them was.
 */
#include "runner/dxf/DxfScreening.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "host/runtime/Text.h"
#include "runner/dxf/DxfRecords.h"
#include "runner/dxf/DxfText.h"

namespace dravik::runner {
namespace {

/// dxflib's lines hold 1024 bytes.
constexpr std::size_t kMaxStringLength = 1000;
constexpr std::string_view kFirstUtf8Version = "AC1021";

constexpr int kTextCode = 1;
constexpr int kNameCode = 2;
constexpr int kTextChunkCode = 3;
constexpr int kHandleCode = 5;
constexpr int kLineTypeCode = 6;
constexpr int kLayerCode = 8;
constexpr int kVariableCode = 9;
constexpr int kVertexCode = 10;
constexpr int kFitPointCode = 11;
constexpr int kKnotCode = 40;
constexpr int kWeightCode = 41;
constexpr int kBulgeCode = 42;
constexpr int kInvisibleCode = 60;
constexpr int kColorCode = 62;
constexpr int kPaperSpaceCode = 67;
constexpr int kFlagsCode = 70;
constexpr int kKnotCountCode = 72;
constexpr int kControlPointCountCode = 73;
constexpr int kFitPointCountCode = 74;
constexpr int kVertexCountCode = 90;

constexpr int kPolylineMeshFlags = 16 | 64;
constexpr int kSplineFrameVertexFlag = 16;
constexpr int kInvisibleAttributeFlag = 1;

// Together with the string codes in CopyGroup, these two functions are the list of what passes.
// Codes 60 and 67 are in neither, so they are judged here and go no further.
bool IsRealCode(int code) { return (code >= 10 && code <= 51) || code == 210 || code == 220 || code == 230; }
bool IsIntegerCode(int code) { return code == kColorCode || (code >= kFlagsCode && code <= 74); }

bool IsImported(std::string_view type) {
  constexpr std::array kTypes{"LINE",   "ARC",   "CIRCLE", "LWPOLYLINE", "POLYLINE", "ELLIPSE",
                              "SPLINE", "POINT", "TEXT",   "MTEXT",      "ATTRIB",   "INSERT"};
  return std::ranges::find(kTypes, type) != kTypes.end();
}

/// The blocks of layouts and dimensions are never placed by an insert.
bool IsDraftingBlock(std::string_view name) {
  // "*D12" is the block of a dimension, while "*DOOR" is kept, as "OOR" is no number.
  const std::string upper = UpperCase(name);
  return upper.starts_with("*PAPER_SPACE") || upper.starts_with("$PAPER_SPACE") ||
         (upper.starts_with("*D") && TryStrToInt(upper.substr(2)));
}

class TScreening {
 public:
  // Moves the result out at the end, so an object serves for one run.
  TScreenedDxf Run(std::string_view text) {
    TDxfRecordReader reader(text);
    // How dxflib takes the angle of an MTEXT depends on which of its versions it believes to have written the file.
    Write(kCommentCode, "dxflib 3.26.4.0");
    for (TDxfRecord record; reader.Next(record);) Screen(record);
    Write(0, "EOF");
    return std::move(FResult);
  }

 private:
  void Screen(const TDxfRecord& record) {
    if (record.Type == "SECTION") {
      // The variables of a header have no group of code 0, so they all arrive within the record of
      // its SECTION.
      OpenSection(record);
    } else if (record.Type == "ENDSEC") {
      FSection.clear();
    } else if (FSection == "TABLES") {
      if (record.Type == "LAYER") Copy(record);
    } else if (FSection == "BLOCKS" && record.Type == "BLOCK") {
      const TDxfGroup* name = record.Find(kNameCode);
      // Stays false for a nameless or drafting block, whose members then match no branch below and
      // are dropped without being counted.
      FIsInBlock = name && !name->Word().empty() && !IsDraftingBlock(name->Word());
      if (FIsInBlock) Copy(record);
    } else if (record.Type == "ENDBLK") {
      CloseBlock();
    } else if (FSection == "ENTITIES" || FIsInBlock) {
      ScreenEntity(record);
    } else if (FSection.empty() && IsImported(record.Type)) {
      // Entities outside any section mean a damaged structure. Unknown records there are passed
      // over.
      RefuseDxf(record.Line, Format("expected SECTION before this {}", record.Type));
    }
  }

  void OpenSection(const TDxfRecord& record) {
    const TDxfGroup* name = record.Find(kNameCode);
    if (!name) RefuseDxf(record.Line, "expected the name of the section");
    // A block still open when its section ended is closed here, or the entities of the next
    // section would become its members.
    CloseBlock();
    FSection = UpperCase(name->Word());
    if (FSection == "HEADER") ReadHeader(record);
  }

  void CloseBlock() {
    // Written only if the BLOCK was copied, which keeps the two in pairs.
    if (std::exchange(FIsInBlock, false)) Write(0, "ENDBLK");
    FTakesVertices = false;
  }

  void ReadHeader(const TDxfRecord& header) {
    bool isUtf8 = false;
    // The value of a variable is the group right after its name, so the last group cannot start a
    // pair.
    for (std::size_t i = 0; i + 1 < header.Groups.size(); ++i) {
      if (header.Groups[i].Code != kVariableCode) continue;
      const std::string_view variable = header.Groups[i].Word();
      const std::string_view value = header.Groups[i + 1].Word();
      // Version names have one length and compare as text: "AC1032" counts as UTF-8, "AC1015" does
      // not.
      if (variable == "$ACADVER") isUtf8 = value >= kFirstUtf8Version;
      if (variable == "$DWGCODEPAGE") FCodePage = value;
      if (variable == "$INSUNITS") FResult.Units = StrToIntDef(value, 0);
    }
    // Done after the loop, since the code page may be listed after the version and would otherwise
    // be set again.
    if (isUtf8) FCodePage.clear();
  }

  // Passes on an entity, counts it as skipped or drops it silently. A mesh POLYLINE counts once,
  // and its vertices go with it uncounted.
  void ScreenEntity(const TDxfRecord& record) {
    if (record.Type == "VERTEX") {
      if (FTakesVertices && (record.Integer(kFlagsCode) & kSplineFrameVertexFlag) == 0) Copy(record);
      return;
    }
    FTakesVertices = false;
    // Neither is reported as skipped: SEQEND only ends a sequence, and ATTDEF is a template for
    // attributes.
    if (record.Type == "SEQEND" || record.Type == "ATTDEF") return;
    // The members of a block that was made in a layout may keep that mark wherever the block is placed.
    if (!FIsInBlock && record.Integer(kPaperSpaceCode) != 0) return;
    if (const std::string reason = ReasonToSkip(record); !reason.empty()) {
      ++FResult.Skipped[reason];
      return;
    }
    FTakesVertices = record.Type == "POLYLINE";
    Copy(record);
  }

  std::string ReasonToSkip(const TDxfRecord& record) const {
    if (!IsImported(record.Type)) return record.Type.empty() ? "nameless" : DecodeDxfString(record.Type, FCodePage);
    // Flags of 65 hold 64 and mark a mesh; flags of 129 hold neither 16 nor 64 and pass.
    if (record.Type == "POLYLINE" && (record.Integer(kFlagsCode) & kPolylineMeshFlags) != 0) return "mesh POLYLINE";
    const bool isHidden = record.Type == "ATTRIB" && (record.Integer(kFlagsCode) & kInvisibleAttributeFlag) != 0;
    return isHidden || record.Integer(kInvisibleCode) != 0 ? "invisible " + record.Type : "";
  }

  void Copy(const TDxfRecord& record) {
    Write(0, record.Type);
    WriteNumber(kHandleCode, record.Line, 16);
    const bool isSpline = record.Type == "SPLINE";
    const bool isLwPolyline = record.Type == "LWPOLYLINE";
    const bool isMText = record.Type == "MTEXT";
    // Counts go ahead of the items because dxflib allocates by them. The claimed count of the file
    // does not pass CopyGroup, so only this one remains.
    if (isLwPolyline) WriteCount(record, kVertexCountCode, kVertexCode, "vertices");
    if (isSpline) {
      WriteSplineCounts(record);
      WriteWeights(record);
    }
    if (isMText) WriteMText(record);

    bool hasVertex = false;
    for (const TDxfGroup& group : record.Groups) {
      hasVertex |= group.Code == kVertexCode;
      // A bulge belongs to the vertex before it; ahead of the first there is none.
      if (isLwPolyline && group.Code == kBulgeCode && !hasVertex) continue;
      if (isSpline && group.Code >= kKnotCountCode && group.Code <= kFitPointCountCode) continue;
      if (isSpline && group.Code == kWeightCode) continue;
      if (isMText && group.Code == kTextCode) continue;
      // dxflib would drop a vertex that repeats the flag 128 of its polyline, as a face of a mesh.
      if (group.Code == kFlagsCode && record.Type == "VERTEX") continue;
      CopyGroup(group);
    }
  }

  void CopyGroup(const TDxfGroup& group) {
    if (IsRealCode(group.Code)) {
      // Parsing and writing anew gives every number one form, so "1,5" comes out as "1.5".
      WriteNumber(group.Code, group.Real());
    } else if (IsIntegerCode(group.Code)) {
      WriteNumber(group.Code, group.Integer());
    } else if (group.Code == kTextCode) {
      WriteString(group, group.Value);
    } else if (group.Code == kNameCode || group.Code == kLineTypeCode || group.Code == kLayerCode) {
      // A blank name is left out instead of being written as an empty value.
      if (!group.Word().empty()) WriteString(group, group.Word());
    }
  }

  /// A count that is too low or missing is a slip of the writing program; one that is too high means lost data.
  void WriteCount(const TDxfRecord& record, int countCode, int itemCode, std::string_view items) {
    const int claimed = record.Integer(countCode);
    const int count = record.Count(itemCode);
    // With 4 vertices in the record, a claim of 3 or none is written as 4, and a claim of 5 is
    // refused.
    if (claimed < 0 || claimed > count)
      RefuseDxf(record.Line,
                Format("expected the {} {} that this {} claims, found {}", claimed, items, record.Type, count));
    WriteNumber(countCode, count);
  }

  void WriteSplineCounts(const TDxfRecord& record) {
    // Control points win where a spline has both kinds, and the fit point count is then 0. A
    // spline with neither also takes this branch.
    if (record.Find(kVertexCode) || !record.Find(kFitPointCode)) {
      WriteCount(record, kKnotCountCode, kKnotCode, "knots");
      WriteCount(record, kControlPointCountCode, kVertexCode, "control points");
      WriteNumber(kFitPointCountCode, 0);
    } else {
      WriteNumber(kKnotCountCode, 0);
      WriteNumber(kControlPointCountCode, 0);
      WriteCount(record, kFitPointCountCode, kFitPointCode, "fit points");
    }
  }

  /// The weights come as a full list, or each follows its control point and is left out where it is 1.
  void WriteWeights(const TDxfRecord& record) {
    const int given = record.Count(kWeightCode);
    // The first weight must come after the first control point, so the list built below is never
    // empty when a weight is put in its last place. The pointers compare because both lie in the
    // same vector.
    const bool isSparse =
        given > 0 && given < record.Count(kVertexCode) && record.Find(kWeightCode) > record.Find(kVertexCode);
    std::vector<double> weights;
    for (const TDxfGroup& group : record.Groups) {
      // A sparse list starts a weight of 1 at each control point: point, point, weight 2, point
      // gives 1, 2, 1. A full list starts one at each weight and overwrites it at once.
      if (group.Code == (isSparse ? kVertexCode : kWeightCode)) weights.push_back(1);
      if (group.Code == kWeightCode) weights.back() = group.Real();
    }
    for (const double weight : weights) WriteNumber(kWeightCode, weight);
  }

  /// A character may straddle two chunks, so they are joined before they are decoded.
  void WriteMText(const TDxfRecord& record) {
    std::string bytes;
    // The chunks of code 3 come first, and the group of code 1 holds the end of the text.
    for (const int code : {kTextChunkCode, kTextCode}) {
      for (const TDxfGroup& group : record.Groups) {
        if (group.Code == code) bytes += group.Value;
      }
    }
    const std::string text = DecodeDxfString(bytes, FCodePage);
    // The cut is by bytes, 2500 giving 1000, 1000 and 500, and may split a UTF-8 character. The
    // chunks must be joined again before they are read as text.
    for (std::size_t i = 0; i < text.size(); i += kMaxStringLength)
      Write(kTextChunkCode, std::string_view(text).substr(i, kMaxStringLength));
  }

  void WriteString(const TDxfGroup& group, std::string_view bytes) {
    const std::string text = DecodeDxfString(bytes, FCodePage);
    // Measured after decoding, which can make a string longer than its bytes in the file.
    if (text.size() > kMaxStringLength)
      RefuseDxf(group.Line, Format("expected a string of at most {} bytes", kMaxStringLength));
    Write(group.Code, text);
  }

  template <class... T>
  void WriteNumber(int code, T... numberAndBase) {
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    std::array<char, 32> digits;
    Write(code, {digits.data(), std::to_chars(digits.begin(), digits.end(), numberAndBase...).ptr});
  }

  void Write(int code, std::string_view value) {
    FResult.Groups.append(std::to_string(code)).append(1, '\n').append(value).append(1, '\n');
  }

  TScreenedDxf FResult;
  // In upper case, and empty between sections.
  std::string FSection;
  std::string FCodePage;
  // True while the members of a copied BLOCK are being read.
  bool FIsInBlock = false;
  bool FTakesVertices = false;
};

}  // namespace

TScreenedDxf ScreenDxf(std::string_view text) { return TScreening().Run(text); }

}  // namespace dravik::runner
