#pragma once

#include "TechniqueRowModel.h"
#include "models/Technique.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The technique library screen: the category chips, the search filter and the
// sections it leaves, laid out as rows of cards for a lazily built list.
class TechniqueLibraryLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Raw category of the chosen chip; empty for "All".
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY filterChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY filterChanged)
    // Cards per row of the grid; the screen sets it from its width.
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    // {value, title, symbol} per chip; a chip is selected when its value is `category`.
    Q_PROPERTY(QVariantList chips READ chips CONSTANT)
    // The sections as one list model: a header row per section, then a row
    // per card with its place in a grid of `columns`.
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY filterChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY filterChanged)
    Q_PROPERTY(QString emptyDetail READ emptyDetail CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString searchPrompt READ searchPrompt CONSTANT)
    Q_PROPERTY(QString introduction READ introduction CONSTANT)

public:
    using Section = TechniqueRowModel::Section;

    // Grid columns: as many of 160 to 320 points as fit, 10 apart.
    static constexpr double minimumColumn = 160;
    static constexpr double maximumColumn = 320;
    static constexpr double columnSpacing = 10;

    explicit TechniqueLibraryLogic(QObject *parent = nullptr);

    // Case is ignored on both sides; accents are not folded and nothing is trimmed.
    static bool matches(const Technique &technique, const QString &query);
    static QList<Section> sections(std::optional<TechniqueCategory> category, const QString &query);
    // Chip values in order: none ("All"), then each category that has techniques.
    static QList<std::optional<TechniqueCategory>> chipValues();
    Q_INVOKABLE static int columnCount(double width);
    Q_INVOKABLE static double columnWidth(double width);

    // Where the arrow keys go from the card `id`: dx -1/+1 is the card before
    // or after it in reading order, dy -1/+1 the card in the same column (or
    // the last one of a shorter row) of the row above or below, across
    // section headers. Gives {id, row} with `row` the card's row in `rows`, or an
    // empty id when there is no card that way. An unknown id gives the first card.
    Q_INVOKABLE QVariantMap step(const QString &id, int dx, int dy) const;

    QString category() const { return m_category; }
    void setCategory(const QString &raw);
    QString query() const { return m_query; }
    void setQuery(const QString &query);
    int columns() const { return m_columns; }
    void setColumns(int columns);

    QVariantList chips() const;
    TechniqueRowModel *rows() { return &m_rows; }
    bool empty() const { return m_sections.isEmpty(); }
    QString emptyTitle() const;
    QString emptyDetail() const;
    QString title() const;
    QString searchPrompt() const;
    QString introduction() const;

signals:
    void filterChanged();
    void columnsChanged();
    // The cards moved: a new filter or another number of columns.
    void gridChanged();

private:
    std::optional<TechniqueCategory> chosen() const;
    void refilter();

    QString m_category;
    QString m_query;
    int m_columns = 2;
    QList<Section> m_sections;
    TechniqueRowModel m_rows;
};
