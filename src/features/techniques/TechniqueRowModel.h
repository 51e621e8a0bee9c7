#pragma once

#include "RowListModel.h"
#include "models/Technique.h"

#include <QList>

// The technique library as one list: a header row per section, then one row
// per card. A card row knows where it sits in its section's grid (its column,
// and whether it ends a grid row), so the view lays the cards out in rows
// while each card keeps its own delegate: a new filter removes the cards it
// hides and inserts the ones it shows, and the cards that stay only learn
// their new place.
class TechniqueRowModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles {
        KindRole = Qt::UserRole + 1,
        TechniqueRole,
        CategoryRole,
        TitleRole,
        SymbolRole,
        CountRole,
        ColumnRole,
        RowEndRole,
    };

    struct Section {
        TechniqueCategory category;
        QList<Technique> techniques;
    };

    explicit TechniqueRowModel(QObject *parent = nullptr);

    void setSections(const QList<Section> &sections, int columns);
    Q_INVOKABLE bool isHeader(int row) const;
    // The technique id of a card row; empty for a header.
    Q_INVOKABLE QString techniqueAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Flag { header = 1, rowEnd = 2 };
    static constexpr int columnShift = 8;
};
