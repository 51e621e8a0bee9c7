#include "IconProvider.h"

#include "Symbols.h"

#include <QIcon>

QPixmap IconProvider::requestPixmap(const QString &id, QSize *size, const QSize &requestedSize)
{
    const QSize want = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : QSize(32, 32);
    QIcon icon = QIcon::fromTheme(id);
    if (icon.isNull())
        icon = QIcon::fromTheme(Symbols::fallbackIcon());
    const QPixmap pm = icon.pixmap(want);
    if (size)
        *size = pm.size();
    return pm;
}
