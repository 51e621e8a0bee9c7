#pragma once

#include "AppLanguage.h"

#include <QTranslator>

// Qt's own texts (the standard buttons) in the app's language. Qt's
// catalogues for the language come first from the system's translation
// folder; the texts those catalogues leave out, or give only in Brazilian
// Portuguese, come from a small table of our own on top.
class QtTexts : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    // Installs the translators for `language` in place of the previous ones
    // (none for English: Qt's texts are English).
    static void apply(AppLanguage::Language language);
    // The language last applied.
    static AppLanguage::Language applied();

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
