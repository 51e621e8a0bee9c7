#pragma once

#include "CameraContext.h"
#include "CaptureSource.h"
#include "L.h"

#include <QList>
#include <optional>

class GearItem;

// Which camera a review's fixes are worded for, and the note that tells the
// user so. The file's own camera wins when it can be identified; otherwise the
// user's main camera is assumed.
namespace AdviceTarget {

struct Result {
    CameraContext camera;
    L note;

    bool operator==(const Result &) const = default;
};

// Reads the kit and the catalogue only. Lens names made up here ("built-in
// lens", "lens") take the language resolved at the call and keep it.
Result resolve(const std::optional<CaptureSource> &source, const QList<GearItem *> &kit);

} // namespace AdviceTarget
