# Every QML file of the Lomvu module, listed explicitly.
set(LOMVU_QML_FILES
    app/Main.qml
    app/RootView.qml
    app/AdaptiveSplit.qml
    app/SplitPlaceholder.qml
    app/SymbolIcon.qml
    features/home/HomeView.qml
    features/home/AppSettingsView.qml
    features/learn/LearnHomeView.qml
    features/shoots/ShootsListView.qml
    features/review/ReviewHomeView.qml
    features/kit/KitView.qml
)
set(LOMVU_QML_RESOURCES
)
