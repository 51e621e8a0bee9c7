/*
 * Resolves an icon id to a pixmap, drawing from our own files or the theme, and falls back to the
 * theme's fallback icon when nothing is found.
 */
#include "IconProvider.h"

#include "Symbols.h"

#include <QIcon>

QPixmap IconProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    // With no usable size requested, 32×32 is used. `size` reports the pixmap's real size, which
    // QIcon may make smaller.
    const QSize want = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(32, 32);
    // Theme icon names have no "/": "own/<file>" is one of our drawings.
    static const QLatin1String own("own/");
    QIcon icon = id.startsWith(own) ? QIcon(Symbols::ownFileNamed(id.mid(own.size()))) : QIcon::fromTheme(id);
    if (icon.isNull())
        icon = QIcon::fromTheme(Symbols::fallbackIcon());
    const QPixmap pm = icon.pixmap(want);
    if (size)
        *size = pm.size();
    return pm;
}
