#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// The scale factors a user can set for Qt in the environment. Qt takes a zero or
// not-a-number factor without complaint and then shows no window at all, so they
// are checked before the application starts.
struct ScaleEnvironment
{
    std::optional<QByteArray> scaleFactor;        // QT_SCALE_FACTOR
    std::optional<QByteArray> screenScaleFactors; // QT_SCREEN_SCALE_FACTORS

    static ScaleEnvironment FromProcess();
};

// A tenth makes ten-pixel text one pixel high, and ten times makes the calculator
// wider than any screen: outside these, no window would be usable.
inline constexpr double kLowestScaleFactor = 0.1;
inline constexpr double kHighestScaleFactor = 10.0;

// The one-line reason the environment cannot be used, or nothing when it can.
// An unset or empty variable is fine; QT_SCREEN_SCALE_FACTORS is a list of
// factors or name=factor entries separated by ';'.
std::optional<QString> ScaleEnvironmentProblem(const ScaleEnvironment& env);
