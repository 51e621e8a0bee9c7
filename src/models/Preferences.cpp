#include "Preferences.h"

namespace {
QString &filePath()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> makeSettings()
{
    if (filePath().isEmpty())
        return std::make_unique<QSettings>();
    return std::make_unique<QSettings>(filePath(), QSettings::IniFormat);
}
} // namespace

Preferences::Preferences(std::unique_ptr<QSettings> settings) : m_settings(std::move(settings)) {}

Preferences &Preferences::instance()
{
    static Preferences *prefs = new Preferences(makeSettings());
    return *prefs;
}

void Preferences::useFile(const QString &path)
{
    filePath() = path;
    Preferences &p = instance();
    const bool hadLanguage = p.appLanguage() != QLatin1String("system");
    p.m_settings = makeSettings();
    // Listeners must not keep showing values of the previous file.
    if (hadLanguage || p.appLanguage() != QLatin1String("system"))
        emit p.appLanguageChanged();
    emit p.appModeChanged();
    emit p.regionChanged();
}

QString Preferences::string(const QString &key, const QString &fallback) const
{
    const QVariant v = m_settings->value(key);
    return v.isValid() ? v.toString() : fallback;
}

bool Preferences::boolean(const QString &key, bool fallback) const
{
    const QVariant v = m_settings->value(key);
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

void Preferences::setString(const QString &key, const QString &value, void (Preferences::*signal)())
{
    const QVariant old = m_settings->value(key);
    m_settings->setValue(key, value);
    // On disk before anyone reacts: a choice must survive whatever follows it.
    m_settings->sync();
    if (!old.isValid() || old.toString() != value)
        emit(this->*signal)();
}

void Preferences::setGearSeeded(bool v)
{
    const bool changed = gearSeeded() != v || !m_settings->contains(QStringLiteral("gearSeeded"));
    m_settings->setValue(QStringLiteral("gearSeeded"), v);
    if (changed)
        emit gearSeededChanged();
}

void Preferences::setSyncMeta(const QByteArray &v)
{
    m_settings->setValue(QStringLiteral("syncMeta"), v);
    emit syncMetaChanged();
}

void Preferences::remove(const QString &key)
{
    m_settings->remove(key);
    if (key == QLatin1String("appLanguage"))
        emit appLanguageChanged();
    else if (key == QLatin1String("appMode"))
        emit appModeChanged();
    else if (key == QLatin1String("region"))
        emit regionChanged();
}
