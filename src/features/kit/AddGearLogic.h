#pragma once

#include "CatalogRowModel.h"
#include "GearKind.h"
#include "GearModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

class GearItem;
class ModelContext;

// The add-gear sheet: the catalogue found by the search text, grouped by
// category, and a custom item named by the search text. Adding inserts one
// item and links the kit to the catalogue.
class AddGearLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    // Index into GearKind's cases; starts at `other`.
    Q_PROPERTY(int customKindIndex READ customKindIndex WRITE setCustomKindIndex NOTIFY customKindIndexChanged)
    // The entries as one list model grouped by "section" (the category title), for a virtualised view.
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    Q_PROPERTY(bool showsCustom READ showsCustom NOTIFY queryChanged)
    Q_PROPERTY(QString customButtonTitle READ customButtonTitle NOTIFY queryChanged)
    Q_PROPERTY(QStringList kindChoices READ kindChoices CONSTANT)

public:
    struct Section {
        GearCategory category;
        std::vector<const GearModel *> entries;
    };

    // Works on ModelContext::main().
    explicit AddGearLogic(QObject *parent = nullptr);
    explicit AddGearLogic(ModelContext *context, QObject *parent = nullptr);

    // The whole catalogue for an empty query, else the catalogue search of the text as typed.
    static std::vector<const GearModel *> results(const QString &query);
    static QList<Section> sections(const QString &query);
    // Spaces and tabs (not line breaks) removed from both ends.
    static QString trimmed(const QString &query);
    // The custom button's title, with the query as typed between double quotes.
    static QString customTitle(const QString &query);
    // "Category: Kind label" in the current language.
    static QString kindChoice(GearKind kind);
    // Insert one item, then link the kit. The catalogue entry's "brand name" and id;
    // a custom item named by the trimmed query.
    static GearItem *addEntry(ModelContext *context, const GearModel &entry);
    static GearItem *addCustom(ModelContext *context, const QString &query, GearKind kind);

    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int customKindIndex() const { return m_customKind; }
    void setCustomKindIndex(int index);
    CatalogRowModel *model() { return &m_model; }
    bool showsCustom() const { return !trimmed(m_query).isEmpty(); }
    QString customButtonTitle() const { return customTitle(m_query); }
    QStringList kindChoices() const;
    // A choice as a row of the picker's menu shows it: a menu row reads a
    // single "&" as the mark of its shortcut key, so each one is doubled.
    Q_INVOKABLE static QString menuText(const QString &choice);

    // Each returns whether an item was added (the sheet closes then).
    Q_INVOKABLE bool addEntry(const QString &id);
    Q_INVOKABLE bool addCustom();
    // A fresh sheet: empty search, kind `other`.
    Q_INVOKABLE void reset();

signals:
    void queryChanged();
    void customKindIndexChanged();

private:
    QPointer<ModelContext> m_context;
    void updateModel();

    QString m_query;
    int m_customKind = int(GearKind::other);
    CatalogRowModel m_model;
};
