#pragma once

#include <QQuickImageProvider>

// Serves theme icons to Image elements as "image://icon/<theme name>", and our
// own drawings as "image://icon/own/<file>"; an icon the theme lacks is drawn
// as the fallback icon rather than as nothing.
class IconProvider : public QQuickImageProvider {
public:
    IconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}
    QPixmap requestPixmap(const QString &id, QSize *size, const QSize &requestedSize) override;
};
