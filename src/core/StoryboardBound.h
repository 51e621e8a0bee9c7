#pragma once

#include "PlanFile.h"

#include <QByteArray>
#include <QtGlobal>

// The one bound of a storyboard picture, in bytes and in pixels. The shot
// editor, plan import and both directions of sync judge a picture by it, so
// that nothing stored on one device is refused by another.
namespace StoryboardBound {

// One picture's bytes: what a plan's pictures may be together.
inline constexpr qint64 maxBytes = PlanFile::maxStoryboardBytes;
// One picture's pixels, as the decoder will decode it (see PlanFile).
inline constexpr qint64 maxPixels = PlanFile::maxStoryboardPixels;

enum class Verdict {
    fits,
    tooManyBytes,  // over maxBytes
    tooManyPixels, // decodes to more than maxPixels
    tooCostly,     // would take the decoder far longer than any real picture
    notAPicture,   // no decoder reads it
};

// Judges stored or received bytes. Safe on any thread.
Verdict judge(const QByteArray &bytes);
inline bool fits(const QByteArray &bytes) { return judge(bytes) == Verdict::fits; }

} // namespace StoryboardBound
