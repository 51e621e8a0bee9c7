#pragma once

#include "L.h"
#include "backend/BackendError.h"

// What a person reads for a failed backend call: the backend's own words when
// it sent some (English only), else ours in both languages.
namespace BackendErrorText {
L of(const BackendError &error);
} // namespace BackendErrorText
