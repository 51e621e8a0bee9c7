#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

// A text in English and European Portuguese. Which half is shown is decided
// at the moment of use by AppLanguage::resolved(), never cached.
struct L {
    Q_GADGET
    Q_PROPERTY(QString en MEMBER en)
    Q_PROPERTY(QString pt MEMBER pt)
    Q_PROPERTY(QString text READ text)

public:
    QString en;
    QString pt;

    L() = default;
    // A plain literal fills both halves (words that are the same in both languages).
    L(const char *both) : en(QString::fromUtf8(both)), pt(en) {}
    L(const char *english, const char *portuguese) : en(QString::fromUtf8(english)), pt(QString::fromUtf8(portuguese))
    {}
    L(QString english, QString portuguese) : en(std::move(english)), pt(std::move(portuguese)) {}
    static L both(const QString &s) { return L(s, s); }

    // The half of the resolved language.
    QString text() const;
    // The half of an explicit language: true for Portuguese.
    const QString &in(bool portuguese) const { return portuguese ? pt : en; }

    // The text for a count: `one` for exactly one, `other` for any other count
    // (none included), in each language, with "%n" replaced by the count.
    // English and European Portuguese agree on this rule.
    static L plural(qint64 n, const L &one, const L &other);

    // "%1" replaced in both halves, as QString::arg does.
    L arg(const QString &a) const { return L(en.arg(a), pt.arg(a)); }

    // Texts joined half by half.
    friend L operator+(const L &a, const L &b) { return L(a.en + b.en, a.pt + b.pt); }

    bool operator==(const L &o) const { return en == o.en && pt == o.pt; }
    bool operator!=(const L &o) const { return !(*this == o); }

    QJsonObject toJson() const;
    // Strict: both keys must be present with string values; other keys are ignored.
    static std::optional<L> fromJson(const QJsonValue &value, QString *error = nullptr);
    static std::optional<L> fromJsonBytes(const QByteArray &bytes, QString *error = nullptr);
    QByteArray toJsonBytes() const;
};

size_t qHash(const L &l, size_t seed = 0) noexcept;

Q_DECLARE_METATYPE(L)
