#include "StoryboardBound.h"

#include "PlanFile.h"

StoryboardBound::Verdict StoryboardBound::judge(const QByteArray &bytes)
{
    if (bytes.size() > maxBytes)
        return Verdict::tooManyBytes;
    const auto pixels = PlanFile::pixels(bytes);
    if (!pixels)
        return Verdict::notAPicture;
    if (*pixels > maxPixels)
        return Verdict::tooManyPixels;
    return Verdict::fits;
}
