#pragma once

#include "host/kernel/ZorBlock.h"
#include "host/kernel/ZorInsert.h"

namespace dravik::microjoints {

/// The insert's block allows no technology to be added.
inline bool RefusesTech(const TZorInsert& insert) {
  return insert.GetBlock() && insert.GetBlock()->AllowAddTech() == TZorBlock::kRefusesTech;
}

}  // namespace dravik::microjoints
