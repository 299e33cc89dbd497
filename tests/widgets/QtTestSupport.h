// Shared by the Qt Test programs: the registry of test classes that the common main runs, the pictures
// of widgets written for a person to look at, and changes to the environment that undo themselves.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QApplication;
class QImage;
class QWidget;

namespace revizu::test {

using TTestFactory = std::function<std::unique_ptr<QObject>()>;

// The font every test program and the program's own pictures in the tests are drawn with.
inline constexpr const char* TestFontFamily = "DejaVu Sans";
inline constexpr int TestFontPoints = 9;

bool RegisterTestClass(const char* Name, TTestFactory Factory);
// The application object of the test program: a plain QApplication, or the program's own where an area
// tests that (each program links one definition).
std::unique_ptr<QApplication> CreateTestApplication(int& Argc, char** Argv);
// Every registered class by name.
std::map<std::string, TTestFactory>& TestClasses();

// Writes Widget as it looks now to Name.png in the folder REVIZU_RENDER_DIR names; writes nothing when it
// names none. False when the picture shows nothing (empty, or all of one colour) or could not be written.
bool SaveRender(QWidget* Widget, const QString& Name);
bool SaveRender(const QImage& Image, const QString& Name);

// Sets (a value) or unsets (nullopt) environment variables while it lives, then puts back what was there:
// a variable that was unset is unset again.
class TScopedEnvironment {
public:
    using TVariable = std::pair<const char*, std::optional<QByteArray>>;
    explicit TScopedEnvironment(std::initializer_list<TVariable> Variables);
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment();

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> FSaved;
};

} // namespace revizu::test

// Registers the test class Class, named as its file; `gui_<area> Class` runs it.
#define REVIZU_TEST_CLASS(Class)                                                                             \
    static const bool Class##Registered =                                                                    \
        revizu::test::RegisterTestClass(#Class, [] { return std::make_unique<Class>(); })
