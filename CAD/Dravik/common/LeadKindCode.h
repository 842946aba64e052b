#pragma once

#include "host/kernel/Technology.h"

namespace dravik {

/// The lead kind that a parameter names. An unknown code gives no lead: a drawing that held it could be saved but not
/// opened again.
inline TLeadKind LeadKindOrNone(int code) {
  const auto kind = static_cast<TLeadKind>(code);
  return kind >= TLeadKind::None && kind <= TLeadKind::LineArc ? kind : TLeadKind::None;
}

}  // namespace dravik
