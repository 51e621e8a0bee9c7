/*
 * Maps a screen's name to a QML file in the module's qrc folder and compiles one component per
 * name on demand. The static table is scanned in order by names() and fileOf(). url() adds a
 * warning for an unknown name, and component() builds on url(). A successful compile is cached in
 * m_components and shared from then on. A failed compile is not cached, so it is tried again on
 * the next call.
 */
#include "Pages.h"
#include "UiLog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// One table row. The name is compared as Latin-1 and is case-sensitive.
struct Entry {
    const char *name;
    const char *file; // under the module's folder
};

// names() keeps this order. fileOf() takes the first match, so a repeated name would hide any
// later row.
const std::array kPages{
    Entry{"HomeView", "features/home/HomeView.qml"},
    Entry{"LearnHomeView", "features/learn/LearnHomeView.qml"},
    Entry{"ShootsListView", "features/shoots/ShootsListView.qml"},
    Entry{"ReviewHomeView", "features/review/ReviewHomeView.qml"},
    Entry{"KitView", "features/kit/KitView.qml"},
    Entry{"AdaptiveSplit", "app/AdaptiveSplit.qml"},
    Entry{"RootTabBar", "app/RootTabBar.qml"},
    Entry{"LessonView", "features/learn/LessonView.qml"},
    Entry{"ShootDetailView", "features/shoots/ShootDetailView.qml"},
    Entry{"CalculatorView", "features/calculator/CalculatorView.qml"},
    Entry{"TechniqueLibraryView", "features/techniques/TechniqueLibraryView.qml"},
    Entry{"TechniqueMediaView", "features/techniques/TechniqueMediaView.qml"},
    Entry{"FieldGuideView", "features/onset/FieldGuideView.qml"},
    Entry{"OnSetHomeView", "features/onset/OnSetHomeView.qml"},
    Entry{"OnSetView", "features/onset/OnSetView.qml"},
    Entry{"AccountView", "features/account/AccountView.qml"},
    Entry{"AppSettingsView", "features/home/AppSettingsView.qml"},
    Entry{"AddGearView", "features/kit/AddGearView.qml"},
    Entry{"GearDetailView", "features/kit/GearDetailView.qml"},
    Entry{"ShotEditorSheet", "features/shoots/ShotEditorSheet.qml"},
    Entry{"ClientShareSheet", "features/shoots/ClientShareSheet.qml"},
    Entry{"PlanExportDialog", "features/shoots/PlanExportDialog.qml"},
    Entry{"CatalogPicker", "features/kit/CatalogPicker.qml"},
    Entry{"DrillReview", "features/learn/DrillReview.qml"},
};

} // namespace

Pages::Pages(QQmlEngine *engine) : m_engine(engine) {}

// QML calls this once per engine to make the singleton. The JS engine argument is not used.
Pages *Pages::create(QQmlEngine *engine, QJSEngine *) { return new Pages(engine); }

QStringList Pages::names()
{
    QStringList out;
    for (const Entry &e : kPages)
        out.append(QString::fromLatin1(e.name));
    return out;
}

QUrl Pages::fileOf(const QString &name)
{
    // Linear scan. For example, "KitView" becomes "qrc:/Lomvu/features/kit/KitView.qml".
    const auto it =
        std::find_if(kPages.begin(), kPages.end(), [&](const Entry &e) { return name == QLatin1String(e.name); });
    // An unknown name gives an empty QUrl, which url() and component() both test with isEmpty().
    if (it == kPages.end())
        return {};
    return QUrl(QStringLiteral("qrc:/Lomvu/") + QLatin1String(it->file));
}

QUrl Pages::url(const QString &name) const
{
    const QUrl file = fileOf(name);
    if (file.isEmpty())
        qCWarning(lcUi) << "no page named" << name;
    return file;
}

QQmlComponent *Pages::component(const QString &name)
{
    // value() gives null for a name not yet cached, so only successful compiles short-circuit
    // here.
    if (QQmlComponent *known = m_components.value(name))
        return known;
    const QUrl file = url(name);
    if (file.isEmpty())
        return nullptr;
    // PreferSynchronous lets a qrc file finish compiling before isError() is read just below.
    auto *made = new QQmlComponent(m_engine, file, QQmlComponent::PreferSynchronous, this);
    if (made->isError()) {
        qCWarning(lcUi) << "page" << name << "does not load:" << made->errorString();
        // The broken component is deleted so it leaves nothing in the cache or among this object's
        // children.
        delete made;
        return nullptr;
    }
    // Handed to QML, kept here.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    // Parented to this singleton, so every cached component lives as long as it does.
    m_components.insert(name, made);
    return made;
}
