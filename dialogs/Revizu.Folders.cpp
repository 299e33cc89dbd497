#include "Revizu.Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace revizu {

QString SaveStartFolder() {
    // The documents folder is named whether or not it was ever made.
    const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString Folder = !Documents.isEmpty() && QFileInfo(Documents).isDir() ? Documents : QDir::homePath();
    if (!Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

} // namespace revizu
