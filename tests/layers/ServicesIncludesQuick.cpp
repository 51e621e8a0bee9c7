// Nor Qt Quick: a tool that runs a sync pass or a review shows no screen.
#include <QQuickItem>
