#include "StoredPreference.h"

#include "Preferences.h"

#include <QMetaObject>
#include <QSettings>

void storePreferenceText(const QString &key, const QString &text)
{
    Preferences &prefs = Preferences::instance();
    prefs.sync();
    {
        QSettings settings(prefs.fileName(), QSettings::IniFormat);
        settings.setValue(key, text);
    }
    // Read back from the file, and told to listeners as a change of that key.
    prefs.sync();
    QMetaObject::invokeMethod(&prefs, qPrintable(key + QStringLiteral("Changed")));
}

QString storedPreferenceText(const QString &key)
{
    Preferences::instance().sync();
    const QVariant value = QSettings(Preferences::instance().fileName(), QSettings::IniFormat).value(key);
    return value.isValid() ? value.toString() : QString();
}
