#pragma once

#include <QString>

// A style sheet read from a file, as Qt would read it from that file: Qt
// resolves a relative url() of a file's sheet against the file's folder, but
// one of a sheet handed over as text against the working folder, so each
// relative url() in a declaration is made to start with `folder` here. Urls in
// comments and strings, and absolute ones (a path, a resource), are left be.
QString WithUrlsResolved(const QString& sheet, const QString& folder);
