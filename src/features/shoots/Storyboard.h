#pragma once

#include "L.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <optional>

class Shot;

// What a shot's storyboard image is stored as, and how it is set from a file.
class StoryboardLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // PNG and JPEG bytes as they came (recognised by their first bytes only); any
    // other decodable image as JPEG at quality 85, scaled to the storyboard
    // bound's pixels when larger; nothing for data that is no image.
    static std::optional<QByteArray> normalised(const QByteArray &data);
    // Decodes stored bytes within the storyboard bound (StoryboardBound::decode);
    // a null image when they are no image or past the bound.
    static QImage decode(const QByteArray &data);
    // The same, no larger than it takes to fill `fill` (pixels, aspect kept,
    // the overflow cut when drawn): a JPEG decodes straight to that size, a
    // PNG is scaled once read. Safe on any thread.
    static QImage decode(const QByteArray &data, QSize fill);
    // Frame height for a width (portrait 9:16) and the corner radius it is drawn with.
    Q_INVOKABLE static double frameHeight(double width) { return width * 16.0 / 9.0; }
    Q_INVOKABLE static double cornerRadius(double width) { return width > 80 ? 14 : 6; }

    // What a pick stores (nothing when the file cannot be used) and the
    // message to show (empty on success).
    struct Picked {
        std::optional<QByteArray> bytes;
        L message;
    };
    // A picked file as a storyboard: looked at before it is read (a regular
    // file, within a size any decoder here reads), PNG and JPEG within the
    // bound as they came, anything else decodable (HEIC included) made to fit
    // and stored as a JPEG. Reads the file and decodes: safe on any thread,
    // run off the window's thread (StoryboardPick).
    static Picked picked(const QString &path);
    // The same, written into the shot here and now. Returns an empty text on
    // success, otherwise the message to show; the shot's image is kept when the
    // file cannot be used.
    static QString setFromFile(QObject *shot, const QUrl &file);
    static QString setFromBytes(Shot *shot, const QByteArray &bytes);
    Q_INVOKABLE static void remove(QObject *shot);
};

// Draws a shot's stored image filling its bounds (aspect kept, overflow cut),
// clipped to a rounded rectangle; `decoded` is false when the bytes are no
// image, and until they are decoded. Pictures are decoded off the GUI thread
// at the size the frame shows them: a stored picture may be of any size (a
// sync brings what another device stored), and a list of frames would
// otherwise hold the window while each one is decoded whole.
class StoryboardImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *shot READ shotObject WRITE setShot NOTIFY shotChanged)
    Q_PROPERTY(bool decoded READ decoded NOTIFY imageChanged)
    // The decoded picture's size in pixels (empty until decoded).
    Q_PROPERTY(QSize decodedSize READ decodedSize NOTIFY imageChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit StoryboardImage(QQuickItem *parent = nullptr);
    ~StoryboardImage() override;

    QObject *shotObject() const;
    void setShot(QObject *shot);
    bool decoded() const { return !m_image.isNull(); }
    QSize decodedSize() const { return m_image.size(); }
    double radius() const { return m_radius; }
    void setRadius(double radius);
    void paint(QPainter *painter) override;

signals:
    void shotChanged();
    void imageChanged();
    void radiusChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // The shot's bytes changed: decode them again.
    void reload();
    // Starts a decode when the frame needs more pixels than it has or asked for.
    void decodeIfNeeded();
    QSize wantedSize() const;
    void decodeFinished();

    QPointer<Shot> m_shot;
    QImage m_image;
    QByteArray m_bytes;
    QSize m_asked; // the fill size of the running or last decode
    QFutureWatcher<QImage> m_decoding;
    double m_radius = 6;
    QMetaObject::Connection m_connection;
};
