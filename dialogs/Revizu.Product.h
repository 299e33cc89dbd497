// The product's title, version and release, as the application names itself in window captions and on
// its information page.
#pragma once

#include <QString>

namespace revizu {

inline constexpr char ProductTitle[] = "Ridezuri Ror";
// The version is the project's, so the programs, the package and the captions cannot disagree.
inline constexpr char ProductVersion[] = RIDEZURI_VERSION;
inline constexpr char ReleaseDate[] = "30 August 2017";
inline constexpr char RightsNotice[] =
    "Ridezuri Ror is free to use and to pass on unchanged. It comes with no warranty: check the results that "
    "matter before you rely on them.";

// "Ridezuri Ror v9.4.1".
inline QString ProductTitleWithVersion() {
    return QString::fromUtf8(ProductTitle) + QStringLiteral(" v") + QString::fromUtf8(ProductVersion);
}

} // namespace revizu
