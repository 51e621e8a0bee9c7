#include "PlanTransfer.h"

#include "Shoot.h"
#include "store/ModelContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const L openFailure("The file couldn't be opened.", "Não foi possível abrir o ficheiro.");
const L readFailure("The file couldn't be read.", "Não foi possível ler o ficheiro.");
const L writeFailure("The file couldn't be saved.", "Não foi possível guardar o ficheiro.");

bool isEdgeSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

} // namespace

PlanTransfer::PlanTransfer(QObject *parent) : PlanTransfer(ModelContext::main(), parent) {}

PlanTransfer::PlanTransfer(ModelContext *context, QObject *parent) : QObject(parent), m_context(context) {}

QString PlanTransfer::pendingMessage() const
{
    if (!m_pending)
        return {};
    const L before("You already have a shoot called “", "Já tens uma filmagem chamada “");
    const L after("”. Replace it, or keep both?", "”. Substituir, ou ficar com as duas?");
    return before.text() + m_pending->title + after.text();
}

QString PlanTransfer::localPath(const QVariant &file)
{
    if (file.metaType() == QMetaType::fromType<QUrl>()) {
        const QUrl url = file.toUrl();
        return url.isLocalFile() ? url.toLocalFile() : QString();
    }
    const QString text = file.toString();
    if (text.startsWith(QLatin1String("file:")))
        return QUrl(text).toLocalFile();
    return text;
}

void PlanTransfer::importFile(const QVariant &file)
{
    const QString path = localPath(file);
    if (path.isEmpty()) {
        setError(openFailure);
        return;
    }
    importPath(path);
}

void PlanTransfer::importPath(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        setError(readFailure);
        return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        setError(readFailure);
        return;
    }
    PlanFile::Failure failure;
    const std::optional<PlanFile::Plan> plan = PlanFile::parse(bytes, &failure);
    if (!plan) {
        setError(failure.message);
        return;
    }
    if (existing(plan->title)) {
        setPending(plan);
        return;
    }
    setPending(std::nullopt);
    insert(*plan, std::nullopt, nullptr);
}

void PlanTransfer::pickerFailed() { setError(openFailure); }

void PlanTransfer::replace()
{
    if (!m_pending)
        return;
    const PlanFile::Plan plan = *m_pending;
    setPending(std::nullopt);
    // Looked up again: the store may have changed while the question was open.
    insert(plan, std::nullopt, existing(plan.title));
}

void PlanTransfer::keepBoth()
{
    if (!m_pending)
        return;
    const PlanFile::Plan plan = *m_pending;
    setPending(std::nullopt);
    insert(plan, plan.title + u' ' + L("(copy)", "(cópia)").text(), nullptr);
}

void PlanTransfer::cancel() { setPending(std::nullopt); }

void PlanTransfer::clearError() { setError(std::nullopt); }

QString PlanTransfer::titleKey(const QString &title)
{
    qsizetype begin = 0;
    qsizetype end = title.size();
    while (begin < end && isEdgeSpace(title.at(begin)))
        ++begin;
    while (end > begin && isEdgeSpace(title.at(end - 1)))
        --end;
    return title.mid(begin, end - begin).toLower().normalized(QString::NormalizationForm_C);
}

Shoot *PlanTransfer::existing(const QString &title) const
{
    if (!m_context)
        return nullptr;
    const QString key = titleKey(title);
    for (Shoot *shoot : m_context->fetch<Shoot>())
        if (titleKey(shoot->title()) == key)
            return shoot;
    return nullptr;
}

void PlanTransfer::insert(const PlanFile::Plan &plan, const std::optional<QString> &title, Shoot *replacing)
{
    if (!m_context)
        return;
    if (replacing)
        m_context->remove(replacing); // its shots and checklist go with it
    Shoot *shoot = plan.insert(m_context, title);
    // A failed save keeps the new shoot as a pending change; the store retries on its own.
    m_context->save();
    emit imported(shoot);
}

void PlanTransfer::setError(const std::optional<L> &error)
{
    m_error = error;
    emit errorChanged();
}

void PlanTransfer::setPending(const std::optional<PlanFile::Plan> &plan)
{
    const bool was = m_pending.has_value();
    m_pending = plan;
    if (was || plan)
        emit pendingChanged();
}

QString PlanTransfer::suggestedFileName(QObject *shoot) const
{
    auto *s = qobject_cast<Shoot *>(shoot);
    return PlanFile::fileName(s ? s->title() : QString());
}

QUrl PlanTransfer::suggestedExportUrl(QObject *shoot) const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(documents).filePath(suggestedFileName(shoot)));
}

QString PlanTransfer::exportPath(const QString &chosen)
{
    if (chosen.isEmpty() || chosen.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return chosen;
    return chosen + QLatin1String(PlanFile::fileExtension);
}

bool PlanTransfer::exportTo(QObject *shoot, const QVariant &target)
{
    auto *s = qobject_cast<Shoot *>(shoot);
    const QString path = exportPath(localPath(target));
    const std::optional<QByteArray> bytes = s ? PlanFile::exportShoot(s) : std::nullopt;
    if (path.isEmpty() || !bytes) {
        m_exportError = writeFailure;
        emit exportErrorChanged();
        return false;
    }
    // Written beside the target and renamed over it: never half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
        m_exportError = writeFailure;
        emit exportErrorChanged();
        return false;
    }
    emit exported(path);
    return true;
}

void PlanTransfer::clearExportError()
{
    m_exportError.reset();
    emit exportErrorChanged();
}
