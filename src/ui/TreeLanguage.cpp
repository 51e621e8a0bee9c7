#include "TreeLanguage.h"

#include "Preferences.h"

TreeLanguage::TreeLanguage(QObject *parent) : QObject(parent), m_key(Preferences::instance().appLanguage())
{
    connect(
        &Preferences::instance(), &Preferences::appLanguageChanged, this,
        [this] {
            const QString now = Preferences::instance().appLanguage();
            if (now == m_key)
                return;
            m_key = now;
            emit keyChanged();
        },
        Qt::QueuedConnection);
}
