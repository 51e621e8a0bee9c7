/*
 * Installs translators for Qt's own strings when the app's language is Portuguese. apply() first
 * removes every translator it installed before. It then loads Qt's pt_PT catalogues from Qt's
 * translation folder and installs a QtTexts last. QtTexts::translate() looks strings up in a small
 * fixed table. Any language other than pt is treated as English and leaves nothing installed.
 */
#include "QtTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <memory>
#include <vector>

namespace {

// The applied language and the translators installed for it. The unique_ptrs free the translators
// when the vector is cleared.
struct Installed {
    AppLanguage::Language language = AppLanguage::en;
    std::vector<std::unique_ptr<QTranslator>> translators;
};

Installed &installed()
{
    static Installed state;
    return state;
}

// context + '\n' + source text -> European Portuguese.
const QHash<QString, QString> &table()
{
    // Built once, on first lookup.
    static const QHash<QString, QString> texts = [] {
        const std::pair<const char *, const char *> platform[] = {
            {"OK", "OK"},
            {"Open", "Abrir"},
            {"Save", "Guardar"},
            {"Cancel", "Cancelar"},
            {"Close", "Fechar"},
            {"Discard", "Descartar"},
            {"Apply", "Aplicar"},
            {"Reset", "Repor"},
            {"Restore Defaults", "Repor predefinições"},
            {"Help", "Ajuda"},
            {"Save All", "Guardar tudo"},
            {"&Yes", "&Sim"},
            {"&No", "&Não"},
            {"Yes to &All", "Sim para &todos"},
            {"N&o to All", "Nã&o para todos"},
            {"Abort", "Abortar"},
            {"Retry", "Tentar de novo"},
            {"Ignore", "Ignorar"},
        };
        QHash<QString, QString> out;
        for (const auto &[en, pt] : platform)
            out.insert(QStringLiteral("QPlatformTheme\n") + QString::fromUtf8(en), QString::fromUtf8(pt));
        return out;
    }();
    return texts;
}

} // namespace

QString QtTexts::translate(const char *context, const char *sourceText, const char *, int) const
{
    // An empty result counts as no translation, so Qt goes on to ask the next translator.
    if (!context || !sourceText)
        return {};
    return table().value(QString::fromUtf8(context) + u'\n' + QString::fromUtf8(sourceText));
}

AppLanguage::Language QtTexts::applied() { return installed().language; }

void QtTexts::apply(AppLanguage::Language language)
{
    Installed &state = installed();
    // Removed before clear() frees them, so the application never asks a deleted translator.
    for (const auto &translator : state.translators)
        QCoreApplication::removeTranslator(translator.get());
    state.translators.clear();
    // Anything but pt collapses to en, so applied() only ever reports one of the two.
    state.language = language == AppLanguage::pt ? AppLanguage::pt : AppLanguage::en;
    if (state.language != AppLanguage::pt)
        return;

    // Installed last is asked first: Qt's catalogues, then our table over them.
    const QLocale locale(QStringLiteral("pt_PT"));
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char *catalogue : {"qt", "qtbase", "qtdeclarative"}) {
        auto translator = std::make_unique<QTranslator>();
        // A catalogue that does not load is skipped, and its translator is freed at the end of the
        // iteration.
        if (translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator.get());
            state.translators.push_back(std::move(translator));
        }
    }
    // Installed last, so this table is asked before the catalogues and overrides their texts.
    auto own = std::make_unique<QtTexts>();
    QCoreApplication::installTranslator(own.get());
    state.translators.push_back(std::move(own));
}
