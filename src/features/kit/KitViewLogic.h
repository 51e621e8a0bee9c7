#pragma once

#include "GearKind.h"
#include "GearSuggestions.h"
#include "KitGearModel.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <set>

class GearItem;
class ModelContext;

// One section of the kit list: the items of one category, in kit order.
struct KitSection {
    GearCategory category = GearCategory::other;
    QList<GearItem *> items;

    bool operator==(const KitSection &) const = default;
};

// The suggestions on screen. Rows are inserted and removed one by one rather
// than reset, so a row that stays keeps its open or closed state.
class KitSuggestionList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        NameRole,
        WhyRole,
        UnlocksRole,
        ExamplesRole,
        PriorityRole,
        PriorityTextRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // `next` and the current rows are both in the one suggestion order.
    void setSuggestions(const QList<const SuggestedGear *> &next);
    const QList<const SuggestedGear *> &suggestions() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    // The id of the suggestion at `row`, empty past the end: the list keeps
    // its keyboard's row by it.
    Q_INVOKABLE QString idAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    QList<const SuggestedGear *> m_rows;
};

// The Kit tab's list: the owned gear in category sections, the main-item
// rule, deleting, and the suggested purchases the kit does not cover yet.
class KitViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The owned gear as rows grouped by "section" (the category's stored name),
    // non-empty categories only, for a virtualised view.
    Q_PROPERTY(QAbstractItemModel *model READ model CONSTANT)
    Q_PROPERTY(KitSuggestionList *suggestions READ suggestionList CONSTANT)

public:
    // Works on ModelContext::main().
    explicit KitViewLogic(QObject *parent = nullptr);
    explicit KitViewLogic(ModelContext *context, QObject *parent = nullptr);

    // The kinds the kit holds; an unknown stored kind counts as `other`.
    static std::set<GearKind> owned(const QList<GearItem *> &gear);
    // Suggestions of kinds not owned, by priority, table order within one priority.
    static QList<const SuggestedGear *> suggestions(const QList<GearItem *> &gear);
    // One section per category that has items, in category order.
    static QList<KitSection> sections(const QList<GearItem *> &gear);
    // Bodies and lenses have a main item; nothing else does.
    static bool canBeMain(GearKind kind);
    // Makes `chosen` the only main item of its group (bodies; zoom and prime
    // lenses together). Items of unknown kind are never touched.
    static void makePrimary(GearItem *chosen, const QList<GearItem *> &gear);
    // Inserts an unlinked, non-main item named in the current language. No linking.
    static GearItem *addSuggestion(ModelContext *context, const SuggestedGear &suggestion);
    // The symbol of a category's rows.
    static QString symbol(GearCategory category);
    static L priorityText(SuggestedGear::Priority priority);

    const QList<KitSection> &currentSections() const { return m_sections; }
    KitGearModel *model() { return &m_model; }
    KitSuggestionList *suggestionList() const { return m_suggestions; }

    // The row's "Make main".
    Q_INVOKABLE void makePrimary(QObject *item);
    // The records at these offsets of one section as it was built.
    Q_INVOKABLE void deleteAt(int section, const QList<int> &offsets);
    // A row's "Delete" (swipe, context menu or the Delete key).
    Q_INVOKABLE void deleteItem(QObject *item);
    // The header of a section of the model, in the current language.
    Q_INVOKABLE QString sectionTitle(const QString &section) const;
    // "I have this".
    Q_INVOKABLE void addSuggestion(const QString &id);

private:
    QList<GearItem *> gear() const;
    void refresh();

    QPointer<ModelContext> m_context;
    QList<KitSection> m_sections;
    KitGearModel m_model;
    KitSuggestionList *m_suggestions = nullptr;
};
