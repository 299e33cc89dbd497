#include "QtTestSupport.h"

#include <QDir>
#include <QImage>
#include <QWidget>

namespace revizu::test {

std::map<std::string, TTestFactory>& TestClasses() {
    static std::map<std::string, TTestFactory> Classes;
    return Classes;
}

bool RegisterTestClass(const char* Name, TTestFactory Factory) {
    return TestClasses().emplace(Name, std::move(Factory)).second;
}

bool SaveRender(const QImage& Image, const QString& Name) {
    const QString Folder = qEnvironmentVariable("REVIZU_RENDER_DIR");
    if (Folder.isEmpty())
        return true;
    return QDir().mkpath(Folder) && Image.save(QDir(Folder).filePath(Name + QStringLiteral(".png")));
}

bool SaveRender(QWidget* Widget, const QString& Name) {
    return SaveRender(Widget->grab().toImage(), Name);
}

} // namespace revizu::test
