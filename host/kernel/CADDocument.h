#pragma once

#include "host/kernel/ZorBlock.h"

namespace dravik {

struct TCADLayer {
  std::string Name;
  int ColorIndex = 7;
  std::string LineType;
};

/// What the sheet is made of and cut with.
struct TZorFileTechParam {
  std::string MaterialName;
  int MaterialId = 0;
  std::int64_t Gas = 0;
  double Thickness = 0;
  /// New parts get the material's technology without being asked.
  bool AutoTech = false;

  const std::string& GetMaterialName() const { return MaterialName; }
};

class TZorOptimizerStack;
class TDocumentChanges;

/// An open drawing: its portions, blocks and layers. It always has at least one portion.
class TCADDocument : public TUpdatable {
 public:
  /// The clean-up steps that an import runs, shared by all documents.
  static TZorOptimizerStack& FOptimizers();

  TCADDocument();
  ~TCADDocument() override;

  const std::vector<TPortionPtr>& Portions() const;
  /// The first portion.
  TZorDocPortion& Drawing() const;
  TZorDocPortion& AddPortion(TPortionPtr portion);
  /// The first live shape that is not within the bound (TZorShape::IsWithinBound), of all that the document may save:
  /// those of each portion and its common-line paths, and the members and the outline of each block. Null when every
  /// one is within.
  const TZorShape* FindBeyondBound() const;
  bool IsWithinBound() const { return FindBeyondBound() == nullptr; }
  // TDocumentChanges asks the same of what a piece of work has touched.

  const std::vector<TBlockPtr>& Blocks() const;
  /// Renames the block if its name is empty or taken. Adding a block twice does nothing.
  void AddBlock(TBlockPtr block);
  TBlockPtr BlockByName(std::string_view name) const;

  std::vector<TCADLayer> Layers() const;
  /// Names are compared without regard to case. Null when there is none and `create` is false.
  TCADLayer* LayerByName(std::string_view name, bool create);

  TZorFileTechParam& GetActiveTechParam();
  const TZorFileTechParam& GetActiveTechParam() const;
  std::string FileName;

  /// Nothing deleted is saved, nor a block that no saved insert places. Equal drawings give equal texts. Throws
  /// EFileError for a shape beyond the bound (FindBeyondBound), which no file could bring back.
  std::string SaveToXml() const;
  /// Throws EFileError for a text that is malformed or hostile.
  static std::unique_ptr<TCADDocument> LoadFromXml(std::string_view text);
  /// A failure leaves an older file whole.
  void SaveToFile(const std::string& path) const;
  static std::unique_ptr<TCADDocument> LoadFromFile(const std::string& path);

 private:
  friend class TZorDocPortion;
  friend class TDocumentChanges;
  friend class TZorShape;
  friend class TZorBlock;
  friend class TVyTopNode;

  /// Hand the shape, or each of the shapes, to every open record of changes that does not hold it yet.
  void NoteChange(const TZorShape& shape);
  void NoteChanges(const TZorShapes& shapes);
  void NoteOutline(const TZorBlock& block);

  void JoinInserts(const TZorDocPortion& portion);
  /// The shape lies in one of its portions or blocks, directly or through inserts.
  bool Reaches(const TZorShape& shape) const;
  friend std::vector<TInsertPtr> InsertsPlacing(const TCADDocument&, const TCollection<TBlockPtr>&);
  /// Files a block under its new name, made unique, and answers that. Other portions may have any name.
  std::string Rename(const TZorDocPortion& portion, std::string name);

  struct TState;
  std::unique_ptr<TState> FState;
};

/// Every insert of the document that places one of `blocks`: those in its portions and blocks and, through all levels,
/// in other inserts, but not in a common-line path nor among the copies that undo records keep; deleted ones too. Each
/// block knows its placements, so this costs what they number, not what the drawing holds. Block by block, each in the
/// order in which its placements took it.
std::vector<TInsertPtr> InsertsPlacing(const TCADDocument& document, const TCollection<TBlockPtr>& blocks);

/// Notes, while it lives, each shape that comes into a document or changes there: what a piece of work has touched, so
/// that it can be judged without a walk through the whole drawing. A shape comes in when it is added or restored to a
/// portion, a block, an insert or a common-line path, or with a portion or block that is added; an insert that comes in
/// brings what it holds, and otherwise stands for itself only, as its shapes note their own changes. The outline of a
/// block is noted with its block, when it is set or changed or the block is added. Several may be open, such as those
/// of a command that has committed and of the one that it has started while the work after its commit goes on; each
/// change goes to all of them.
class TDocumentChanges {
 public:
  explicit TDocumentChanges(TCADDocument& document);
  ~TDocumentChanges();
  TDocumentChanges(const TDocumentChanges&) = delete;
  TDocumentChanges& operator=(const TDocumentChanges&) = delete;

  /// Nothing came in or changed.
  bool IsEmpty() const { return FShapes.empty() && FOutlined.empty(); }
  /// Null once the document is gone.
  const TCADDocument* Document() const { return FDocument; }
  /// Each shape that came in or changed, in the order in which it was noted; deleted ones and those that
  /// have left the document included.
  const std::vector<std::shared_ptr<const TZorShape>>& Shapes() const { return FShapes; }
  /// Every noted shape that is still live in the drawing lies within the bound (TZorShape::IsWithinBound).
  bool AreWithinBound() const;

 private:
  friend class TCADDocument;
  friend class TZorShape;

  /// How many records are open, in all documents: without one, a change costs no search for its document.
  static inline int FOpenCount = 0;

  TCADDocument* FDocument;
  std::uint64_t FNumber = 0;
  std::vector<std::shared_ptr<const TZorShape>> FShapes;
  std::vector<std::shared_ptr<const TZorBlock>> FOutlined;
};

}  // namespace dravik
