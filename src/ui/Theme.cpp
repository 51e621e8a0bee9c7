#include "Theme.h"

QFont Theme::font(int pixelSize, QFont::Weight weight)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    // Set explicitly so that styles which capitalise button texts leave ours alone.
    f.setCapitalization(QFont::MixedCase);
    return f;
}
