#pragma once

#include "AppMode.h"
#include "Region.h"

#include <QObject>
#include <QVariantMap>

// The preference keys of the application in QSettings' native file (ini on
// Linux). The file is read through QSettings, and every change writes it
// out at once, whole or not at all (WholeFile): QSettings' own write puts an
// empty file in place when a small one meets a full disk, and says nothing.
// A change that cannot be written stays in force for this run and goes out
// with the next write that succeeds; the setter says so (false, with
// writeError()). Every change notifies C++ and QML.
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
    QByteArray syncMeta() const { return m_values.value(QStringLiteral("syncMeta")).toByteArray(); }

    // Each setter writes the file and says whether it was written.
    bool setAppLanguage(const QString &v)
    {
        return setString(QStringLiteral("appLanguage"), v, &Preferences::appLanguageChanged);
    }
    bool setAppMode(AppMode v)
    {
        return setString(QStringLiteral("appMode"), rawValue(v), &Preferences::appModeChanged);
    }
    bool setRegion(Region v) { return setString(QStringLiteral("region"), rawValue(v), &Preferences::regionChanged); }
    bool setGearSeeded(bool v);
    bool setSyncMeta(const QByteArray &v);

    bool contains(const QString &key) const { return m_values.contains(key); }
    // Where the preferences are kept (the ini file given to useFile, or the native one).
    QString fileName() const { return m_file; }
    bool remove(const QString &key);
    // Reads the file again, for a change written there by someone else (a
    // test, another version); what this object wrote is on the disk already.
    void sync() { m_values = read(m_file); }
    // The system's error number of the last write when it failed; 0 when it succeeded.
    int writeError() const { return m_writeError; }

signals:
    void appLanguageChanged();
    void appModeChanged();
    void regionChanged();
    void gearSeededChanged();
    void syncMetaChanged();

private:
    explicit Preferences(const QString &file);
    static QVariantMap read(const QString &file);
    // Writes every value out with the change made; whether it was written.
    bool write();
    QString string(const QString &key, const QString &fallback) const;
    // Only a stored Boolean (or the text "true" / "false" a settings file
    // keeps it as) counts; anything else reads as `fallback`.
    bool boolean(const QString &key, bool fallback) const;
    bool setString(const QString &key, const QString &value, void (Preferences::*signal)());

    QString m_file;
    QVariantMap m_values;
    int m_writeError = 0;
};
