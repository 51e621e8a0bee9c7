#pragma once

#include "L.h"
#include "ReviewTypes.h"

#include <QList>

// The heading of each check as reports, drill goals and the Review tab show it.
L title(CheckID id);

// The checks the Review tab lists for a kind of file, in report order. The file
// check is graded for every item but listed for neither kind.
QList<CheckID> checks(ReviewKind kind);
