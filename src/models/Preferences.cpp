#include "Preferences.h"

#include "IniText.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
QString &filePath()
{
    static QString path;
    return path;
}

QString fileInUse()
{
    // The native file (ini on Linux) where QSettings would keep the preferences.
    return filePath().isEmpty() ? QSettings().fileName() : filePath();
}

// The file's time of change in milliseconds, as QSettings reads it; -1 when none.
qint64 changedAt(const QByteArray &path)
{
    struct stat seen {};
    if (::stat(path.constData(), &seen) != 0)
        return -1;
    return qint64(seen.st_mtim.tv_sec) * 1000 + seen.st_mtim.tv_nsec / 1000000;
}
} // namespace

Preferences::Preferences(const QString &file) : m_file(file), m_values(read(file)) {}

Preferences &Preferences::instance()
{
    static Preferences *prefs = new Preferences(fileInUse());
    return *prefs;
}

void Preferences::useFile(const QString &path)
{
    filePath() = path;
    Preferences &p = instance();
    const bool hadLanguage = p.appLanguage() != QLatin1String("system");
    p.m_file = fileInUse();
    p.m_values = read(p.m_file);
    p.m_writeError = 0;
    // Listeners must not keep showing values of the previous file.
    if (hadLanguage || p.appLanguage() != QLatin1String("system"))
        emit p.appLanguageChanged();
    emit p.appModeChanged();
    emit p.regionChanged();
}

QVariantMap Preferences::read(const QString &file)
{
    QVariantMap values;
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

bool Preferences::write()
{
    const QString folder = QFileInfo(m_file).absolutePath();
    errno = 0;
    if (!QDir().mkpath(folder)) {
        m_writeError = errno ? errno : EACCES;
        return false;
    }
    const QByteArray path = QFile::encodeName(m_file);
    const qint64 before = changedAt(path);
    m_writeError = WholeFile::write(m_file, IniText::of(m_values)).error;
    if (m_writeError != 0)
        return false;
    // QSettings reads a file again only when its size or its time (in
    // milliseconds) changed since it last did: a file of the same size
    // written within the same millisecond would read as the one before.
    if (before >= 0 && changedAt(path) <= before) {
        const qint64 later = before + 1;
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
        (void)::utimensat(AT_FDCWD, path.constData(), times, 0);
    }
    return true;
}

QString Preferences::string(const QString &key, const QString &fallback) const
{
    const QVariant v = m_values.value(key);
    return v.isValid() ? v.toString() : fallback;
}

bool Preferences::boolean(const QString &key, bool fallback) const
{
    const QVariant v = m_values.value(key);
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray)
        return fallback;
    const QString text = v.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return fallback;
}

bool Preferences::setString(const QString &key, const QString &value, void (Preferences::*signal)())
{
    const QVariant old = m_values.value(key);
    m_values.insert(key, value);
    // On disk before anyone reacts: a choice must survive whatever follows it.
    const bool written = write();
    if (!old.isValid() || old.toString() != value)
        emit(this->*signal)();
    return written;
}

bool Preferences::setGearSeeded(bool v)
{
    const bool changed = gearSeeded() != v || !m_values.contains(QStringLiteral("gearSeeded"));
    m_values.insert(QStringLiteral("gearSeeded"), v);
    const bool written = write();
    if (changed)
        emit gearSeededChanged();
    return written;
}

bool Preferences::setSyncMeta(const QByteArray &v)
{
    m_values.insert(QStringLiteral("syncMeta"), v);
    const bool written = write();
    emit syncMetaChanged();
    return written;
}

bool Preferences::remove(const QString &key)
{
    m_values.remove(key);
    const bool written = write();
    if (key == QLatin1String("appLanguage"))
        emit appLanguageChanged();
    else if (key == QLatin1String("appMode"))
        emit appModeChanged();
    else if (key == QLatin1String("region"))
        emit regionChanged();
    return written;
}
