#include "ScaleFactorCheck.h"

#include <cmath>

#include <QList>

namespace {

bool Usable(QByteArrayView text)
{
    bool ok = false;
    const double factor = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(factor) && factor >= kLowestScaleFactor &&
           factor <= kHighestScaleFactor;
}

QString Shown(QByteArrayView text)
{
    constexpr qsizetype kLongest = 40;
    QString out;
    for (char c : text.first(std::min(text.size(), kLongest))) {
        const auto u = static_cast<unsigned char>(c);
        out += u >= 0x20 && u < 0x7F ? QString(QChar(char16_t{u}))
                                     : QStringLiteral("\\x%1").arg(u, 2, 16, QChar(u'0'));
    }
    return text.size() > kLongest ? out + QStringLiteral("…") : out;
}

QString Range()
{
    return QStringLiteral("a number from %1 to %2")
        .arg(kLowestScaleFactor)
        .arg(kHighestScaleFactor);
}

} // namespace

ScaleEnvironment ScaleEnvironment::FromProcess()
{
    ScaleEnvironment env;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        env.scaleFactor = qgetenv("QT_SCALE_FACTOR");
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        env.screenScaleFactors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    }
    return env;
}

std::optional<QString> ScaleEnvironmentProblem(const ScaleEnvironment& env)
{
    if (env.scaleFactor && !env.scaleFactor->isEmpty() && !Usable(*env.scaleFactor)) {
        return QStringLiteral("QT_SCALE_FACTOR is \"%1\": the scale factor must be %2")
            .arg(Shown(*env.scaleFactor), Range());
    }
    if (env.screenScaleFactors) {
        for (const QByteArray& entry : env.screenScaleFactors->split(';')) {
            if (entry.trimmed().isEmpty()) {
                continue;
            }
            const qsizetype equals = entry.indexOf('=');
            const QByteArrayView factor =
                equals < 0 ? QByteArrayView(entry) : QByteArrayView(entry).sliced(equals + 1);
            if (!Usable(factor)) {
                return QStringLiteral(
                           "QT_SCREEN_SCALE_FACTORS holds \"%1\": each screen's factor must be %2")
                    .arg(Shown(entry), Range());
            }
        }
    }
    return std::nullopt;
}
