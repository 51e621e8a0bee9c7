#include "PlanFile.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    PlanFile::Failure failure;
    const std::optional<PlanFile::Plan> plan = PlanFile::parse(bytes, &failure);
    // Either a plan or a message, never both and never neither.
    if (plan.has_value() == !failure.message.en.isEmpty())
        __builtin_trap();
    if (plan && plan->title.trimmed().isEmpty())
        __builtin_trap();
    return 0;
}
