#pragma once

#include "RowListModel.h"

#include <QHash>
#include <memory>

struct ShotSegment;

// A shoot's shots by segment as one list: a header row per segment, then its
// shots. A shot added, removed or moved to another segment changes only its
// own rows; the neighbours learn whether they open or close their group.
class ShotRowsModel : public RowListModel {
    Q_OBJECT

public:
    enum Roles { HeaderRole = Qt::UserRole + 1, TitleRole, ShotRole, FirstRole, LastRole };

    explicit ShotRowsModel(QObject *parent = nullptr);
    ~ShotRowsModel() override;

    void setSegments(const QList<ShotSegment> &segments);
    // The shot the row shows; null for a segment's header or past the end.
    Q_INVOKABLE QObject *recordAt(int row) const;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Flag { header = 1, first = 2, last = 4 };
    // One lasting identity per segment title, so a header row stays while its segment does.
    const void *headerKey(const QString &title);

    QHash<QString, std::shared_ptr<char>> m_headerKeys;
};
