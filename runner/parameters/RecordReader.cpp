#include <nlohmann/json.hpp>

#include "host/kernel/ZorCircle.h"
#include "host/kernel/ZorInsert.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"
#include "host/runtime/Text.h"
#include "runner/job/JsonPlace.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {
namespace {

/// Stores a shape in a field; false when the field cannot hold one of that class.
using TShapeSetter = std::function<bool(const TShapePtr&)>;

template <class T, class... TOthers>
TShapeSetter SetterOf(const TReferenceField& field) {
  if (*field.Type == typeid(std::shared_ptr<T>)) {
    return [&handle = *static_cast<std::shared_ptr<T>*>(field.Address)](const TShapePtr& shape) {
      handle = As<T>(shape);
      return handle != nullptr;
    };
  }
  if constexpr (sizeof...(TOthers) > 0) return SetterOf<TOthers...>(field);
  return {};
}

/// Empty for a field that is no shape handle.
TShapeSetter ShapeSetterOf(const TReferenceField& field) {
  return SetterOf<TZorShape, TZorCurve, TZorInsert, TZorCircle, TZorLwPolyline, TZorPolyBezier, const TZorShape,
                  const TZorCurve>(field);
}

using TReferenceVisitor = std::function<void(TJson& value, const TField& field)>;

/// Visits each value given for a reference field. What does not fit the record is left for ReadFields to refuse.
void VisitReferences(TJson& value, const TField& field, const TReferenceVisitor& visit) {
  if (std::holds_alternative<TReferenceField>(field.Value)) {
    if (!value.is_null()) visit(value, field);
  } else if (const auto* fields = std::get_if<TFields>(&field.Value); fields && value.is_object()) {
    for (const TField& member : *fields) {
      if (const auto given = value.find(std::string(member.Name)); given != value.end())
        VisitReferences(*given, member, visit);
    }
  } else if (const auto* list = std::get_if<TListField>(&field.Value); list && value.is_array()) {
    list->Resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) VisitReferences(value[i], list->Item(i), visit);
  }
}

void ReadReference(const TJson& value, const TField& field, const TShapeFinder& findShape) {
  const TJsonPlace place(value, std::string(field.Name));
  const TShapeSetter set = ShapeSetterOf(std::get<TReferenceField>(field.Value));
  if (!set) place.Refuse("holds an address, which a job cannot set");
  if (!place.IsObject()) place.Expect(R"({"at": [x, y]})");
  const TPoint2D point = place.Member(place.OnlyKey({"at"})).AsPoint();
  if (!findShape) return;

  const TShapePtr shape = findShape(point);
  if (set(shape)) return;
  // A field that wants a curve takes the one that was hit inside an insert.
  const auto insert = As<TZorInsert>(shape);
  const auto nearest = insert ? insert->GetNearestCurve(point) : std::nullopt;
  if (!nearest || !set(nearest->Curve)) place.Refuse(Format("no suitable shape lies at [{}, {}]", point.X, point.Y));
}

}  // namespace

void ReadRecord(const TJson& given, const TFields& fields, const TShapeFinder& findShape) {
  if (given.is_null()) return;
  if (!given.is_object()) TJsonPlace(given).Expect("an object with fields of the command's record");
  const TField record{{}, fields};

  TJson values = given;
  VisitReferences(values, record, [](TJson& value, const TField&) { value = nullptr; });
  ReadFields(values, fields, TFieldCheck::Strict);

  // References come second, as reading a list makes its items anew.
  TJson references = given;
  VisitReferences(references, record,
                  [&](TJson& value, const TField& field) { ReadReference(value, field, findShape); });
}

}  // namespace dravik::runner
