#pragma once

#include "CameraBrand.h"

#include <QString>

// A maker's own words for the features advice refers to. The apple and other
// rows are worded to sit inside a sentence and follow the resolved language at
// the moment of the call, so fetch a value again after the language changes.
struct BrandTerms {
    QString stabilisation; // the stabilisation feature to turn on
    QString cleanProfile;  // the finished-looking picture profile
    QString logProfile;    // the log profile
    QString subjectAF;     // subject and eye tracking autofocus
    QString logMonitor;    // the monitoring aid for log footage

    static BrandTerms forBrand(CameraBrand brand);

    bool operator==(const BrandTerms &) const = default;
};
