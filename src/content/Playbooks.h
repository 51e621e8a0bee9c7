#pragma once

#include "Playbook.h"

#include <optional>

namespace Playbooks {

// The built-in playbook for a type and medium: the first match in video A,
// video B, then photo order. None only if the content were broken.
std::optional<Playbook> forType(ShootType type, ShootMedium medium);

} // namespace Playbooks
