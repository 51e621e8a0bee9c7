#pragma once

#include "AppMode.h"
#include "Region.h"

#include <QObject>
#include <QSettings>
#include <QVariant>
#include <memory>

// The preference keys of the application over QSettings (native format).
// Reads come from QSettings' in-memory cache; every write notifies C++ and QML.
// Mode and region are typed; on disk they stay their case names ("photo",
// "ntsc60Hz"), and a stored text this version does not know reads as the default.
class Preferences : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appLanguage READ appLanguage WRITE setAppLanguage NOTIFY appLanguageChanged)
    Q_PROPERTY(Setting::AppMode appMode READ appMode WRITE setAppMode NOTIFY appModeChanged)
    Q_PROPERTY(Setting::Region region READ region WRITE setRegion NOTIFY regionChanged)
    // The mode and region as stored (the default's case name when nothing is):
    // the settings sheet selects no row for a text it does not know.
    Q_PROPERTY(QString appModeText READ appModeText NOTIFY appModeChanged)
    Q_PROPERTY(QString regionText READ regionText NOTIFY regionChanged)

public:
    static Preferences &instance();
    // Points the preferences at an ini file (tests, tools); an empty path goes back to the default.
    static void useFile(const QString &path);

    QString appLanguage() const { return string(QStringLiteral("appLanguage"), QStringLiteral("system")); }
    AppMode appMode() const { return enumFromRaw(string(QStringLiteral("appMode"), {}), AppMode::video); }
    Region region() const { return enumFromRaw(string(QStringLiteral("region"), {}), Region::pal50Hz); }
    QString appModeText() const { return string(QStringLiteral("appMode"), rawValue(AppMode::video)); }
    QString regionText() const { return string(QStringLiteral("region"), rawValue(Region::pal50Hz)); }
    bool gearSeeded() const { return boolean(QStringLiteral("gearSeeded"), false); }
    QByteArray syncMeta() const { return m_settings->value(QStringLiteral("syncMeta")).toByteArray(); }

    void setAppLanguage(const QString &v)
    {
        setString(QStringLiteral("appLanguage"), v, &Preferences::appLanguageChanged);
    }
    void setAppMode(AppMode v) { setString(QStringLiteral("appMode"), rawValue(v), &Preferences::appModeChanged); }
    void setRegion(Region v) { setString(QStringLiteral("region"), rawValue(v), &Preferences::regionChanged); }
    void setGearSeeded(bool v);
    void setSyncMeta(const QByteArray &v);

    bool contains(const QString &key) const { return m_settings->contains(key); }
    // Where the preferences are kept (the ini file given to useFile, or the native store).
    QString fileName() const { return m_settings->fileName(); }
    void remove(const QString &key);
    void sync() { m_settings->sync(); }

signals:
    void appLanguageChanged();
    void appModeChanged();
    void regionChanged();
    void gearSeededChanged();
    void syncMetaChanged();

private:
    explicit Preferences(std::unique_ptr<QSettings> settings);
    QString string(const QString &key, const QString &fallback) const;
    // Only a stored Boolean (or the text "true" / "false" a settings file
    // keeps it as) counts; anything else reads as `fallback`.
    bool boolean(const QString &key, bool fallback) const;
    void setString(const QString &key, const QString &value, void (Preferences::*signal)());

    std::unique_ptr<QSettings> m_settings;
};
