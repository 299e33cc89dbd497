/*
 * Keeps the registry of test classes in a function-local map that registration fills and the
 * common main reads. It saves grabbed pictures only when they show more than one colour. It also
 * swaps environment variables for the life of a scope.
 */
#include "QtTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QWidget>

namespace revizu::test {

namespace {

// Tells unset apart from set-but-empty, so the destructor can restore either state exactly.
std::optional<QByteArray> Variable(const char* Name) {
    return qEnvironmentVariableIsSet(Name) ? std::optional(qgetenv(Name)) : std::nullopt;
}

void SetVariable(const char* Name, const std::optional<QByteArray>& Value) {
    if (Value)
        qputenv(Name, *Value);
    else
        qunsetenv(Name);
}

// A window grabbed before it was laid out or shown comes out empty or of one colour.
bool ShowsSomething(const QImage& Image) {
    // A null image fails at once; otherwise any pixel unlike the top-left one counts, so a 1x1
    // image never shows something.
    if (Image.isNull())
        return false;
    const QRgb First = Image.pixel(0, 0);
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            if (Image.pixel(X, Y) != First)
                return true;
        }
    }
    return false;
}

} // namespace

std::map<std::string, TTestFactory>& TestClasses() {
    // Being function-local, the map is built on first use, so registrations run by static
    // initializers in other files find it ready whatever their order.
    static std::map<std::string, TTestFactory> Classes;
    return Classes;
}

bool RegisterTestClass(const char* Name, TTestFactory Factory) {
    // A name already registered keeps its first factory, and the call returns false.
    return TestClasses().emplace(Name, std::move(Factory)).second;
}

bool SaveRender(const QImage& Image, const QString& Name) {
    if (!ShowsSomething(Image))
        return false;
    const QString Folder = qEnvironmentVariable("REVIZU_RENDER_DIR");
    // With no folder set, the picture check alone decides the result, and nothing is written.
    if (Folder.isEmpty())
        return true;
    const QString Path = QDir(Folder).filePath(Name + QStringLiteral(".png"));
    // mkpath also makes any folders inside Name: for example, "a/b" writes Folder/a/b.png.
    return QDir().mkpath(QFileInfo(Path).path()) && Image.save(Path);
}

bool SaveRender(QWidget* Widget, const QString& Name) {
    return SaveRender(Widget->grab().toImage(), Name);
}

TScopedEnvironment::TScopedEnvironment(std::initializer_list<TVariable> Variables) {
    for (const auto& [Name, Value] : Variables) {
        // The old state is saved before the change, so a variable listed twice saves the value the
        // first entry set.
        FSaved.emplace_back(QByteArray(Name), Variable(Name));
        SetVariable(Name, Value);
    }
}

TScopedEnvironment::~TScopedEnvironment() {
    // Restoring in reverse order means a variable listed twice ends with the value it had before
    // the first entry.
    for (auto It = FSaved.rbegin(); It != FSaved.rend(); ++It)
        SetVariable(It->first.constData(), It->second);
}

} // namespace revizu::test
