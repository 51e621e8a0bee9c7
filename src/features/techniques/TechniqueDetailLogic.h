#pragma once

#include "models/Technique.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class GearItem;
class ModelContext;

// The page of one technique: its sections and jump targets, the kit advice
// from the user's live kit, comparisons, related techniques and the chosen
// variant clip. Read-only: it changes no record.
class TechniqueDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString techniqueId READ techniqueId WRITE setTechniqueId NOTIFY techniqueChanged)
    Q_PROPERTY(bool found READ found NOTIFY techniqueChanged)
    Q_PROPERTY(QString name READ name NOTIFY techniqueChanged)
    Q_PROPERTY(QString upperName READ upperName NOTIFY techniqueChanged)
    Q_PROPERTY(QStringList aliases READ aliases NOTIFY techniqueChanged)
    Q_PROPERTY(QString definition READ definition NOTIFY techniqueChanged)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY techniqueChanged)
    Q_PROPERTY(QString categorySymbol READ categorySymbol NOTIFY techniqueChanged)
    Q_PROPERTY(QString difficulty READ difficulty NOTIFY techniqueChanged)
    // {key, title, symbol} per present section, in page order.
    Q_PROPERTY(QVariantList anchors READ anchorList NOTIFY techniqueChanged)
    Q_PROPERTY(QString narrative READ narrative NOTIFY techniqueChanged)
    Q_PROPERTY(QStringList howItWorks READ howItWorks NOTIFY techniqueChanged)
    // Raw id of the move the diagram plays; empty when there is no diagram.
    Q_PROPERTY(QString diagramMove READ diagramMove NOTIFY techniqueChanged)
    // {symbol, label, example} per use case.
    Q_PROPERTY(QVariantList whenToUse READ whenToUse NOTIFY techniqueChanged)
    Q_PROPERTY(bool hasTools READ hasTools NOTIFY techniqueChanged)
    // {usable, first, note} per tool option; follows the kit.
    Q_PROPERTY(QVariantList toolRows READ toolRows NOTIFY ownedChanged)
    Q_PROPERTY(QStringList settings READ settings NOTIFY techniqueChanged)
    // {id, name, difference} per comparison whose technique exists.
    Q_PROPERTY(QVariantList comparisons READ comparisons NOTIFY techniqueChanged)
    Q_PROPERTY(QStringList inFilm READ inFilm NOTIFY techniqueChanged)
    Q_PROPERTY(QStringList mistakes READ mistakes NOTIFY techniqueChanged)
    Q_PROPERTY(QString drill READ drill NOTIFY techniqueChanged)
    // {label, clip} per variant; the picker shows from two on.
    Q_PROPERTY(QVariantList variants READ variants NOTIFY techniqueChanged)
    // Offered only where the directions show different pictures: with their clips missing
    // they would all show the same stand-in, and a picker that changes nothing misleads.
    Q_PROPERTY(bool showsPicker READ showsPicker NOTIFY techniqueChanged)
    Q_PROPERTY(QString variantClip READ variantClip WRITE setVariantClip NOTIFY variantClipChanged)
    // Whether the media area plays a recorded clip (the chosen direction's, or the
    // technique's own), not the animated stand-in or the placeholder.
    Q_PROPERTY(bool mediaIsVideo READ mediaIsVideo NOTIFY mediaChanged)
    // Ids of the related techniques that exist, in order, repeats kept.
    Q_PROPERTY(QStringList related READ related NOTIFY techniqueChanged)
    // Raw kinds of the user's kit.
    Q_PROPERTY(QStringList owned READ ownedRaw NOTIFY ownedChanged)

public:
    enum class Anchor { narrative, how, when, kit, compared, film, mistakes, drill };

    explicit TechniqueDetailLogic(QObject *parent = nullptr);

    static QList<Anchor> anchors(const Technique &technique);
    static QString key(Anchor anchor);
    static L title(Anchor anchor);
    static QString symbol(Anchor anchor);
    static L label(ShootType type);
    static QString symbol(ShootType type);
    static L label(Difficulty difficulty);
    // The kinds of all items; a kind stored as unknown text counts as "other".
    static QSet<GearKind> ownedKinds(const QList<GearItem *> &items);
    static QList<Technique> related(const Technique &technique);
    static bool usable(const ToolOption &option, const QSet<GearKind> &owned);

    // The kit the page reads; the main context unless set (tests).
    void setContext(ModelContext *context);

    QString techniqueId() const { return m_technique.id; }
    void setTechniqueId(const QString &id);
    // Shows a technique value directly; found() tells whether the library has its id.
    void setTechnique(const Technique &technique);
    const Technique &technique() const { return m_technique; }
    bool found() const { return m_found; }
    QString name() const { return m_technique.name.text(); }
    QString upperName() const { return name().toUpper(); }
    QStringList aliases() const { return m_technique.aliases; }
    QString definition() const { return m_technique.definition.text(); }
    QString categoryTitle() const;
    QString categorySymbol() const;
    QString difficulty() const { return label(m_technique.difficulty).text(); }
    QVariantList anchorList() const;
    QString narrative() const { return m_technique.narrative.text(); }
    QStringList howItWorks() const;
    QString diagramMove() const;
    QVariantList whenToUse() const;
    bool hasTools() const { return !m_technique.tools.isEmpty(); }
    QVariantList toolRows() const;
    QStringList settings() const;
    QVariantList comparisons() const;
    QStringList inFilm() const;
    QStringList mistakes() const;
    QString drill() const { return m_technique.drill.text(); }
    QVariantList variants() const;
    bool showsPicker() const;
    QString variantClip() const { return m_variantClip; }
    void setVariantClip(const QString &clip);
    bool mediaIsVideo() const;
    QStringList related() const;
    const QSet<GearKind> &owned() const { return m_owned; }
    QStringList ownedRaw() const;

    // The media block came on screen: an empty choice takes the first variant's clip.
    Q_INVOKABLE void mediaAppeared();

signals:
    void techniqueChanged();
    void ownedChanged();
    void variantClipChanged();
    void mediaChanged();

private:
    void refreshOwned();

    Technique m_technique;
    bool m_found = false;
    QString m_variantClip;
    QSet<GearKind> m_owned;
    QPointer<ModelContext> m_context;
    QMetaObject::Connection m_connection;
};
