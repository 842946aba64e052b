#pragma once

#include <memory>

#include "host/app/AppSystem.h"

namespace dravik::test {

/// Offers a host service for a scope.
template <class I>
class OfferedService {
 public:
  explicit OfferedService(std::shared_ptr<I> service) { AppSys().RegisterService<I>(std::move(service)); }
  ~OfferedService() { AppSys().RegisterService<I>(nullptr); }
};

}  // namespace dravik::test
