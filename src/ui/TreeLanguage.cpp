#include "TreeLanguage.h"

#include "Preferences.h"
#include "QtTexts.h"

TreeLanguage::TreeLanguage(QObject *parent) : QObject(parent), m_key(Preferences::instance().appLanguage())
{
    QtTexts::apply(AppLanguage::resolved());
    connect(
        &Preferences::instance(), &Preferences::appLanguageChanged, this,
        [this] {
            const QString now = Preferences::instance().appLanguage();
            if (now == m_key)
                return;
            m_key = now;
            // Before the rebuild, so the new tree's dialogs read Qt's texts in the new language.
            QtTexts::apply(AppLanguage::resolved());
            emit keyChanged();
        },
        Qt::QueuedConnection);
}
