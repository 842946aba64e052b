#pragma once

namespace dravik {

/// Registers the package's commands, actions, shape classes, services and hooks with the host. The host calls it
/// once it has loaded the library; further calls do nothing.
void InitializePackage();

}  // namespace dravik
